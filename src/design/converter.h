// The converter the transformer is for: what its primary sees, over which
// range of input, and what it draws.
//
//   half_bridge   the 230 V mains rectified into a bus of about 320 V, the
//                 primary between the bus's midpoint (its split capacitors)
//                 and the switches: half the bus, 160 V (the calculator's
//                 constant). Unregulated, at full duty.
//   full_bridge   the same bus, all of it across the primary, 320 V: twice
//                 the turns. A film capacitor in series with the primary
//                 blocks the DC an unequal pair of switches would put on it.
//                 Unregulated, at full duty.
//   push_pull_12  a 12 V or 24 V battery (10.5 to 14.4 V, 21 to 28.8 V) on
//   push_pull_24  the centre tap of a primary of 2 x N1 turns, each half
//                 switched in turn; regulated by PWM (TL494, SG3525) up to
//                 the largest duty D of each half period.
//
// The mains: 230 V, from -15 % to +10 % (195.5 to 253 V).
//
// The turns are for U1, the primary's voltage the design is worked at:
//   the bridges   at the nominal input, 160 V and 320 V; the flux density
//                 and the rails follow the mains, B up by 253 / 230 at the
//                 highest input;
//   the push-pull at the lowest input and the largest duty: a half's
//                 volt-seconds over a half period, (V_low - V_sw) x D, V_sw
//                 the switch's drop (12 V, 0.2 V, 90 %: 10.3 V x 0.9 =
//                 9.27 V) for the flux density; the secondaries' turns give
//                 their voltages there as the pulses' height behind a
//                 capacitor input, as their average behind a choke
//                 (rails.h, winding_reference_volts). At a higher input the
//                 PWM shortens the pulses: the same volt-seconds, the same
//                 flux density.
// U1 is a float, (V_low - V_sw) x D computed in double and rounded once:
// the whole turns are planned on its binary value (turns_plan.h).
//
// The primary draws P / (eta U1) while on, eta = 0.9 the converter's
// efficiency. A bridge's primary carries it all the time; each half of the
// push-pull's for D of its half period, an RMS of I sqrt(D / 2) (I / sqrt 2
// at D = 1).
#ifndef CONVERTER_H
#define CONVERTER_H

#include <cstdint>

enum class converter_kind { half_bridge, full_bridge, push_pull_12, push_pull_24 };

// What the builder may set of a push-pull; the defaults when not typed.
struct push_pull_settings {
    double switch_drop_v = 0.2;  // across an on switch at the load's current
    double largest_duty = 0.9;   // of each half period
};

// The settings the page takes.
constexpr double most_switch_drop_v = 2.0;
constexpr double least_duty = 0.2;
constexpr double most_duty = 0.98;

struct converter_figures {
    converter_kind kind = converter_kind::half_bridge;
    bool mains = true;                 // else a battery
    bool regulated = false;            // by PWM: the push-pull
    std::uint32_t primary_halves = 1;  // 2: a centre-tapped primary, 2 x N1
    float primary_volts = 0.0F;        // U1
    double nominal_input_volts = 0.0;  // the mains, RMS; the battery's
    double lowest_input_volts = 0.0;
    double highest_input_volts = 0.0;
    double switch_drop_v = 0.0;  // the push-pull's; 0 for the bridges
    double largest_duty = 1.0;   // the push-pull's D; 1 for the bridges
    double efficiency = 0.0;     // output over input power
};

converter_figures describe_converter(converter_kind kind, const push_pull_settings& settings = {});

// The primary's peak flux density at the highest input over that at U1:
// 253 / 230 for the bridges, 1 for the regulated push-pull.
double high_line_ratio(const converter_figures& converter);

// The RMS current of one primary winding (a half's for the push-pull) when
// the converter delivers `power_w`.
double primary_current_a(const converter_figures& converter, double power_w);

#endif
