#include "rectifier.h"

#include <cmath>
#include <iterator>

namespace {

struct diode_kind {
    double forward_volts;
};

// In the order of rectifier_diode.
constexpr diode_kind kinds[] = {
    {0.6},
    {1.0},
};
static_assert(std::size(kinds) == static_cast<std::size_t>(rectifier_diode::silicon) + 1,
              "every diode described");

}  // namespace

float winding_voltage(float dc_output_volts, secondary_arrangement arrangement,
                      rectifier_diode diode) {
    const auto volts = static_cast<float>(static_cast<double>(dc_output_volts) +
                                          diodes_in_path(arrangement) *
                                              kinds[static_cast<int>(diode)].forward_volts);
    return volts > 0.0F && std::isfinite(volts) ? volts : 0.0F;
}

double forward_drop_v(rectifier_diode diode) {
    return kinds[static_cast<int>(diode)].forward_volts;
}
