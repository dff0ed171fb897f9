#include "extended.h"

#include <cerrno>
#include <cstring>

namespace {

using kind = extended::kind;

constexpr std::uint64_t top_bit = std::uint64_t{1} << 63;

// An unsigned 128-bit number as two halves; just the operations needed here.
struct wide {
    std::uint64_t high;
    std::uint64_t low;
};

bool operator<(const wide& a, const wide& b) {
    return a.high != b.high ? a.high < b.high : a.low < b.low;
}

wide operator-(const wide& a, const wide& b) {
    return {a.high - b.high - (a.low < b.low ? 1 : 0), a.low - b.low};
}

wide shifted_left(const wide& a, int count) {  // 0 < count < 64
    return {(a.high << count) | (a.low >> (64 - count)), a.low << count};
}

wide product(std::uint64_t a, std::uint64_t b) {
    constexpr std::uint64_t half_mask = 0xffffffff;
    const std::uint64_t a_low = a & half_mask;
    const std::uint64_t a_high = a >> 32;
    const std::uint64_t b_low = b & half_mask;
    const std::uint64_t b_high = b >> 32;
    const std::uint64_t low_low = a_low * b_low;
    const std::uint64_t low_high = a_low * b_high;
    const std::uint64_t high_low = a_high * b_low;
    const std::uint64_t middle = (low_low >> 32) + (low_high & half_mask) + (high_low & half_mask);
    return {a_high * b_high + (low_high >> 32) + (high_low >> 32) + (middle >> 32),
            (middle << 32) | (low_low & half_mask)};
}

// Position of the highest set bit (value != 0), by halving the search range.
int highest_bit(std::uint64_t value) {
    int position = 0;
    for (int width = 32; width > 0; width /= 2) {
        if ((value >> width) != 0) {
            value >>= width;
            position += width;
        }
    }
    return position;
}

// (high * 2^64 + low) / divisor in 64-bit words, for high < divisor and a
// divisor with its top bit set, so that the quotient fits in 64 bits. Knuth's
// algorithm D with two 32-bit quotient digits, after Hacker's Delight (divlu):
// each digit is estimated from the divisor's upper half, corrected with its
// lower half until it is exact, and then subtracted.
struct quotient_and_remainder {
    std::uint64_t quotient;
    std::uint64_t remainder;
};

// Inline: it is most of every quotient and root, and the call would cost a
// fifth of it.
inline quotient_and_remainder divide(std::uint64_t high, std::uint64_t low, std::uint64_t divisor) {
    constexpr std::uint64_t base = std::uint64_t{1} << 32;
    constexpr std::uint64_t half_mask = base - 1;
    const std::uint64_t divisor_high = divisor >> 32;
    const std::uint64_t divisor_low = divisor & half_mask;
    // One quotient digit of `partial * 2^32 + next` / divisor, whose quotient
    // is below 2^32; the remainder is left in `partial`.
    const auto digit = [=](std::uint64_t& partial, std::uint64_t next) {
        std::uint64_t estimate = partial / divisor_high;
        std::uint64_t estimate_remainder = partial - estimate * divisor_high;
        // The estimate is at most two too large; the lower half of the divisor tells.
        while (estimate >= base || estimate * divisor_low > ((estimate_remainder << 32) | next)) {
            --estimate;
            estimate_remainder += divisor_high;
            if (estimate_remainder >= base) {
                break;
            }
        }
        // Exact modulo 2^64, and the true remainder is below the divisor.
        partial = (partial << 32) + next - estimate * divisor;
        return estimate;
    };
    std::uint64_t partial = high;
    const std::uint64_t upper_digit = digit(partial, low >> 32);
    const std::uint64_t lower_digit = digit(partial, low & half_mask);
    return {(upper_digit << 32) | lower_digit, partial};
}

// floor(sqrt(value)) by Newton's iteration from above: each step lands at or
// above the root (the integer mean of x and value / x is never below it) and
// strictly lower while above it, so the first step that does not go down
// starts at the root.
std::uint64_t integer_root(std::uint64_t value) {  // value >= 2^62
    // Start on the lower of the root's tangents at 2^62 and 2^64, which lie
    // above it (the root is concave) and at most 6% above in between.
    const std::uint64_t at_quarter = (std::uint64_t{1} << 30) + (value >> 32);
    const std::uint64_t at_top = (std::uint64_t{1} << 31) + (value >> 33);
    std::uint64_t root = at_quarter < at_top ? at_quarter : at_top;
    for (;;) {
        const std::uint64_t next = (root + value / root) / 2;
        if (next >= root) {
            return root;
        }
        root = next;
    }
}

extended special(kind category, bool negative) { return {category, negative, 0, 0}; }

// The NaN that the x87 gives for an invalid operation ("real indefinite").
extended not_a_number() { return special(kind::nan, true); }

// The one rounding to 64 significant bits: `bits` holds the exact result's
// leading bits with the top one at bit 127 and `sticky` tells whether any
// non-zero bit follows them; the result lies in [2^exponent, 2^(exponent + 1)).
extended rounded(bool negative, std::int32_t exponent, const wide& bits, bool sticky) {
    std::uint64_t significand = bits.high;
    const bool above_half = bits.low > top_bit || (bits.low == top_bit && sticky);
    const bool tie = bits.low == top_bit && !sticky;
    if (above_half || (tie && (significand & 1) != 0)) {
        if (significand == ~std::uint64_t{0}) {  // carries out: 2^64 = 1.0 * 2^(exponent + 1)
            significand = top_bit;
            ++exponent;
        } else {
            ++significand;
        }
    }
    return {kind::finite, negative, exponent, significand};
}

// value * 2^scale, exactly (value has at most 64 bits).
extended from_integer(bool negative, std::uint64_t value, std::int32_t scale) {
    if (value == 0) {
        return special(kind::zero, negative);
    }
    const int position = highest_bit(value);
    return {kind::finite, negative, scale + position, value << (63 - position)};
}

// An IEEE 754 binary format: `precision` significant bits including the
// hidden one, exponents of normal numbers from 1 - bias to bias.
struct binary_format {
    int precision;
    int exponent_bits;
    int bias;
};

constexpr binary_format single_format{24, 8, 127};
constexpr binary_format double_format{53, 11, 1023};

extended decode(const binary_format& format, std::uint64_t bits) {
    const int fraction_bits = format.precision - 1;
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << fraction_bits) - 1);
    const auto biased = static_cast<int>((bits >> fraction_bits) &
                                         ((std::uint64_t{1} << format.exponent_bits) - 1));
    const bool negative = ((bits >> (fraction_bits + format.exponent_bits)) & 1) != 0;
    const int all_ones = (1 << format.exponent_bits) - 1;
    if (biased == all_ones) {
        return special(fraction == 0 ? kind::infinity : kind::nan, negative);
    }
    if (biased == 0) {  // zero or subnormal
        return from_integer(negative, fraction, 1 - format.bias - fraction_bits);
    }
    // Normal: the hidden bit is the top one, no search needed.
    return {kind::finite, negative, biased - format.bias,
            (fraction | (std::uint64_t{1} << fraction_bits)) << (63 - fraction_bits)};
}

// Rounds to the format and returns its bit pattern.
std::uint64_t encode(const binary_format& format, const extended& x) {
    const int fraction_bits = format.precision - 1;
    const std::uint64_t infinity_bits = ((std::uint64_t{1} << format.exponent_bits) - 1)
                                        << fraction_bits;
    const std::uint64_t sign_bit =
        x.negative ? std::uint64_t{1} << (fraction_bits + format.exponent_bits) : 0;
    const int min_exponent = 1 - format.bias;
    switch (x.category) {
        case kind::zero:
            return sign_bit;
        case kind::infinity:
            return sign_bit | infinity_bits;
        case kind::nan:
            return sign_bit | infinity_bits | (std::uint64_t{1} << (fraction_bits - 1));
        case kind::finite:
            break;
    }
    if (x.exponent > format.bias) {
        return sign_bit | infinity_bits;
    }
    // Below the normal range fewer bits are kept: the subnormal spacing is fixed.
    const bool subnormal = x.exponent < min_exponent;
    std::int64_t dropped = 64 - format.precision;
    if (subnormal) {
        dropped += std::int64_t{min_exponent} - x.exponent;
    }
    if (dropped > 64) {
        return sign_bit;  // below half the smallest subnormal
    }
    const std::uint64_t kept = dropped == 64 ? 0 : x.significand >> dropped;
    const std::uint64_t rest =
        dropped == 64 ? x.significand : x.significand & ((std::uint64_t{1} << dropped) - 1);
    const std::uint64_t half = std::uint64_t{1} << (dropped - 1);
    const bool round_up = rest > half || (rest == half && (kept & 1) != 0);
    // `kept` includes the hidden bit, so a carry out of the fraction lands in
    // the exponent field, and a subnormal that rounds up to 2^min_exponent
    // becomes the smallest normal number; a carry at the top gives infinity.
    const std::uint64_t exponent_field =
        subnormal ? 0 : static_cast<std::uint64_t>(x.exponent + format.bias - 1) << fraction_bits;
    const std::uint64_t magnitude = exponent_field + kept + (round_up ? 1 : 0);
    return sign_bit | (magnitude < infinity_bits ? magnitude : infinity_bits);
}

}  // namespace

extended to_extended(float value) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return decode(single_format, bits);
}

extended to_extended(double value) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return decode(double_format, bits);
}

extended operator*(const extended& a, const extended& b) {
    const bool negative = a.negative != b.negative;
    if (a.category != kind::finite || b.category != kind::finite) {
        if (a.category == kind::nan || b.category == kind::nan) {
            return not_a_number();
        }
        if (a.category == kind::infinity || b.category == kind::infinity) {
            const bool zero_operand = a.category == kind::zero || b.category == kind::zero;
            return zero_operand ? not_a_number() : special(kind::infinity, negative);
        }
        return special(kind::zero, negative);
    }
    // Two significands in [2^63, 2^64) give a product in [2^126, 2^128).
    wide bits = product(a.significand, b.significand);
    std::int32_t exponent = a.exponent + b.exponent + 1;
    if ((bits.high & top_bit) == 0) {
        bits = shifted_left(bits, 1);
        --exponent;
    }
    return rounded(negative, exponent, bits, false);
}

extended operator/(const extended& a, const extended& b) {
    const bool negative = a.negative != b.negative;
    if (a.category != kind::finite || b.category != kind::finite) {
        if (a.category == kind::nan || b.category == kind::nan || a.category == b.category) {
            return not_a_number();  // also inf / inf and 0 / 0
        }
        if (a.category == kind::infinity || b.category == kind::zero) {
            return special(kind::infinity, negative);
        }
        return special(kind::zero, negative);  // 0 / x or x / inf
    }
    // The significands' quotient lies in (1/2, 2). Its integer part (0 or 1)
    // comes first, then 64 more bits from one division of 128 by 64 bits.
    const std::uint64_t dividend = a.significand;
    const std::uint64_t divisor = b.significand;
    const bool at_least_one = dividend >= divisor;
    const quotient_and_remainder fraction =
        divide(at_least_one ? dividend - divisor : dividend, 0, divisor);
    // The part below the 64 bits kept is remainder / divisor, so it is a half
    // exactly when the remainder is the divisor's other half.
    const std::uint64_t remainder = fraction.remainder;
    const bool remainder_nonzero = remainder != 0;
    if (at_least_one) {
        // 1.f: the top bit is the integer 1, the lowest bit of f is the first one dropped.
        const std::uint64_t significand = top_bit | (fraction.quotient >> 1);
        const bool half = (fraction.quotient & 1) != 0;
        return rounded(negative, a.exponent - b.exponent, wide{significand, half ? top_bit : 0},
                       remainder_nonzero);
    }
    // 0.f with f's top bit set (the dividend is at least half the divisor).
    const bool half = remainder >= divisor - remainder;
    const bool sticky = half ? remainder != divisor - remainder : remainder_nonzero;
    return rounded(negative, a.exponent - b.exponent - 1,
                   wide{fraction.quotient, half ? top_bit : 0}, sticky);
}

extended square_root(const extended& x) {
    if (x.category == kind::nan) {
        return not_a_number();
    }
    if (x.negative && x.category != kind::zero) {
        errno = EDOM;
        return not_a_number();
    }
    if (x.category != kind::finite) {
        return x;  // +-0 and +inf are their own roots
    }
    // x = radicand * 2^(2k) with the radicand a 128-bit integer in [2^126, 2^128),
    // whose integer root has exactly 64 bits.
    const bool odd = (x.exponent & 1) != 0;
    const wide radicand =
        odd ? wide{x.significand, 0} : wide{x.significand >> 1, x.significand << 63};
    const std::int32_t half_power = (x.exponent - (odd ? 127 : 126)) / 2;
    // Its integer root r from the root of the upper half (32 bits, exact),
    // refined by one Newton step in 64-bit words. The estimate e lies at or
    // above r by less than 2^32, and the step floor((e + floor(radicand / e)) / 2)
    // is never below r (an integer mean of e and radicand / e) and, as the error
    // of e was below 2^32 <= r / 2^31, below r + 2: at most one too high.
    std::uint64_t root = (integer_root(radicand.high) << 32) | 0xffffffff;
    // radicand.high < root, so the quotient fits in 64 bits.
    const std::uint64_t quotient = divide(radicand.high, radicand.low, root).quotient;
    // floor((root + quotient) / 2) without the carry out of 64 bits.
    root = (root >> 1) + (quotient >> 1) + (root & quotient & 1);
    wide square = product(root, root);
    if (radicand < square) {
        --root;
        square = product(root, root);
    }
    const wide remainder = radicand - square;
    // The exact root is root + f with 0 <= f < 1, and f >= 1/2 exactly when
    // remainder > root; f is never exactly 1/2, nor 0 unless remainder is 0.
    const bool half_or_more = wide{0, root} < remainder;
    const bool sticky = remainder.high != 0 || remainder.low != 0;
    return rounded(false, half_power + 63, wide{root, half_or_more ? top_bit : 0}, sticky);
}

double to_double(const extended& x) {
    const std::uint64_t bits = encode(double_format, x);
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

float to_float(const extended& x) {
    const auto bits = static_cast<std::uint32_t>(encode(single_format, x));
    float value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}
