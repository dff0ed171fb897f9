// Compares the build for another platform with this one: the same formula
// results, bit for bit, on a few hundred random inputs.
//
// Usage: cross_build_test [gtest options] this-dump -- other-dump-command...
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "float_bits.h"
#include "run_program.h"

namespace {

std::vector<std::string> this_dump;
std::vector<std::string> other_dump;

std::string without_carriage_returns(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
    return text;
}

TEST(CrossBuild, SameResultBitsOnRandomInputs) {
    ASSERT_FALSE(this_dump.empty());
    ASSERT_FALSE(other_dump.empty());
    // Half random bit patterns (the whole float range), half values as typed.
    std::mt19937 random(4);
    std::uniform_real_distribution<float> typed_exponent(-1, 5);
    const auto typed = [&] { return float_bits(std::pow(10.0F, typed_exponent(random))); };
    std::string input;
    constexpr int count = 500;
    for (int i = 0; i < count; ++i) {
        const bool as_typed = i % 2 == 1;
        char line[40];
        (void)std::snprintf(line, sizeof line, "%08x %08x %08x\n",
                            as_typed ? typed() : static_cast<unsigned>(random()),
                            as_typed ? typed() : static_cast<unsigned>(random()),
                            as_typed ? typed() : static_cast<unsigned>(random()));
        input += line;
    }
    const auto limit = std::chrono::seconds(60);
    const program_run expected = run_program(this_dump, input, {}, limit);
    const program_run actual = run_program(other_dump, input, {}, limit);
    ASSERT_EQ(0, expected.exit_status);
    ASSERT_EQ(0, actual.exit_status);
    EXPECT_EQ(static_cast<std::size_t>(count) * 36, expected.output.size());
    EXPECT_EQ(expected.output, without_carriage_returns(actual.output));
}

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    auto* target = &this_dump;
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "--") {
            target = &other_dump;
        } else {
            target->emplace_back(argv[i]);
        }
    }
    return RUN_ALL_TESTS();
}
