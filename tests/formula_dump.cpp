// Writes the results of compute_windings for every combination of the special
// values, then for N inputs of the repeatable sequence, a line per input: the
// three input bit patterns (power, core area, secondary voltage), "->", and
// the four result bit patterns, in hexadecimal; with --texts also "|" and the
// four results as the console writes them. Builds for different platforms
// must write the same.
//
// Usage: formula_dump N [--texts]
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "float_bits.h"
#include "input_sets.h"
#include "number_writer.h"
#include "winding_formulas.h"

namespace {

bool with_texts = false;

void dump(const winding_input& input) {
    const winding_result r = compute_windings(input);
    (void)std::printf("%08" PRIx32 " %08" PRIx32 " %08" PRIx32 " -> %08" PRIx32 " %08" PRIx32
                      " %08" PRIx32 " %08" PRIx32,
                      float_bits(input.power), float_bits(input.core_area),
                      float_bits(input.secondary_voltage), float_bits(r.primary_wire_diameter),
                      float_bits(r.secondary_wire_diameter), float_bits(r.primary_turns),
                      float_bits(r.secondary_turns));
    if (with_texts) {
        (void)std::printf(" | %s %s %s %s", format_number(r.primary_wire_diameter, 3).c_str(),
                          format_number(r.secondary_wire_diameter, 3).c_str(),
                          format_number(r.primary_turns, 3).c_str(),
                          format_number(r.secondary_turns, 3).c_str());
    }
    (void)std::putchar('\n');
}

}  // namespace

int main(int argc, char** argv) {
    with_texts = argc == 3 && std::strcmp(argv[2], "--texts") == 0;
    if (argc != 2 && !with_texts) {
        (void)std::fputs("usage: formula_dump count [--texts]\n", stderr);
        return 2;
    }
    for_each_special_combination(dump);
    repeatable_inputs inputs(20261215);
    for (auto count = std::strtoull(argv[1], nullptr, 10); count > 0; --count) {
        dump(inputs.next());
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}
