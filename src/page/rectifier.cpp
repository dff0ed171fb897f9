#include "rectifier.h"

#include <cmath>
#include <iterator>

#include "named_values.h"

namespace {

struct diode_kind {
    // cppcheck-suppress unusedStructMember ; find_named reads it, in a template
    const char* name;
    double forward_volts;
};

// In the order of rectifier_diode.
constexpr diode_kind kinds[] = {
    {"schottky", 0.6},
    {"silicon", 1.0},
};
static_assert(std::size(kinds) == static_cast<std::size_t>(rectifier_diode::silicon) + 1,
              "every diode described");

}  // namespace

bool find_rectifier_diode(std::string_view name, rectifier_diode& diode) {
    return find_named(name, kinds, diode);
}

float winding_voltage(float dc_output_volts, secondary_arrangement arrangement,
                      rectifier_diode diode) {
    const auto volts = static_cast<float>(static_cast<double>(dc_output_volts) +
                                          diodes_in_path(arrangement) *
                                              kinds[static_cast<int>(diode)].forward_volts);
    return volts > 0.0F && std::isfinite(volts) ? volts : 0.0F;
}
