// Compares the build for another platform with this one: the same formula
// results, bit for bit, on every combination of the special values and on a
// long repeatable sequence of random bit patterns and typed values.
//
// Usage: cross_build_test [gtest options] this-dump -- other-dump-command...
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <sstream>
#include <string>
#include <vector>

#include "run_program.h"

namespace {

// The length of the sequence after the special combinations.
const std::string count = "1000000";
std::vector<std::string> this_dump;
std::vector<std::string> other_dump;

std::string without_carriage_returns(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
    return text;
}

TEST(CrossBuild, SameResultBits) {
    ASSERT_FALSE(this_dump.empty());
    ASSERT_FALSE(other_dump.empty());
    const auto limit = std::chrono::minutes(10);
    std::vector<std::string> command = this_dump;
    command.push_back(count);
    const program_run expected = run_program(command, "", {}, limit);
    command = other_dump;
    command.push_back(count);
    const program_run actual = run_program(command, "", {}, limit);
    ASSERT_EQ(0, expected.exit_status);
    ASSERT_EQ(0, actual.exit_status);

    std::istringstream expected_lines(expected.output);
    std::istringstream actual_lines(without_carriage_returns(actual.output));
    std::string expected_line;
    std::string actual_line;
    std::size_t lines = 0;
    std::size_t differences = 0;
    while (std::getline(expected_lines, expected_line)) {
        ++lines;
        if (!std::getline(actual_lines, actual_line)) {
            FAIL() << "the other build stopped after " << lines - 1 << " lines";
        }
        if (expected_line != actual_line && ++differences <= 10) {
            ADD_FAILURE() << "input -> results\n  this build:  " << expected_line
                          << "\n  other build: " << actual_line;
        }
    }
    EXPECT_FALSE(std::getline(actual_lines, actual_line)) << "the other build wrote more";
    EXPECT_EQ(0U, differences) << "of " << lines << " inputs";
    std::printf("compared %zu inputs, %zu with other result bits\n", lines, differences);
}

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    auto* target = &this_dump;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--") {
            target = &other_dump;
        } else {
            target->push_back(argument);
        }
    }
    return RUN_ALL_TESTS();
}
