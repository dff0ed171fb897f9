#include "number_writer.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <system_error>

namespace {

number_text text_of(const char* characters, std::size_t length) {
    number_text text{};
    std::memcpy(text.characters, characters, length);
    return text;
}

}  // namespace

number_text format_number(float value, int min_exponent_digits) {
    if (std::isnan(value)) {
        return text_of("nan", 3);
    }
    if (std::isinf(value)) {
        return value < 0 ? text_of("-inf", 4) : text_of("inf", 3);
    }
    // to_chars with a precision is specified as printf's "%.6g" in the "C"
    // locale, minus the locale: exactly the rounding and notation we want.
    char digits[32];
    const auto written = std::to_chars(digits, digits + sizeof digits, static_cast<double>(value),
                                       std::chars_format::general, 6);
    const auto length = static_cast<std::size_t>(written.ptr - digits);
    const char* const exponent_mark = std::find(digits, written.ptr, 'e');
    if (exponent_mark == written.ptr) {
        return text_of(digits, length);
    }
    // Zeros go between the exponent's sign and its digits.
    const char* const exponent_start = exponent_mark + 2;
    const auto exponent_width = static_cast<int>(written.ptr - exponent_start);
    const auto padding = static_cast<std::size_t>(
        exponent_width < min_exponent_digits ? min_exponent_digits - exponent_width : 0);
    number_text text{};
    const auto head = static_cast<std::size_t>(exponent_start - digits);
    std::memcpy(text.characters, digits, head);
    std::memset(text.characters + head, '0', padding);
    std::memcpy(text.characters + head + padding, exponent_start, length - head);
    return text;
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
