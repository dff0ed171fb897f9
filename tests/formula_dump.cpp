// Reads lines of three float bit patterns in hexadecimal (power, core area,
// secondary voltage) and writes the four results of compute_windings as bit
// patterns, a line each. Lets the tests compare builds for different
// platforms bit for bit.
#include <cstdint>
#include <cstring>
#include <iomanip>
#include <iostream>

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
    std::cin >> std::hex;
    std::cout << std::hex << std::setfill('0');
    while (std::cin >> power >> core_area >> voltage) {
        const winding_result r =
            compute_windings({from_bits(power), from_bits(core_area), from_bits(voltage)});
        std::cout << std::setw(8) << to_bits(r.primary_wire_diameter) << ' ' << std::setw(8)
                  << to_bits(r.secondary_wire_diameter) << ' ' << std::setw(8)
                  << to_bits(r.primary_turns) << ' ' << std::setw(8) << to_bits(r.secondary_turns)
                  << '\n';
    }
    return 0;
}
