#include "notation.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace {

// UTF-8 of the characters that the console's text does not have.
constexpr const char* minus_sign = "\xE2\x88\x92";         // U+2212
constexpr const char* infinity = "\xE2\x88\x9E";           // U+221E
constexpr const char* times_ten = " \xC2\xB7 10";          // " · 10", U+00B7
constexpr const char* no_break_space = "\xC2\xA0";         // U+00A0
constexpr const char* superscript_minus = "\xE2\x81\xBB";  // U+207B
constexpr const char* superscript_digits[] = {
    "\xE2\x81\xB0", "\xC2\xB9",     "\xC2\xB2",     "\xC2\xB3",     "\xE2\x81\xB4",
    "\xE2\x81\xB5", "\xE2\x81\xB6", "\xE2\x81\xB7", "\xE2\x81\xB8", "\xE2\x81\xB9",
};  // U+2070, U+00B9, U+00B2, U+00B3, U+2074 to U+2079

// Every text of this file is built here: pieces added in order, anything
// that would not fit left out, always zero-terminated.
template <typename Text>
class text_builder {
public:
    void add(const char* piece) {
        const std::size_t length = std::strlen(piece);
        if (length_ + length < sizeof text_.characters) {
            std::memcpy(text_.characters + length_, piece, length);
            length_ += length;
        }
    }
    void add(char c) {
        const char piece[2] = {c, '\0'};
        add(piece);
    }
    // A whole number in decimal digits.
    void add(std::uint32_t number) {
        char digits[12];
        std::size_t count = 0;
        do {
            digits[count++] = static_cast<char>('0' + number % 10);
            number /= 10;
        } while (number != 0);
        while (count > 0) {
            add(digits[--count]);
        }
    }
    Text finish() {
        text_.characters[length_] = '\0';
        return text_;
    }

private:
    Text text_{};
    std::size_t length_ = 0;
};

bool above_zero(const char* console_text) {
    if (*console_text == '-' || std::strcmp(console_text, "nan") == 0) {
        return false;
    }
    for (const char* c = console_text; *c != '\0' && *c != 'e'; ++c) {
        if (*c >= '1' && *c <= '9') {
            return true;
        }
    }
    return std::strcmp(console_text, "inf") == 0;
}

void add_readable(text_builder<readable_text>& text, const char* c, char decimal_mark) {
    if (*c == '-') {
        text.add(minus_sign);
        ++c;
    }
    if (std::strcmp(c, "inf") == 0) {
        text.add(infinity);
        return;
    }
    // A whole part of five digits or more in groups of three, a no-break
    // space between them: "12 629" (four digits stay together: "7788").
    const std::size_t whole_digits = std::strcspn(c, ".e");
    for (std::size_t i = 0; i < whole_digits; ++i, ++c) {
        if (whole_digits >= 5 && i > 0 && (whole_digits - i) % 3 == 0) {
            text.add(no_break_space);
        }
        text.add(*c);
    }
    for (; *c != '\0' && *c != 'e'; ++c) {
        text.add(*c == '.' ? decimal_mark : *c);
    }
    if (*c == 'e') {
        text.add(times_ten);
        ++c;
        if (*c == '-') {
            text.add(superscript_minus);
        }
        ++c;  // past the sign
        while (*c == '0' && c[1] != '\0') {
            ++c;  // the console's exponent has at least two or three digits
        }
        for (; *c != '\0'; ++c) {
            text.add(superscript_digits[*c - '0']);
        }
    }
}

}  // namespace

readable_text readable_number(const char* console_text, char decimal_mark) {
    text_builder<readable_text> text;
    add_readable(text, console_text, decimal_mark);
    return text.finish();
}

readable_text signed_readable(const char* console_text, char decimal_mark) {
    text_builder<readable_text> text;
    if (above_zero(console_text)) {
        text.add('+');
    }
    add_readable(text, console_text, decimal_mark);
    return text.finish();
}

readable_text typeable_number(const char* console_text, char decimal_mark) {
    text_builder<readable_text> text;
    for (const char* c = console_text; *c != '\0'; ++c) {
        text.add(*c == '.' ? decimal_mark : *c);
    }
    return text.finish();
}

number_text whole_number_text(std::uint32_t number) {
    text_builder<number_text> text;
    text.add(number);
    return text.finish();
}

number_text three_digits_text(double value) {
    if (!(value >= std::numeric_limits<float>::min()) ||
        !(value <= std::numeric_limits<float>::max())) {
        return format_decimal(0, 0, console_exponent_digits);  // "?"
    }
    // Scaled to 100..999.x by powers of ten that doubles hold exactly, one
    // correctly rounded operation each, so that a value such as 0.5625 is
    // scaled to 562.5 exactly on every platform and rounds up.
    constexpr double exact_powers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                       1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                       1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    constexpr int largest_exact = 22;
    int exponent = static_cast<int>(std::floor(std::log10(value))) - 2;
    double scaled = value;
    for (int left = exponent; left != 0;) {
        const int step = std::min(std::abs(left), largest_exact);
        scaled = left < 0 ? scaled * exact_powers[step] : scaled / exact_powers[step];
        left += left < 0 ? step : -step;
    }
    auto digits = static_cast<std::uint32_t>(std::floor(scaled + 0.5));
    if (digits >= 1000) {  // 999.5 and above, or log10 a little short
        digits /= 10;
        ++exponent;
    }
    return format_decimal(digits, exponent, console_exponent_digits);
}

number_text tenths_text(int tenths) {
    text_builder<number_text> text;
    // In unsigned arithmetic, so that the most negative int has a magnitude.
    auto magnitude = static_cast<unsigned>(tenths);
    if (tenths < 0) {
        text.add('-');
        magnitude = 0U - magnitude;
    }
    text.add(static_cast<std::uint32_t>(magnitude / 10));
    text.add('.');
    text.add(static_cast<char>('0' + magnitude % 10));
    return text.finish();
}
