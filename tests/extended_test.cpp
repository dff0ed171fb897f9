// The extended arithmetic on cases where its rounding is decided: ties, carries,
// the subnormal and overflow edges of float and double, and the IEEE 754
// special values. Expected significands were worked out with exact rational
// arithmetic; the MPFR oracle checks the operations on random operands too.
#include "extended.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <limits>

#include "float_bits.h"
#include "same_float.h"

namespace {

using kind = extended::kind;

extended finite(std::int32_t exponent, std::uint64_t significand, bool negative = false) {
    return {kind::finite, negative, exponent, significand};
}

::testing::AssertionResult same_extended(const extended& expected, const extended& actual) {
    const bool same =
        expected.category == actual.category && expected.negative == actual.negative &&
        (expected.category != kind::finite ||
         (expected.exponent == actual.exponent && expected.significand == actual.significand));
    if (same) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "expected kind " << static_cast<int>(expected.category) << " sign "
           << expected.negative << " 0x" << std::hex << expected.significand << std::dec << " * 2^"
           << expected.exponent << ", got kind " << static_cast<int>(actual.category) << " sign "
           << actual.negative << " 0x" << std::hex << actual.significand << std::dec << " * 2^"
           << actual.exponent;
}

constexpr double inf = std::numeric_limits<double>::infinity();
const extended positive_zero{kind::zero, false, 0, 0};
const extended negative_zero{kind::zero, true, 0, 0};
const extended positive_infinity{kind::infinity, false, 0, 0};
const extended negative_infinity{kind::infinity, true, 0, 0};
const extended not_a_number{kind::nan, true, 0, 0};

struct operation_case {
    const char* name;
    extended result;
    extended expected;
};

TEST(Extended, WideningIsExact) {
    EXPECT_TRUE(same_extended(finite(0, 0x8000000000000000), to_extended(1.0F)));
    EXPECT_TRUE(same_extended(finite(-149, 0x8000000000000000), to_extended(0x1p-149F)));
    EXPECT_TRUE(same_extended(finite(-127, 0xfffffe0000000000), to_extended(0x1.fffffcp-127F)));
    EXPECT_TRUE(same_extended(finite(-1074, 0x8000000000000000, true), to_extended(-0x1p-1074)));
    EXPECT_TRUE(same_extended(finite(-4, 0xccccccccccccd000), to_extended(0.1)));
    EXPECT_TRUE(same_extended(negative_zero, to_extended(-0.0F)));
    EXPECT_TRUE(same_extended(negative_infinity, to_extended(-inf)));
    EXPECT_EQ(kind::nan, to_extended(std::numeric_limits<float>::quiet_NaN()).category);
}

TEST(Extended, ProductsQuotientsAndRootsRoundToNearestEven) {
    const extended one = to_extended(1.0);
    const operation_case cases[] = {
        {"(1 + 2^-52)(1 + 2^-12): a tie, kept even",
         to_extended(0x1.0000000000001p0) * to_extended(0x1.001p0), finite(0, 0x8008000000000800)},
        {"(1 + 2^-52)(1 + 3 * 2^-12): a tie, rounded up to even",
         to_extended(0x1.0000000000001p0) * to_extended(0x1.003p0), finite(0, 0x8018000000000802)},
        {"(2 - 2^-52)^2 stays below 4",
         to_extended(0x1.fffffffffffffp0) * to_extended(0x1.fffffffffffffp0),
         finite(1, 0xfffffffffffff000)},
        {"1 / 3 rounds up", one / to_extended(3.0), finite(-2, 0xaaaaaaaaaaaaaaab)},
        {"1 / 10 rounds up", one / to_extended(10.0), finite(-4, 0xcccccccccccccccd)},
        {"-6 / 3 is exact", to_extended(-6.0) / to_extended(3.0),
         finite(1, 0x8000000000000000, true)},
        {"root of 2 rounds down", square_root(to_extended(2.0)), finite(0, 0xb504f333f9de6484)},
        {"root of 1/4 is exact", square_root(to_extended(0.25)), finite(-1, 0x8000000000000000)},
        // The division's first quotient digit is estimated at 2^32 and corrected.
        {"(2 - 2^-63) / (1 + 2^-63)", finite(0, 0xffffffffffffffff) / finite(0, 0x8000000000000001),
         finite(0, 0xfffffffffffffffd)},
        // The root's Newton step lands one above the integer root, which is then taken back.
        {"root just above an integer root, odd exponent",
         square_root(finite(1, 0xc164d8399f767c45)), finite(0, 0xde817e1c6a7e5f18)},
        {"root just above an integer root, even exponent",
         square_root(finite(0, 0xd76d4330f1446bea)), finite(0, 0xa60e5d23963fec9c)},
        {"root of the smallest double", square_root(to_extended(0x1p-1074)),
         finite(-537, 0x8000000000000000)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(same_extended(c.expected, c.result));
    }
}

TEST(Extended, SpecialValuesFollowIeee754) {
    const extended two = to_extended(2.0);
    const extended minus_two = to_extended(-2.0);
    const operation_case cases[] = {
        {"0 * inf", positive_zero * positive_infinity, not_a_number},
        {"-2 * inf", minus_two * positive_infinity, negative_infinity},
        {"-0 * 2", negative_zero * two, negative_zero},
        {"-0 * -2", negative_zero * minus_two, positive_zero},
        {"NaN * 2", not_a_number * two, not_a_number},
        {"0 / -0", positive_zero / negative_zero, not_a_number},
        {"inf / inf", positive_infinity / negative_infinity, not_a_number},
        {"-2 / 0", minus_two / positive_zero, negative_infinity},
        {"2 / -0", two / negative_zero, negative_infinity},
        {"2 / -inf", two / negative_infinity, negative_zero},
        {"inf / 2", positive_infinity / two, positive_infinity},
        {"2 / NaN", two / not_a_number, not_a_number},
        {"root of -0", square_root(negative_zero), negative_zero},
        {"root of +inf", square_root(positive_infinity), positive_infinity},
        {"root of NaN", square_root(not_a_number), not_a_number},
        {"root of -inf", square_root(negative_infinity), not_a_number},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(same_extended(c.expected, c.result));
    }
}

TEST(Extended, RootOfANegativeNumberSetsTheDomainError) {
    errno = 0;
    EXPECT_EQ(kind::nan, square_root(to_extended(-2.0)).category);
    EXPECT_EQ(EDOM, errno);
}

TEST(Extended, RoundingToFloat) {
    struct float_case {
        const char* name;
        extended value;
        std::uint32_t expected_bits;
    };
    // clang-format off
    const float_case cases[] = {
        {"1 + 2^-24: a tie, kept even",         finite(0, 0x8000008000000000),          0x3f800000},
        {"1 + 2^-24 + 2^-63: above the tie",    finite(0, 0x8000008000000001),          0x3f800001},
        {"1 + 3 * 2^-24: a tie, rounded up",    finite(0, 0x8000018000000000),          0x3f800002},
        {"2 - 2^-25 carries into 2",            finite(0, 0xffffff8000000000),          0x40000000},
        {"2^-150: a tie with 0",                finite(-150, 0x8000000000000000),       0x00000000},
        {"just above 2^-150",                   finite(-150, 0x8000000000000001),       0x00000001},
        {"3 * 2^-151 rounds to 2^-149",         finite(-150, 0xc000000000000000),       0x00000001},
        {"below 2^-150",                        finite(-151, 0xffffffffffffffff),       0x00000000},
        {"far below the subnormals, negative",  finite(-400, 0x8000000000000000, true), 0x80000000},
        {"5 * 2^-150: a subnormal tie, even",   finite(-148, 0xa000000000000000),       0x00000002},
        {"the largest subnormal rounds up to the smallest normal",
                                                finite(-127, 0xffffff0000000000),       0x00800000},
        {"just below the float limit: largest", finite(127, 0xffffff7fffffffff),        0x7f7fffff},
        {"the float limit: a tie, to infinity", finite(127, 0xffffff8000000000),        0x7f800000},
        {"beyond the range, negative",          finite(300, 0x8000000000000000, true),  0xff800000},
        {"negative zero",                       negative_zero,                          0x80000000},
        {"negative infinity",                   negative_infinity,                      0xff800000},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(same_float(float_from_bits(c.expected_bits), to_float(c.value)));
    }
    EXPECT_TRUE(std::isnan(to_float(not_a_number)));
}

TEST(Extended, RoundingToDouble) {
    struct double_case {
        const char* name;
        extended value;
        double expected;
    };
    // clang-format off
    const double_case cases[] = {
        {"1 + 2^-53: a tie, kept even",        finite(0, 0x8000000000000400),     1.0},
        {"1 + 3 * 2^-53: a tie, rounded up",   finite(0, 0x8000000000000c00),     0x1.0000000000002p0},
        {"1 + 2^-53 + 2^-63: above the tie",   finite(0, 0x8000000000000401),     0x1.0000000000001p0},
        {"2^-1075: a tie with 0",              finite(-1075, 0x8000000000000000), 0.0},
        {"3 * 2^-1076 rounds to 2^-1074",      finite(-1075, 0xc000000000000000), 0x1p-1074},
        {"a subnormal keeps fewer bits",       finite(-1060, 0x8000000000000001), 0x1p-1060},
        {"2^1024 is beyond the range",         finite(1024, 0x8000000000000000), inf},
        {"the double limit: a tie, to infinity", finite(1023, 0xfffffffffffffc00), inf},
        {"just below it: the largest double",  finite(1023, 0xfffffffffffffbff), 0x1.fffffffffffffp1023},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const double result = to_double(c.value);
        EXPECT_EQ(c.expected, result) << std::hexfloat << result;
    }
}

}  // namespace
