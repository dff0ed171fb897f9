#include "page_form.h"

#include <string_view>

#include "choice_names.h"

namespace {

// "secondary_arrangement_2" to "_5": a further secondary's.
constexpr std::string_view further_arrangement_name = "secondary_arrangement_";
// "secondary_conductor_2" to "_5": a further secondary's conductor.
constexpr std::string_view further_conductor_name = "secondary_conductor_";
// "regulator_2" to "_5": what a further output feeds.
constexpr std::string_view further_regulator_name = "regulator_";

// A further winding's number in a name of `prefix` and one digit, 2 to 5;
// 0 for any other name.
std::size_t further_number(std::string_view name, std::string_view prefix) {
    // rfind from 0: a prefix test that cannot throw (nor abort).
    return name.size() == prefix.size() + 1 && name.rfind(prefix, 0) == 0 && name.back() >= '2' &&
                   name.back() <= '5'
               ? static_cast<std::size_t>(name.back() - '0')
               : 0;
}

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

void take(page_input& input, std::string_view name, std::string_view value) {
    page_field field{};
    if (find_page_field(name, field)) {
        input[field] = value;
    } else if (name == "core_shape") {
        find_core_shape(value, input.shape);
    } else if (name == "standard_core") {
        input.standard_core = value;
    } else if (name == "secondary_arrangement") {
        find_secondary_arrangement(value, input.arrangement);
    } else if (further_number(name, further_arrangement_name) != 0) {
        const std::size_t number = further_number(name, further_arrangement_name);
        find_secondary_arrangement(value,
                                   input.further_arrangements[number - first_further_number]);
    } else if (name == "primary_conductor") {
        find_conductor_kind(value, input.conductors[0]);
    } else if (name == "secondary_conductor") {
        find_conductor_kind(value, input.conductors[1]);
    } else if (further_number(name, further_conductor_name) != 0) {
        find_conductor_kind(value, input.conductors[further_number(name, further_conductor_name)]);
    } else if (name == "rectifier") {
        find_rectifier_diode(value, input.diode);
    } else if (name == "wire_grade") {
        find_wire_grade(value, input.grade);
    } else if (name == "insulation") {
        find_insulation(value, input.insulation);
    } else if (name == "winding_order") {
        find_winding_order(value, input.order);
    } else if (name == "turns_rule") {
        find_turns_rule(value, input.rule);
    } else if (name == "converter") {
        find_converter_kind(value, input.converter);
    } else if (name == "output_filter") {
        find_output_filter(value, input.filter);
    } else if (further_number(name, further_regulator_name) != 0) {
        find_output_regulator(
            value,
            input.regulators[further_number(name, further_regulator_name) - first_further_number]);
    } else if (name == "dc_output_aim") {
        find_output_aim(value, input.aim);
    } else if (name == "driver") {
        start_driver driver{};
        if (find_start_driver(value, driver)) {
            input.driver = driver;
        }
    } else if (name == "core_advice") {
        input.advice_open = value == "open";
    } else if (name == "view") {
        input.fields_only = value == "fields";
    } else if (name == "core_advice_family") {
        core_family family{};
        if (find_core_family(value, family)) {
            input.advice_family = family;
        } else {
            input.advice_family.reset();  // "all", or a family not known
        }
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
        take(input, name, value);
        if (pair_end == end) {
            break;
        }
        pair = pair_end + 1;
    }
    return input;
}
