#include "winding_formulas.h"

#include "extended.h"

namespace {

// 0.9 and 3.1415 take part as the doubles nearest to them, not as the nearest
// extended values: the figures this calculator has always printed depend on it.
const extended power_factor = to_extended(0.9);
const extended pi_approximation = to_extended(3.1415);
const extended primary_voltage = to_extended(static_cast<double>(primary_volts));
const extended current_density = to_extended(5.0);  // A/mm^2
const extended four = to_extended(4.0);
const extended turns_constant = to_extended(53.0F);
const extended primary_voltage_ratio_dividend = to_extended(static_cast<float>(primary_volts));

// Diameter of a round wire carrying `load` / voltage amperes at 5 A/mm^2,
// where `load` is power * 0.9, the same product in both wire formulas.
float wire_diameter(const extended& load, const extended& voltage) {
    const extended area = load / voltage / current_density;
    // The argument is rounded to double; its root is taken in extended precision.
    const double argument = to_double(area * four / pi_approximation);
    return to_float(square_root(to_extended(argument)));
}

}  // namespace

winding_result compute_windings(const winding_input& input) {
    winding_result result{};
    const extended load = to_extended(input.power) * power_factor;
    const extended secondary_voltage = to_extended(input.secondary_voltage);
    result.primary_wire_diameter = wire_diameter(load, primary_voltage);
    result.secondary_wire_diameter = wire_diameter(load, secondary_voltage);
    result.primary_turns = to_float(turns_constant / to_extended(input.core_area));
    // Divide by the unrounded voltage ratio; primary_turns * U2 / 160 would round differently.
    const extended ratio = primary_voltage_ratio_dividend / secondary_voltage;
    result.secondary_turns = to_float(to_extended(result.primary_turns) / ratio);
    return result;
}
