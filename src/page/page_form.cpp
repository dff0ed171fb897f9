#include "page_form.h"

#include <string_view>

namespace {

int hex_value(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return -1;
}

// Decodes [begin, end) in place; returns the decoded text.
std::string_view decode(char* begin, const char* end) {
    char* out = begin;
    for (const char* in = begin; in != end; ++in) {
        if (*in == '+') {
            *out++ = ' ';
        } else if (*in == '%' && end - in > 2 && hex_value(in[1]) >= 0 && hex_value(in[2]) >= 0) {
            *out++ = static_cast<char>(hex_value(in[1]) * 16 + hex_value(in[2]));
            in += 2;
        } else {
            *out++ = *in;
        }
    }
    return {begin, static_cast<std::size_t>(out - begin)};
}

// The rectifier as links before the secondary's arrangement named it: the
// circuit with the diode, "bridge_schottky" or "centre_tap_silicon".
struct earlier_rectifier {
    const char* name;
    rectifier_diode diode;
    bool centre_tap;
};
constexpr earlier_rectifier earlier_rectifiers[] = {
    {"bridge_schottky", rectifier_diode::schottky, false},
    {"bridge_silicon", rectifier_diode::silicon, false},
    {"centre_tap_schottky", rectifier_diode::schottky, true},
    {"centre_tap_silicon", rectifier_diode::silicon, true},
};

// What a form says beyond page_input: whether it names the arrangement, and
// whether its rectifier is an earlier link's centre tap.
struct form_reading {
    bool arrangement_named = false;
    bool earlier_centre_tap = false;
};

void take_rectifier(page_input& input, std::string_view value, form_reading& reading) {
    if (find_rectifier_diode(value, input.diode)) {
        reading.earlier_centre_tap = false;
        return;
    }
    for (const earlier_rectifier& earlier : earlier_rectifiers) {
        if (value == earlier.name) {
            input.diode = earlier.diode;
            reading.earlier_centre_tap = earlier.centre_tap;
        }
    }
}

void take(page_input& input, std::string_view name, std::string_view value, form_reading& reading) {
    page_field field{};
    if (find_page_field(name, field)) {
        input[field] = value;
    } else if (name == "core_shape") {
        find_core_shape(value, input.shape);
    } else if (name == "standard_core") {
        input.standard_core = value;
    } else if (name == "secondary_arrangement") {
        if (find_secondary_arrangement(value, input.arrangement)) {
            reading.arrangement_named = true;
        }
    } else if (name == "rectifier") {
        take_rectifier(input, value, reading);
    } else if (name == "lang") {
        if (value == "pl") {
            input.language = page_language::polish;
        } else if (value == "en") {
            input.language = page_language::english;
        }
    }
}

}  // namespace

page_input read_page_form(char* form, std::size_t length) {
    page_input input;
    form_reading reading;
    char* const end = form + length;
    for (char* pair = form; pair < end;) {
        char* pair_end = pair;
        while (pair_end != end && *pair_end != '&') {
            ++pair_end;
        }
        char* equals = pair;
        while (equals != pair_end && *equals != '=') {
            ++equals;
        }
        const std::string_view name = decode(pair, equals);
        const std::string_view value =
            equals == pair_end ? std::string_view() : decode(equals + 1, pair_end);
        take(input, name, value, reading);
        if (pair_end == end) {
            break;
        }
        pair = pair_end + 1;
    }
    if (reading.earlier_centre_tap && !reading.arrangement_named) {
        input.arrangement = secondary_arrangement::centre_tap;
    }
    return input;
}
