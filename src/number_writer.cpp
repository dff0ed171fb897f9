#include "number_writer.h"

#include <charconv>
#include <cmath>
#include <system_error>

std::string format_number(float value, int min_exponent_digits) {
    if (std::isnan(value)) {
        return "nan";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-inf" : "inf";
    }
    // to_chars with a precision is specified as printf's "%.6g" in the "C"
    // locale, minus the locale: exactly the rounding and notation we want.
    char digits[32];
    const auto written = std::to_chars(digits, digits + sizeof digits, static_cast<double>(value),
                                       std::chars_format::general, 6);
    std::string text(digits, written.ptr);

    const auto exponent_mark = text.find('e');
    if (exponent_mark != std::string::npos) {
        const auto exponent_start = exponent_mark + 2;  // past the mark and its sign
        const auto exponent_width = static_cast<int>(text.size() - exponent_start);
        if (exponent_width < min_exponent_digits) {
            text.insert(exponent_start,
                        static_cast<std::string::size_type>(min_exponent_digits - exponent_width),
                        '0');
        }
    }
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
