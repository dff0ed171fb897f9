// Writing a result number: the classic general notation with six significant
// digits, the same on every platform and independent of any locale.
//
// The float is widened exactly and rounded to six significant digits (ties to
// even). With X the decimal exponent of the rounded value, -4 <= X < 6 is
// written positionally, anything else as d.ddddde±XXX. Trailing zeros of the
// fraction are dropped, and so is a bare decimal point. The exponent has at
// least `min_exponent_digits` digits (3 or 2, see exponent_digits_from_env).
//
//   0.3975, 3  -> "0.3975"        397500, 3   -> "397500"
//   5300000, 3 -> "5.3e+006"      5300000, 2  -> "5.3e+06"
//   0.000053, 3 -> "5.3e-005"     999999.5, 3 -> "1e+006"
//   -0.0F      -> "-0"            infinities  -> "inf", "-inf"
//   any NaN    -> "nan" (never "-nan", whatever its sign bit)
#ifndef NUMBER_WRITER_H
#define NUMBER_WRITER_H

#include <cstdint>

// The text of a number, zero-terminated; long enough for the longest one,
// "-1.23457e-045". Held by value: writing a number never allocates.
struct number_text {
    char characters[16];
    const char* c_str() const { return characters; }
};

number_text format_number(float value, int min_exponent_digits);

// The same notation for a decimal already rounded to at most six significant
// digits, digits * 10^exponent with 0 < digits < 10^6:
//   123077, -4 -> "12.3077"    24, 1 -> "240"    53, 5, 3 -> "5.3e+006"
// "?" for digits out of that range.
number_text format_decimal(std::uint32_t digits, int exponent, int min_exponent_digits);

// The minimum exponent width chosen by PRINTF_EXPONENT_DIGITS: 2 when the
// variable is set and starts with '0', '1' or '2', else 3. Pass getenv's result.
int exponent_digits_from_env(const char* printf_exponent_digits);

#endif
