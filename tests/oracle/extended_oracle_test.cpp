// The extended arithmetic, one operation at a time, against MPFR at 64 bits:
// products, quotients and roots of random finite operands, and the rounding of
// random extended values to float and double near the ends of their ranges,
// where subnormal results and overflow decide the rounding.
#include <gtest/gtest.h>

#include <cstdint>
// <cstdint> first: it makes mpfr.h declare the uintmax_t functions.
#include <mpfr.h>

#include <random>
#include <string>

#include "../float_bits.h"
#include "extended.h"

namespace {

constexpr int operations = 1000000;

// A 64-bit MPFR number, exact for any finite extended value.
class mpfr_number {
public:
    mpfr_number() { mpfr_init2(value_, 64); }
    explicit mpfr_number(const extended& x) : mpfr_number() {
        mpfr_set_uj_2exp(value_, x.significand, x.exponent - 63, MPFR_RNDN);
        if (x.negative) {
            mpfr_neg(value_, value_, MPFR_RNDN);
        }
    }
    ~mpfr_number() { mpfr_clear(value_); }
    mpfr_number(const mpfr_number&) = delete;
    mpfr_number& operator=(const mpfr_number&) = delete;

    mpfr_ptr get() { return value_; }

private:
    mpfr_t value_;
};

class random_extended {
public:
    explicit random_extended(std::uint64_t seed) : random_(seed) {}

    // A finite value with a random significand, sign and exponent in [lowest, highest].
    extended next(int lowest, int highest) {
        const auto span = static_cast<std::uint64_t>(highest - lowest) + 1;
        const auto exponent =
            static_cast<std::int32_t>(lowest + static_cast<int>(random_() % span));
        const bool negative = (random_() & 1) != 0;
        std::uint64_t significand = random_() | (std::uint64_t{1} << 63);
        // Half of them with a short significand, so that exact results and ties occur.
        if ((random_() & 1) != 0) {
            significand &= ~std::uint64_t{0} << (random_() % 64);
        }
        return {extended::kind::finite, negative, exponent, significand};
    }

private:
    std::mt19937_64 random_;
};

std::string describe(const extended& x) {
    char text[64];
    (void)std::snprintf(text, sizeof text, "%s0x%016llx * 2^%d", x.negative ? "-" : "",
                        static_cast<unsigned long long>(x.significand), x.exponent - 63);
    return text;
}

// Same value: ours exactly equal to MPFR's 64-bit result.
::testing::AssertionResult same_value(mpfr_number& expected, const extended& actual) {
    mpfr_number ours(actual);
    if (actual.category == extended::kind::finite &&
        mpfr_equal_p(expected.get(), ours.get()) != 0) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "got " << describe(actual);
}

TEST(ExtendedOracle, ProductsQuotientsAndRoots) {
    random_extended random(1);
    int mismatches = 0;
    for (int i = 0; i < operations; ++i) {
        const extended a = random.next(-400, 400);
        const extended b = random.next(-400, 400);
        mpfr_number a_exact(a);
        mpfr_number b_exact(b);
        mpfr_number expected;
        mpfr_mul(expected.get(), a_exact.get(), b_exact.get(), MPFR_RNDN);
        auto same = same_value(expected, a * b);
        if (same) {
            mpfr_div(expected.get(), a_exact.get(), b_exact.get(), MPFR_RNDN);
            same = same_value(expected, a / b);
        }
        if (same) {
            extended magnitude = a;
            magnitude.negative = false;
            mpfr_abs(a_exact.get(), a_exact.get(), MPFR_RNDN);
            mpfr_sqrt(expected.get(), a_exact.get(), MPFR_RNDN);
            same = same_value(expected, square_root(magnitude));
        }
        if (!same && ++mismatches <= 10) {
            ADD_FAILURE() << "operands " << describe(a) << " and " << describe(b) << ": "
                          << same.message();
        }
    }
    EXPECT_EQ(0, mismatches);
}

TEST(ExtendedOracle, RoundingToFloatAndDouble) {
    random_extended random(2);
    int mismatches = 0;
    for (int i = 0; i < operations; ++i) {
        const extended near_float_ends =
            random.next(i % 2 == 0 ? -155 : 120, i % 2 == 0 ? -120 : 130);
        const extended near_double_ends =
            random.next(i % 2 == 0 ? -1080 : 1015, i % 2 == 0 ? -1015 : 1025);
        mpfr_number float_exact(near_float_ends);
        mpfr_number double_exact(near_double_ends);
        const float expected_float = mpfr_get_flt(float_exact.get(), MPFR_RNDN);
        const double expected_double = mpfr_get_d(double_exact.get(), MPFR_RNDN);
        const float actual_float = to_float(near_float_ends);
        const double actual_double = to_double(near_double_ends);
        if (float_bits(expected_float) != float_bits(actual_float) && ++mismatches <= 10) {
            ADD_FAILURE() << describe(near_float_ends) << " to float: expected "
                          << hex_float(expected_float) << ", got " << hex_float(actual_float);
        }
        if (!(expected_double == actual_double) && ++mismatches <= 10) {
            ADD_FAILURE() << describe(near_double_ends) << " to double: expected "
                          << expected_double << ", got " << actual_double;
        }
    }
    EXPECT_EQ(0, mismatches);
}

}  // namespace
