#include "number_writer.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

// Our own writer rather than std::to_chars(double, general, 6): the library's
// is exact too, but carries about 110 KB of tables for double precision
// (Ryu printf), most of the web page's module and a good part of the
// program. A float is small enough to be written out exactly: every float
// is an integer times a power of two, m * 2^e with m < 2^24 and
// -149 <= e <= 104, so it is N / 10^k with N = m * 2^e (k = 0) or
// N = m * 5^-e (k = -e), at most 370 bits. Its decimal digits, all of them,
// are N's; rounding them to six is then a matter of looking at the rest.

namespace {

// An unsigned integer of up to 384 bits, least significant word first.
class big_number {
public:
    explicit big_number(std::uint32_t value) : words_{value}, size_(value != 0 ? 1 : 0) {}

    bool is_zero() const { return size_ == 0; }

    void multiply(std::uint32_t factor) {
        std::uint64_t carry = 0;
        for (std::size_t i = 0; i < size_; ++i) {
            const std::uint64_t product = std::uint64_t{words_[i]} * factor + carry;
            words_[i] = static_cast<std::uint32_t>(product);
            carry = product >> 32;
        }
        if (carry != 0) {
            words_[size_++] = static_cast<std::uint32_t>(carry);
        }
    }

    // Divides in place and returns the remainder.
    std::uint32_t divide(std::uint32_t divisor) {
        std::uint64_t remainder = 0;
        for (std::size_t i = size_; i-- > 0;) {
            const std::uint64_t dividend = (remainder << 32) | words_[i];
            words_[i] = static_cast<std::uint32_t>(dividend / divisor);
            remainder = dividend % divisor;
        }
        while (size_ > 0 && words_[size_ - 1] == 0) {
            --size_;
        }
        return static_cast<std::uint32_t>(remainder);
    }

private:
    std::uint32_t words_[12];
    std::size_t size_;
};

// The exact decimal digits of a positive finite float: the value is
// 0.d1 d2 d3 ... * 10^(point), with d1 not zero.
struct exact_decimal {
    char digits[120];  // up to 112 of them (the smallest subnormal)
    std::size_t count = 0;
    int point = 0;
};

exact_decimal exact_digits(std::uint32_t significand, int binary_exponent) {
    big_number n(significand);
    for (int e = binary_exponent; e > 0; e -= 31) {
        n.multiply(std::uint32_t{1} << (e < 31 ? e : 31));
    }
    for (int e = -binary_exponent; e > 0; e -= 13) {
        constexpr std::uint32_t powers_of_five[] = {
            1,     5,      25,      125,     625,      3125,      15625,
            78125, 390625, 1953125, 9765625, 48828125, 244140625, 1220703125};
        n.multiply(powers_of_five[e < 13 ? e : 13]);
    }
    // Nine digits at a time, from the last.
    char reversed[126] = {};
    std::size_t length = 0;
    while (!n.is_zero()) {
        std::uint32_t chunk = n.divide(1000000000);
        for (int i = 0; i < 9; ++i) {
            reversed[length++] = static_cast<char>('0' + chunk % 10);
            chunk /= 10;
        }
    }
    while (length > 0 && reversed[length - 1] == '0') {
        --length;  // the last chunk's leading zeros
    }
    exact_decimal result;
    result.count = length;
    for (std::size_t i = 0; i < length; ++i) {
        result.digits[i] = reversed[length - 1 - i];
    }
    // N / 10^k with k = -e for a negative binary exponent, else 0.
    result.point = static_cast<int>(length) - (binary_exponent < 0 ? -binary_exponent : 0);
    return result;
}

number_text text_of(const char* characters, std::size_t length) {
    number_text text{};
    std::memcpy(text.characters, characters, length);
    return text;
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
    const exact_decimal exact = biased_exponent == 0
                                    ? exact_digits(fraction, -149)
                                    : exact_digits(fraction | 0x800000, biased_exponent - 150);

    // Six significant digits, rounded to nearest, ties to even; the rest of
    // the digits is exact, so a tie is a 5 with nothing after it.
    constexpr std::size_t precision = 6;
    char digits[precision] = {};
    std::size_t kept = exact.count < precision ? exact.count : precision;
    std::memcpy(digits, exact.digits, kept);
    int exponent = exact.point - 1;  // of the first digit
    if (exact.count > precision) {
        const char next = exact.digits[precision];
        bool beyond = false;
        for (std::size_t i = precision + 1; i < exact.count; ++i) {
            beyond = beyond || exact.digits[i] != '0';
        }
        const bool odd = ((digits[precision - 1] - '0') % 2) != 0;
        if (next > '5' || (next == '5' && (beyond || odd))) {
            std::size_t i = precision;
            while (i > 0 && digits[i - 1] == '9') {
                digits[--i] = '0';
            }
            if (i == 0) {
                digits[0] = '1';  // 999999.5 -> 1000000: one digit more
                ++exponent;
            } else {
                ++digits[i - 1];
            }
        }
    }
    while (kept > 1 && digits[kept - 1] == '0') {
        --kept;  // trailing zeros, as %g drops them
    }

    if (exponent >= -4 && exponent < static_cast<int>(precision)) {
        // Positional: 0.000ddd, ddd.ddd or dddd00.
        if (exponent < 0) {
            text[n++] = '0';
            text[n++] = '.';
            for (int i = -1; i > exponent; --i) {
                text[n++] = '0';
            }
            std::memcpy(text + n, digits, kept);
            n += kept;
        } else {
            const auto whole = static_cast<std::size_t>(exponent) + 1;
            for (std::size_t i = 0; i < whole; ++i) {
                text[n++] = i < kept ? digits[i] : '0';
            }
            if (kept > whole) {
                text[n++] = '.';
                std::memcpy(text + n, digits + whole, kept - whole);
                n += kept - whole;
            }
        }
        return text_of(text, n);
    }

    // d.ddddde+XXX, the exponent at least min_exponent_digits wide.
    text[n++] = digits[0];
    if (kept > 1) {
        text[n++] = '.';
        std::memcpy(text + n, digits + 1, kept - 1);
        n += kept - 1;
    }
    text[n++] = 'e';
    text[n++] = exponent < 0 ? '-' : '+';
    const int magnitude = exponent < 0 ? -exponent : exponent;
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

int exponent_digits_from_env(const char* printf_exponent_digits) {
    if (printf_exponent_digits != nullptr) {
        const char first = printf_exponent_digits[0];
        if (first == '0' || first == '1' || first == '2') {
            return 2;
        }
    }
    return 3;
}
