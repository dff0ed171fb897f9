#include "dialogue.h"

#include <cstddef>
#include <cstring>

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

// The line end, the label and the number go out in one write.
bool tell(std::FILE* out, const char* label, float value, int min_exponent_digits) {
    const number_text number = format_number(value, min_exponent_digits);
    char line[64] = "\n";
    const std::size_t label_length = std::strlen(label);
    std::memcpy(line + 1, label, label_length);
    std::strcpy(line + 1 + label_length, number.c_str());
    return std::fputs(line, out) != EOF && std::fflush(out) == 0;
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
