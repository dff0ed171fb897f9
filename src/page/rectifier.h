// The secondary voltage to enter for a DC output: the winding's own voltage
// U, the square wave's amplitude, is the DC output plus the drop of the
// diodes in the current's path, U = U_out + n x V_f:
//   n    2 for a bridge, 1 for a centre-tapped winding with two diodes;
//   V_f  0.6 V for a Schottky diode, 1.0 V for a fast silicon diode.
// Computed in double from the float and rounded once to float.
//
//   12 V, bridge of Schottky diodes      -> 13.2 V
//   35 V, centre tap with silicon diodes -> 36 V
// (The wires' resistance and the converter's dead time take a little more:
// build a little above.) 0 when the result is not a positive finite float.
#ifndef RECTIFIER_H
#define RECTIFIER_H

#include <string_view>

enum class rectifier { bridge_schottky, bridge_silicon, centre_tap_schottky, centre_tap_silicon };

// By name: "bridge_schottky", "bridge_silicon", "centre_tap_schottky",
// "centre_tap_silicon".
bool find_rectifier(std::string_view name, rectifier& kind);

float winding_voltage(float dc_output_volts, rectifier kind);

#endif
