// The rails: what each output's DC voltage will be, with no load and with
// the full load, at the lowest, the nominal and the highest input.
//
// The bus the primary is switched from:
//   the mains   its peak sqrt 2 x V with no load; at full load the mean of
//               the bulk capacitor's ripple, (V_pk + V_valley) / 2, where the
//               capacitor C alone feeds P / eta between the charging pulses,
//               (1 - D_ch) of each half period of the 50 Hz mains, D_ch =
//               0.2 (Fairchild AN-4137, eq. 3):
//               V_valley^2 = V_pk^2 - (P / eta) (1 - D_ch) / (C x 50 Hz).
//               C: as typed, else 1 uF per watt of P, half that for the
//               half-bridge;
//   a battery   its voltage, less the switch's drop.
// The primary's voltage: half the bus for the half-bridge, all of it for
// the full bridge, the battery's less the drop for the push-pull. An
// output's winding gives it times Nk / N1, the whole turns'.
//
// The rectifier and filter:
//   capacitor   the output charges to the winding's peak;
//   choke       the choke passes the average: a bridge's dead time t_d
//               takes 2 t_d f of each period (IR2153's 1.2 us at 50 kHz:
//               12 %), the push-pull passes its duty D; a dead time that
//               leaves less than half of each half period for power (2 t_d
//               f above 0.5: 5 us at 50 kHz) is refused, as no driver is set
//               so;
// less the diodes in the current's path (secondary_arrangement.h), each
// V_f, and at full load less the copper's drop: the primary's copper loss
// over P and the output's own winding's loss over its output, each a share
// of the voltage (a resistance drops its loss over the current through it).
// With no load either filter's capacitor charges to the winding's peak (a
// choke input below its critical load rises towards it).
//
// The figures at the lowest, the nominal and the highest input, each with no
// load and with the full load. Once the core and the build are known, the
// full-load figures are the output stage's instead (output_stage.h: the
// copper, the leakage inductance's drop and the bus's ripple worked over
// the mains' half cycle; transformer_design.h).
//
// The bridges run unregulated: every figure follows the input. The
// push-pull's PWM holds its first output at what it gives at the lowest
// input with the full load and the largest duty, `set`, the most it can
// hold at every input; the others follow it by their turns (at full load
// as at the lowest input; with no load in the ratio of their turns to its,
// less their diodes). Open loop at the largest duty (the feedback broken,
// or not yet working at start-up) every output follows the battery: with
// no load at 14.4 V the pulses' height times the turns, what the
// capacitors must stand.
//
// The battery's current at full load and the lowest input, and its fuse.
//
// Left out: the diodes' recovery, the mains rectifier's drop in the
// estimate (not in the output stage) and a battery's wiring.
//
//   half-bridge, 200 W, N2 / N1 12 / 55, capacitor input, centre tap,
//   Schottky: no load 325.269 V / 2 x 12 / 55 - 0.6 = 34.884 V; at 253 V
//   38.432 V (1.1017 times)
//   push-pull 12 V, N2 / N1 12 / 3, capacitor input, Schottky, no copper
//   known: set (10.5 - 0.2) x 4 - 0.6 = 40.6 V; open loop with no load at
//   14.4 V: 14.2 x 4 - 0.6 = 56.2 V; 300 W: 300 / (0.9 x 10.5) = 31.75 A,
//   x 1.25 = 39.7 A: a 40 A fuse
#ifndef RAILS_H
#define RAILS_H

#include <cstddef>
#include <cstdint>

#include "converter.h"
#include "rectifier.h"
#include "turns_plan.h"

enum class output_filter { capacitor, choke };

struct rail_settings {
    double bus_capacitance_uf = 0.0;     // 0: 1 uF per W (the half-bridge: 0.5)
    double output_capacitance_uf = 0.0;  // each rail's; 0: 4700 uF (output_stage.h)
    output_filter filter = output_filter::capacitor;
    double dead_time_s = 1e-6;
    rectifier_diode diode = rectifier_diode::schottky;
    double diode_capacitance_pf = 0.0;  // a diode's; 0: its kind's (snubber.h)
};

constexpr double mains_frequency_hz = 50.0;
constexpr double charging_share = 0.2;  // D_ch
constexpr double most_dead_time_s = 10e-6;
constexpr double least_passed_share = 0.5;  // of each half period, behind a choke

// The primary's voltage the secondaries' turns are worked from, at the
// lowest input for the push-pull: U1 for the bridges (converter.h); for the
// push-pull behind a capacitor input its pulses' height V_low - V_sw (the
// output charges to the winding's peak: 10.3 V for 12 V), behind a choke
// U1 = (V_low - V_sw) D (the choke passes the average: 9.27 V). A float,
// worked in double and rounded once, as U1.
float winding_reference_volts(const converter_figures& converter, output_filter filter);

// The bus capacitance used: as typed, else 1 uF per W of P (the
// half-bridge: 0.5).
double bus_capacitance_uf(const converter_figures& converter, const rail_settings& settings,
                          double power_w);

// The longest dead time a bridge may have at f (Hz): 2 t_d f = 0.5.
double longest_dead_time_s(double frequency_hz);

// One output, as the estimate needs it.
struct rail_output {
    double turns_ratio = 0.0;   // Nk / N1, whole turns (N1 of one half)
    std::uint32_t diodes = 1;   // in the current's path
    double copper_share = 0.0;  // of the voltage lost in copper at full load
};

// The input the figures are at.
enum input_level : std::size_t { lowest_input, nominal_input, highest_input };
constexpr std::size_t input_levels = 3;

// In V, each by input_level.
struct rail_voltages {
    double idle[input_levels] = {};    // no load
    double loaded[input_levels] = {};  // the full load
    // The PWM converter: what the feedback holds, the first output's full
    // load at the lowest input and the largest duty (the idle and loaded
    // figures above are the feedback's: the first output held there, the
    // others as their turns follow it); and open loop at the largest duty,
    // as when the feedback fails or the controller starts without it.
    double set = 0.0;
    double open_idle[input_levels] = {};
    double open_loaded[input_levels] = {};
    // The highest it can reach, to rate its capacitors and what it feeds
    // for: no load at the highest input, open loop for the PWM converter;
    // and the least it gives: the full load at the lowest input.
    double most = 0.0;
    double least = 0.0;
    // The least and the most of the figures above, no load and full load
    // at every input (under the feedback for the PWM converter: an output
    // that follows the first is lowest with no load).
    double low = 0.0;
    double high = 0.0;
    // Every figure above 0 V; else the drops take all the winding gives, at
    // least at the lowest input and full load.
    bool held = false;
    rail_output output;  // as estimated
};

enum class rails_problem {
    none,
    bus_collapses,       // C too small: the valley at or below zero
    dead_time_too_long,  // 2 t_d f above 1 - least_passed_share
    unknown,             // an output or the power not usable
};

struct rails_estimate {
    rails_problem problem = rails_problem::unknown;
    double bus_capacitance_uf = 0.0;  // as used
    double passed_share = 1.0;        // of each half period the filter passes on
    // The bus (the battery's less the drop for the push-pull): at no load,
    // at full load at the nominal input and at the lowest.
    double bus_no_load_v = 0.0;
    double bus_full_load_v = 0.0;
    double bus_low_line_v = 0.0;
    // The battery's current at full load and the lowest input, P / (eta
    // V_low), and the fuse for it: the smallest ISO 8820 rating at or above
    // fuse_headroom times it (0 for the mains).
    double battery_current_a = 0.0;
    double fuse_a = 0.0;
    // The full-load figures are the output stage's (output_stage.h: with
    // the copper, the leakage and the bus's ripple), else the estimate's.
    bool simulated = false;
    std::size_t count = 0;
    rail_voltages outputs[1 + most_further_windings];
};

constexpr double fuse_headroom = 1.25;

// The smallest fuse of the ISO 8820 blade and Maxi ratings (1 to 120 A)
// and of the bolt-down ones beyond (to 500 A) at or above `current_a`; 0
// above them all.
double fuse_for(double current_a);

// The input at a level: the converter's lowest, nominal or highest (V).
double input_volts(const converter_figures& converter, input_level level);

// The primary's pulses' height with no load at `input_v`: the mains' peak
// (half of it for the half-bridge), or the battery's less the switch's
// drop.
double peak_primary_v(const converter_figures& converter, double input_v);

// The highest a winding's output can reach with no load at `input_v`:
// behind either filter its capacitor charges to the winding's peak (a choke
// input below its critical load rises to it), less its diodes.
double idle_output_v(const converter_figures& converter, double input_v, double turns_ratio,
                     std::uint32_t diodes, rectifier_diode diode);

rails_estimate estimate_rails(const converter_figures& converter, const rail_settings& settings,
                              double power_w, double frequency_hz, const rail_output* outputs,
                              std::size_t count);

// A linear regulator's (78xx, 79xx) least input over its output.
constexpr double linear_regulator_headroom_v = 2.5;

// The winding voltage (one half's) that gives `target_v` at an output whose
// figure is now `now_v` with its winding at `winding_v`: the diodes' drop
// kept, the rest in proportion to the winding,
//   (target + n V_f) x winding / (now + n V_f);
// 0 where `now_v` is not above the diodes' drop less nothing (not held).
double aimed_winding_v(double target_v, double now_v, double winding_v, std::uint32_t diodes,
                       rectifier_diode diode);

// The PWM converter's figures under its feedback from the open-loop ones
// (as above): `set` the first output's open-loop full load at the lowest
// input, each output's no-load figures from it; the estimate's full-load
// figures too, unless `simulated`. `drop` is a diode's V_f.
void hold_rails(double drop, rails_estimate& rails);

// An output's most, least and whether it is held, from its figures.
void conclude_rail(const converter_figures& converter, rail_voltages& v);

#endif
