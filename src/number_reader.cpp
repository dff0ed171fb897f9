#include "number_reader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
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

bool is_white_space(int c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Takes the longest prefix of the source that fits the grammar into `text`.
// Returns true when the source's end was reached.
bool take_number_text(byte_source& source, decimal_text& text, decimal_mark mark) {
    int c = source.peek();
    const auto next = [&source, &c] {
        source.take();
        c = source.peek();
    };
    const auto is_point = [mark](int candidate) {
        return candidate == '.' || (candidate == ',' && mark == decimal_mark::point_or_comma);
    };

    if (c == '+' || c == '-') {
        text.negative = c == '-';
        next();
    }
    bool after_point = false;
    for (; c != byte_source::end; next()) {
        if (is_digit(c)) {
            text.add_mantissa_digit(c, after_point);
        } else if (is_point(c) && !after_point) {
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
    return c == byte_source::end;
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
    // Whole numbers up to 2^24 (most answers) are floats exactly: nothing to round.
    const auto digit_count = static_cast<long long>(text.digit_count);
    if (!text.truncated && power >= digit_count && power <= 8) {
        std::uint32_t whole = 0;
        for (long long position = 0; position < power; ++position) {
            whole = whole * 10 + static_cast<std::uint32_t>(
                                     position < digit_count ? text.digits[position] - '0' : 0);
        }
        constexpr std::uint32_t exact_limit = std::uint32_t{1} << 24;
        if (whole <= exact_limit) {
            const auto magnitude = static_cast<float>(whole);
            return text.negative ? -magnitude : magnitude;
        }
    }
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
    number[length++] = 'e';
    const auto written = std::to_chars(number + length, number + sizeof number - 1, power);
    *written.ptr = '\0';
    return std::strtof(number, nullptr);
}

}  // namespace

bool read_number(byte_source& source, reading_state& state, float& value, decimal_mark mark) {
    if (state.failed || state.at_end) {
        state.failed = true;
        return false;
    }
    int c = source.peek();
    for (; is_white_space(c); c = source.peek()) {
        source.take();
    }
    if (c == byte_source::end) {
        state.at_end = true;
        state.failed = true;
        return false;
    }
    decimal_text text;
    state.at_end = take_number_text(source, text, mark);

    constexpr float largest = std::numeric_limits<float>::max();
    state.out_of_range = false;
    if (!text.complete()) {
        value = 0.0F;
        state.failed = true;
    } else if (const float converted = nearest_float(text); std::isinf(converted)) {
        value = std::signbit(converted) ? -largest : largest;
        state.failed = true;
        state.out_of_range = true;
    } else {
        value = converted;
        state.out_of_range = converted == 0.0F && !text.zero();
    }
    return !state.failed;
}
