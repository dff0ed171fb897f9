#include "rectifier.h"

#include <cmath>
#include <iterator>

namespace {

struct rectifier_kind {
    const char* name;
    double diodes_in_path;
    double forward_volts;
};

// In the order of rectifier.
constexpr rectifier_kind kinds[] = {
    {"bridge_schottky", 2.0, 0.6},
    {"bridge_silicon", 2.0, 1.0},
    {"centre_tap_schottky", 1.0, 0.6},
    {"centre_tap_silicon", 1.0, 1.0},
};
static_assert(std::size(kinds) == static_cast<std::size_t>(rectifier::centre_tap_silicon) + 1,
              "every rectifier described");

}  // namespace

bool find_rectifier(std::string_view name, rectifier& kind) {
    for (std::size_t i = 0; i < std::size(kinds); ++i) {
        if (name == kinds[i].name) {
            kind = static_cast<rectifier>(i);
            return true;
        }
    }
    return false;
}

float winding_voltage(float dc_output_volts, rectifier kind) {
    const rectifier_kind& k = kinds[static_cast<int>(kind)];
    const auto volts = static_cast<float>(static_cast<double>(dc_output_volts) +
                                          k.diodes_in_path * k.forward_volts);
    return volts > 0.0F && std::isfinite(volts) ? volts : 0.0F;
}
