// Reads lines of three float bit patterns in hexadecimal (power, core area,
// secondary voltage) and writes the four results of compute_windings as bit
// patterns, a line each. Lets the tests compare builds for different
// platforms bit for bit.
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "winding_formulas.h"

namespace {

float from_bits(std::uint32_t bits) {
    float value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

std::uint32_t to_bits(float value) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

}  // namespace

int main() {
    std::uint32_t power = 0;
    std::uint32_t core_area = 0;
    std::uint32_t voltage = 0;
    while (std::scanf("%" SCNx32 " %" SCNx32 " %" SCNx32, &power, &core_area, &voltage) == 3) {
        const winding_result r =
            compute_windings({from_bits(power), from_bits(core_area), from_bits(voltage)});
        (void)std::printf("%08" PRIx32 " %08" PRIx32 " %08" PRIx32 " %08" PRIx32 "\n",
                          to_bits(r.primary_wire_diameter), to_bits(r.secondary_wire_diameter),
                          to_bits(r.primary_turns), to_bits(r.secondary_turns));
    }
    return 0;
}
