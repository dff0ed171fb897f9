// End to end: the built calculator, run with piped answers, must write exactly
// these transcripts and exit with status 0 without waiting for a key; when its
// output cannot be written it must say so and exit with status 1.
//
// Usage: transcript_test [gtest options] [--crlf] -- command...
// The command runs the calculator (for a Windows build: an emulator and the
// .exe). --crlf expects CR LF line ends, as a Windows text-mode console writes.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "dialogue_texts.h"
#include "run_program.h"

namespace {

std::vector<std::string> calculator_command;
std::string line_end = "\n";

// The answer lines, each after a line end; the last one has none after it.
std::string results(const char* primary_wire, const char* secondary_wire, const char* primary_turns,
                    const char* secondary_turns) {
    return std::string(expected_prompts) + "\n" + expected_labels[0] + primary_wire + "\n" +
           expected_labels[1] + secondary_wire + "\n" + expected_labels[2] + primary_turns + "\n" +
           expected_labels[3] + secondary_turns;
}

struct transcript_case {
    const char* name;
    std::string input;
    const char* exponent_digits;  // PRINTF_EXPONENT_DIGITS, nullptr when unset
    std::string expected;         // with "\n" line ends
    std::vector<std::string> arguments{};
};

const std::vector<transcript_case>& cases() {
    static const std::vector<transcript_case> table = {
        {"worked example", "100\n10\n12\n", nullptr, results("0.378475", "1.382", "5.3", "0.3975")},
        {"all answers on one line", "100 10 12\n", nullptr,
         results("0.378475", "1.382", "5.3", "0.3975")},
        {"decimal comma: 12 read, the rest fails", "12,5\n10\n12\n", nullptr,
         results("0.131108", "inf", "inf", "nan")},
        {"unit after the number", "100W\n10\n12\n", nullptr,
         results("0.378475", "inf", "inf", "nan")},
        {"exponents and a plus sign", "1e3\n2.5E-1\n+100\n", nullptr,
         results("1.19684", "1.5139", "212", "132.5")},
        {"incomplete exponent", "1e\n10\n12\n", nullptr, results("0", "nan", "inf", "nan")},
        {"tiny core area", "100\n0.00001\n12\n", nullptr,
         results("0.378475", "1.382", "5.3e+006", "397500")},
        {"huge core area", "100\n1000000\n12\n", nullptr,
         results("0.378475", "1.382", "5.3e-005", "3.975e-006")},
        {"two exponent digits", "100\n0.00001\n12\n", "2",
         results("0.378475", "1.382", "5.3e+06", "397500")},
        {"three exponent digits asked for", "100\n1000000\n12\n", "3",
         results("0.378475", "1.382", "5.3e-005", "3.975e-006")},
        {"negative secondary voltage", "100\n10\n-12\n", nullptr,
         results("0.378475", "nan", "5.3", "-0.3975")},
        {"no answers at all", "", nullptr, results("0", "nan", "inf", "nan")},
        {"arguments are ignored",
         "100\n10\n12\n",
         nullptr,
         results("0.378475", "1.382", "5.3", "0.3975"),
         {"--help", "-v"}},
    };
    return table;
}

std::string with_line_ends(const std::string& text) {
    std::string converted;
    for (const char c : text) {
        if (c == '\n') {
            converted += line_end;
        } else {
            converted += c;
        }
    }
    return converted;
}

TEST(Transcript, PipedDialoguesMatchByteForByte) {
    ASSERT_FALSE(calculator_command.empty()) << "no calculator command given";
    for (const auto& c : cases()) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> command = calculator_command;
        command.insert(command.end(), c.arguments.begin(), c.arguments.end());
        const program_run run =
            run_program(command, with_line_ends(c.input),
                        {{"PRINTF_EXPONENT_DIGITS", c.exponent_digits}}, std::chrono::seconds(60));
        EXPECT_FALSE(run.timed_out) << "a piped run must not wait for a key";
        EXPECT_TRUE(run.exited);
        EXPECT_EQ(0, run.exit_status);
        EXPECT_EQ(with_line_ends(c.expected), run.output);
        EXPECT_EQ("", run.errors);
    }
}

TEST(Transcript, OutputThatCannotBeWrittenIsReportedWithStatus1) {
    ASSERT_FALSE(calculator_command.empty()) << "no calculator command given";
    struct failure_case {
        const char* name;
        output_target target;
        const char* reason;
    };
    const failure_case failures[] = {
        {"full disk", output_target::full_disk, "No space left on device"},
        {"closed standard output", output_target::closed, "Bad file descriptor"},
    };
    for (const auto& c : failures) {
        SCOPED_TRACE(c.name);
        const program_run run = run_program(calculator_command, with_line_ends("100\n10\n12\n"), {},
                                            std::chrono::seconds(60), c.target);
        EXPECT_TRUE(run.exited);
        EXPECT_EQ(1, run.exit_status);
        EXPECT_EQ(with_line_ends(std::string("winding_calculator: cannot write the results: ") +
                                 c.reason + "\n"),
                  run.errors);
    }
}

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    int i = 1;
    for (; i < argc && std::string(argv[i]) != "--"; ++i) {
        if (std::string(argv[i]) == "--crlf") {
            line_end = "\r\n";
        }
    }
    for (++i; i < argc; ++i) {
        calculator_command.emplace_back(argv[i]);
    }
    return RUN_ALL_TESTS();
}
