// RC snubbers for the rectifiers, and a clamp for the push-pull's switches.
// A snubber is a resistor and a capacitor across the part that damp the
// ringing of the leakage inductance with the part's own capacitance when
// it turns off (P. C.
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
// The push-pull's switches are clamped instead: each drain through a fast
// diode into a capacitor C_c from the battery's plus, with R_c across it.
// Breaking the current I (I1 / sqrt(D / 2) from a half's RMS) the leakage
// L drives the drain up to the clamp, V_clamp = 3 V (V the battery's
// highest less the switch's drop): twice V as the other half reflects it,
// and V more for the leakage's energy. The clamp's capacitor holds V_c =
// V_clamp - V = 2 V, and takes, each turn-off (Fairchild AN-4147, the
// flyback's RCD snubber, eq. 9, with the reflected voltage V):
//   P = 1/2 L I^2 f V_c / (V_c - V) = L I^2 f
// which R_c = V_c^2 / P burns; C_c = 1 / (0.1 R_c f) keeps its ripple
// within a tenth of V_c. The switches are rated for the clamp with a
// quarter to spare: the smallest of the usual MOSFET ratings at or above
// 1.25 V_clamp (55 V for a 12 V battery, 150 V for 24 V).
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

// A diode's junction capacitance when none is typed, in F.
double default_diode_capacitance_f(rectifier_diode diode);

// The snubber for a part of capacitance `capacitance_f` ringing with
// `inductance_h`, blocking `volts` at `frequency_hz`.
snubber design_snubber(double inductance_h, double capacitance_f, double volts,
                       double frequency_hz);

// The push-pull's drain clamp (one a switch).
struct drain_clamp {
    bool known = false;
    double current_a = 0.0;  // broken at turn-off
    double clamp_v = 0.0;    // the drain's highest, from the ground
    double held_v = 0.0;     // V_c, across the clamp's capacitor
    double resistance_ohm = 0.0;
    double capacitance_f = 0.0;
    double power_w = 0.0;
    double switch_rating_v = 0.0;  // the usual rating to choose
};

constexpr double clamp_ripple_share = 0.1;
constexpr double switch_rating_headroom = 1.25;

// The clamp for `inductance_h` breaking `current_a` at `frequency_hz`
// from a battery of at most `battery_v` (less the switch's drop).
drain_clamp design_drain_clamp(double inductance_h, double current_a, double battery_v,
                               double frequency_hz);

// The design's snubbers, at its plan's point with the build's leakage: one
// for each output's diodes (each diode its own), by the design's list less
// the primary (output k is winding k + 1); the push-pull's drain clamp.
struct design_snubbers {
    bool known = false;      // a build, and so a leakage
    double leakage_h = 0.0;  // referred to the primary (one half)
    double diode_capacitance_f = 0.0;
    std::size_t count = 0;
    snubber outputs[most_windings - 1];
    drain_clamp clamp;  // the push-pull's
};

// `diode_capacitance_f` 0: the default for the rectifier's diodes.
design_snubbers snubbers_for(const transformer_design& design, const design_input& input,
                             double diode_capacitance_f);

#endif
