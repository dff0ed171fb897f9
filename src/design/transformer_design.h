// The transformer's design as one value: numbers in, numbers out.
//
// From the three answers (the console's winding_input), the core (typed,
// measured or standard: core_figures.h), the secondary's arrangement, the
// converter and, when given, the builder's switching frequency:
//   - the console's four results, bit for bit (compute_windings);
//   - the windings: the primary and the secondary, or its two halves, each
//     with the calculator's wire diameter, the standard wire and the thin
//     strands for it (standard_wire.h) and its RMS current at the load;
//   - an operating point at 50 kHz and, with a frequency, another at it,
//     both by the same code (operating_point below);
//   - the windings' share of the window, and whether the typed cross-section
//     is not the known core's.
//
// The converter (converter.h) sets U1, the primary's voltage: the
// calculator's 160 V for the half-bridge, 320 V for the full bridge, the
// push-pull's (V_low - V_sw) D. The currents are the load's: the
// secondary's P / U as its arrangement divides it (secondary_arrangement.h),
// the primary's P / (eta U1), eta = 0.9, of each half of the push-pull's
// primary I sqrt(D / 2). The secondaries' wire sizes stay the console's, at
// 0.9 P / U; the primary's is the console's for the half-bridge, and for
// another converter keeps its current density: d1 sqrt(I1 / I1,hb), I1,hb
// the half-bridge's P / (eta 160 V). These are the DC figures: at an
// operating point the heating takes each winding's current as its rectifier
// and filter draw it, the DC figure times the ratio the output stage gives
// (output_stage.h, worked at the plan's point, the 50 kHz point taking the
// same ratios; at the nominal input, each rail loaded as its output's
// P at its DC voltage U - n V_f, each rail's capacitor as set, else 4700
// uF, behind a choke one that keeps its ripple within 20 % of the load's
// current, the leakage from the build).
//
// An operating point: the counts (at 50 kHz the console's 53 / A times
// U1 / 160 V, the console's own for the half-bridge, and its N2; at f,
// switching_frequency.h's, for B_f), the whole turns to wind
// (turns_plan.h), each winding's copper (at 50 kHz the wire the page names,
// its strands when it suggests them; at f the strands of 2 delta), how they
// are wound on the core's room to wind, layer by layer, in the order, grade
// and insulation asked (winding_build.h), and, for those whole turns on the
// core known (its Ae, not the typed area, when the core is measured or
// standard):
//   B            U1 / (4 f N1 Ae) at the nominal input
//   B_min        the same at Amin, the narrowest section (a ring: at its
//                inner edge, B x le / (pi d), core_figures.h)
//   B_high       B_min at the highest input (the mains at +10 %: x 253 / 230;
//                the push-pull's PWM keeps the volt-seconds: x 1)
//   the verdict  from B_high: ok up to 0.20 T, high up to 0.30 T, saturates
//                above (a 3C90-class ferrite at 100 C saturates near 0.38 T;
//                0.30 T leaves room for the first cycles and the spread);
//                without a soft start at least high where the first pulse,
//                2 B_high + 0.1 T, passes 0.38 T (start_driver)
//   the losses and the rise (heating.h) at B, the copper's with each
//                winding's AC factor from the build (1 without one); when the
//                core saturates, the rise's verdict is never cool: hot.
//
// Further secondaries (up to most_further_windings), each with its voltage
// (of one half), its DC output current and its arrangement: an output of
//   P_k = U_k I_k (single, centre tap), 2 U_k I_k (symmetric: each rail I_k),
// its RMS current (of one winding) I_k, I_k / sqrt 2 or I_k, and its wire
// at 5 A/mm2 from that: d = 2 sqrt(I / (5 pi)), the standard wire and the
// strands for it as for the first. The answers' P stays the converter's
// output: the first secondary carries what the others leave, P1 = P -
// sum P_k, its current P1 / U as its arrangement divides it, its wire the
// console's. When they leave it nothing, they are left out and the design
// says so (further_too_much). All the windings share one primary
// (plan_turns_together), are wound in order and count in the window's
// share, the copper's losses and the rise; each secondary's field share in
// the build is its output's share of P.
//
// The rails (rails.h) from the whole turns at the builder's frequency (else
// 50 kHz), with each output's copper loss from that point's heating.
//
// The turns rule: by the calculator's (the counts above, each winding's
// copper by its current), or for the least loss on the core (least_loss.h):
// the plan's point at the choice its search makes, whole turns planned
// from the chosen count as from the rule's, every winding's copper scaled,
// foil where chosen. The console's four results, and the 50 kHz point when
// the plan is at the builder's frequency, stay the calculator's.
//
// Worked by hand: 200 W, 0.971 cm2, 35 V on an ETD 34/17/11 (Ae 97.1 mm2 by
// IEC 60205 from the data's dimensions): 55 and 12 turns; B 0.1498 T,
// B_high 0.1648 T at Amin: ok; I1 200 / 144 = 1.389 A, I2 200 / 35 = 5.714 A.
//
// Never allocates; nothing is kept between calls.
#ifndef TRANSFORMER_DESIGN_H
#define TRANSFORMER_DESIGN_H

#include <cstddef>
#include <cstdint>

#include "converter.h"
#include "core_figures.h"
#include "core_material.h"
#include "heating.h"
#include "output_stage.h"
#include "rails.h"
#include "secondary_arrangement.h"
#include "standard_wire.h"
#include "turns_plan.h"
#include "winding_build.h"
#include "winding_formulas.h"
#include "window_fill.h"

struct further_secondary {
    float voltage = 0.0F;    // V, of one half when centre-tapped or symmetric
    double current_a = 0.0;  // A, the DC output's (each rail's when symmetric)
    secondary_arrangement arrangement = secondary_arrangement::single;
};

// The output P_k above, in W.
double further_output_w(const further_secondary& secondary);

constexpr double further_current_density = 5.0;  // A/mm2

// How the converter's controller starts (its driver): with a soft start
// (SG3525, a TL494 with its dead-time pin), the pulses widen from nothing
// and the flux starts centred; without one (IR2153), the first pulse is a
// whole half period from the remanence, on one side of the loop: up to
// twice the peak plus the remanence (Erickson & Maksimovic, Fundamentals of
// Power Electronics, 2nd ed., sec. 13.1: a transformer's flux swings from
// -B to +B only once it is centred).
enum class start_driver { soft_start, no_soft_start };

// The first pulse's flux density without a soft start is checked against
// a power ferrite's saturation at 100 C (TDK N87 390 mT, Ferroxcube 3C90
// 380 mT: 0.38 T) from its remanence, taken as 0.1 T for an ungapped
// power ferrite (the order of the makers' hysteresis loops at 100 C; a gap
// lowers it). Both times material_flux_share.
constexpr double start_saturation_t = 0.38;
constexpr double start_remanence_t = 0.10;

// How the plan's turns and copper are chosen: by the calculator's rule (its
// counts, each winding's copper by its current), or by the least total loss
// on the core (least_loss.h).
enum class turns_rule { calculator, least_loss };

// The plan's point with other turns and copper than the rule's: the
// primary's count (the whole turns then planned from it as from the rule's,
// the secondaries' counts in the rule's ratio to it), every winding's
// copper times copper_scale, and the windings wound of copper foil besides
// those the input asks it for (bit i: winding i of the list). A primary
// count of 0: the rule's.
struct turns_choice {
    double primary_count = 0.0;
    double copper_scale = 1.0;
    std::uint32_t foil_windings = 0;
};

struct design_input {
    winding_input answers;  // power (W), core_area (cm2, typed), secondary_voltage (V)
    core_figures core;      // typed_core(answers.core_area) when nothing more is known
    secondary_arrangement arrangement = secondary_arrangement::single;
    converter_kind converter = converter_kind::half_bridge;
    double frequency_hz = 0.0;  // the builder's; 0: none, about 50 kHz
    wire_grade grade = wire_grade::two;
    insulation_kind insulation = insulation_kind::margins;
    winding_order order = winding_order::sandwich;
    further_secondary further[most_further_windings] = {};
    std::size_t further_count = 0;
    push_pull_settings push_pull = {};  // the switch's drop and the largest duty
    rail_settings rails = {};           // the bus capacitor, the filter, the diodes
    material_reading material = {};     // from a test winding on the core (core_material.h)
    double ambient_celsius = default_ambient_celsius;  // the air around it (heating.h)
    // What each winding of the list is wound of (winding_build.h): foil
    // where asked and possible, its thickness the build's.
    conductor_kind conductors[most_windings] = {};
    turns_rule rule = turns_rule::calculator;
    start_driver driver = start_driver::soft_start;
};

// The further secondaries' outputs together (at most most_further_windings
// of them), and whether they take all of the answers' P or more: then they
// are left out (further_too_much), on any core alike.
double further_outputs_w(const design_input& input);
bool further_take_all(const design_input& input);

// A secondary of at most auxiliary_share of P after the first (a driver's
// supply, a fan's) is an auxiliary: wound last in the sandwich at first
// (winding_build.h). Once the currents' spectra are known, each further
// secondary goes between the primary's halves or over them, whichever
// loses less copper (within 2 % of each other: the place of less leakage
// inductance), one at a time: operating_point::on_top_windings.
enum class winding_role { primary, secondary, auxiliary };

// One winding of the list (winding_list.h): what it is, its output and its
// wire, as the console sizes it.
struct winding_wire {
    winding_role role = winding_role::primary;
    std::uint32_t copies = 1;  // windings of it: 2 for a centre-tapped winding's halves
    secondary_arrangement arrangement = secondary_arrangement::single;  // a secondary's
    double output_w = 0.0;     // a secondary's DC output: P1 for the first, P_k after it
    float diameter_mm = 0.0F;  // the calculator's (a half's: secondary_arrangement.h)
    standard_wire wire;
    wire_strands strands;
    double current_a = 0.0;  // RMS at the load, of one copy
};

// At an operating point: a winding's whole turns and copper (its
// resistance and loss are the heating's, heat_estimate).
struct wound_winding {
    std::uint32_t turns = 0;       // of one copy; 0: no plan
    std::uint32_t strands = 0;     // at f: of strand_micrometres; at 50 kHz unused
    double copper_mm2 = 0.0;       // of one copy
    int conductor_um = 0;          // what is wound: wires of this copper,
    std::uint32_t conductors = 0;  // this many side by side (0: none)
    // Or copper foil, as the build lays it: conductor_um its thickness,
    // one conductor, copper_mm2 its thickness times its width.
    bool foil = false;
    double foil_width_mm = 0.0;
};

enum class flux_verdict { ok, high, saturates };

constexpr double highest_ok_flux_t = 0.20;
constexpr double highest_flux_t = 0.30;

// A material's flux densities against a power ferrite's: a
// high-permeability ferrite's saturation at 100 C against a power
// ferrite's (TDK N30 240 mT, N87 390 mT, by TDK's "Ferrites and
// accessories" data book: x 0.615); 1 for every other
// (a gapped ferrite is a power ferrite, and a material not known is taken
// for one). The points' counts are for the design flux density times it
// (0.0923 T at 50 kHz: the counts / 0.615), the console's own results
// unchanged.
double material_flux_share(core_material material);

// The verdict's limits for the core's material: a power ferrite's above,
// times the share: a high-permeability ferrite's 0.123 and 0.185 T.
struct flux_limits {
    double ok_t = highest_ok_flux_t;
    double most_t = highest_flux_t;
};
flux_limits material_flux_limits(core_material material);

// The limits for the design: the material's, and without a soft start an
// ok_t that keeps the first pulse, 2 B + the remanence, below saturation:
// (0.38 - 0.10) / 2 = 0.14 T for a power ferrite.
flux_limits design_flux_limits(core_material material, start_driver driver);

// Whether the page's loss law (heating.h, a power ferrite's) holds for the
// material: not for a high-permeability ferrite (no power-loss data) nor
// for powder iron (which loses far more at these frequencies). Where it does
// not, the core's loss and the rise are the power ferrite's, a lower bound:
// the rise's verdict is hot and the plan does not give it.
bool material_loss_known(core_material material);

struct operating_point {
    double frequency_hz = 0.0;
    double copper_scale = 1.0;        // of every winding's copper (turns_choice)
    std::uint32_t foil_windings = 0;  // foil besides the input's (turns_choice)
    // The further secondaries (bit i: winding i of the list) wound over the
    // sandwich's second half, not between its halves: by their share of P
    // at first, then where they lose less (place_further_windings).
    std::uint32_t on_top_windings = 0;
    double design_flux_t = 0.0;  // what the counts are for: 0.15 T, or B_f
    float primary_count = 0.0F;  // the counts, before whole turns
    float secondary_count = 0.0F;
    turns_plan plan;
    int strand_micrometres = 0;  // at f: the strand of 2 delta; 0 at 50 kHz
    wound_winding windings[most_windings];

    bool flux_known = false;  // planned, on a usable cross-section
    double flux_t = 0.0;      // B at Ae, nominal input
    double min_area_flux_t = 0.0;
    double high_line_flux_t = 0.0;
    // Without a soft start: the first pulse's, 2 B_high + the remanence, and
    // whether it passes saturation (the verdict then at least high).
    double start_flux_t = 0.0;
    flux_verdict flux = flux_verdict::ok;
    bool start_checked = false;
    bool start_saturates = false;
    bool high_by_start = false;  // ok but for the first pulse: high for it

    winding_build build;  // on the core's room to wind, when known
    heat_estimate heat;   // its copper loss the build's; never cool when the core saturates

    // A push-pull's primary half wire thicker than 2 delta here: wind it of
    // copper foil or of many strands.
    bool primary_foil = false;

    // With a test winding's A_L: the primary's magnetising current (RMS, of
    // one half), in the heating's primary current (core_material.h).
    bool magnetising_known = false;
    double magnetising_current_a = 0.0;
    double magnetising_share = 0.0;  // of the load's current
    // The material's loss is more than the law's (material_loss_known).
    bool core_loss_understated = false;
    bool spectra_known = false;  // the output stage's, below

    // The output stage at the nominal input (output_stage.h), on the whole
    // turns, the windings' resistances and the build's leakage; each
    // winding's current in the heating is the load's figure times its
    // ratio here, the RMS the rectifier draws over the DC figure's (1 where
    // not known).
    stage_input stage_in;  // its leakage referred to the primary (one half); 0: no build
    double stage_rail_v[most_windings - 1] = {};  // each rail's DC voltage there (V)
    double current_ratios[most_windings] = {1.0, 1.0, 1.0, 1.0, 1.0, 1.0};
    double load_currents[most_windings] = {};  // A: each winding's DC figure (of one copy)
    // Each winding's current's spectrum from the output stage (one copy's),
    // which the build's AC factors are for once known (spectra_known).
    current_spectrum spectra[most_windings] = {};
};

struct transformer_design {
    winding_result console;  // the four results, as the console prints them
    converter_figures converter;
    start_driver driver = start_driver::soft_start;
    core_figures core;
    // The primary, the secondary (or one half), then the further ones.
    winding_wire windings[most_windings];
    std::size_t winding_count = 0;
    bool further_too_much = false;                    // they take P or more: left out
    core_material material = core_material::unknown;  // the test winding's class
    winding_wire console_secondary;                   // the calculator's own: one winding of d2

    // The typed cross-section differs from the known core's Ae by more than
    // 3 %: the turns to wind are then for the typed area, not for this core.
    bool core_mismatch = false;

    operating_point design_point;  // 50 kHz
    bool at_frequency = false;
    operating_point frequency_point;  // the builder's frequency

    window_fill fill;  // of the bobbin's winding area, else of the window
    bool fill_of_bobbin = false;

    // The rails, for the whole turns at the builder's frequency when typed,
    // else at 50 kHz; the copper's drop once the heating knows it.
    rails_estimate rails;
    bool rails_copper_known = false;

    // The rule the plan followed: least_loss only where it was asked for
    // and found a design on the core (least_loss.h), else the calculator's.
    turns_rule rule = turns_rule::calculator;
    turns_choice choice;  // the least-loss one, when it is followed
};

constexpr double mismatch_share = 0.03;

// The rails' full-load figures from the output stage of the plan's point
// (output_stage.h; the nominal input's is the point's own, worked for its
// currents), at the lowest, the nominal and the highest input, with
// the copper, the build's leakage and the bus's ripple; for the push-pull
// under its feedback and open loop at the largest duty. Where the stage is
// not known (no core, no build), the estimate stays. Worked apart from
// design_transformer, which the adviser calls for every core.
void simulate_rails(transformer_design& design);

// The design by the rule asked for in `input`.
transformer_design design_transformer(const design_input& input);

// The design with the plan's point at `choice` (the rule's own with a
// primary count of 0), whatever rule `input` asks for.
transformer_design design_with_choice(const design_input& input, const turns_choice& choice);

// The plan's point of `design` (made of `input`) again at `choice`, with the
// currents' ratios and spectra of `currents_from` in place of its own
// output stage: a trial for the least-loss search, one build and one
// heating.
operating_point trial_point(const transformer_design& design, const design_input& input,
                            const turns_choice& choice, const operating_point& currents_from);

#endif
