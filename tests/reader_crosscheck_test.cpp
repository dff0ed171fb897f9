// Our reader against libstdc++'s operator>>(float&), whose reading is the one
// this calculator has always had, on random strings over the characters that
// matter. Other standard libraries read differently (libc++ takes "inf" and
// "0x10"), so there the comparison is skipped.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "reader_comparison.h"

namespace {

// Short strings over the characters that matter; one in eight pieces is a
// long run of one digit, longer than the digits that can decide a float.
std::string random_input(std::mt19937& random) {
    static const std::string alphabet = "0123456789+-.eE,aWxn \t\n";
    std::uniform_int_distribution<std::size_t> length(0, 12);
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    std::uniform_int_distribution<std::size_t> run_length(100, 3000);
    std::uniform_int_distribution<int> digit('0', '9');
    std::string input;
    for (std::size_t n = length(random); n > 0; --n) {
        if (random() % 8 == 0) {
            input.append(run_length(random), static_cast<char>(digit(random)));
        } else {
            input += alphabet[pick(random)];
        }
    }
    return input;
}

#ifdef __GLIBCXX__
constexpr bool library_is_reference = true;
#else
constexpr bool library_is_reference = false;
#endif

TEST(ReaderCrossCheck, SameOutcomeAsTheLibraryOnRandomStrings) {
    if (!library_is_reference) {
        GTEST_SKIP() << "the reference reading is libstdc++'s";
    }
    std::mt19937 random(1215);
    for (int i = 0; i < 200000; ++i) {
        const std::string input = random_input(random);
        ASSERT_EQ("", compare_with_library_reading(input)) << "input \"" << input << '"';
    }
}

}  // namespace
