// Reads lines of three float bit patterns in hexadecimal (power, core area,
// secondary voltage) and writes the four results of compute_windings as bit
// patterns, a line each. Lets the tests compare builds for different
// platforms bit for bit.
#include <cstdint>
#include <iomanip>
#include <iostream>

#include "float_bits.h"
#include "winding_formulas.h"

int main() {
    std::uint32_t power = 0;
    std::uint32_t core_area = 0;
    std::uint32_t voltage = 0;
    std::cin >> std::hex;
    std::cout << std::hex << std::setfill('0');
    while (std::cin >> power >> core_area >> voltage) {
        const winding_result r = compute_windings(
            {float_from_bits(power), float_from_bits(core_area), float_from_bits(voltage)});
        std::cout << std::setw(8) << float_bits(r.primary_wire_diameter) << ' ' << std::setw(8)
                  << float_bits(r.secondary_wire_diameter) << ' ' << std::setw(8)
                  << float_bits(r.primary_turns) << ' ' << std::setw(8)
                  << float_bits(r.secondary_turns) << '\n';
    }
    return 0;
}
