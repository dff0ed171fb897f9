// The secondary voltage to enter for a DC output: the winding's own voltage
// U, the square wave's amplitude, is the DC output plus the drop of the
// diodes in the current's path, U = U_out + n x V_f:
//   n    the diodes in the path, from the secondary's arrangement: 2 for a
//        single winding's bridge, 1 for a centre-tapped winding (two diodes
//        for one output, or a bridge for +U and -U rails, where U_out is
//        one rail's voltage and U one half's);
//   V_f  0.6 V for a Schottky diode, 1.0 V for a fast silicon diode.
// Computed in double from the float and rounded once to float.
//
//   12 V, single winding, Schottky diodes      -> 13.2 V
//   35 V, centre tap, fast silicon diodes      -> 36 V
// (The wires' resistance and the converter's dead time take a little more:
// build a little above.) 0 when the result is not a positive finite float.
#ifndef RECTIFIER_H
#define RECTIFIER_H

#include "secondary_arrangement.h"

enum class rectifier_diode { schottky, silicon };

// V_f of one diode: 0.6 V or 1.0 V.
double forward_drop_v(rectifier_diode diode);

float winding_voltage(float dc_output_volts, secondary_arrangement arrangement,
                      rectifier_diode diode);

#endif
