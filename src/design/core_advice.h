// Which core: the smallest standard cores on which the design works, each
// designed for its least loss.
//
// For each standard core (standard_cores.h), the whole design of
// transformer_design.h as if the builder had chosen that core, put its
// cross-section into the core field and asked for the turns of least loss
// (least_loss.h): the answers' power and secondary voltage, the further
// secondaries, the arrangement, the frequency, the insulation, the order
// and the wire grade as given, the core's own figures, and as the typed
// cross-section its Ae in cm2 as the page writes it there (six significant
// digits, read back as typed: written_core_area_cm2). So a core the list
// names gives, once chosen with that rule, the very figures the list shows.
// Where the search finds nothing within its limits, the core is judged by
// the calculator's rule (`rule`).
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
// that suit are the advice. Rings are wound by hand through their hole,
// which mains insulation (margins and tapes: insulation.h) makes a poor
// job: with the margins and no family asked for, they are left out
// (`rings_left_out`); asked for (family T), or with triple-insulated wire
// or no insulation, they are tried as the rest.
//
// Before a core is designed, the floor of its loss: the core's at the law's
// least (c(T) 0.99) and the copper's at DC and the load's current, all of
// the room to wind filled at a round wire's packing (pi / 4) and shared as
// the least loss shares it, N1 I1 + N1 I1 ampere-turns (Erickson &
// Maksimovic, section 14.3.3, as in least_loss.h), at the flux density
// where these two least, within the flux limit; of 0.8 of that loss the
// rise. A core whose floor is not cool cannot suit and is not designed.
// Else its least-loss search (least_loss.h) runs, at the currents of its
// calculator's design: first over a coarser ladder of B (steps of 20 %),
// whose rise, even at coarse_share of it, must be cool; then over the
// whole ladder, whose rise, even at search_share of it, must be cool; a
// core that fails either is not designed at its own currents (which moved the rise by under 10 % on
// the cores tried, ETD 29 to 59 at 200 to 800 W), as design_transformer would.
//
// The near misses: the most_near_misses cores just below the first that
// suits (by Ve, of those tried), each designed in full, with the first
// limit it fails (near_reason); one that suits after all (the looks above
// are estimates) joins the list in its place; when none suits, the largest ones, of which the
// largest (`largest`) says which limit stops it (a larger core than the
// table's largest would be needed, or fewer watts, or another frequency).
// When the further secondaries take all of the power, nothing is advised.
//
//   300 W, 40 V symmetric, 70 kHz, margins, sandwich, grade 2, all families
//     -> the smallest that suit first; each with its Ve, rise, build, whole
//        primary turns and conductor, B; the cores just too small below;
//        100 kW -> none suits, the largest's checks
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
constexpr std::size_t most_near_misses = 3;
// Of the floor's loss, the share the rise is judged by.
constexpr double floor_share = 0.8;
// Of the least-loss search's rise (at the calculator's design's currents),
// the share that must be cool for the core to be designed at its own.
constexpr double search_share = 0.8;
// Of its first look's rise (a coarser ladder of B), the share that must be
// cool for the whole search to run.
constexpr double coarse_share = 0.7;
// Room for the table's cores in their order by Ve (the table has 693).
constexpr std::size_t most_standard_cores = 1024;

// What a wound winding is, as the list says it.
struct trial_conductor {
    std::uint32_t turns = 0;       // of one half where it has two
    std::uint32_t halves = 1;      // 2: a push-pull's primary, a centre tap's or +-U's halves
    int conductor_um = 0;          // a wire's copper, or the foil's thickness
    std::uint32_t conductors = 0;  // side by side
    bool foil = false;
};

// One core tried: the design on it, in the figures the advice is judged by.
struct core_trial {
    const core_table_entry* entry = nullptr;  // nullptr: none tried
    double volume_mm3 = 0.0;                  // Ve
    double build_height_mm = 0.0;
    double room_mm = 0.0;  // the room the layers have
    double flux_t = 0.0;   // B at Ae, at the nominal input
    double high_line_flux_t = 0.0;
    double rise_k = 0.0;
    float area_cm2 = 0.0F;                     // the cross-section as written into the core field
    std::uint32_t primary_turns = 0;           // whole turns to wind (of one half); 0: no plan
    turns_rule rule = turns_rule::calculator;  // the one its design followed
    build_verdict build = build_verdict::no;
    build_reason build_why = build_reason::none;  // why it does not fit (winding_build.h)
    flux_verdict flux = flux_verdict::saturates;
    heat_verdict heat = heat_verdict::hot;
    trial_conductor primary;
    trial_conductor secondary;  // the answers' secondary
    bool build_known = false;
    bool flux_known = false;
    bool rise_known = false;

    bool build_fits() const { return build_known && build == build_verdict::fits; }
    bool flux_ok() const { return flux_known && flux == flux_verdict::ok; }
    bool runs_cool() const { return rise_known && heat == heat_verdict::cool; }
    bool suits() const { return build_fits() && flux_ok() && runs_cool(); }
    bool by_hand() const { return entry != nullptr && entry->family == core_family::t; }
};

// The first limit a core that does not suit fails: its build, its flux
// density, its rise.
enum class near_reason { build, flux, rise };
near_reason near_miss_reason(const core_trial& trial);

struct core_advice {
    core_trial cores[most_advised_cores];  // the smallest that suit, by Ve
    std::size_t count = 0;
    std::size_t tried = 0;  // the family's cores tried (all of them when none suits)
    core_trial largest;     // when none suits: the family's largest, by Ve
    // The cores just below the first that suits (or the largest), by Ve,
    // largest first.
    core_trial near[most_near_misses];
    std::size_t near_count = 0;
    bool rings_left_out = false;  // a mains design of every family: rings not tried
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

// The rise of the floor above for the core: at or below it no design on the
// core can run (0 where its figures are not known).
double floor_rise_k(const design_input& input, const core_figures& core);

// A core's Ae in cm2 as the page writes it into the core field (the float's
// six significant digits) and reads it back from there.
float written_core_area_cm2(const core_figures& core);

#endif
