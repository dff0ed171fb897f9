#include "page_view.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <limits>

#include "answer_check.h"
#include "least_loss.h"
#include "named_values.h"
#include "snubber.h"
#include "switching_frequency.h"
#include "transformer_design.h"

namespace {

// In the order of page_field.
constexpr const char* field_names[] = {
    "power",
    "core_area",
    "secondary_voltage",
    "dc_output_voltage",
    "switching_frequency",
    "leg_width",
    "core_depth",
    "window_width",
    "window_height",
    "leg_diameter",
    "hole_diameter",
    "outer_diameter",
    "inner_diameter",
    "ring_height",
    "secondary_voltage_2",
    "secondary_voltage_3",
    "secondary_voltage_4",
    "secondary_voltage_5",
    "secondary_current_2",
    "secondary_current_3",
    "secondary_current_4",
    "secondary_current_5",
    "switch_drop",
    "largest_duty",
    "bus_capacitance",
    "dead_time",
    "test_turns",
    "test_inductance",
    "core_width",
    "output_capacitance",
    "ambient_temperature",
    "diode_capacitance",
    "dc_output_voltage_2",
    "dc_output_voltage_3",
    "dc_output_voltage_4",
    "dc_output_voltage_5",
};
static_assert(std::size(field_names) == page_field_count, "a name for every field");

// In the order of core_shape.
constexpr const char* shape_names[] = {"e", "round", "ring", "standard"};
static_assert(std::size(shape_names) == static_cast<std::size_t>(core_shape::standard) + 1,
              "a name for every shape");

// In the order of field_problem.
constexpr const char* problem_names[] = {
    "none",
    "empty",
    "not_a_number",
    "extra_characters",
    "not_positive",
    "too_large",
    "too_small",
    "too_long",
    "inner_not_below_outer",
    "hole_not_below_leg",
    "unknown_core",
    "out_of_range",
    "more_than_power",
    "too_long_for_frequency",
};
static_assert(std::size(problem_names) ==
                  static_cast<std::size_t>(field_problem::too_long_for_frequency) + 1,
              "a name for every problem");

// The dimensions each shape is measured by.
constexpr page_field e_dimensions[] = {page_field::leg_width, page_field::core_depth,
                                       page_field::window_width, page_field::window_height,
                                       page_field::core_width};
constexpr page_field round_dimensions[] = {page_field::leg_diameter, page_field::hole_diameter,
                                           page_field::window_width, page_field::window_height,
                                           page_field::core_width};
constexpr page_field ring_dimensions[] = {page_field::outer_diameter, page_field::inner_diameter,
                                          page_field::ring_height};

std::size_t index_of(page_field field) { return static_cast<std::size_t>(field); }

field_problem check_field(std::string_view text, float& value) {
    if (text.size() > longest_answer) {
        return field_problem::too_long;
    }
    switch (check_answer(text, value)) {
        case answer_problem::none:
            return field_problem::none;
        case answer_problem::empty:
            return field_problem::empty;
        case answer_problem::not_a_number:
            return field_problem::not_a_number;
        case answer_problem::extra_characters:
            return field_problem::extra_characters;
        case answer_problem::not_positive:
            return field_problem::not_positive;
        case answer_problem::too_large:
            return field_problem::too_large;
        case answer_problem::too_small:
            return field_problem::too_small;
    }
    return field_problem::not_a_number;
}

// A field that may stay empty (a pot core's hole, the switching frequency):
// empty is no problem, and its value 0.
field_problem check_optional_field(std::string_view text, float& value) {
    const field_problem problem = check_field(text, value);
    if (problem == field_problem::empty) {
        value = 0.0F;
        return field_problem::none;
    }
    return problem;
}

// The voltage whole turns give (digits x 10^exponent), and its difference
// from U in percent (in tenths).
// Within 2 % ok, within 5 % off, beyond far.
voltage_verdict verdict_of_difference(int difference_tenths) {
    const int size = difference_tenths < 0 ? -difference_tenths : difference_tenths;
    return size <= 20   ? voltage_verdict::ok
           : size <= 50 ? voltage_verdict::off
                        : voltage_verdict::far;
}

// The voltage a winding's whole turns give, in V.
double planned_volts(const planned_turns& turns) {
    return static_cast<double>(turns.voltage_digits) * std::pow(10.0, turns.voltage_exponent);
}

void show_plan_voltage(std::uint32_t digits, int exponent, int difference_tenths,
                       const page_notation& notation, shown_number& voltage,
                       readable_text& difference) {
    voltage = notation.show(format_decimal(digits, exponent, console_exponent_digits));
    difference = notation.signed_text(tenths_text(difference_tenths).c_str());
}

// The figures of an operating point's heating the page shows, all as floats
// can show them.
bool heat_shown(const operating_point& point) {
    const heat_estimate& heat = point.heat;
    const double figures[] = {heat.core_loss_w, heat.thermal_resistance, heat.temperature_rise_k};
    for (std::size_t i = 0; i < heat.winding_count; ++i) {
        const winding_heat& winding = heat.windings[i];
        const double own[] = {winding.resistance_ohm,      winding.current_a,
                              winding.copper_loss_w,       point.load_currents[i],
                              point.current_ratios[i],     winding.dc_loss_w,
                              point.windings[i].copper_mm2};
        if (!std::all_of(std::begin(own), std::end(own), shown_as_float)) {
            return false;
        }
    }
    return point.flux_known && heat.rise_known &&
           std::all_of(std::begin(figures), std::end(figures), shown_as_float);
}

// The windings layer by layer, as the bench needs them.
// `numbers`: the page's numbers of the further secondaries, in order.
build_view show_build(const winding_build& build, const std::uint32_t* numbers,
                      const page_notation& notation) {
    build_view view;
    const auto show_step = [&](const build_step& step, step_view& shown) {
        shown.kind = step.kind;
        if (step.kind == step_kind::tape) {
            shown.layers = step.tape_layers;
            shown.tape = notation.size_mm(step.tape_mm);
            return;
        }
        shown.winding = step.winding;
        shown.number = step.number <= 1 ? step.number : numbers[step.number - 2];
        shown.turns = step.turns;
        shown.strands = step.strands;
        shown.wire = notation.size_mm(step.conductor_um / 1000.0);
        shown.outer = notation.size_mm(step.outer_mm);
        shown.triple_insulated = step.triple_insulated;
        shown.on_top = step.on_top;
        shown.turns_per_layer = step.turns_per_layer;
        shown.layers = step.layers;
        shown.foil = step.foil;
        if (step.foil) {
            shown.foil_width = notation.significant(step.foil_width_mm);
        }
        shown.margin = notation.tenths(step.margin_mm);
        shown.ac_factor = notation.significant(step.ac_factor);
        if (shown_as_float(step.optimum_mm)) {
            shown.optimum = notation.significant(step.optimum_mm);
            const int at_most = metric_size_at_most(step.optimum_mm);
            if (at_most != 0) {
                shown.optimum_size = notation.size_mm(at_most / 1000.0);
            }
        }
    };
    for (std::size_t i = 0; i < build.step_count; ++i) {
        show_step(build.steps[i], view.steps[i]);
    }
    view.step_count = build.step_count;
    view.verdict = build.verdict;
    view.reason = build.reason;
    if (build.reason == build_reason::turn_wider_than_layer) {
        show_step(build.stopped, view.stopped);
        view.band = notation.significant(build.band_mm);
        view.layer = notation.significant(build.layer_mm);
    }
    // Nothing laid yet, or no room between the margins: 0 mm.
    const auto millimetres = [&](double mm) {
        return mm > 0.0 ? notation.significant(mm) : notation.show(0.0F);
    };
    view.height = millimetres(build.height_mm);
    view.bobbin_height = notation.significant(build.depth_mm);
    view.width = millimetres(build.breadth_mm);
    view.interpolated = build.interpolated_outer;
    return view;
}

// An operating point: its whole turns, its flux density and verdict, and
// its heating once the core is known.
point_view show_point(const operating_point& point, const std::uint32_t* numbers,
                      const page_notation& notation) {
    point_view view;
    view.frequency = notation.show(static_cast<float>(point.frequency_hz / 1000.0));
    view.primary_foil = point.primary_foil;
    view.core_loss_understated = point.core_loss_understated;
    if (point.magnetising_known && shown_as_float(point.magnetising_current_a) &&
        shown_as_float(100.0 * point.magnetising_share)) {
        view.magnetising_known = true;
        view.magnetising_current = notation.significant(point.magnetising_current_a);
        view.magnetising_share = notation.significant(100.0 * point.magnetising_share);
        view.magnetising_said = point.magnetising_share > magnetising_share;
    }
    if (point.plan.planned) {
        view.planned = true;
        const turns_plan& plan = point.plan;
        view.winding_count = plan.count;
        for (std::size_t i = 0; i < plan.count; ++i) {
            const planned_turns& turns = plan.windings[i];
            point_winding_view& shown = view.windings[i];
            shown.turns = turns.turns;
            if (!is_primary(i)) {
                show_plan_voltage(turns.voltage_digits, turns.voltage_exponent,
                                  turns.difference_tenths, notation, shown.voltage,
                                  shown.difference);
                shown.verdict = verdict_of_difference(turns.difference_tenths);
            }
            shown.strands = point.windings[i].strands;
        }
    }
    const double fluxes[] = {point.flux_t, point.min_area_flux_t, point.high_line_flux_t};
    if (point.flux_known && std::all_of(std::begin(fluxes), std::end(fluxes), shown_as_float)) {
        view.flux_known = true;
        view.flux_density = notation.significant(point.flux_t);
        view.flux_min_area = notation.significant(point.min_area_flux_t);
        view.flux_high_line = notation.significant(point.high_line_flux_t);
        view.flux = point.flux;
        view.start_checked = point.start_checked;
        if (point.start_checked) {
            view.start_flux = notation.significant(point.start_flux_t);
            view.start_saturates = point.start_saturates;
            view.high_by_start = point.high_by_start;
        }
    }
    if (view.flux_known && heat_shown(point)) {
        const heat_estimate& heat = point.heat;
        view.heat_known = true;
        for (std::size_t i = 0; i < heat.winding_count; ++i) {
            const winding_heat& winding = heat.windings[i];
            const double ratio = point.current_ratios[i];
            view.heating[i] = {notation.significant(winding.resistance_ohm),
                               notation.significant(point.windings[i].copper_mm2),
                               notation.significant(winding.current_a),
                               notation.significant(winding.copper_loss_w),
                               notation.significant(winding.dc_loss_w),
                               notation.significant(point.load_currents[i]),
                               notation.significant(ratio)};
        }
        view.core_loss = notation.significant(heat.core_loss_w);
        view.core_loss_100 = notation.significant(heat.core_loss_100_w);
        view.loss_factor = notation.significant(heat.loss_factor);
        view.thermal_resistance = notation.significant(heat.thermal_resistance);
        view.thermal_resistance_from_maker = heat.thermal_resistance_from_maker;
        view.temperature_rise = notation.rise(heat.temperature_rise_k);
        view.rise_low = notation.rise(heat.temperature_rise_k * (1.0 - rise_band_share));
        view.rise_high = notation.rise(heat.temperature_rise_k * (1.0 + rise_band_share));
        view.ambient = notation.rise(heat.ambient_celsius);
        view.core_temperature = notation.rise(heat.core_celsius);
        view.runaway = heat.runaway;
        view.heat = heat.verdict;
    }
    const winding_build& build = point.build;
    // A build that stops at its first winding has no height yet; one with
    // no room between its margins, no breadth.
    const bool stopped = build.reason == build_reason::turn_wider_than_layer ||
                         build.reason == build_reason::no_room;
    const auto shown_or_none = [stopped](double mm) {
        return shown_as_float(mm) || (stopped && mm <= 0.0 && mm > -1e9);
    };
    if (build.known && shown_or_none(build.height_mm) && shown_as_float(build.depth_mm) &&
        shown_or_none(build.breadth_mm) &&
        (build.reason != build_reason::turn_wider_than_layer ||
         (shown_as_float(build.band_mm) && shown_as_float(build.layer_mm)))) {
        view.build_known = true;
        view.build = show_build(build, numbers, notation);
    }
    return view;
}

// The builder's frequency: as typed, B_f, the counts at f, the skin depth
// and the strands, on top of the operating point.
point_view show_frequency_point(const operating_point& point, const std::uint32_t* numbers,
                                float frequency_khz, const page_notation& notation) {
    point_view view = show_point(point, numbers, notation);
    view.frequency = notation.show(frequency_khz);
    view.design_flux = notation.significant(point.design_flux_t);
    view.counts[0] = notation.result(point.primary_count);
    view.counts[1] = notation.result(point.secondary_count);
    view.skin_depth = notation.significant(skin_depth_mm(point.frequency_hz));
    view.strand = metric_size_text(point.strand_micrometres);
    view.strand_text = notation.readable(view.strand.c_str());
    return view;
}

// The shape's dimensions checked, in `view`; the core's size when every
// one of them is usable.
bool check_dimensions(const page_input& input, const page_notation& notation, page_view& view,
                      core_size& size) {
    if (input.shape == core_shape::standard) {
        return false;
    }
    float values[page_field_count] = {};
    const page_field* begin = e_dimensions;
    const page_field* end = std::end(e_dimensions);
    if (input.shape == core_shape::round) {
        begin = round_dimensions;
        end = std::end(round_dimensions);
    } else if (input.shape == core_shape::ring) {
        begin = ring_dimensions;
        end = std::end(ring_dimensions);
    }
    bool all_usable = true;
    for (const page_field* field = begin; field != end; ++field) {
        const std::size_t i = index_of(*field);
        view.used[i] = true;
        // Empty: no hole, the width not measured.
        const bool optional =
            *field == page_field::hole_diameter || *field == page_field::core_width;
        view.problems[i] = optional ? check_optional_field(input.fields[i], values[i])
                                    : check_field(input.fields[i], values[i]);
        all_usable = all_usable && view.problems[i] == field_problem::none;
    }
    // A second dimension that cannot go with the first: the message at it.
    const auto check_pair = [&](page_field first, page_field second, bool (*possible)(float, float),
                                field_problem problem) {
        const std::size_t a = index_of(first);
        const std::size_t b = index_of(second);
        if (view.used[a] && view.problems[a] == field_problem::none &&
            view.problems[b] == field_problem::none && values[b] != 0.0F &&
            !possible(values[a], values[b])) {
            view.problems[b] = problem;
            all_usable = false;
        }
    };
    check_pair(page_field::outer_diameter, page_field::inner_diameter, ring_possible,
               field_problem::inner_not_below_outer);
    check_pair(page_field::leg_diameter, page_field::hole_diameter, hole_possible,
               field_problem::hole_not_below_leg);
    // Every dimension small enough to be in centimetres: each ten times over.
    float largest = 0.0F;
    for (const page_field* field = begin; field != end; ++field) {
        largest = std::max(largest, values[index_of(*field)]);
    }
    if (all_usable && largest < suspect_dimension_mm) {
        view.dimensions_suspect = true;
        view.largest_dimension = notation.show(largest);
        for (const page_field* field = begin; field != end; ++field) {
            const std::size_t i = index_of(*field);
            if (values[i] != 0.0F) {
                const number_text ten_times =
                    format_number(static_cast<float>(static_cast<double>(values[i]) * 10.0),
                                  console_exponent_digits);
                view.dimension_answers[i] = notation.typeable(ten_times.c_str());
            }
        }
    }
    const auto value = [&values](page_field field) { return values[index_of(field)]; };
    size.shape = input.shape;
    size.leg_width = value(page_field::leg_width);
    size.core_depth = value(page_field::core_depth);
    size.window_width = value(page_field::window_width);
    size.window_height = value(page_field::window_height);
    size.leg_diameter = value(page_field::leg_diameter);
    size.hole_diameter = value(page_field::hole_diameter);
    size.outer_diameter = value(page_field::outer_diameter);
    size.inner_diameter = value(page_field::inner_diameter);
    size.ring_height = value(page_field::ring_height);
    size.core_width = value(page_field::core_width);
    return all_usable;
}

// The page's field of a dimension a caliper reads.
page_field dimension_field(caliper_dimension dimension) {
    switch (dimension) {
        case caliper_dimension::leg_width:
            return page_field::leg_width;
        case caliper_dimension::core_depth:
            return page_field::core_depth;
        case caliper_dimension::leg_diameter:
            return page_field::leg_diameter;
        case caliper_dimension::hole_diameter:
            return page_field::hole_diameter;
        case caliper_dimension::window_width:
            return page_field::window_width;
        case caliper_dimension::outer_diameter:
            return page_field::outer_diameter;
        case caliper_dimension::inner_diameter:
            return page_field::inner_diameter;
        case caliper_dimension::ring_height:
            return page_field::ring_height;
        case caliper_dimension::core_width:
            return page_field::core_width;
        case caliper_dimension::none:
        case caliper_dimension::window_height:
            break;
    }
    return page_field::window_height;
}

// A measured core against the standard cores: which it may be, and
// whether its dimensions are plausible (not while they look like cm).
void compare_with_standard(const core_size& size, const page_notation& notation, page_view& view) {
    if (view.dimensions_suspect) {
        return;
    }
    const core_matches found = match_standard_cores(size);
    view.match_count = found.count;
    for (std::size_t i = 0; i < found.count; ++i) {
        const core_table_entry& entry = *found.cores[i].entry;
        matched_core_view& shown = view.matches[i];
        shown.name = entry.name;
        // In hundredths of a mm: a caliper reads no finer.
        shown.off =
            notation.show(static_cast<float>(std::round(found.cores[i].off_mm * 100.0) / 100.0));
        const core_figures core = standard_core_figures(standard_core_at(found.cores[i].index));
        shown.core_area = notation.show(static_cast<float>(core.area_mm2 / 100.0));
        shown.core_area_answer = notation.typeable(shown.core_area.value.c_str());
    }
    const core_plausibility plausibility = check_plausibility(size);
    if (plausibility.dimension == caliper_dimension::none) {
        return;
    }
    view.implausible = true;
    view.implausible_field = dimension_field(plausibility.dimension);
    if (plausibility.like != nullptr) {
        view.implausible_like = plausibility.like->name;
        view.implausible_typical = notation.significant(plausibility.typical_mm);
    }
}

// The core the aid knows, checked in `view`: measured when every dimension
// of its shape is usable, standard when its name is in the table; else
// only the typed cross-section (figures 0 until it is typed).
core_figures check_core(const page_input& input, const page_notation& notation, page_view& view) {
    core_size size;
    if (check_dimensions(input, notation, view, size)) {
        const core_figures measured = measure_core(size);
        if (measured.known()) {
            compare_with_standard(size, notation, view);
        }
        return measured;
    }
    if (input.shape != core_shape::standard) {
        return {};
    }
    view.standard = true;
    const core_figures core = standard_core_figures(find_standard_core(input.standard_core));
    if (!core.known()) {
        view.standard_core_problem =
            input.standard_core.empty() ? field_problem::empty : field_problem::unknown_core;
    }
    return core;
}

// The known core's figures, for the aid and the results.
void show_core(const core_figures& core, const page_notation& notation, page_view& view) {
    if (!core.known()) {
        return;
    }
    const auto shown = [&notation](double value) {
        return notation.show(static_cast<float>(value));
    };
    const auto figure = [&notation](double value) {
        return notation.figure(static_cast<float>(value));
    };
    view.measured = true;
    view.core_area = shown(core.area_mm2 / 100.0);
    view.core_area_answer = notation.typeable(view.core_area.value.c_str());
    view.window_area = shown(core.window_mm2);
    view.core_path_length = figure(core.path_length_mm);
    view.core_volume = figure(core.volume_mm3);
    view.mean_turn_length = figure(core.mean_turn_mm);
    view.ring = core.ring_edge_ratio > 0.0;
    if (core.source == core_source::standard) {
        view.standard_core_name = core.standard_entry->name;
        view.standard_core_family = core_family_name(core.standard_entry->family);
        view.effective_from_maker = core.from_maker;
        view.core_min_area = figure(core.min_area_mm2);
        view.has_bobbin = core.has_bobbin;
        if (core.has_bobbin) {
            view.bobbin_area = figure(core.winding_area_mm2);
        }
    }
}

// The voltage aid: the secondary voltage for the DC output typed.
// The DC outputs typed for the aids: the first's and each further
// winding's (0 where none is usable).
struct typed_outputs {
    float first = 0.0F;
    float further[most_further_windings] = {};
};

// The aids' DC outputs checked; the first's winding voltage as with no
// load, until the design's rails say more (show_output_aids).
typed_outputs check_voltage_aid(const page_input& input, const page_notation& notation,
                                page_view& view) {
    typed_outputs typed;
    float dc_output = 0.0F;
    const std::size_t field = index_of(page_field::dc_output_voltage);
    view.used[field] = true;
    view.voltage_aim = input.aim;
    const converter_figures converter = describe_converter(input.converter);
    view.voltage_nominal_input = notation.show(static_cast<float>(converter.nominal_input_volts));
    view.voltage_regulated = converter.regulated;
    for (std::size_t k = 0; k < most_further_windings; ++k) {
        const std::size_t further = index_of(page_field::dc_output_voltage_2) + k;
        view.used[further] = true;
        float volts = 0.0F;
        view.problems[further] = check_optional_field(input.fields[further], volts);
        typed.further[k] = view.problems[further] == field_problem::none ? volts : 0.0F;
    }
    view.problems[field] = check_field(input.fields[field], dc_output);
    if (view.problems[field] != field_problem::none) {
        return typed;
    }
    typed.first = dc_output;
    const float volts = winding_voltage(dc_output, input.arrangement, input.diode);
    if (volts > 0.0F) {
        view.voltage_known = true;
        view.secondary_voltage_from_output = notation.show(volts);
        view.secondary_voltage_answer =
            notation.typeable(view.secondary_voltage_from_output.value.c_str());
    }
    return typed;
}

// The aids from the design's rails: the first output's at full load (the
// nominal input), each further one's at full load and the lowest input
// with its regulator's headroom. A further winding not yet in the rails
// (its voltage not typed) takes the first output's drops in proportion;
// without a design (`design` null) each is as with no load.
void show_output_aids(const transformer_design* design, const design_input& design_in,
                      const page_input& input, const typed_outputs& typed,
                      const page_notation& notation, page_view& view) {
    const bool known = design != nullptr && design->rails.problem == rails_problem::none &&
                       planned_point(*design).plan.planned;
    const rails_estimate* const rails = known ? &design->rails : nullptr;
    const turns_plan* const plan = known ? &planned_point(*design).plan : nullptr;
    const rectifier_diode diode = input.diode;
    const auto show_volts = [&notation](double volts, shown_number& shown, readable_text& answer) {
        if (!shown_as_float(volts)) {
            return false;
        }
        shown = notation.show(static_cast<float>(volts));
        answer = notation.typeable(shown.value.c_str());
        return true;
    };
    if (view.voltage_known && known && input.aim == output_aim::full_load) {
        const double aimed = aimed_winding_v(typed.first, rails->outputs[0].loaded[nominal_input],
                                             planned_volts(plan->windings[1]),
                                             diodes_in_path(input.arrangement), diode);
        view.voltage_from_design =
            show_volts(aimed, view.secondary_voltage_from_output, view.secondary_voltage_answer);
    }
    // The first output's share of its winding left at full load, lowest
    // input, for a winding not in the rails yet.
    double first_share = 0.0;
    if (known && rails->count > 0) {
        const double drops = diodes_in_path(input.arrangement) * forward_drop_v(diode);
        first_share =
            (rails->outputs[0].least + drops) / (rails->outputs[0].idle[nominal_input] + drops);
    }
    const shown_number lowest =
        notation.show(static_cast<float>(describe_converter(input.converter).lowest_input_volts));
    for (std::size_t k = 0; k < most_further_windings; ++k) {
        if (!(typed.further[k] > 0.0F)) {
            continue;
        }
        further_aid_view& aid = view.further_aids[k];
        aid.number = first_further_number + static_cast<std::uint32_t>(k);
        aid.regulator = input.regulators[k];
        const double target =
            static_cast<double>(typed.further[k]) +
            (aid.regulator == output_regulator::linear ? linear_regulator_headroom_v : 0.0);
        aid.target = notation.tenths(target);
        aid.dc = notation.show(typed.further[k]);
        aid.lowest = lowest;
        const secondary_arrangement arrangement = input.further_arrangements[k];
        const std::uint32_t diodes = diodes_in_path(arrangement);
        // This winding's place in the rails, when it is in the design.
        std::size_t in_rails = 0;
        for (std::size_t j = 0; j < design_in.further_count; ++j) {
            if (view.further[j].number == aid.number) {
                in_rails = 1 + j;
            }
        }
        double volts = 0.0;
        if (known && in_rails != 0 && in_rails < rails->count) {
            volts = aimed_winding_v(target, rails->outputs[in_rails].least,
                                    planned_volts(plan->windings[1 + in_rails]), diodes, diode);
            aid.from_design = volts > 0.0;
        }
        if (!aid.from_design) {
            const double idle = target + diodes * forward_drop_v(diode);
            volts = first_share > 0.0 ? idle / first_share : idle;
        }
        aid.known = show_volts(volts, aid.voltage, aid.answer);
    }
}

// The test winding's material on the core known (else only A_L): its
// turns (empty: 10) and inductance (empty: no reading).
material_reading check_material(const page_input& input, const core_figures& core,
                                const page_notation& notation, page_view& view) {
    const std::size_t turns_field = index_of(page_field::test_turns);
    const std::size_t inductance_field = index_of(page_field::test_inductance);
    view.used[turns_field] = true;
    view.used[inductance_field] = true;
    float turns = 0.0F;
    float inductance = 0.0F;
    view.problems[turns_field] = check_optional_field(input.fields[turns_field], turns);
    view.problems[inductance_field] =
        check_optional_field(input.fields[inductance_field], inductance);
    if (turns == 0.0F) {
        turns = default_test_turns;
    }
    if (view.problems[turns_field] != field_problem::none ||
        view.problems[inductance_field] != field_problem::none || inductance == 0.0F) {
        return {};
    }
    const material_reading reading = read_material(turns, inductance, core);
    if (!reading.known || !shown_as_float(reading.al_nh) ||
        (reading.mu_known && !shown_as_float(reading.mu_e))) {
        return {};
    }
    material_view& shown = view.material;
    shown.known = true;
    shown.turns = notation.show(turns);
    shown.al = notation.significant(reading.al_nh);
    shown.mu_known = reading.mu_known;
    shown.doubt = !reading.mu_known                            ? material_doubt::no_core
                  : reading.material != core_material::unknown ? material_doubt::none
                  : reading.mu_e < least_core_mu               ? material_doubt::too_low
                                                               : material_doubt::between;
    if (reading.mu_known) {
        shown.mu = notation.show(static_cast<float>(std::round(reading.mu_e)));
        shown.material = reading.material;
        shown.mix_count = reading.mix_count;
        std::copy(std::begin(reading.mixes), std::end(reading.mixes), std::begin(shown.mixes));
    }
    return reading;
}

// The switching frequency in kHz, within the range the page takes; none
// typed, or not usable, is 0: about 50 kHz, as the formulas assume.
float check_frequency(const page_input& input, page_view& view) {
    float frequency_khz = 0.0F;
    const std::size_t field = index_of(page_field::switching_frequency);
    view.used[field] = true;
    view.problems[field] = check_optional_field(input.fields[field], frequency_khz);
    if (view.problems[field] != field_problem::none) {
        return 0.0F;
    }
    if (frequency_khz != 0.0F &&
        (frequency_khz < lowest_switching_khz || frequency_khz > highest_switching_khz)) {
        view.problems[field] = field_problem::out_of_range;
        return 0.0F;
    }
    return frequency_khz;
}

// The three answers, checked in `view`; true when all are usable.
bool check_answers(const page_input& input, const page_notation& notation, page_view& view,
                   winding_input& answers) {
    float values[3] = {};
    bool answered = true;
    for (const page_field field :
         {page_field::power, page_field::core_area, page_field::secondary_voltage}) {
        const std::size_t i = index_of(field);
        view.used[i] = true;
        std::string_view text = input.fields[i];
        // "±40", one rail's voltage with the sign of a symmetric supply.
        constexpr std::string_view plus_minus = "\xC2\xB1";  // U+00B1
        if (field == page_field::secondary_voltage &&
            text.substr(0, plus_minus.size()) == plus_minus) {
            text.remove_prefix(plus_minus.size());
            view.secondary_plus_minus = true;
        }
        view.problems[i] = check_field(text, values[i]);
        answered = answered && view.problems[i] == field_problem::none;
    }
    answers = {values[0], values[1], values[2]};
    if (view.problem(page_field::secondary_voltage) == field_problem::none) {
        view.secondary_voltage_typed = notation.show(answers.secondary_voltage);
        view.secondary_voltage_suspect = answers.secondary_voltage >= suspect_secondary_voltage_v;
    } else {
        view.secondary_plus_minus = false;
    }
    if (view.problem(page_field::core_area) == field_problem::none) {
        view.core_area_typed = notation.show(answers.core_area);
        if (answers.core_area >= suspect_core_area_cm2) {
            view.core_area_suspect = true;
            view.core_area_converted =
                notation.show(static_cast<float>(static_cast<double>(answers.core_area) / 100.0));
            view.core_area_converted_answer =
                notation.typeable(view.core_area_converted.value.c_str());
        }
    }
    return answered;
}

// The further secondaries typed, checked in `view`: each used once either
// of its fields is typed, into the design when both are usable.
void check_further(const page_input& input, page_view& view, design_input& design) {
    for (std::size_t k = 0; k < most_further_windings; ++k) {
        const std::size_t voltage_field = index_of(page_field::secondary_voltage_2) + k;
        const std::size_t current_field = index_of(page_field::secondary_current_2) + k;
        view.used[voltage_field] = true;
        view.used[current_field] = true;
        if (input.fields[voltage_field].empty() && input.fields[current_field].empty()) {
            continue;
        }
        float volts = 0.0F;
        float amperes = 0.0F;
        view.problems[voltage_field] = check_field(input.fields[voltage_field], volts);
        view.problems[current_field] = check_field(input.fields[current_field], amperes);
        if (view.problems[voltage_field] != field_problem::none ||
            view.problems[current_field] != field_problem::none) {
            continue;
        }
        view.further[design.further_count].number =
            first_further_number + static_cast<std::uint32_t>(k);
        design.further[design.further_count++] = {volts, static_cast<double>(amperes),
                                                  input.further_arrangements[k]};
    }
}

// The plan to wind, in the page's numbers: `numbers` are the further
// secondaries' (in order), `point` the view of the operating point the
// plan is for, whose figures its checks show, as the bench card does.
plan_view show_plan(const transformer_design& design, const std::uint32_t* numbers,
                    const point_view& point, const page_notation& notation, bool ring) {
    plan_view view;
    const winding_plan plan = plan_windings(design);
    view.at_builder_frequency = plan.at_builder_frequency;
    view.frequency = point.frequency;
    if (!plan.planned) {
        return view;
    }
    view.planned = true;
    view.count = plan.count;
    view.primary_foil = plan.primary_foil;
    for (std::size_t i = 0; i < plan.count; ++i) {
        const planned_winding& winding = plan.windings[i];
        planned_winding_view& shown = view.windings[i];
        shown.number = i < 2 ? winding.number : numbers[i - 2];
        shown.turns = winding.turns;
        shown.halves = winding.halves;
        shown.split[0] = winding.split[0];
        shown.split[1] = winding.split[1];
        shown.conductors = winding.conductors;
        if (winding.conductors != 0) {
            shown.conductor.value = metric_size_text(winding.conductor_um);
            shown.conductor.text = notation.readable(shown.conductor.value.c_str());
        }
        shown.source = winding.source;
        shown.foil = winding.foil;
        if (winding.foil) {
            shown.foil_width = notation.significant(winding.foil_width_mm);
        }
        shown.foil_refused = winding.foil_refused;
        shown.foil_offered = winding.foil_offered;
        shown.layers[0] = winding.layers[0];
        shown.layers[1] = winding.layers[1];
        shown.layer_steps = winding.layer_steps;
        if (shown_as_float(winding.current_a)) {
            shown.current = notation.significant(winding.current_a);
        }
        shown.has_voltage = winding.role != winding_role::primary;
        if (shown.has_voltage) {
            show_plan_voltage(winding.voltage_digits, winding.voltage_exponent,
                              winding.difference_tenths, notation, shown.voltage, shown.difference);
        }
    }
    view.flux_known = point.flux_known;
    if (view.flux_known) {
        view.ring = ring;
        view.flux_density = point.flux_density;
        view.flux_min_area = point.flux_min_area;
        view.flux_high_line = point.flux_high_line;
        view.flux = point.flux;
        view.start_checked = point.start_checked;
        view.start_flux = point.start_flux;
        view.start_saturates = point.start_saturates;
        view.high_by_start = point.high_by_start;
    }
    view.build_known = point.build_known;
    if (view.build_known) {
        view.build_height = point.build.height;
        view.build_room = point.build.bobbin_height;
        view.build = point.build.verdict;
        view.build_why = point.build.reason;
    }
    view.heat_known = plan.heat_known;
    view.core_loss_understated = plan.core_loss_understated;
    // The plan's rule for the rise (none for a saturating core), with the
    // figure its point shows.
    view.rise_known = plan.rise_known && point.heat_known;
    if (view.rise_known) {
        view.rise = point.temperature_rise;
        view.heat = point.heat;
    }
    return view;
}

// The rule the plan follows and, under the calculator's on a known core,
// what the least-loss design would wind instead.
void show_rule(const transformer_design& design, const design_input& input,
               const page_notation& notation, plan_view& view) {
    view.rule = design.rule;
    view.least_loss_missed =
        input.rule == turns_rule::least_loss && design.rule != turns_rule::least_loss;
    if (input.rule != turns_rule::calculator || !view.planned || !design.core.known()) {
        return;
    }
    // The calculator's design is the search's reference, as
    // design_transformer would work it again for the least-loss rule.
    const least_loss_result least = search_least_loss(design, input);
    if (!least.found) {
        return;
    }
    const transformer_design other = least_loss_design(design, input, least);
    const operating_point& point = planned_point(other);
    const bool the_rules_own = other.choice.copper_scale == 1.0 &&
                               other.choice.foil_windings == 0 &&
                               point.windings[0].turns == planned_point(design).windings[0].turns;
    if (the_rules_own || !point.plan.planned || !point.flux_known || !point.heat.rise_known) {
        return;  // nothing to offer: the calculator's turns are the least
    }
    view.least_loss_known = true;
    view.least_loss_turns = point.windings[0].turns;
    view.least_loss_halves = other.windings[0].copies;
    view.least_loss_flux = notation.significant(point.flux_t);
    view.least_loss_rise = notation.rise(point.heat.temperature_rise_k);
    view.least_loss_heat = point.heat.verdict;
}

// The console's results, the wires and strands, a centre-tapped
// secondary's halves, both operating points and the window's share.
void show_design(const transformer_design& design, const further_secondary* further,
                 float frequency_khz, const page_notation& notation, page_view& view) {
    view.answered = true;
    const winding_result& result = design.console;
    view.calculator[0].wire_diameter = notation.result(result.primary_wire_diameter);
    view.calculator[1].wire_diameter = notation.result(result.secondary_wire_diameter);
    view.calculator[0].turns = notation.result(result.primary_turns);
    view.calculator[1].turns = notation.result(result.secondary_turns);
    // The console's own secondary: one winding's wire for d2.
    const winding_wire* const wires[] = {&design.windings[0], &design.console_secondary};
    for (std::size_t i = 0; i < 2; ++i) {
        view.calculator[i].wire = notation.wire(wires[i]->wire);
        view.calculator[i].strands = notation.strands(wires[i]->strands);
    }
    const winding_wire& secondary = design.windings[1];
    if (secondary.copies != 1) {
        view.halves = true;
        view.secondary_half_wire_diameter = notation.result(secondary.diameter_mm);
        view.secondary_half_wire = notation.wire(secondary.wire);
        view.secondary_half_strands = notation.strands(secondary.strands);
    }

    std::uint32_t numbers[most_further_windings] = {};
    view.further_count = design.winding_count - 2;
    for (std::size_t k = 0; k < view.further_count; ++k) {
        const winding_wire& wire = design.windings[2 + k];
        further_view& shown = view.further[k];
        numbers[k] = shown.number;
        shown.output = notation.show(static_cast<float>(further_output_w(further[k])));
        shown.arrangement = further[k].arrangement;
        shown.current = notation.significant(wire.current_a);
        shown.wire_diameter = notation.result(wire.diameter_mm);
        shown.wire = notation.wire(wire.wire);
        shown.strands = notation.strands(wire.strands);
    }
    view.first_output = notation.show(static_cast<float>(design.windings[1].output_w));
    view.design_point = show_point(design.design_point, numbers, notation);
    if (view.design_point.planned) {
        view.secondary_turns_total = secondary.copies * view.design_point.windings[1].turns;
    }
    view.core_mismatch = design.core_mismatch;
    if (design.fill.known) {
        view.fill_known = true;
        view.fill_of_bobbin = design.fill_of_bobbin;
        view.window_fill = notation.show(tenths_text(design.fill.tenths_percent));
        view.verdict = design.fill.verdict;
        // Compared as shown: the aid's cross-section against the typed one.
        view.core_differs =
            std::strcmp(view.core_area.value.c_str(), view.core_area_typed.value.c_str()) != 0;
    }
    if (view.design_point.heat_known) {
        const steinmetz_law law = power_ferrite_law();
        view.steinmetz_k = format_number(static_cast<float>(law.k), console_exponent_digits);
        view.steinmetz_alpha =
            format_number(static_cast<float>(law.alpha), console_exponent_digits);
        view.steinmetz_beta = format_number(static_cast<float>(law.beta), console_exponent_digits);
    }
    if (design.at_frequency) {
        view.frequency_known = true;
        view.frequency =
            show_frequency_point(design.frequency_point, numbers, frequency_khz, notation);
    }
    view.plan =
        show_plan(design, numbers, view.frequency_known ? view.frequency : view.design_point,
                  notation, view.ring);
}

// The converter's own fields, each used only where it counts, checked into
// the design's settings; empty keeps the default.
void check_converter(const page_input& input, page_view& view, design_input& design) {
    design.converter = input.converter;
    design.rails.filter = input.filter;
    design.rails.diode = input.diode;
    const converter_figures figures = describe_converter(input.converter);
    const auto optional = [&](page_field field, bool used, double least, double most, double& value,
                              double scale) {
        const std::size_t i = index_of(field);
        view.used[i] = used;
        if (!used) {
            return;
        }
        float typed = 0.0F;
        view.problems[i] = check_optional_field(input.fields[i], typed);
        if (view.problems[i] != field_problem::none || typed == 0.0F) {
            return;
        }
        if (typed < least || typed > most) {
            view.problems[i] = field_problem::out_of_range;
            return;
        }
        value = static_cast<double>(typed) * scale;
    };
    const bool push_pull = !figures.mains;
    optional(page_field::switch_drop, push_pull, 0.0, most_switch_drop_v,
             design.push_pull.switch_drop_v, 1.0);
    optional(page_field::largest_duty, push_pull, 100.0 * least_duty, 100.0 * most_duty,
             design.push_pull.largest_duty, 0.01);
    optional(page_field::bus_capacitance, figures.mains, 0.0, std::numeric_limits<float>::max(),
             design.rails.bus_capacitance_uf, 1.0);
    optional(page_field::dead_time, !push_pull && input.filter == output_filter::choke, 0.0,
             1e6 * most_dead_time_s, design.rails.dead_time_s, 1e-6);
    optional(page_field::output_capacitance, true, 0.0, std::numeric_limits<float>::max(),
             design.rails.output_capacitance_uf, 1.0);
    optional(page_field::ambient_temperature, true, 0.0, hottest_ambient_celsius,
             design.ambient_celsius, 1.0);
    optional(page_field::diode_capacitance, true, 0.0, std::numeric_limits<float>::max(),
             design.rails.diode_capacitance_pf, 1.0);
    design.driver = input.driver.value_or(figures.mains ? start_driver::no_soft_start
                                                        : start_driver::soft_start);
    view.driver = design.driver;
}

// The snubbers the build's leakage calls for.
void show_snubbers(const design_snubbers& snubbers, const page_view& view,
                   const page_notation& notation, snubbers_view& shown) {
    if (!snubbers.known) {
        return;
    }
    const auto show = [&notation](const snubber& s, std::uint32_t number) {
        snubber_view v;
        v.known = s.known;
        v.number = number;
        if (s.known) {
            v.resistance = notation.significant(s.resistance_ohm);
            v.capacitance = notation.significant(s.capacitance_f * 1e9);
            v.power = notation.significant(s.power_w);
            v.volts = notation.significant(s.volts);
            v.ring = notation.significant(s.ring_hz / 1e6);
        }
        return v;
    };
    shown.known = true;
    shown.leakage = notation.significant(snubbers.leakage_h * 1e6);
    shown.diode_capacitance = notation.significant(snubbers.diode_capacitance_f * 1e12);
    shown.count = snubbers.count;
    for (std::size_t k = 0; k < snubbers.count; ++k) {
        shown.outputs[k] = show(snubbers.outputs[k], k == 0 ? 1 : view.further[k - 1].number);
    }
    const drain_clamp& clamp = snubbers.clamp;
    shown.clamp_known = clamp.known;
    if (clamp.known) {
        shown.clamp_volts = notation.significant(clamp.clamp_v);
        shown.clamp_held = notation.significant(clamp.held_v);
        shown.clamp_resistance = notation.significant(clamp.resistance_ohm);
        shown.clamp_capacitance = notation.significant(clamp.capacitance_f * 1e6);
        shown.clamp_power = notation.significant(clamp.power_w);
        shown.clamp_current = notation.significant(clamp.current_a);
        shown.switch_rating = notation.show(static_cast<float>(clamp.switch_rating_v));
    }
}

// The converter the design is for, its primary's own wire, and the rails;
// a problem with the rails is said at the field it comes from.
void show_converter(const transformer_design& design, const design_input& input,
                    const page_notation& notation, page_view& view) {
    const converter_figures& figures = design.converter;
    converter_view& shown = view.converter;
    shown.kind = figures.kind;
    shown.mains = figures.mains;
    shown.regulated = figures.regulated;
    shown.primary_halves = figures.primary_halves;
    shown.primary_volts = notation.show(figures.primary_volts);
    shown.lowest_input = notation.show(static_cast<float>(figures.lowest_input_volts));
    shown.nominal_input = notation.show(static_cast<float>(figures.nominal_input_volts));
    shown.highest_input = notation.show(static_cast<float>(figures.highest_input_volts));
    shown.switch_drop = notation.show(static_cast<float>(figures.switch_drop_v));
    shown.largest_duty = notation.show(static_cast<float>(100.0 * figures.largest_duty));
    const winding_wire& primary = design.windings[0];
    shown.own_primary_wire = figures.kind != converter_kind::half_bridge;
    shown.primary_wire_diameter = notation.result(primary.diameter_mm);
    shown.primary_wire = notation.wire(primary.wire);
    shown.primary_strands = notation.strands(primary.strands);
    shown.primary_current = notation.significant(primary.current_a);

    const rails_estimate& rails = design.rails;
    if (rails.problem == rails_problem::bus_collapses) {
        view.problems[index_of(page_field::bus_capacitance)] = field_problem::too_small;
    } else if (rails.problem == rails_problem::dead_time_too_long) {
        view.problems[index_of(page_field::dead_time)] = field_problem::too_long_for_frequency;
        const double frequency_hz = planned_point(design).frequency_hz;
        view.dead_time_most = notation.significant(1e6 * longest_dead_time_s(frequency_hz));
        view.dead_time_frequency = notation.show(static_cast<float>(frequency_hz / 1000.0));
    }
    if (rails.problem != rails_problem::none) {
        return;
    }
    rails_view& r = view.rails;
    r.known = true;
    r.copper_known = design.rails_copper_known;
    r.filter = input.rails.filter;
    r.diode = input.rails.diode;
    r.bus_capacitance = notation.show(static_cast<float>(rails.bus_capacitance_uf));
    r.passed_share = notation.significant(100.0 * rails.passed_share);
    r.dead_time = notation.show(static_cast<float>(input.rails.dead_time_s * 1e6));
    r.bus_no_load = notation.tenths(rails.bus_no_load_v);
    r.bus_full_load = notation.tenths(rails.bus_full_load_v);
    r.bus_low_line = notation.tenths(rails.bus_low_line_v);
    r.simulated = rails.simulated;
    r.regulated = figures.regulated;
    if (!figures.mains) {
        r.battery_current = notation.significant(rails.battery_current_a);
        r.fuse = notation.show(static_cast<float>(rails.fuse_a));
    }
    r.count = rails.count;
    for (std::size_t k = 0; k < rails.count; ++k) {
        rail_view& out = r.outputs[k];
        const rail_voltages& v = rails.outputs[k];
        out.number = k == 0 ? 1 : view.further[k - 1].number;
        out.arrangement = k == 0 ? input.arrangement : input.further[k - 1].arrangement;
        for (std::size_t i = 0; i < input_levels; ++i) {
            out.idle[i] = notation.tenths(v.idle[i]);
            out.loaded[i] = notation.tenths(v.loaded[i]);
            if (figures.regulated) {
                out.open_idle[i] = notation.tenths(v.open_idle[i]);
                out.open_loaded[i] = notation.tenths(v.open_loaded[i]);
            }
        }
        if (figures.regulated) {
            out.set = notation.tenths(v.set);
        }
        out.most = notation.tenths(v.most);
        out.least = notation.tenths(v.least);
        out.low = notation.tenths(v.low);
        out.high = notation.tenths(v.high);
        out.held = v.held;
    }
}

advised_winding_view show_trial_winding(const trial_conductor& winding,
                                        const page_notation& notation) {
    advised_winding_view view;
    view.turns = winding.turns;
    view.halves = winding.halves;
    view.conductors = winding.conductors;
    view.foil = winding.foil;
    if (winding.conductors != 0) {
        view.conductor.value = metric_size_text(winding.conductor_um);
        view.conductor.text = notation.readable(view.conductor.value.c_str());
    }
    return view;
}

// A core the adviser tried, as the list shows it.
advised_core_view show_trial(const core_trial& trial, const page_notation& notation) {
    advised_core_view view;
    view.name = trial.entry->name;
    view.family = core_family_name(trial.entry->family);
    view.by_hand = trial.by_hand();
    view.volume = notation.figure(static_cast<float>(trial.volume_mm3));
    view.primary_turns = trial.primary_turns;
    view.rule = trial.rule;
    view.primary = show_trial_winding(trial.primary, notation);
    view.secondary = show_trial_winding(trial.secondary, notation);
    if (trial.flux_known && shown_as_float(trial.flux_t)) {
        view.flux_density = notation.significant(trial.flux_t);
    }
    const double share = 100.0 * trial.build_height_mm / trial.room_mm;
    if (trial.build_known && shown_as_float(share)) {
        view.build_known = true;
        view.fit = trial.build;
        view.build_why = trial.build_why;
        view.build_share = notation.significant(share);
    }
    if (trial.flux_known && shown_as_float(trial.high_line_flux_t)) {
        view.flux_known = true;
        view.flux = trial.flux;
        view.high_line_flux = notation.significant(trial.high_line_flux_t);
    }
    if (trial.rise_known && shown_as_float(trial.rise_k)) {
        view.rise_known = true;
        view.heat = trial.heat;
        view.rise = notation.rise(trial.rise_k);
    }
    view.core_area = notation.show(trial.area_cm2);
    view.core_area_answer = notation.typeable(view.core_area.value.c_str());
    return view;
}

// "Which core?" for the design typed: advised once the power and the
// secondary voltage are usable, and nothing else typed of the design (a
// frequency, a further winding) has a problem; the core and its
// cross-section are the adviser's.
advice_view show_advice(const page_input& input, const page_view& view, const design_input& design,
                        float frequency_khz, const page_notation& notation) {
    advice_view advice;
    advice.asked = true;
    const page_field needed[] = {page_field::power, page_field::secondary_voltage,
                                 page_field::switching_frequency};
    bool usable = std::all_of(std::begin(needed), std::end(needed), [&view](page_field field) {
        return view.problem(field) == field_problem::none;
    });
    for (std::size_t k = 0; k < 2 * most_further_windings; ++k) {
        usable = usable && view.problems[index_of(page_field::secondary_voltage_2) + k] ==
                               field_problem::none;
    }
    if (!usable) {
        return advice;
    }
    const core_advice found = advise_cores(design, input.advice_family);
    advice.answered = true;
    advice.further_too_much = found.further_too_much;
    if (frequency_khz != 0.0F) {
        advice.at_frequency = true;
        advice.frequency = notation.show(frequency_khz);
    }
    advice.tried = found.tried;
    advice.count = found.count;
    for (std::size_t i = 0; i < found.count; ++i) {
        advice.cores[i] = show_trial(found.cores[i], notation);
    }
    if (found.count == 0 && found.largest.entry != nullptr) {
        advice.none_suits = true;
        advice.largest = show_trial(found.largest, notation);
    }
    advice.near_count = found.near_count;
    for (std::size_t i = 0; i < found.near_count; ++i) {
        advice.near[i] = show_trial(found.near[i], notation);
        advice.near_reasons[i] = near_miss_reason(found.near[i]);
    }
    advice.rings_left_out = found.rings_left_out;
    advice.flux_limit =
        notation.significant(design_flux_limits(core_material::unknown, design.driver).ok_t);
    return advice;
}

}  // namespace

const char* page_field_name(page_field field) { return field_names[index_of(field)]; }

bool find_page_field(std::string_view name, page_field& field) {
    return find_named(name, field_names, field);
}

const char* core_shape_name(core_shape shape) { return shape_names[static_cast<int>(shape)]; }

bool find_core_shape(std::string_view name, core_shape& shape) {
    return find_named(name, shape_names, shape);
}

const char* field_problem_name(field_problem problem) {
    return problem_names[static_cast<int>(problem)];
}

page_view compute_view(const page_input& input) {
    page_view view;
    const page_notation notation(input.language == page_language::polish ? ',' : '.');

    // Check what was typed.
    const core_figures known_core = check_core(input, notation, view);
    show_core(known_core, notation, view);
    const material_reading material = check_material(input, known_core, notation, view);
    const typed_outputs typed = check_voltage_aid(input, notation, view);
    const float frequency_khz = check_frequency(input, view);
    view.arrangement = input.arrangement;
    design_input design_in;
    check_further(input, view, design_in);
    winding_input answers;
    const bool answered = check_answers(input, notation, view, answers);
    design_in.answers = answers;
    design_in.arrangement = input.arrangement;
    design_in.frequency_hz = static_cast<double>(frequency_khz) * 1000.0;
    design_in.grade = input.grade;
    design_in.insulation = input.insulation;
    design_in.order = input.order;
    design_in.rule = input.rule;
    design_in.material = material;
    // Each winding's conductor, from the page's numbers to the list's.
    design_in.conductors[0] = input.conductors[0];
    design_in.conductors[1] = input.conductors[1];
    for (std::size_t k = 0; k < design_in.further_count; ++k) {
        design_in.conductors[2 + k] = input.conductors[view.further[k].number];
    }
    check_converter(input, view, design_in);
    if (input.fields_only) {
        return view;  // a keystroke's checks: the design follows in the whole view
    }
    if (input.advice_open) {
        view.advice = show_advice(input, view, design_in, frequency_khz, notation);
    }
    if (!answered) {
        show_output_aids(nullptr, design_in, input, typed, notation, view);
        return view;
    }

    // Design: on the core the aid knows, else on the typed cross-section.
    design_in.core = known_core.known() ? known_core : typed_core(answers.core_area);

    // Show it.
    transformer_design design = design_transformer(design_in);
    simulate_rails(design);
    show_output_aids(&design, design_in, input, typed, notation, view);
    show_snubbers(snubbers_for(design, design_in, design_in.rails.diode_capacitance_pf * 1e-12),
                  view, notation, view.snubbers);
    show_design(design, design_in.further, frequency_khz, notation, view);
    show_rule(design, design_in, notation, view.plan);
    show_converter(design, design_in, notation, view);
    if (design.further_too_much) {
        // Said at each further output's current: they take all of P.
        for (std::size_t k = 0; k < design_in.further_count; ++k) {
            const std::size_t field = index_of(page_field::secondary_current_2) +
                                      (view.further[k].number - first_further_number);
            view.problems[field] = field_problem::more_than_power;
            view.further[k] = {};
        }
    }
    return view;
}
