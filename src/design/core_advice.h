// Which core: the smallest standard cores on which the design works.
//
// For each standard core (standard_cores.h; rings too, wound by hand), the
// whole design of transformer_design.h as if the builder had chosen that
// core and put its cross-section into the core field: the answers' power
// and secondary voltage, the further secondaries, the arrangement, the
// frequency, the insulation, the order and the wire grade as given, the
// core's own figures, and as the typed cross-section its Ae in cm2 as the
// page writes it there (six significant digits, read back as typed:
// written_core_area_cm2). So a core the list names gives, once chosen, the
// very figures the list shows.
//
// A core suits when, at the operating point the plan is for (the builder's
// frequency when one is given, else 50 kHz):
//   the build     fits its bobbin (or its estimated room): up to 90 %
//   the flux      density at the highest input, at Amin, is ok: up to 0.20 T
//   the rise      is cool: up to 40 K in whole kelvins, as the page shows it
// and none of them is unknown.
//
// The cores are tried in the order of their effective volume Ve, smallest
// first (the table's order among equals), and the first most_advised_cores
// that suit are the advice: no smaller core of the family works, and these
// are the ones to look at. When none suits, every core has been tried, and
// the largest one's checks say which limit stops it (a larger core than the
// table's largest would be needed, or fewer watts, or another frequency).
// When the further secondaries take all of the power, nothing is advised.
//
//   300 W, 40 V symmetric, 70 kHz, margins, sandwich, grade 2, all families
//     -> the smallest that suit first; each with its Ve, rise, build and
//        whole primary turns; 100 kW -> none suits, the largest's checks
//
// Never allocates (the cores' order by Ve is worked out once, on the first
// call); a call tries at most every core of the table.
#ifndef CORE_ADVICE_H
#define CORE_ADVICE_H

#include <cstddef>
#include <cstdint>
#include <optional>

#include "core_figures.h"
#include "core_table.h"
#include "transformer_design.h"

constexpr std::size_t most_advised_cores = 10;
// Room for the table's cores in their order by Ve (the table has 693).
constexpr std::size_t most_standard_cores = 1024;

// One core tried: the design on it, in the figures the advice is judged by.
struct core_trial {
    const core_table_entry* entry = nullptr;  // nullptr: none tried
    float area_cm2 = 0.0F;                    // the cross-section as written into the core field
    double volume_mm3 = 0.0;                  // Ve
    std::uint32_t primary_turns = 0;          // whole turns to wind; 0: no plan
    bool build_known = false;
    build_verdict build = build_verdict::no;
    double build_height_mm = 0.0;
    double room_mm = 0.0;  // the room the layers have
    bool flux_known = false;
    flux_verdict flux = flux_verdict::saturates;
    double high_line_flux_t = 0.0;
    bool rise_known = false;
    double rise_k = 0.0;
    heat_verdict heat = heat_verdict::hot;
    bool further_left_out = false;  // the further secondaries take all of P (any core)

    bool build_fits() const { return build_known && build == build_verdict::fits; }
    bool flux_ok() const { return flux_known && flux == flux_verdict::ok; }
    bool runs_cool() const { return rise_known && heat == heat_verdict::cool; }
    bool suits() const { return build_fits() && flux_ok() && runs_cool(); }
    bool by_hand() const { return entry != nullptr && entry->family == core_family::t; }
};

struct core_advice {
    core_trial cores[most_advised_cores];  // the smallest that suit, by Ve
    std::size_t count = 0;
    std::size_t tried = 0;  // the family's cores tried (all of them when none suits)
    core_trial largest;     // when none suits: the family's largest, by Ve
    // The further secondaries take all of P: the design leaves them out on
    // every core, so nothing is advised.
    bool further_too_much = false;
};

// The cores of `family` (every family without one) that suit the design
// asked for in `input`, whose core and typed cross-section are replaced by
// each core's in turn.
core_advice advise_cores(const design_input& input, std::optional<core_family> family);

// The design on one standard core, as advise_cores tries it.
core_trial try_core(const design_input& input, std::size_t table_index);

// A core's Ae in cm2 as the page writes it into the core field (the float's
// six significant digits) and reads it back from there.
float written_core_area_cm2(const core_figures& core);

#endif
