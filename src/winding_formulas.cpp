#include "winding_formulas.h"

#include <cmath>

namespace {

// 0.9 and 3.1415 take part as double constants widened to long double, not as
// 0.9L and 3.1415L: the figures this calculator has always printed depend on it.
constexpr long double power_factor = static_cast<long double>(0.9);
constexpr long double pi_approximation = static_cast<long double>(3.1415);
// The primary side is never asked for: it is taken as 160 V.
constexpr long double primary_voltage = 160.0;
constexpr long double current_density = 5.0;  // A/mm^2
constexpr long double turns_constant = 53.0F;
constexpr long double primary_voltage_ratio_dividend = 160.0F;

// Diameter of a round wire carrying power * 0.9 / voltage amperes at 5 A/mm^2.
float wire_diameter(float power, long double voltage) {
    const long double area = power * power_factor / voltage / current_density;
    // The argument is rounded to double; the root keeps extended precision.
    const auto argument = static_cast<double>(area * 4.0L / pi_approximation);
    return static_cast<float>(std::sqrt(static_cast<long double>(argument)));
}

}  // namespace

winding_result compute_windings(const winding_input& input) {
    winding_result result{};
    result.primary_wire_diameter = wire_diameter(input.power, primary_voltage);
    result.secondary_wire_diameter = wire_diameter(input.power, input.secondary_voltage);
    result.primary_turns = static_cast<float>(turns_constant / input.core_area);
    // Divide by the unrounded voltage ratio; primary_turns * U2 / 160 would round differently.
    const long double ratio = primary_voltage_ratio_dividend / input.secondary_voltage;
    result.secondary_turns = static_cast<float>(result.primary_turns / ratio);
    return result;
}
