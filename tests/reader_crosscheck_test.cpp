// Our reader against libstdc++'s operator>>(float&), whose reading is the one
// this calculator has always had: the same value bits, the same failed and
// end-of-input state and the same unread rest, on random strings over the
// characters that matter. Other standard libraries read differently, so there
// the comparison is skipped.
#include <random>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "float_bits.h"
#include "number_reader.h"

namespace {

std::string random_input(std::mt19937& random) {
    static const std::string alphabet = "0123456789+-.eE,aWxn \t\n";
    std::uniform_int_distribution<std::size_t> length(0, 12);
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    std::string input;
    for (std::size_t n = length(random); n > 0; --n) {
        input += alphabet[pick(random)];
    }
    return input;
}

TEST(ReaderCrossCheck, SameOutcomeAsTheLibraryOnRandomStrings) {
#ifndef __GLIBCXX__
    GTEST_SKIP() << "the reference reading is libstdc++'s";
#else
    std::mt19937 random(1215);
    for (int i = 0; i < 200000; ++i) {
        const std::string input = random_input(random);
        SCOPED_TRACE(testing::Message() << "input \"" << input << '"');
        std::istringstream ours(input);
        std::istringstream library(input);
        // Two reads in a row, as the dialogue does: the second starts where the first stopped.
        for (int read = 0; read < 2; ++read) {
            float our_value = 42.0F;
            float library_value = 42.0F;
            read_number(ours, our_value);
            library >> library_value;
            ASSERT_EQ(float_bits(library_value), float_bits(our_value));
            ASSERT_EQ(library.rdstate(), ours.rdstate());
        }
        ours.clear();
        library.clear();
        ASSERT_EQ(std::string(std::istreambuf_iterator<char>(library), {}),
                  std::string(std::istreambuf_iterator<char>(ours), {}));
    }
#endif
}

}  // namespace
