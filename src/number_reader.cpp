#include "number_reader.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace {

bool is_digit(int c) { return c >= '0' && c <= '9'; }

// Takes the longest prefix of the stream that fits the grammar into `text`.
// Returns true when the stream's end was reached.
bool take_number_text(std::streambuf& buffer, std::string& text) {
    using traits = std::istream::traits_type;
    const auto eof = traits::eof();
    int c = buffer.sgetc();
    const auto next = [&buffer, &c] { c = buffer.snextc(); };

    if (c == '+' || c == '-') {
        text += static_cast<char>(c);
        next();
    }
    bool found_mantissa = false;
    bool found_point = false;
    bool found_exponent = false;
    while (c != eof) {
        if (is_digit(c)) {
            text += static_cast<char>(c);
            found_mantissa = true;
        } else if (c == '.' && !found_point && !found_exponent) {
            text += '.';
            found_point = true;
        } else if ((c == 'e' || c == 'E') && !found_exponent && found_mantissa) {
            text += 'e';
            found_exponent = true;
            next();
            if (c == '+' || c == '-') {
                text += static_cast<char>(c);
            } else {
                continue;
            }
        } else {
            break;
        }
        next();
    }
    return c == eof;
}

}  // namespace

std::istream& read_number(std::istream& in, float& value) {
    const std::istream::sentry ready(in);  // flushes the tied prompt, skips white space
    if (!ready) {
        return in;
    }
    std::string text;
    std::ios_base::iostate state = std::ios_base::goodbit;
    if (take_number_text(*in.rdbuf(), text)) {
        state |= std::ios_base::eofbit;
    }

    // strtof under the "C" locale, which this program never changes: correctly
    // rounded, and tiny values come back as 0 or a subnormal without failing.
    char* end = nullptr;
    const float converted = std::strtof(text.c_str(), &end);
    constexpr float largest = std::numeric_limits<float>::max();
    if (text.empty() || *end != '\0') {
        value = 0.0F;
        state |= std::ios_base::failbit;
    } else if (std::isinf(converted)) {
        value = std::signbit(converted) ? -largest : largest;
        state |= std::ios_base::failbit;
    } else {
        value = converted;
    }
    in.setstate(state);
    return in;
}
