// The whole turns to wind, and the secondary voltage they give.
//
// U1 is the primary's voltage (converter.h): the calculator's 160 V unless
// given, a float from 1 V to below 1024 V, taken exactly as is U.
//
// The winding with fewer turns leads: the secondary when the secondary
// voltage U is at most U1, else the primary. Its count as printed
// (printed_number.h) is rounded up to a whole turn. The other follows from
// the voltage ratio U1 : U, with the floats exactly, rounded to the
// nearest whole turn (a half up): primary = secondary x U1 / U, or
// secondary = primary x U / U1. Every count is at least 1, and the primary
// is never fewer than its own count rounded up, so that the flux density
// stays at or below the design's.
//
// The voltage the whole turns give, U1 x secondary / primary, is rounded
// once to six significant digits (ties to even); its difference from U is
// in tenths of a percent, rounded to nearest (a half away from zero).
//
//   counts 5.3, 0.3975; U 12      -> primary 13 (13.33; not below 6),
//                                    secondary 1, 12.3077 V, +2.6 %
//   counts 54.5829, 4.09372; U 12 -> 67 (66.67), 5, 11.9403 V, -0.5 %
//   counts 5.3, 7.61875; U 230    -> 6, 9 (8.625), 240 V, +4.3 %
//   counts 2.45655, 10.6; U 40; U1 9.27 V (a 12 V push-pull)
//                                 -> 3, 13 (12.945), 40.17 V, +0.4 %
// No plan when a count is not a positive finite number, or a whole count
// would exceed 1 000 000 turns. Never allocates.
//
// Several secondaries on one primary (plan_turns_together) cannot all be
// near their voltages with the rule above, so the primary is chosen for
// them all:
//   - N1 a whole number from its count rounded up (as above) to 1.25 times
//     the count, so that the flux density stays between 80 % and 100 % of
//     the design's;
//   - for each N1, each secondary's whole Nk, at least 1, of those whose
//     voltage Nk x U1 / N1 is no more than 1 % below Uk the one nearest
//     Uk (a tie: the higher);
//   - of all N1, the one whose worst relative error |Nk x U1 / N1 - Uk| /
//     Uk over the secondaries is least; among equals (within a part in
//     10^9), the fewest turns.
//   count 42.4 (ETD 39), 40 V + 15 V + 15 V -> N1 from 43 to 53: 43, with
//                                    11, 4 and 4 turns (40.9302 V, +2.3 %;
//                                    14.8837 V, -0.8 %)
//   count 53, 12 V + 5 V            -> 64 (53 to 66): 5 and 2 turns, 12.5 V
//                                    (+4.2 %) and 5 V exactly
// With one secondary it is plan_turns. Each secondary's voltage and
// difference as above.
//
// A regulated converter needs each secondary's voltage at its lowest input:
// with turns_rounding::at_least every secondary's whole turns give at least
// its voltage. The secondary that follows the primary is rounded up
// (12.945 -> 13 above; 13.2 -> 14), one that leads takes the fewest primary
// turns, not below the primary's own least, that leave its voltage at or
// above U; together, none may fall below its voltage at all (not 1 %).
//   counts 2.45655, 10.6; U 43.5; U1 10.3 V, at least
//                                 -> 3, 13 (12.67), 44.6333 V, +2.6 %
#ifndef TURNS_PLAN_H
#define TURNS_PLAN_H

#include <cstddef>
#include <cstdint>

#include "winding_formulas.h"
#include "winding_list.h"

// A winding's whole turns and, for a secondary, the voltage they give:
// voltage_digits x 10^voltage_exponent, six significant digits at most,
// and its difference from the voltage asked, (voltage / U - 1) x 1000,
// rounded.
struct planned_turns {
    std::uint32_t turns = 0;
    std::uint32_t voltage_digits = 0;
    int voltage_exponent = 0;
    int difference_tenths = 0;
};

struct turns_plan {
    bool planned = false;
    // By the list's index (winding_list.h): 0 the primary (its voltage
    // unused), 1 the first secondary, then the further ones, planned
    // together with it.
    std::size_t count = 0;
    planned_turns windings[most_windings];
};

constexpr std::uint32_t most_turns = 1000000;

enum class turns_rounding { nearest, at_least };

turns_plan plan_turns(float primary_turns, float secondary_turns, float secondary_voltage,
                      float primary_voltage = static_cast<float>(primary_volts),
                      turns_rounding rounding = turns_rounding::nearest);

// The first secondary's count and voltage, and `further_count` more
// voltages (at most most_further_windings): one primary for them all. No
// plan when a count or a voltage is not a positive finite number or a
// whole count would exceed the limit.
turns_plan plan_turns_together(float primary_turns, float secondary_turns, float secondary_voltage,
                               const float* further_voltages, std::size_t further_count,
                               float primary_voltage = static_cast<float>(primary_volts),
                               turns_rounding rounding = turns_rounding::nearest);

#endif
