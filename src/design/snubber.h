// RC snubbers for the rectifiers and the push-pull's switches: a resistor
// and a capacitor across the part that damp the ringing of the leakage
// inductance with the part's own capacitance when it turns off (P. C.
// Todd, "Snubber Circuits: Theory, Design and Application", Unitrode Power
// Supply Design Seminar SEM-900, 1993, sec. 2):
//   f_ring = 1 / (2 pi sqrt(L C_p))   the ringing without the snubber
//   R = sqrt(L / C_p)                 the characteristic impedance: the
//                                     ringing about critically damped
//   C = 4 C_p                         large enough that R damps it, and no
//                                     larger, for its loss
//   P = C V^2 f                       the energy 1/2 C V^2 charged and again
//                                     discharged through R each period
// with V the voltage the part blocks at the highest input and no load,
// what R and C are to be rated for, and f the switching frequency.
//
// A rectifier's diode rings with the leakage referred to its winding, L1
// (Nk / N1)^2, and its junction capacitance: as typed, else 400 pF for a
// Schottky diode and 50 pF for a fast silicon one (a 20 A 100 V Schottky's
// and a 3 A fast recovery diode's at a few volts reverse; a datasheet's
// C_J at 4 V is the figure to type). It blocks the winding's peak with a
// single winding's bridge, twice it with a centre tap or a +-U bridge.
//
// The push-pull's switch rings with one primary half's leakage and its
// output capacitance, taken as 1 nF (a TO-220 MOSFET's C_oss at 25 V); it
// blocks twice the battery's voltage. The current it breaks, I1 / sqrt(D /
// 2) from a half's RMS, jumps into R: a spike of I R over the 2 V_high, so
// the switch is rated for at least 2 V_high + I R.
//
//   200 W +-35 V on an ETD 34, 55 and 12 turns, 10 uH referred to the
//   primary: 0.476 uH at each half, with 400 pF 11.5 MHz, R 34.5 ohm, C 1.6
//   nF; 2 x 39.03 V blocked at 253 V (357.8 V / 2 x 12 / 55): 0.488 W at
//   50 kHz.
#ifndef SNUBBER_H
#define SNUBBER_H

#include <cstddef>

#include "rectifier.h"
#include "transformer_design.h"

struct snubber {
    bool known = false;
    double ring_hz = 0.0;
    double resistance_ohm = 0.0;
    double capacitance_f = 0.0;
    double power_w = 0.0;  // in R
    double volts = 0.0;    // blocked: what to rate R and C for
};

constexpr double snubber_capacitance_share = 4.0;  // C over the part's
constexpr double default_switch_capacitance_f = 1e-9;

// A diode's junction capacitance when none is typed, in F.
double default_diode_capacitance_f(rectifier_diode diode);

// The snubber for a part of capacitance `capacitance_f` ringing with
// `inductance_h`, blocking `volts` at `frequency_hz`.
snubber design_snubber(double inductance_h, double capacitance_f, double volts,
                       double frequency_hz);

// The design's snubbers, at its plan's point with the build's leakage: one
// for each output's diodes (each diode its own), by the design's list less
// the primary (output k is winding k + 1); the push-pull's switches.
struct design_snubbers {
    bool known = false;      // a build, and so a leakage
    double leakage_h = 0.0;  // referred to the primary (one half)
    double diode_capacitance_f = 0.0;
    std::size_t count = 0;
    snubber outputs[most_windings - 1];
    bool switches_known = false;  // the push-pull's
    snubber switches;
    double switch_current_a = 0.0;  // broken at turn-off
    double switch_rating_v = 0.0;   // at least: 2 V_high + the spike
};

// `diode_capacitance_f` 0: the default for the rectifier's diodes.
design_snubbers snubbers_for(const transformer_design& design, const design_input& input,
                             double diode_capacitance_f);

#endif
