#include "number_reader.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace {

// Significant digits kept of a number. Every value where the rounding to float
// changes (a float, or the midpoint between two) is an odd multiple of a power
// of two, at least 2^-150, and has at most 113 significant decimal digits
// (below 2^25 * 5^150). So the first 128 digits and whether any digit after
// them is non-zero decide the float: a non-zero tail lies strictly between the
// same two of those values as a single 1 appended to the digits kept.
constexpr std::size_t kept_digits = 128;

// Counts and the written exponent stop growing here, so that they never
// overflow: no input that can be read in practice (10^15 characters) gets there.
constexpr long long saturation = 1'000'000'000'000'000;

bool is_digit(int c) { return c >= '0' && c <= '9'; }

// What is kept of the number's text: its value is
//   sign * 0.d1 d2 ... dn [then more digits, non-zero if truncated] * 10^(shift + exponent)
// with d1 the first non-zero digit. Leading zeros only move the point.
struct decimal_text {
    bool negative = false;
    bool has_mantissa_digit = false;
    bool has_exponent_mark = false;
    bool has_exponent_digit = false;
    char digits[kept_digits] = {};
    std::size_t digit_count = 0;
    bool truncated = false;
    long long shift = 0;
    long long exponent = 0;  // magnitude of the written exponent
    bool exponent_negative = false;

    bool complete() const { return has_mantissa_digit && has_exponent_mark == has_exponent_digit; }
    bool zero() const { return digit_count == 0; }

    void add_mantissa_digit(int c, bool after_point) {
        has_mantissa_digit = true;
        const bool significant = c != '0' || digit_count > 0;
        if (!significant) {
            if (after_point) {
                shift = std::max(shift - 1, -saturation);  // 0.000d: the first digit stands lower
            }
            return;
        }
        if (!after_point) {
            shift = std::min(shift + 1, saturation);  // one more digit before the point
        }
        if (digit_count < kept_digits) {
            digits[digit_count++] = static_cast<char>(c);
        } else if (c != '0') {
            truncated = true;
        }
    }

    void add_exponent_digit(int c) {
        has_exponent_digit = true;
        exponent = std::min(exponent * 10 + (c - '0'), saturation);
    }
};

// Takes the longest prefix of the stream that fits the grammar into `text`.
// Returns true when the stream's end was reached.
bool take_number_text(std::streambuf& buffer, decimal_text& text) {
    using traits = std::istream::traits_type;
    const auto eof = traits::eof();
    int c = buffer.sgetc();
    const auto next = [&buffer, &c] { c = buffer.snextc(); };

    if (c == '+' || c == '-') {
        text.negative = c == '-';
        next();
    }
    bool after_point = false;
    for (; c != eof; next()) {
        if (is_digit(c)) {
            text.add_mantissa_digit(c, after_point);
        } else if (c == '.' && !after_point) {
            after_point = true;
        } else {
            break;
        }
    }
    if ((c == 'e' || c == 'E') && text.has_mantissa_digit) {
        text.has_exponent_mark = true;
        next();
        if (c == '+' || c == '-') {
            text.exponent_negative = c == '-';
            next();
        }
        for (; is_digit(c); next()) {
            text.add_exponent_digit(c);
        }
    }
    return c == eof;
}

// Correctly rounded conversion of the digits kept, by strtof under the "C"
// locale, which this program never changes: tiny values come back as 0 or a
// subnormal, values beyond the float range as an infinity.
float nearest_float(const decimal_text& text) {
    if (text.zero()) {
        return text.negative ? -0.0F : 0.0F;
    }
    // Any power beyond this limit already rounds to 0 or overflows.
    constexpr long long power_limit = 100'000;
    const long long power =
        std::clamp(text.shift + (text.exponent_negative ? -text.exponent : text.exponent),
                   -power_limit, power_limit);
    // "-0." digits "1" "e-100000" and the terminating zero.
    char number[kept_digits + 16];
    std::size_t length = 0;
    if (text.negative) {
        number[length++] = '-';
    }
    number[length++] = '0';
    number[length++] = '.';
    std::copy_n(text.digits, text.digit_count, number + length);
    length += text.digit_count;
    if (text.truncated) {
        number[length++] = '1';
    }
    (void)std::snprintf(number + length, sizeof number - length, "e%lld", power);
    return std::strtof(number, nullptr);
}

}  // namespace

std::istream& read_number(std::istream& in, float& value) {
    const std::istream::sentry ready(in);  // flushes the tied prompt, skips white space
    if (!ready) {
        return in;
    }
    decimal_text text;
    std::ios_base::iostate state = std::ios_base::goodbit;
    if (take_number_text(*in.rdbuf(), text)) {
        state |= std::ios_base::eofbit;
    }

    constexpr float largest = std::numeric_limits<float>::max();
    if (!text.complete()) {
        value = 0.0F;
        state |= std::ios_base::failbit;
    } else if (const float converted = nearest_float(text); std::isinf(converted)) {
        value = std::signbit(converted) ? -largest : largest;
        state |= std::ios_base::failbit;
    } else {
        value = converted;
    }
    in.setstate(state);
    return in;
}
