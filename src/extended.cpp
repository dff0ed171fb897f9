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

int highest_bit(std::uint64_t value) {  // value != 0
    int position = 63;
    while ((value & top_bit) == 0) {
        value <<= 1;
        --position;
    }
    return position;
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
    return from_integer(negative, fraction | (std::uint64_t{1} << fraction_bits),
                        biased - format.bias - fraction_bits);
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
    if (a.category == kind::nan || b.category == kind::nan) {
        return not_a_number();
    }
    if (a.category == kind::infinity || b.category == kind::infinity) {
        const bool zero_operand = a.category == kind::zero || b.category == kind::zero;
        return zero_operand ? not_a_number() : special(kind::infinity, negative);
    }
    if (a.category == kind::zero || b.category == kind::zero) {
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
    if (a.category == kind::nan || b.category == kind::nan ||
        (a.category == kind::infinity && b.category == kind::infinity) ||
        (a.category == kind::zero && b.category == kind::zero)) {
        return not_a_number();
    }
    if (a.category == kind::infinity || b.category == kind::zero) {
        return special(kind::infinity, negative);
    }
    if (a.category == kind::zero || b.category == kind::infinity) {
        return special(kind::zero, negative);
    }
    // Long division, one quotient bit a step. The remainder stays below twice
    // the divisor, so below 2^65: its bit 64 is kept apart in `carry`.
    const std::uint64_t divisor = b.significand;
    std::uint64_t remainder = a.significand;
    bool carry = false;
    const auto next_bit = [divisor, &remainder, &carry] {
        const bool bit = carry || remainder >= divisor;
        if (bit) {
            remainder -= divisor;  // modulo 2^64, which drops the carry
        }
        carry = (remainder & top_bit) != 0;
        remainder <<= 1;
        return bit;
    };
    // The first bit has the weight 2^0; it is 0 when a.significand < b.significand,
    // and then the quotient starts with the bit of weight 2^-1, which is 1.
    std::int32_t exponent = a.exponent - b.exponent;
    if (!next_bit()) {
        --exponent;
        (void)next_bit();
    }
    std::uint64_t significand = 1;
    for (int bit = 1; bit < 64; ++bit) {
        significand = (significand << 1) | (next_bit() ? 1 : 0);
    }
    const bool half = next_bit();
    const bool sticky = carry || remainder != 0;
    return rounded(negative, exponent, wide{significand, half ? top_bit : 0}, sticky);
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
    // Digit by digit in base 4: take the next two bits, try root * 4 + 1.
    wide remainder{0, 0};
    std::uint64_t root = 0;
    for (int pair = 63; pair >= 0; --pair) {
        const std::uint64_t half = pair >= 32 ? radicand.high : radicand.low;
        const std::uint64_t next_bits = (half >> (2 * (pair % 32))) & 3;
        remainder = shifted_left(remainder, 2);
        remainder.low |= next_bits;
        wide trial = shifted_left(wide{0, root}, 2);
        trial.low |= 1;
        root <<= 1;
        if (!(remainder < trial)) {
            remainder = remainder - trial;
            root |= 1;
        }
    }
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
