// Binary floating point with a 64-bit significand (the x87 extended format),
// done with integer operations only, so that the winding formulas round the
// same way on every processor and with every compiler, whatever its
// `long double` is.
//
// Only what the formulas need: exact widening of float and double, products,
// quotients and square roots rounded to 64 significant bits, and rounding to
// double and to float. Every rounding is to nearest, ties to even. Zeros keep
// their sign; infinities and NaN follow IEEE 754:
//   x * inf -> inf (x != 0)   0 * inf -> NaN    x / 0 -> inf (x != 0)
//   0 / 0   -> NaN            inf / inf -> NaN  x / inf -> 0
//   sqrt(-0) -> -0            sqrt(+inf) -> +inf
//   sqrt(x < 0), sqrt(-inf)   -> NaN, and errno is set to EDOM as by std::sqrt
// Any NaN operand gives a NaN; which NaN (sign, payload) is not promised.
// NaN results are the x87's default NaN (negative, quiet).
//
// The exponent is not bounded. The x87 format would round below 2^-16382 to
// subnormals and overflow from 2^16384; operands that are floats and doubles
// and chains of at most five operations stay far inside (|x| < 2^400), so
// within the formulas the results are those of the x87 format.
//
// Examples: to_float(to_extended(53.0F) / to_extended(10.0F)) -> 0x1.533334p+2 (5.3F);
//   to_double(to_extended(0.1) * to_extended(3.0)) -> 0x1.3333333333334p-2;
//   to_float(square_root(to_extended(2.0))) -> 0x1.6a09e6p+0.
#ifndef EXTENDED_H
#define EXTENDED_H

#include <cstdint>

struct extended {
    enum class kind : unsigned char { zero, finite, infinity, nan };
    kind category;
    bool negative;
    std::int32_t exponent;      // finite: the value lies in [2^exponent, 2^(exponent + 1))
    std::uint64_t significand;  // finite: top bit set; value = significand * 2^(exponent - 63)
};

extended to_extended(float value);
extended to_extended(double value);

extended operator*(const extended& a, const extended& b);
extended operator/(const extended& a, const extended& b);
extended square_root(const extended& x);

// Subnormal results are rounded once, from the 64-bit significand, as the
// hardware does; results beyond the range become infinities.
double to_double(const extended& x);
float to_float(const extended& x);

#endif
