#include "hardware_windings.h"

#include <cfloat>
#include <cmath>
#include <limits>

namespace {

constexpr long double power_factor = static_cast<long double>(0.9);
constexpr long double pi_approximation = static_cast<long double>(3.1415);
constexpr long double primary_voltage = 160.0;
constexpr long double current_density = 5.0;
constexpr long double turns_constant = 53.0F;
constexpr long double primary_voltage_ratio_dividend = 160.0F;

float wire_diameter(float power, long double voltage) {
    const long double area = power * power_factor / voltage / current_density;
    const auto argument = static_cast<double>(area * 4.0L / pi_approximation);
    return static_cast<float>(std::sqrt(static_cast<long double>(argument)));
}

}  // namespace

bool hardware_model_applies() {
    // A 64-bit significand, and no excess precision kept past an assignment.
    return std::numeric_limits<long double>::digits == 64 && FLT_EVAL_METHOD == 0;
}

winding_result hardware_compute_windings(const winding_input& input) {
    winding_result result{};
    result.primary_wire_diameter = wire_diameter(input.power, primary_voltage);
    result.secondary_wire_diameter = wire_diameter(input.power, input.secondary_voltage);
    result.primary_turns = static_cast<float>(turns_constant / input.core_area);
    const long double ratio = primary_voltage_ratio_dividend / input.secondary_voltage;
    result.secondary_turns = static_cast<float>(result.primary_turns / ratio);
    return result;
}
