// Each winding's current as the converter, the rectifier and the filter
// draw it: the output stage worked over the mains' half cycle, so that the
// copper loss is that of the real current, not of the load's P / U.
//
// The circuit, as a circuit simulator would be given it:
//   the bus     the mains' peak sqrt 2 x 230 V |sin| through the line's
//               resistance and the bridge's two diodes into the bus
//               capacitor (the half-bridge's split pair in series); or a
//               battery's voltage less the switch's drop;
//   the primary the bridge's square wave of half the bus (the full bridge:
//               all of it; the push-pull: the battery's, for D of each half
//               period), through the switch's and the primary's resistance
//               and the leakage inductance, into an ideal transformer;
//   an output   each rail: its winding's EMF n U1 (n = Nk / N1), its
//               resistance (one half's), its diodes (V_f and r_d each) and,
//               behind a capacitor input, its capacitor C_o and load R_L;
//               behind a choke input, the choke's current.
// The primary's resistance and the leakage are shared: the main output (of
// the largest share) sees them as n^2 / s, s its share of the power (exact
// for one output). While it conducts it holds the core's voltage, (V_o +
// drops + its own winding's and diodes' R i) / n: a further output's EMF is
// that times its n, through its own winding and diodes, so its pulse
// follows the main one's.
//
// Two time scales. Within a half period of the switching frequency the EMF
// E, the rail's V_o and the bus are steady: behind a capacitor input the
// winding's current is a pulse that rises as
//   i(t) = (E - V_o - n_d V_f) / R x (1 - exp(-t / tau)),  tau = L / R,
// from the moment the last pulse's tail has ended, and falls when the EMF
// ends (the switches turn off; in the dead time the leakage's current
// reverses the winding through the switches' diodes) at
//   di/dt = -(E + V_o + n_d V_f) / L,
// its tail eating into the next half period. Its charge and its square's
// integral are closed forms. Over the mains' half cycle (10 ms, in steps of
// 1 / 50 of it) the bus and each rail are integrated by the backward
// Euler method from those mean currents: the bus charges through the line
// when the mains' peak exceeds it; each rail's capacitor takes the pulses'
// mean and gives the load V_o / R_L. Each half cycle's end corrects the
// rails' start by the charge they gained or lost over it (a Newton step on
// the periodic state) until they repeat to within 1e-3; the last half
// cycle's means are the figures: each rail's DC voltage and current, each
// winding's RMS (the mean of each step's square) and its spectrum: the
// shares of its square in each harmonic of the switching frequency, from
// the Fourier coefficients of the pulses at the half cycle's mean voltages
// in closed form (their exponential rise and linear tail integrated
// exactly, so that no sample can fall either side of an edge; the AC
// resistance's, harmonic_shares.h).
//
// Behind a choke input the choke L and the rail's capacitor are a filter
// of the EMF's mean over the half period, E w / T_h less the drops, whose
// current and voltage are integrated over the mains' half cycle the same
// way (the 100 Hz ripple of the bus passes through it, and rings where its
// resonance is near 100 Hz). The winding carries the choke's current the
// whole half period (in the dead time the leakage keeps it in the winding
// that carried it): a flat pulse; a centre-tapped half, every other one.
//
// The regulated push-pull holds its first output at the voltage it gives at
// the lowest input and the largest duty: at another input its duty is
// found by regula falsi (the battery has no ripple: one steady state).
// Open loop it stays at the largest duty.
//
// The winding's current per arrangement (secondary_arrangement.h):
//   single      one winding, a bridge: the pulse one way, then the other;
//   centre_tap  each half the pulse in every other half period: one-way;
//   symmetric   each half feeds one rail one way and the other rail the
//               other: as the single winding's, each rail's its own.
// The primary carries the sum of the outputs' pulses (n x i each, their
// shapes taken as alike: its RMS the sum of theirs); the push-pull's halves
// one-way, each every other half period.
//
// Checked against Debian's ngspice on the same circuits
// (tests/output_stage_circuit_test.cpp): the RMS currents within 10 %, the
// rails within 3 %; they agree within 0.3 to 5 %.
//
// Never allocates; a few thousand closed forms per call (about 0.1 ms).
#ifndef OUTPUT_STAGE_H
#define OUTPUT_STAGE_H

#include <cstddef>

#include "converter.h"
#include "harmonic_shares.h"
#include "rails.h"
#include "secondary_arrangement.h"
#include "winding_list.h"

// What the page takes for what it does not ask.
constexpr double mains_line_ohm = 1.0;        // the mains' wiring and a warm inrush thermistor
constexpr double bridge_diode_drop_v = 0.9;   // each of the mains bridge's two in the path
constexpr double rectifier_diode_ohm = 0.01;  // r_d of an output diode
constexpr double default_output_capacitance_uf = 4700.0;  // each rail's, as amplifier supplies use

struct stage_output {
    secondary_arrangement arrangement = secondary_arrangement::single;
    double turns_ratio = 0.0;  // Nk / N1 (one half of each when centre-tapped)
    double load_ohm = 0.0;     // each rail's
    double capacitance_uf = default_output_capacitance_uf;  // each rail's
    double winding_ohm = 0.0;                               // one copy (half) of its winding
    double choke_h = 0.0;                                   // each rail's, behind a choke input
};

struct stage_input {
    converter_figures converter;
    double input_v = 0.0;             // the mains' RMS or the battery's voltage
    double bus_capacitance_uf = 0.0;  // the mains' bus
    double frequency_hz = 0.0;
    double dead_time_s = 0.0;  // the bridges'
    output_filter filter = output_filter::capacitor;
    double diode_drop_v = 0.6;
    double diode_ohm = rectifier_diode_ohm;
    double primary_ohm = 0.0;  // one half's, with the switch's
    double leakage_h = 0.0;    // referred to the primary (one half)
    double line_ohm = mains_line_ohm;
    // The push-pull open loop: at its largest duty at every input, as when
    // its feedback fails (else regulated as above).
    bool open_loop = false;
    stage_output outputs[most_windings - 1];
    std::size_t output_count = 0;
};

struct stage_result {
    bool known = false;
    double duty = 1.0;                             // the push-pull's, as regulated at this input
    double primary_rms_a = 0.0;                    // A, one half's for the push-pull
    double winding_rms_a[most_windings - 1] = {};  // A, one copy of each output's winding
    double rail_v[most_windings - 1] = {};         // each rail's mean DC voltage
    double rail_a[most_windings - 1] = {};         // each rail's DC current
    current_spectrum primary_spectrum;             // one half's for the push-pull
    current_spectrum winding_spectra[most_windings - 1];
};

stage_result simulate_output_stage(const stage_input& input);

#endif
