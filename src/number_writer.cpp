#include "number_writer.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "powers_of_ten.h"

// Our own writer rather than std::to_chars(double, general, 6): the library's
// is exact too, but carries about 110 KB of tables for double precision
// (Ryu printf), most of the web page's module and a good part of the
// program. A float is small enough to be written out exactly: every float
// is an integer times a power of two, m * 2^e with m < 2^24 and
// -149 <= e <= 104, so it is N / 10^k with N = m * 2^e (k = 0) or
// N = m * 5^-e (k = -e), at most 370 bits. N is built in base 10^9, so its
// decimal digits are there without any conversion; the first six, rounded
// by looking at the rest, are all that is written.

namespace {

constexpr std::uint32_t limb_base = 1000000000;  // nine decimal digits a limb

// The exact decimal value of a positive finite float, reduced to what the
// rounding needs: its first digits (up to 18) and whether any digit after
// them is not zero. The value is head * 10^(exponent) plus a nonzero
// remainder below one unit of head's last digit when `inexact`.
struct decimal_head {
    std::uint64_t head = 0;
    int digit_count = 0;  // of head
    int exponent = 0;     // of head's last digit
    bool inexact = false;
};

int digits_of(std::uint64_t value) {
    int count = 1;
    while (value >= 10) {
        value /= 10;
        ++count;
    }
    return count;
}

decimal_head exact_head(std::uint32_t significand, int binary_exponent) {
    // N in base 10^9, least significant limb first: at most 112 digits.
    std::uint32_t limbs[13];
    std::size_t size = 0;
    for (std::uint32_t m = significand; m != 0; m /= limb_base) {
        limbs[size++] = m % limb_base;
    }
    const auto multiply = [&limbs, &size](std::uint32_t factor) {
        std::uint64_t carry = 0;
        for (std::size_t i = 0; i < size; ++i) {
            const std::uint64_t product = std::uint64_t{limbs[i]} * factor + carry;
            limbs[i] = static_cast<std::uint32_t>(product % limb_base);
            carry = product / limb_base;
        }
        while (carry != 0) {
            limbs[size++] = static_cast<std::uint32_t>(carry % limb_base);
            carry /= limb_base;
        }
    };
    for (int e = binary_exponent; e > 0; e -= 31) {
        multiply(std::uint32_t{1} << (e < 31 ? e : 31));
    }
    for (int e = -binary_exponent; e > 0; e -= 13) {
        constexpr std::uint32_t powers_of_five[] = {
            1,     5,      25,      125,     625,      3125,      15625,
            78125, 390625, 1953125, 9765625, 48828125, 244140625, 1220703125};
        multiply(powers_of_five[e < 13 ? e : 13]);
    }
    // N / 10^k with k = -e for a negative binary exponent, else 0.
    const int scale = binary_exponent < 0 ? -binary_exponent : 0;
    decimal_head result;
    result.head = limbs[size - 1];
    result.digit_count = digits_of(result.head);
    std::size_t below = size - 1;  // limbs not in head
    if (below > 0) {
        result.head = result.head * limb_base + limbs[--below];
        result.digit_count += 9;
    }
    result.exponent = static_cast<int>(below) * 9 - scale;
    for (std::size_t i = 0; i < below; ++i) {
        result.inexact = result.inexact || limbs[i] != 0;
    }
    return result;
}

number_text text_of(const char* characters, std::size_t length) {
    number_text text{};
    std::memcpy(text.characters, characters, length);
    return text;
}

constexpr int precision = 6;

// Writes digits * 10^exponent (digits below 10^6, not zero) after what
// `text` holds: positionally when the first digit's exponent X is in
// -4 <= X < 6, else as d.ddddde+XXX; trailing zeros and a bare point
// dropped.
number_text lay_out(char (&text)[16], std::size_t n, std::uint32_t digits, int exponent,
                    int min_exponent_digits) {
    while (digits % 10 == 0) {
        digits /= 10;  // trailing zeros, as %g drops them
        ++exponent;
    }
    char written[precision] = {};
    std::size_t kept = 0;
    for (std::uint32_t rest = digits; rest != 0; rest /= 10) {
        ++kept;
    }
    for (std::size_t i = kept; i-- > 0; digits /= 10) {
        written[i] = static_cast<char>('0' + digits % 10);
    }
    const int first = exponent + static_cast<int>(kept) - 1;  // of the first digit

    if (first >= -4 && first < precision) {
        // Positional: 0.000ddd, ddd.ddd or dddd00.
        if (first < 0) {
            text[n++] = '0';
            text[n++] = '.';
            for (int i = -1; i > first; --i) {
                text[n++] = '0';
            }
            std::memcpy(text + n, written, kept);
            n += kept;
        } else {
            const auto whole = static_cast<std::size_t>(first) + 1;
            for (std::size_t i = 0; i < whole; ++i) {
                text[n++] = i < kept ? written[i] : '0';
            }
            if (kept > whole) {
                text[n++] = '.';
                std::memcpy(text + n, written + whole, kept - whole);
                n += kept - whole;
            }
        }
        return text_of(text, n);
    }

    // d.ddddde+XXX, the exponent at least min_exponent_digits wide.
    text[n++] = written[0];
    if (kept > 1) {
        text[n++] = '.';
        std::memcpy(text + n, written + 1, kept - 1);
        n += kept - 1;
    }
    text[n++] = 'e';
    text[n++] = first < 0 ? '-' : '+';
    const int magnitude = first < 0 ? -first : first;
    const int width = magnitude >= 100 ? 3 : magnitude >= 10 ? 2 : 1;
    for (int i = width; i < min_exponent_digits; ++i) {
        text[n++] = '0';
    }
    if (width == 3) {
        text[n++] = static_cast<char>('0' + magnitude / 100);
    }
    if (width >= 2) {
        text[n++] = static_cast<char>('0' + magnitude / 10 % 10);
    }
    text[n++] = static_cast<char>('0' + magnitude % 10);
    return text_of(text, n);
}

}  // namespace

number_text format_number(float value, int min_exponent_digits) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    const bool negative = (bits >> 31) != 0;
    const int biased_exponent = static_cast<int>((bits >> 23) & 0xFF);
    const std::uint32_t fraction = bits & 0x7FFFFF;
    if (biased_exponent == 0xFF) {
        if (fraction != 0) {
            return text_of("nan", 3);  // whatever the sign bit
        }
        return negative ? text_of("-inf", 4) : text_of("inf", 3);
    }

    char text[16];
    std::size_t n = 0;
    if (negative) {
        text[n++] = '-';
    }
    if (biased_exponent == 0 && fraction == 0) {
        text[n++] = '0';
        return text_of(text, n);
    }
    const decimal_head exact = biased_exponent == 0
                                   ? exact_head(fraction, -149)
                                   : exact_head(fraction | 0x800000, biased_exponent - 150);

    // Six significant digits, rounded to nearest, ties to even: a tie is
    // exactly half a unit of the last digit kept, with nothing after it.
    std::uint64_t digits = exact.head;
    int exponent = exact.exponent;
    if (exact.digit_count > precision) {
        const std::uint64_t unit = powers_of_ten[exact.digit_count - precision];
        const std::uint64_t rest = digits % unit;
        digits /= unit;
        exponent += exact.digit_count - precision;
        const std::uint64_t half = unit / 2;
        if (rest > half || (rest == half && (exact.inexact || digits % 2 != 0))) {
            ++digits;  // 999999.5 -> 1000000: seven digits, written as 1e+006
        }
    }
    if (digits == powers_of_ten[precision]) {
        digits /= 10;
        ++exponent;
    }
    return lay_out(text, n, static_cast<std::uint32_t>(digits), exponent, min_exponent_digits);
}

number_text format_decimal(std::uint32_t digits, int exponent, int min_exponent_digits) {
    char text[16];
    if (digits == 0 || digits >= powers_of_ten[precision]) {
        return text_of("?", 1);
    }
    return lay_out(text, 0, digits, exponent, min_exponent_digits);
}

int exponent_digits_from_env(const char* printf_exponent_digits) {
    if (printf_exponent_digits != nullptr) {
        const char first = printf_exponent_digits[0];
        if (first == '0' || first == '1' || first == '2') {
            return 2;
        }
    }
    return 3;
}
