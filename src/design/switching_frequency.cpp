#include "switching_frequency.h"

#include <algorithm>
#include <cmath>

#include "heating.h"
#include "standard_wire.h"

namespace {

// Copper at 20 C: delta = sqrt(rho / (pi f mu0)) = 66.1 mm / sqrt(f in Hz).
constexpr double skin_depth_constant_mm = 66.1;

}  // namespace

double frequency_flux_density(double frequency_hz) {
    const steinmetz_law law = power_ferrite_law();
    const double flux =
        design_flux_density_t * std::pow(design_frequency_hz / frequency_hz, law.alpha / law.beta);
    return std::min(flux, design_flux_density_t);
}

double skin_depth_mm(double frequency_hz) {
    return skin_depth_constant_mm / std::sqrt(frequency_hz);
}

int frequency_strand_micrometres(double frequency_hz) {
    return metric_size_at_most(2.0 * skin_depth_mm(frequency_hz));
}

frequency_counts counts_at(double frequency_hz, double primary_voltage, float core_area_cm2,
                           float secondary_voltage_v) {
    const double area_m2 = static_cast<double>(core_area_cm2) / 10000.0;
    const double primary =
        primary_voltage / (4.0 * frequency_hz * frequency_flux_density(frequency_hz) * area_m2);
    const double secondary = primary * static_cast<double>(secondary_voltage_v) / primary_voltage;
    return {static_cast<float>(primary), static_cast<float>(secondary)};
}
