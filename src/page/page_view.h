// Everything the web page shows, from everything typed into it, in one call.
//
// The page passes the texts of its fields as typed (the three answers, the
// aids' DC output and switching frequency, and the core's dimensions), the
// core's shape, the secondary's arrangement, the rectifier's diodes and the
// language; compute_view checks them, designs the transformer
// (transformer_design.h) and returns a plain value with all the page shows:
// each field's problem, the four results (the console's text and the
// readable text), the standard wires and strands, a centre-tapped
// secondary's halves, the core's cross-section and window as measured (or
// of a standard core by name, with its bobbin), the windings' share of the
// window, a warning when the typed cross-section is not the known core's,
// and an operating point at 50 kHz and at the builder's frequency: the
// whole turns with the voltage they give, the flux density on the core with
// its verdict, and whether it will run cool. Nothing is kept between calls:
// the same input gives the same view. With fields_only, the checks alone:
// each field's problem, the core's figures and the warnings, no design (a
// further output's "more than P" is the design's and comes with it).
//
//   100, 10, 12 (Polish) -> 0.378475 / "0,378475" mm, 1.382, 5.3, 0.3975;
//                           wires 0.400 mm (AWG 26) and 1.400 mm (AWG 15),
//                           or 7 x 0.560 mm for the secondary; wind 13 and 1
//                           turns, 12.3077 V, "+2,6" %
//   a ring 40 x 24 x 16   -> 1.28 cm2 ("1,28" to type), window 452.389 mm2
//   standard "ETD34"      -> ETD 34/17/11: 0.972585 cm2, its bobbin 121.22 mm2
//   200, 0,971, 35, ETD34 -> 55 and 12 turns, B 0.149555 T on its Ae of
//                           97.2585 mm2 (0.174656 T at Amin at 253 V: ok),
//                           dT 31 K: cool
//   the same for +35 V and -35 V (symmetric) -> each half 0.809215 mm:
//                           0.850 mm or 3 x 0.560 mm; 2 x 12 turns; 22.4 %
//   the same at 100 kHz   -> B_f 0.106066 T, 41 and 9 turns, strands of
//                           0.400 mm: 2 and 5 (each half); dT 24 K
//   200, 125, 35, ETD39   -> 5 turns on its 124.979 mm2: B 1.28 T, saturates;
//                           the typed 125 cm2 not its Ae: core_mismatch
// The answers are read as the console reads them (answer_check.h); an
// answer longer than longest_answer bytes is refused as too_long.
#ifndef PAGE_VIEW_H
#define PAGE_VIEW_H

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "core_advice.h"
#include "core_geometry.h"
#include "core_match.h"
#include "core_material.h"
#include "heating.h"
#include "notation.h"
#include "number_writer.h"
#include "output_choices.h"
#include "rectifier.h"
#include "secondary_arrangement.h"
#include "shown_numbers.h"
#include "snubber.h"
#include "standard_cores.h"
#include "standard_wire.h"
#include "transformer_design.h"
#include "turns_plan.h"
#include "winding_plan.h"
#include "window_fill.h"

// The page's fields. Their names (page_field_name) are the element ids on
// the page and the keys of its links. The three answers, the DC output of
// the voltage aid, the switching frequency (kHz) of the frequency aid, and
// the core's dimensions (the hole optional: empty is no hole).
enum class page_field {
    power,
    core_area,
    secondary_voltage,
    dc_output_voltage,
    switching_frequency,
    leg_width,
    core_depth,
    window_width,
    window_height,
    leg_diameter,
    hole_diameter,
    outer_diameter,
    inner_diameter,
    ring_height,
    // The further secondaries, the page's windings 2 to 5: each one's
    // voltage (of a half) and its DC output's current.
    secondary_voltage_2,
    secondary_voltage_3,
    secondary_voltage_4,
    secondary_voltage_5,
    secondary_current_2,
    secondary_current_3,
    secondary_current_4,
    secondary_current_5,
    // The converter's: a push-pull's switch drop (V) and largest duty (%),
    // the mains' bus capacitor (uF), a bridge's dead time (us) behind a
    // choke. Empty: the defaults (converter.h, rails.h).
    switch_drop,
    largest_duty,
    bus_capacitance,
    dead_time,
    // A test winding on the core (core_material.h): its turns (empty: 10)
    // and the inductance read (uH; empty: none).
    test_turns,
    test_inductance,
    // E and round: the whole core across (optional: empty, not measured).
    core_width,
    // Each rail's output capacitor (uF; empty: 4700, output_stage.h).
    output_capacitance,
    // The air around the transformer (C; empty: 40, inside a case).
    ambient_temperature,
    // The rectifier's diodes' junction capacitance (pF; empty: the
    // diodes' default, snubber.h).
    diode_capacitance,
    // Each further winding's DC output for its aid (V; empty: no aid):
    // a regulator's output where it has one.
    dc_output_voltage_2,
    dc_output_voltage_3,
    dc_output_voltage_4,
    dc_output_voltage_5,
};
constexpr std::size_t page_field_count = 36;

// The warmest air around the transformer the page takes (C): above it
// the ferrite's curves end before the rise is counted.
constexpr float hottest_ambient_celsius = 85.0F;

// The test winding's turns when none are typed.
constexpr float default_test_turns = 10.0F;

// The page numbers the further secondaries from 2: the first is the answers'.
constexpr std::uint32_t first_further_number = 2;

const char* page_field_name(page_field field);
bool find_page_field(std::string_view name, page_field& field);

// The core's shapes by name: "e", "round", "ring", "standard".
const char* core_shape_name(core_shape shape);
bool find_core_shape(std::string_view name, core_shape& shape);

enum class page_language { polish, english };

// The ferrite cores of converters up to a few kilowatts have a few cm2 (an
// ETD 59, among the largest, 3.68 cm2), while a datasheet's Ae of 20 mm2
// or more is common: typed into the cm2 field, it would give far too few
// turns and saturate the core.
constexpr float suspect_core_area_cm2 = 20.0F;

// A half-bridge's secondary rarely needs more than about 100 V: 200 V or
// more is likely the mains (230 V) typed as the secondary's voltage.
constexpr float suspect_secondary_voltage_v = 200.0F;

// The cores of converters are a centimetre or more across: a measured shape
// whose every dimension is below 5 mm was most likely measured in cm.
constexpr float suspect_dimension_mm = 5.0F;

// No number needs more characters; a longer answer is refused rather than
// read, so that the page stays quick whatever is pasted into it.
constexpr std::size_t longest_answer = 4096;

struct page_input {
    std::string_view fields[page_field_count];  // UTF-8, as typed
    core_shape shape = core_shape::e;
    std::string_view standard_core;  // its name, for the shape standard
    secondary_arrangement arrangement = secondary_arrangement::single;
    rectifier_diode diode = rectifier_diode::schottky;  // "rectifier"
    wire_grade grade = wire_grade::two;                 // "wire_grade"
    insulation_kind insulation = insulation_kind::margins;
    winding_order order = winding_order::sandwich;
    // Each winding's conductor: "primary_conductor", "secondary_conductor",
    // "secondary_conductor_2" to "_5" (wire | foil), by the page's numbers.
    conductor_kind conductors[most_windings] = {};
    // "secondary_arrangement_2" to "_5", in the page's order.
    secondary_arrangement further_arrangements[most_further_windings] = {};
    page_language language = page_language::polish;
    converter_kind converter = converter_kind::half_bridge;  // "converter"
    output_filter filter = output_filter::capacitor;         // "output_filter"
    // "Which core?" open ("core_advice=open"), and the family it is for
    // ("core_advice_family", a core_family_name; none or "all": every family).
    bool advice_open = false;
    std::optional<core_family> advice_family;
    // The fields' checks alone ("view=fields"), without the design: what a
    // keystroke needs at once; the page asks for the whole view just after
    // the frame.
    bool fields_only = false;
    // How the plan's turns and copper are chosen ("turns_rule": "calculator"
    // | "least_loss", least_loss.h).
    turns_rule rule = turns_rule::calculator;
    // How the controller starts ("driver": "no_soft_start" | "soft_start");
    // none given: without a soft start for the bridges (IR2153), with one
    // for the push-pull (TL494, SG3525).
    std::optional<start_driver> driver;
    // "regulator_2" to "_5" (none | linear), by the page's numbers; and the
    // first output's aid's aim ("dc_output_aim": full_load | no_load).
    output_regulator regulators[most_further_windings] = {};
    output_aim aim = output_aim::full_load;

    std::string_view& operator[](page_field field) {
        return fields[static_cast<std::size_t>(field)];
    }
};

// What is wrong with a field: an answer_problem, or one of the page's own.
enum class field_problem {
    none,
    empty,
    not_a_number,
    extra_characters,
    not_positive,
    too_large,
    too_small,
    too_long,               // longer than longest_answer
    inner_not_below_outer,  // a ring's inner diameter, not below the outer
    hole_not_below_leg,     // a hole not below the diameter of its leg
    unknown_core,           // a standard core's name not in the table
    out_of_range,  // a frequency outside 10 to 500 kHz, a drop, duty or dead time outside its range
    more_than_power,         // further secondaries' outputs that take all of P
    too_long_for_frequency,  // a dead time that leaves less than half of each half period
};
const char* field_problem_name(field_problem problem);

// One step at the bench (winding_build.h): a winding, or tape over it.
struct step_view {
    step_kind kind = step_kind::winding;
    step_winding winding = step_winding::primary;
    std::uint32_t number = 0;  // a secondary's, as the page numbers it: 1, 2..5
    std::uint32_t turns = 0;
    std::uint32_t strands = 0;
    size_view wire;   // the copper
    size_view outer;  // the largest outer diameter
    bool triple_insulated = false;
    std::uint32_t turns_per_layer = 0;
    std::uint32_t layers = 0;  // of wire, or of tape
    shown_number margin;       // mm: "2.5"
    shown_number ac_factor;    // F_R, three significant digits
    shown_number optimum;      // Hurley's conductor, mm
    size_view optimum_size;    // the standard size at or below it; "" none
    size_view tape;            // one layer's thickness
    bool on_top = false;       // an auxiliary, over the primary's second half
    bool foil = false;         // copper foil: wire its thickness, one turn a layer
    shown_number foil_width;   // mm
};

struct build_view {
    step_view steps[most_build_steps];
    std::size_t step_count = 0;
    build_verdict verdict = build_verdict::no;
    build_reason reason = build_reason::none;
    // With turn_wider_than_layer: the winding the steps stop before, its
    // band of strands and the layer it is wider than (mm).
    step_view stopped;
    shown_number band;
    shown_number layer;
    shown_number height;         // the build, mm
    shown_number bobbin_height;  // the room for it
    shown_number width;          // between the margins (a ring: its first layer)
    bool interpolated = false;   // an outer diameter interpolated
};

// A winding at an operating point (by the design's list: 0 the primary, 1
// the answers' secondary, then the further ones in the order of
// page_view::further): its whole turns (of a half), a secondary's voltage
// from them and its difference, its strands at f.
struct point_winding_view {
    std::uint32_t turns = 0;
    shown_number voltage;
    readable_text difference{};  // in percent: "+2,6", "−0,5", "0,0"
    voltage_verdict verdict = voltage_verdict::ok;
    std::uint32_t strands = 0;
};

// A winding's heating at an operating point (its resistance, copper and
// current of one half when it has two; its losses both halves').
struct winding_heat_view {
    shown_number resistance;     // ohm, at 100 C
    shown_number copper;         // mm2: the wire's, or its strands'
    shown_number current;        // A RMS, as the rectifier draws it (output_stage.h)
    shown_number copper_loss;    // W, with the build's AC factor
    shown_number dc_loss;        // W, at DC: the lower bound
    shown_number load_current;   // A: the load's figure, P / U as arranged
    shown_number current_ratio;  // the drawn RMS over the load's figure
};

// A further secondary as typed and sized: its page number, arrangement,
// output (W), RMS current of one winding (A), and its wire at 5 A/mm2.
struct further_view {
    std::uint32_t number = 0;
    secondary_arrangement arrangement = secondary_arrangement::single;
    shown_number output;
    shown_number current;
    result_view wire_diameter;
    wire_view wire;
    strands_view strands;
};

// A further winding's DC output aid (by its page number): the DC output
// typed, with the regulator's headroom the voltage its rectifier must give
// at full load and the lowest input (V), and the winding's voltage for it
// to type: from the design's rails when this winding is in them, else from
// the first output's (its drops in proportion), else as with no load.
struct further_aid_view {
    bool known = false;
    std::uint32_t number = 0;
    output_regulator regulator = output_regulator::none;
    shown_number dc;       // V, as typed
    shown_number target;   // V
    shown_number lowest;   // V, the converter's lowest input
    shown_number voltage;  // V, the winding's (a half's)
    readable_text answer{};
    bool from_design = false;  // the rails of this very winding
};

// An operating point of the design (transformer_design.h), at 50 kHz or at
// the builder's frequency, shown by the same code. Texts of the heating with
// three significant digits, the rise in whole kelvins; values in SI units.
// The secondary's resistance, copper and current are one half's when
// centre-tapped, its copper loss both halves'.
struct point_view {
    // The point's frequency (kHz; at the builder's, as typed). At the
    // builder's frequency only: B_f, the counts at f, the skin depth, the
    // strand of 2 delta and each winding's count of it.
    shown_number frequency;
    shown_number design_flux;  // B_f in T, three significant digits
    result_view counts[2];     // the primary's and the secondary's at f
    shown_number skin_depth;   // mm, three significant digits
    size_text strand{};        // "0.400"
    readable_text strand_text{};

    // Planned: each winding's whole turns, a secondary's voltage, and its
    // strands at f.
    bool planned = false;
    std::size_t winding_count = 0;
    point_winding_view windings[most_windings];

    // The flux density of the whole turns on the core known (else on the
    // typed area): at Ae, at Amin (a ring: its inner edge) and there at
    // the highest input, with its verdict.
    bool flux_known = false;
    shown_number flux_density;  // T
    shown_number flux_min_area;
    shown_number flux_high_line;
    flux_verdict flux = flux_verdict::ok;
    // Without a soft start: the first pulse's flux density (T) and whether
    // it passes saturation.
    bool start_checked = false;
    shown_number start_flux;
    bool start_saturates = false;
    bool high_by_start = false;  // high for the first pulse alone

    // With the core known: each winding's resistance and losses (by the
    // design's list: 0 the primary, 1 the answers' secondary, then the
    // further ones in the order of page_view::further), the core's loss
    // and the rise.
    bool heat_known = false;
    winding_heat_view heating[most_windings];
    shown_number core_loss;           // W, at the core's temperature
    shown_number core_loss_100;       // W, at 100 C
    shown_number loss_factor;         // the one over the other
    shown_number thermal_resistance;  // K/W
    bool thermal_resistance_from_maker = false;
    shown_number temperature_rise;  // K
    shown_number rise_low;          // K: the estimate's band (heating.h)
    shown_number rise_high;
    shown_number ambient;           // C, the air around it
    shown_number core_temperature;  // C, the ambient plus the rise (whole degrees)
    bool runaway = false;           // no temperature up to 120 C where it settles
    heat_verdict heat = heat_verdict::hot;

    // With the core's room to wind known: the windings layer by layer.
    bool build_known = false;
    build_view build;

    // A push-pull's primary half thicker than 2 delta: foil or many strands.
    bool primary_foil = false;

    // The core's material loses more than the page's law: the rise is a
    // lower bound (transformer_design.h).
    bool core_loss_understated = false;

    // With a test winding: the primary's magnetising current (A RMS, three
    // significant digits) and its share of the load's current (%).
    bool magnetising_known = false;
    shown_number magnetising_current;
    shown_number magnetising_share;
    bool magnetising_said = false;  // above magnetising_share
};

// The plan to wind (winding_plan.h) as the page words it: its point, each
// winding's whole turns, halves, portions, conductor, layers and voltage,
// then its checks. The windings' numbers are the page's.
struct planned_winding_view {
    std::uint32_t number = 0;  // 0 the primary, 1 the answers' secondary, 2..5
    std::uint32_t turns = 0;   // of one half when halves is 2
    std::uint32_t halves = 1;
    std::uint32_t split[2] = {};   // a sandwiched primary's portions; 0 0: none
    std::uint32_t conductors = 0;  // 0: no conductor known
    size_view conductor;
    conductor_source source = conductor_source::point;
    bool foil = false;  // copper foil: conductor its thickness
    shown_number foil_width;
    bool foil_refused = false;  // asked for where it cannot be wound: wire
    bool foil_offered = false;  // more wires side by side than foil_offered_strands
    std::uint32_t layers[2] = {};
    std::size_t layer_steps = 0;
    shown_number current;  // A RMS, of one half
    bool has_voltage = false;
    shown_number voltage;
    readable_text difference{};
};

struct plan_view {
    bool planned = false;
    bool at_builder_frequency = false;
    shown_number frequency;  // kHz: as typed, or "50"
    std::size_t count = 0;
    planned_winding_view windings[most_windings];
    bool primary_foil = false;

    bool flux_known = false;
    bool ring = false;          // the narrowest section is a ring's inner edge
    shown_number flux_density;  // T, at Ae and the nominal input
    shown_number flux_min_area;
    shown_number flux_high_line;
    flux_verdict flux = flux_verdict::ok;
    bool start_checked = false;  // without a soft start: the first pulse's
    shown_number start_flux;
    bool start_saturates = false;
    bool high_by_start = false;  // high for the first pulse alone

    bool build_known = false;
    shown_number build_height;
    shown_number build_room;
    build_verdict build = build_verdict::no;
    build_reason build_why = build_reason::none;

    bool heat_known = false;  // else the checks need the core's figures
    bool rise_known = false;
    shown_number rise;  // whole kelvins for people
    heat_verdict heat = heat_verdict::hot;
    // The core's material loses more than the page's law: no rise.
    bool core_loss_understated = false;

    // The rule the plan follows: least_loss where it was asked for and found
    // a design on the core; asked for and none within its limits, or on a
    // core whose room is not known: the calculator's (`least_loss_missed`).
    turns_rule rule = turns_rule::calculator;
    bool least_loss_missed = false;
    // Under the calculator's rule on a known core: what the least-loss
    // design would wind instead, its primary's whole turns (of one half),
    // B at Ae and the rise, beside the plan's own rise.
    bool least_loss_known = false;
    std::uint32_t least_loss_turns = 0;
    std::uint32_t least_loss_halves = 1;
    shown_number least_loss_flux;  // T
    shown_number least_loss_rise;  // K, whole kelvins for people
    heat_verdict least_loss_heat = heat_verdict::hot;
};

// A standard core a measured one may be (core_match.h): its name, the
// largest difference (mm) and its Ae, to type into the core field.
struct matched_core_view {
    const char* name = "";
    shown_number off;
    shown_number core_area;  // cm2
    readable_text core_area_answer{};
};

// The material from a test winding (core_material.h): A_L (nH, three
// significant digits), mu_e (whole), the class and the powder mixes near it.
// Why a material is not known: no core's figures to work mu_e out, a mu_e
// below least_core_mu (a misreading, or no core), or a ring between powder
// iron and power ferrite.
enum class material_doubt { none, no_core, too_low, between };

struct material_view {
    bool known = false;
    material_doubt doubt = material_doubt::none;
    shown_number turns;  // as used: the typed, or 10
    shown_number al;
    bool mu_known = false;
    shown_number mu;
    core_material material = core_material::unknown;
    std::size_t mix_count = 0;
    const powder_mix* mixes[most_named_mixes] = {};
};

// The converter the design is for, its primary's voltage U1 and its input's
// range (converter.h).
struct converter_view {
    converter_kind kind = converter_kind::half_bridge;
    bool mains = true;
    bool regulated = false;
    std::uint32_t primary_halves = 1;
    shown_number primary_volts;  // U1, V
    shown_number lowest_input;   // V
    shown_number nominal_input;
    shown_number highest_input;
    shown_number switch_drop;   // V, the push-pull's
    shown_number largest_duty;  // %, the push-pull's
    // The primary's own wire (of a half) when it is not the console's d1:
    // the converter's current at the calculator's current density.
    bool own_primary_wire = false;
    result_view primary_wire_diameter;
    wire_view primary_wire;
    strands_view primary_strands;
    shown_number primary_current;  // A RMS, of one winding
};

// The rails (rails.h): each output's DC voltage with no load and at full
// load at the lowest, nominal and highest input (by input_level), in V with
// one decimal.
struct rail_view {
    std::uint32_t number = 1;  // the page's winding number: 1, 2..5
    secondary_arrangement arrangement = secondary_arrangement::single;
    shown_number idle[input_levels];
    shown_number loaded[input_levels];
    // The PWM converter's: what its feedback holds, and open loop at the
    // largest duty (empty for the bridges).
    shown_number set;
    shown_number open_idle[input_levels];
    shown_number open_loaded[input_levels];
    shown_number most;   // to rate its capacitors and what it feeds for
    shown_number least;  // full load at the lowest input
    shown_number low;    // the least and the most of the figures (rails.h)
    shown_number high;
    bool held = true;  // rails.h
};

struct rails_view {
    bool known = false;
    bool copper_known = false;  // the full-load figures include the copper's drop
    bool simulated = false;     // the full-load figures are the output stage's
    bool regulated = false;
    output_filter filter = output_filter::capacitor;
    rectifier_diode diode = rectifier_diode::schottky;
    shown_number bus_capacitance;  // uF, as used
    shown_number passed_share;     // %, of each half period behind a choke
    shown_number dead_time;        // us, as used
    shown_number bus_no_load;      // V
    shown_number bus_full_load;
    shown_number bus_low_line;
    shown_number battery_current;  // A, a battery's at full load and its lowest
    shown_number fuse;             // A
    std::size_t count = 0;
    rail_view outputs[1 + most_further_windings];
};

// An RC snubber (snubber.h): R (ohm), C (nF), R's power (W), the voltage
// to rate them for (V) and the ringing it damps (MHz), three significant
// digits each.
struct snubber_view {
    bool known = false;
    std::uint32_t number = 1;  // an output's page number
    shown_number resistance;
    shown_number capacitance;
    shown_number power;
    shown_number volts;
    shown_number ring;
};

// The leakage inductance of the build referred to the primary (uH) and the
// snubbers it calls for: one a rectifier diode of each output, and the
// push-pull's drain clamp.
struct snubbers_view {
    bool known = false;
    shown_number leakage;            // uH
    shown_number diode_capacitance;  // pF, as used
    bool diode_capacitance_typed = false;
    std::size_t count = 0;
    snubber_view outputs[1 + most_further_windings];
    // The push-pull's drain clamp: the drain's highest (V), the clamp's
    // R (ohm), C (uF), R's power (W), the current broken (A) and the
    // switches' rating to choose (V).
    bool clamp_known = false;
    shown_number clamp_volts;
    shown_number clamp_held;  // V, across its capacitor
    shown_number clamp_resistance;
    shown_number clamp_capacitance;
    shown_number clamp_power;
    shown_number clamp_current;
    shown_number switch_rating;
};

// A winding of an advised core: its whole turns (of one half where it has
// two) and what it is wound of.
struct advised_winding_view {
    std::uint32_t turns = 0;
    std::uint32_t halves = 1;
    std::uint32_t conductors = 0;  // side by side; 0: none known
    size_view conductor;           // a wire's copper, or the foil's thickness
    bool foil = false;
};

// A standard core the adviser tried (core_advice.h), as the list shows it:
// its name, Ve, the whole primary turns, the build's share of the room's
// height (%), the flux density at the highest input and the rise, each
// with its verdict; and its cross-section, to type into the core field.
struct advised_core_view {
    const char* name = "";  // the data's: "ETD 34/17/11"
    const char* family = "";
    bool by_hand = false;                      // a ring
    shown_number volume;                       // mm3
    std::uint32_t primary_turns = 0;           // of one half where it has two
    turns_rule rule = turns_rule::least_loss;  // the calculator's where none was found
    advised_winding_view primary;
    advised_winding_view secondary;  // the answers' secondary
    shown_number flux_density;       // T, B at Ae and the nominal input
    bool build_known = false;
    build_verdict fit = build_verdict::no;
    build_reason build_why = build_reason::none;  // why not, as the build says
    shown_number build_share;                     // % of the room's height
    bool flux_known = false;
    flux_verdict flux = flux_verdict::saturates;
    shown_number high_line_flux;  // T
    bool rise_known = false;
    heat_verdict heat = heat_verdict::hot;
    shown_number rise;       // K; whole kelvins for people
    shown_number core_area;  // cm2
    readable_text core_area_answer{};
};

// "Which core?": asked for, and with the power and the secondary voltage
// (and whatever else is typed of the design) usable, the smallest cores
// that suit; when none does, the largest one tried, whose verdicts say why.
struct advice_view {
    bool asked = false;
    bool answered = false;
    bool further_too_much = false;  // the further secondaries take all of P
    bool at_frequency = false;      // for the builder's frequency, else 50 kHz
    shown_number frequency;         // kHz, as typed
    std::size_t tried = 0;
    std::size_t count = 0;
    advised_core_view cores[most_advised_cores];
    bool none_suits = false;
    advised_core_view largest;
    // The cores just below the first listed (or the largest), largest
    // first, each with the first limit it fails.
    std::size_t near_count = 0;
    advised_core_view near[most_near_misses];
    near_reason near_reasons[most_near_misses] = {};
    bool rings_left_out = false;  // a mains design of every family
    // The flux density at the highest input a core may have (T): 0.20 T,
    // 0.14 T without a soft start (transformer_design.h).
    shown_number flux_limit;
};

// One of the calculator's two windings, as the console gives it: its wire's
// diameter and turns, and the standard wire and strands for that diameter.
struct calculator_winding_view {
    result_view wire_diameter;
    result_view turns;
    wire_view wire;
    strands_view strands;
};

struct page_view {
    field_problem problems[page_field_count]{};  // none where not used
    // The answers are always used; a dimension only for the chosen shape.
    bool used[page_field_count]{};

    // All three answers usable: the results and what follows from them;
    // the calculator's own two windings, 0 the primary, 1 the secondary.
    bool answered = false;
    calculator_winding_view calculator[2];

    // A centre-tapped secondary (answered, and its arrangement not single):
    // the wire of each half, and once planned, the turns of both halves.
    secondary_arrangement arrangement = secondary_arrangement::single;
    bool halves = false;
    result_view secondary_half_wire_diameter;
    wire_view secondary_half_wire;
    strands_view secondary_half_strands;
    std::uint32_t secondary_turns_total = 0;  // 2 x N2 whole turns

    // The further secondaries used (both fields typed and usable), in the
    // page's order, and what the first then carries: P less theirs.
    std::size_t further_count = 0;
    further_view further[most_further_windings];
    shown_number first_output;  // W

    // At 50 kHz (answered): the whole turns to wind, the flux density and,
    // with the core known, whether it will run cool.
    point_view design_point;

    // The core known (measured or standard) and the typed cross-section
    // more than 3 % from its Ae: the turns are for the typed area, and the
    // flux density and heating for this core.
    bool core_mismatch = false;

    // The core as measured (every dimension of the shape usable), or the
    // standard core named (its Ae as the cross-section).
    bool measured = false;
    bool implausible = false;          // a dimension to measure again (below)
    shown_number core_area;            // cm^2
    readable_text core_area_answer{};  // to type into the core field: "1,28"
    shown_number window_area;          // mm^2, the bare window
    // What the windings' resistance and the core's loss need: le and Ve
    // (estimated for a measured core), the mean turn, and for a standard
    // core its smallest cross-section.
    shown_number core_path_length;  // mm
    shown_number core_volume;       // mm^3
    shown_number mean_turn_length;  // mm
    bool standard = false;
    const char* standard_core_name = "";    // the data's: "ETD 34/17/11"
    const char* standard_core_family = "";  // "ETD", "EI", ...
    bool effective_from_maker = false;      // Ae, le, Ve the maker's, not IEC 60205's
    field_problem standard_core_problem = field_problem::none;  // empty, unknown_core
    shown_number core_min_area;                                 // mm^2
    bool has_bobbin = false;
    shown_number bobbin_area;  // mm^2, the bobbin's winding area

    // The windings' share of the measured window (answered, planned and
    // measured, with a wire for both windings), in percent with one decimal.
    // The turns are for the core typed; when its cross-section, as shown,
    // is not the one measured, the share says so.
    // With a standard bobbin, the share is of its winding area.
    bool fill_known = false;
    bool fill_of_bobbin = false;
    shown_number window_fill;
    window_verdict verdict = window_verdict::too_full;
    bool core_differs = false;

    // The secondary voltage for the DC output typed, the rectifier's diodes
    // and the secondary's arrangement.
    bool voltage_known = false;
    shown_number secondary_voltage_from_output;  // V
    readable_text secondary_voltage_answer{};    // to type: "13,2"
    // Aimed at full load: by the design's rails for this output (at the
    // nominal input; the push-pull's is what its feedback holds), else with
    // no load until they are known.
    output_aim voltage_aim = output_aim::full_load;
    bool voltage_from_design = false;
    shown_number voltage_nominal_input;  // V, what the aim is at
    bool voltage_regulated = false;      // the push-pull's: what its feedback holds
    further_aid_view further_aids[most_further_windings];

    // The Steinmetz law of the core's loss (heating.h), with the heating.
    number_text steinmetz_k{};
    number_text steinmetz_alpha{};
    number_text steinmetz_beta{};
    // A ring's flux density is higher at its inner edge.
    bool ring = false;

    // At the switching frequency typed (answered, a frequency typed and
    // usable; an empty field is no problem: about 50 kHz, as assumed).
    bool frequency_known = false;
    point_view frequency;

    // The core's cross-section as typed (when usable): "97,1" cm2.
    shown_number core_area_typed;

    // A usable cross-section of suspect_core_area_cm2 or more: perhaps a
    // datasheet's Ae in mm2 typed as cm2. The same over 100, to type instead.
    bool core_area_suspect = false;
    shown_number core_area_converted;  // over 100: "0,971"
    readable_text core_area_converted_answer{};

    // The secondary voltage typed with a plus-minus sign, "±40": read as 40,
    // one rail's voltage, the ±U arrangement to offer.
    bool secondary_plus_minus = false;
    // A usable secondary voltage of suspect_secondary_voltage_v or more.
    bool secondary_voltage_suspect = false;
    shown_number secondary_voltage_typed;

    // Every dimension of the measured shape usable and all below
    // suspect_dimension_mm: perhaps centimetres. The largest, and each
    // dimension ten times over, to type instead ("" for the others).
    bool dimensions_suspect = false;
    shown_number largest_dimension;
    readable_text dimension_answers[page_field_count]{};

    // A measured dimension to measure again, with `implausible` (below).
    page_field implausible_field = page_field::window_height;

    advice_view advice;

    // A measured core (every dimension of its shape usable): the standard
    // cores it may be, best first; and a dimension that is not plausible
    // (core_match.h), with the standard core of that leg and what it has
    // there (mm); `implausible` stands with `measured`.
    std::size_t match_count = 0;
    matched_core_view matches[most_core_matches];
    const char* implausible_like = "";  // "" when by the proportions
    shown_number implausible_typical;

    // The test winding: the core's material.
    material_view material;

    // A dead time too long for the plan's frequency: the longest (us) at
    // that frequency (kHz).
    shown_number dead_time_most;
    shown_number dead_time_frequency;

    // With the answers: the plan to wind.
    plan_view plan;

    // With the answers: the converter they are for, and the rails.
    converter_view converter;
    start_driver driver = start_driver::no_soft_start;  // as used
    rails_view rails;
    snubbers_view snubbers;

    field_problem problem(page_field field) const {
        return problems[static_cast<std::size_t>(field)];
    }
    bool uses(page_field field) const { return used[static_cast<std::size_t>(field)]; }
};

page_view compute_view(const page_input& input);

#endif
