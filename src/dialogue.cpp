#include "dialogue.h"

#include "number_reader.h"
#include "number_writer.h"
#include "winding_formulas.h"

namespace {

// Each step writes, flushes and reports whether the output still works.

bool ask(std::istream& in, std::ostream& out, const char* prompt, float& value) {
    if (!(out << prompt << std::flush)) {
        return false;
    }
    read_number(in, value);
    return true;
}

bool tell(std::ostream& out, const char* label, float value, int min_exponent_digits) {
    return static_cast<bool>(out << std::endl
                                 << label << format_number(value, min_exponent_digits)
                                 << std::flush);
}

}  // namespace

bool run_dialogue(std::istream& in, std::ostream& out, int min_exponent_digits) {
    // Every quantity starts at 0, so that a read skipped after a failed one
    // leaves a defined value behind.
    winding_input input{0.0F, 0.0F, 0.0F};
    if (!ask(in, out, "podaj moc przetwornicy:", input.power) ||
        !ask(in, out, "podaj przkroj rdzenia w cm kw:", input.core_area) ||
        !ask(in, out, "podaj napiecie na uzw. wtornym:", input.secondary_voltage)) {
        return false;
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
