// The winding formulas: four transformer figures from three entered values.
//
// Precision: every field is a single-precision float. Each formula is evaluated
// left to right in extended precision (a 64-bit significand, rounded to
// nearest, ties to even: our own arithmetic in extended.h, so the results are
// the same to the last bit on every platform) and rounded to float at the end.
// The wire formulas round their argument to double before the square root.
//
// Nothing is validated and nothing is reported: zero, negative and extreme
// inputs give the IEEE 754 results of the operations, for example
//   core_area 0                      -> both turn counts +inf
//   secondary_voltage 0, power > 0   -> secondary_wire_diameter +inf, secondary_turns 0
//   power < 0                        -> both wire diameters NaN (sqrt sets errno to EDOM)
//   power -0                         -> both wire diameters -0
// Results beyond the float range become infinities.
#ifndef WINDING_FORMULAS_H
#define WINDING_FORMULAS_H

// The primary side is never asked for: it is taken as 160 V, half the
// rectified 230 V mains of a half-bridge converter.
constexpr int primary_volts = 160;

struct winding_input {
    float power;              // converter power, W
    float core_area;          // core cross-section, cm^2
    float secondary_voltage;  // secondary winding voltage, V
};

struct winding_result {
    float primary_wire_diameter;    // mm
    float secondary_wire_diameter;  // mm
    float primary_turns;            // fractional, never rounded to whole turns
    float secondary_turns;          // fractional, never rounded to whole turns
};

// Example: power 100, core_area 10, secondary_voltage 12
//   -> 0.378475, 1.382, 5.3, 0.3975 (to six significant digits).
winding_result compute_windings(const winding_input& input);

#endif
