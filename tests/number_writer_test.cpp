#include "number_writer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

namespace {

struct write_case {
    float value;
    const char* three_digits;  // the default exponent width
    const char* two_digits;    // PRINTF_EXPONENT_DIGITS starting with 0, 1 or 2
};

constexpr float inf = std::numeric_limits<float>::infinity();

// clang-format off
const write_case cases[] = {
    {0.3975F,        "0.3975",       "0.3975"},
    {-0.3975F,       "-0.3975",      "-0.3975"},
    {1.382F,         "1.382",        "1.382"},        // 1.38200 loses its zeros
    {0.378475457F,   "0.378475",     "0.378475"},
    {5.3F,           "5.3",          "5.3"},
    {397500,         "397500",       "397500"},       // no bare point
    {999999,         "999999",       "999999"},       // the last positional number
    {999999.5F,      "1e+006",       "1e+06"},        // rounds up to 10^6: exponent notation
    {123456.5F,      "123456",       "123456"},       // tie: to even
    {1234565,        "1.23456e+006", "1.23456e+06"},  // tie: to even
    {1234575,        "1.23458e+006", "1.23458e+06"},
    {5300000,        "5.3e+006",     "5.3e+06"},
    {0.0001F,        "0.0001",       "0.0001"},       // X = -4: still positional
    {0.000123456789F, "0.000123457", "0.000123457"},  // the longest positional text
    {0.00001F,       "1e-005",       "1e-05"},        // X = -5: exponent notation
    {0.000053F,      "5.3e-005",     "5.3e-05"},
    {3.975e-6F,      "3.975e-006",   "3.975e-06"},
    {1e10F,          "1e+010",       "1e+10"},
    {std::numeric_limits<float>::max(),        "3.40282e+038", "3.40282e+38"},
    {std::numeric_limits<float>::min(),        "1.17549e-038", "1.17549e-38"},
    {std::numeric_limits<float>::denorm_min(), "1.4013e-045",  "1.4013e-45"},  // subnormal
    {0x1.fffffcp-127F, "1.17549e-038", "1.17549e-38"},   // largest subnormal
    {0.0F,           "0",            "0"},
    {-0.0F,          "-0",           "-0"},
    {inf,            "inf",          "inf"},
    {-inf,           "-inf",         "-inf"},
    {std::numeric_limits<float>::quiet_NaN(),                 "nan", "nan"},
    {std::copysign(std::numeric_limits<float>::quiet_NaN(), -1.0F), "nan", "nan"},  // no "-nan"
};
// clang-format on

TEST(NumberWriter, TableOfValuesInBothExponentWidths) {
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hexfloat << c.value);
        EXPECT_STREQ(c.three_digits, format_number(c.value, 3).c_str());
        EXPECT_STREQ(c.two_digits, format_number(c.value, 2).c_str());
    }
}

#if defined(__GLIBC__)
// glibc's printf works on the exact binary value, so its "%.6g" is an
// independent reference: one float in every 9973 bit patterns, all signs and
// exponents, normal and subnormal; with WINDING_EXHAUSTIVE set, every one of
// the 2^32 (about half an hour).
TEST(NumberWriter, SameAsGlibcPrintfAcrossTheFloats) {
    const std::uint64_t step = std::getenv("WINDING_EXHAUSTIVE") != nullptr ? 1 : 9973;
    int differences = 0;
    for (std::uint64_t pattern = 0; pattern < (std::uint64_t{1} << 32); pattern += step) {
        const auto bits = static_cast<std::uint32_t>(pattern);
        float value = 0.0F;
        std::memcpy(&value, &bits, sizeof value);
        if (std::isnan(value)) {
            continue;  // glibc writes "-nan" for a negative NaN; we never do
        }
        char expected[32];
        (void)std::snprintf(expected, sizeof expected, "%.6g", static_cast<double>(value));
        const number_text written = format_number(value, 2);
        if (std::strcmp(expected, written.c_str()) != 0 && ++differences <= 10) {
            ADD_FAILURE() << std::hexfloat << value << ": printf " << expected << ", ours "
                          << written.c_str();
        }
    }
    EXPECT_EQ(0, differences);
}
#endif

TEST(NumberWriter, ExponentWidthFromTheEnvironmentVariable) {
    struct env_case {
        const char* value;
        int digits;
    };
    const env_case env_cases[] = {{nullptr, 3}, {"", 3},  {"0", 2}, {"1", 2},  {"2", 2},
                                  {"2x", 2},    {"3", 3}, {"9", 3}, {"-1", 3}, {" 2", 3}};
    for (const auto& c : env_cases) {
        SCOPED_TRACE(c.value == nullptr ? "unset" : c.value);
        EXPECT_EQ(c.digits, exponent_digits_from_env(c.value));
    }
}

}  // namespace
