#include "dialogue.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "byte_source.h"
#include "number_reader.h"
#include "number_writer.h"
#include "winding_formulas.h"

namespace {

// Each step writes, flushes and reports whether the output still works.

bool ask(byte_source& in, reading_state& state, std::FILE* out, const char* prompt, float& value) {
    if (std::fputs(prompt, out) == EOF || std::fflush(out) != 0) {
        return false;
    }
    read_number(in, state, value);
    return true;
}

// The line end, the label and the number go out in one write; the line is
// sized for the label and the longest number.
template <std::size_t label_size>
bool tell(std::FILE* out, const char (&label)[label_size], float value, int min_exponent_digits) {
    const number_text number = format_number(value, min_exponent_digits);
    const std::string_view label_text(label, label_size - 1);
    const std::string_view digits(number.c_str());
    char line[1 + label_size + sizeof number.characters];
    char* end = line;
    *end++ = '\n';
    end = std::copy(label_text.begin(), label_text.end(), end);
    end = std::copy(digits.begin(), digits.end(), end);
    const auto length = static_cast<std::size_t>(end - line);
    return std::fwrite(line, 1, length, out) == length && std::fflush(out) == 0;
}

}  // namespace

bool run_dialogue(std::FILE* in, std::FILE* out, int min_exponent_digits) {
    // Every quantity starts at 0, so that a read skipped after a failed one
    // leaves a defined value behind.
    winding_input input{0.0F, 0.0F, 0.0F};
    {
        file_source answers(in);
        reading_state state;
        if (!ask(answers, state, out, "podaj moc przetwornicy:", input.power) ||
            !ask(answers, state, out, "podaj przkroj rdzenia w cm kw:", input.core_area) ||
            !ask(answers, state, out, "podaj napiecie na uzw. wtornym:", input.secondary_voltage)) {
            return false;
        }
    }

    const winding_result result = compute_windings(input);

    return tell(out, "grubosc drutu na uzw. pierwotnym: ", result.primary_wire_diameter,
                min_exponent_digits) &&
           tell(out, "grubosc drutu na uzw. wtornym: ", result.secondary_wire_diameter,
                min_exponent_digits) &&
           tell(out, "liczba zwojow na uzw. pierwotnym: ", result.primary_turns,
                min_exponent_digits) &&
           tell(out, "liczba zwojow na uzw. wtornym: ", result.secondary_turns,
                min_exponent_digits);
}
