#include "page_view.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <limits>

#include "answer_check.h"
#include "named_values.h"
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
                                       page_field::window_width, page_field::window_height};
constexpr page_field round_dimensions[] = {page_field::leg_diameter, page_field::hole_diameter,
                                           page_field::window_width, page_field::window_height};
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

shown_number show(const number_text& console_text, char decimal_mark) {
    return {console_text, readable_number(console_text.c_str(), decimal_mark)};
}

shown_number show(float value, char decimal_mark) {
    return show(format_number(value, console_exponent_digits), decimal_mark);
}

// A core's figure as datasheets give it: in tenths below 1000 (mm, mm2,
// mm3), whole from there; the data-value keeps the six digits.
shown_number show_figure(float value, char decimal_mark) {
    shown_number shown = show(value, decimal_mark);
    if (value > 0.0F && value < 1000.0F) {
        shown.text = readable_number(
            tenths_text(static_cast<int>(std::lround(value * 10.0))).c_str(), decimal_mark);
    } else if (value >= 1000.0F && value < 1e9F) {
        shown.text = readable_number(
            whole_number_text(static_cast<std::uint32_t>(std::lround(value))).c_str(),
            decimal_mark);
    }
    return shown;
}

// Whether a figure of the heating estimate can be shown as the page's other
// numbers are, as a float (normal, not rounded away to 0 or infinity): only
// nonsense dimensions or answers give one that cannot.
bool shown_as_float(double value) {
    return value >= std::numeric_limits<float>::min() && value <= std::numeric_limits<float>::max();
}

// A figure of the heating estimate: three significant digits for people
// (rounded once, from the double), six in the value. For one shown_as_float.
shown_number show_significant(double value, char decimal_mark) {
    return {format_number(static_cast<float>(value), console_exponent_digits),
            readable_number(three_digits_text(value).c_str(), decimal_mark)};
}

// The rise: its value, and whole kelvins for people (the verdict's).
shown_number show_rise(double rise_k, char decimal_mark) {
    shown_number shown = show_significant(rise_k, decimal_mark);
    std::uint32_t kelvins = 0;
    if (whole_kelvins(rise_k, kelvins)) {
        shown.text = readable_number(whole_number_text(kelvins).c_str(), decimal_mark);
    }
    return shown;
}

result_view show_result(float value, char decimal_mark) {
    return {show(value, decimal_mark), std::isinf(value) || value == 0.0F};
}

wire_view show_wire(const standard_wire& wire, char decimal_mark) {
    wire_view view;
    view.metric_count = wire.metric.count;
    if (wire.metric.count != 0) {
        view.metric = metric_size_text(wire.metric.size);
        view.metric_text = readable_number(view.metric.c_str(), decimal_mark);
    }
    view.awg_count = wire.awg.count;
    if (wire.awg.count != 0) {
        view.awg = awg_text(wire.awg.size);
        view.awg_thinnest = wire.awg.below_table;
    }
    return view;
}

strands_view show_strands(const wire_strands& strands, char decimal_mark) {
    strands_view view;
    if (strands.metric_count == 0) {
        return view;
    }
    view.count = strands.metric_count;
    view.size = metric_size_text(strand_micrometres);
    view.size_shown = readable_number(view.size.c_str(), decimal_mark);
    view.awg_count = strands.awg_count;
    view.awg = awg_text(strand_gauge);
    return view;
}

// The voltage whole turns give (digits x 10^exponent), and its difference
// from U in percent (in tenths).
void show_plan_voltage(std::uint32_t digits, int exponent, int difference_tenths, char decimal_mark,
                       shown_number& voltage, readable_text& difference) {
    voltage = show(format_decimal(digits, exponent, console_exponent_digits), decimal_mark);
    difference = signed_readable(tenths_text(difference_tenths).c_str(), decimal_mark);
}

// The figures of an operating point's heating the page shows, all as floats
// can show them.
bool heat_shown(const operating_point& point) {
    const heat_estimate& heat = point.heat;
    const double figures[] = {heat.core_loss_w, heat.thermal_resistance, heat.temperature_rise_k};
    for (std::size_t i = 0; i < heat.winding_count; ++i) {
        const winding_heat& winding = heat.windings[i];
        const double own[] = {winding.resistance_ohm, winding.current_a, winding.copper_loss_w,
                              winding.dc_loss_w, point.windings[i].copper_mm2};
        if (!std::all_of(std::begin(own), std::end(own), shown_as_float)) {
            return false;
        }
    }
    return point.flux_known && heat.rise_known &&
           std::all_of(std::begin(figures), std::end(figures), shown_as_float);
}

// The windings layer by layer, as the bench needs them.
// `numbers`: the page's numbers of the further secondaries, in order.
build_view show_build(const winding_build& build, const std::uint32_t* numbers, char decimal_mark) {
    build_view view;
    const auto significant = [decimal_mark](double value) {
        return show_significant(value, decimal_mark);
    };
    const auto size = [decimal_mark](double mm) {
        size_view shown;
        shown.value = metric_size_text(static_cast<int>(std::lround(mm * 1000.0)));
        shown.text = readable_number(shown.value.c_str(), decimal_mark);
        return shown;
    };
    const auto show_step = [&](const build_step& step, step_view& shown) {
        shown.kind = step.kind;
        if (step.kind == step_kind::tape) {
            shown.layers = step.tape_layers;
            shown.tape = size(step.tape_mm);
            return;
        }
        shown.winding = step.winding;
        shown.number = step.number <= 1 ? step.number : numbers[step.number - 2];
        shown.turns = step.turns;
        shown.strands = step.strands;
        shown.wire = size(step.conductor_um / 1000.0);
        shown.outer = size(step.outer_mm);
        shown.triple_insulated = step.triple_insulated;
        shown.turns_per_layer = step.turns_per_layer;
        shown.layers = step.layers;
        shown.margin = show(static_cast<float>(step.margin_mm), decimal_mark);
        shown.margin.text = readable_number(
            tenths_text(static_cast<int>(std::lround(step.margin_mm * 10.0))).c_str(),
            decimal_mark);
        shown.ac_factor = significant(step.ac_factor);
        if (shown_as_float(step.optimum_mm)) {
            shown.optimum = significant(step.optimum_mm);
            const int at_most = metric_size_at_most(step.optimum_mm);
            if (at_most != 0) {
                shown.optimum_size = size(at_most / 1000.0);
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
        view.band = significant(build.band_mm);
        view.layer = significant(build.layer_mm);
    }
    // Nothing laid yet, or no room between the margins: 0 mm.
    const auto millimetres = [&](double mm) {
        return mm > 0.0 ? significant(mm) : show(0.0F, decimal_mark);
    };
    view.height = millimetres(build.height_mm);
    view.bobbin_height = significant(build.depth_mm);
    view.width = millimetres(build.breadth_mm);
    view.interpolated = build.interpolated_outer;
    return view;
}

// An operating point: its whole turns, its flux density and verdict, and
// its heating once the core is known.
point_view show_point(const operating_point& point, const std::uint32_t* numbers,
                      char decimal_mark) {
    point_view view;
    const auto significant = [decimal_mark](double value) {
        return show_significant(value, decimal_mark);
    };
    view.frequency = show(static_cast<float>(point.frequency_hz / 1000.0), decimal_mark);
    view.primary_foil = point.primary_foil;
    if (point.plan.planned) {
        view.planned = true;
        view.primary_turns_wound = point.plan.primary_turns;
        view.secondary_turns_wound = point.plan.secondary_turns;
        const turns_plan& plan = point.plan;
        show_plan_voltage(plan.voltage_digits, plan.voltage_exponent, plan.difference_tenths,
                          decimal_mark, view.wound_voltage, view.voltage_difference);
        for (std::size_t k = 0; k < plan.further_count; ++k) {
            const further_turns& turns = plan.further[k];
            further_point_view& shown = view.further[k];
            shown.turns = turns.turns;
            show_plan_voltage(turns.voltage_digits, turns.voltage_exponent, turns.difference_tenths,
                              decimal_mark, shown.voltage, shown.difference);
            shown.strands = point.windings[2 + k].strands;
        }
    }
    const double fluxes[] = {point.flux_t, point.min_area_flux_t, point.high_line_flux_t};
    if (point.flux_known && std::all_of(std::begin(fluxes), std::end(fluxes), shown_as_float)) {
        view.flux_known = true;
        view.flux_density = significant(point.flux_t);
        view.flux_min_area = significant(point.min_area_flux_t);
        view.flux_high_line = significant(point.high_line_flux_t);
        view.flux = point.flux;
    }
    if (view.flux_known && heat_shown(point)) {
        const heat_estimate& heat = point.heat;
        view.heat_known = true;
        for (std::size_t i = 0; i < heat.winding_count; ++i) {
            const winding_heat& winding = heat.windings[i];
            view.heating[i] = {significant(winding.resistance_ohm),
                               significant(point.windings[i].copper_mm2),
                               significant(winding.current_a), significant(winding.copper_loss_w),
                               significant(winding.dc_loss_w)};
        }
        view.core_loss = significant(heat.core_loss_w);
        view.thermal_resistance = significant(heat.thermal_resistance);
        view.thermal_resistance_from_maker = heat.thermal_resistance_from_maker;
        view.temperature_rise = show_rise(heat.temperature_rise_k, decimal_mark);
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
        view.build = show_build(build, numbers, decimal_mark);
    }
    return view;
}

// The builder's frequency: as typed, B_f, the counts at f, the skin depth
// and the strands, on top of the operating point.
point_view show_frequency_point(const operating_point& point, const std::uint32_t* numbers,
                                float frequency_khz, char decimal_mark) {
    point_view view = show_point(point, numbers, decimal_mark);
    view.frequency = show(frequency_khz, decimal_mark);
    view.design_flux = show_significant(point.design_flux_t, decimal_mark);
    view.primary_turns = show_result(point.primary_count, decimal_mark);
    view.secondary_turns = show_result(point.secondary_count, decimal_mark);
    view.skin_depth = show_significant(skin_depth_mm(point.frequency_hz), decimal_mark);
    view.strand = metric_size_text(point.strand_micrometres);
    view.strand_text = readable_number(view.strand.c_str(), decimal_mark);
    view.primary_strands = point.windings[0].strands;
    view.secondary_strands = point.windings[1].strands;
    return view;
}

// The shape's dimensions checked, in `view`; the core's size when every
// one of them is usable.
bool check_dimensions(const page_input& input, char decimal_mark, page_view& view,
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
        view.problems[i] = *field == page_field::hole_diameter  // empty: no hole
                               ? check_optional_field(input.fields[i], values[i])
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
        view.largest_dimension = show(largest, decimal_mark);
        for (const page_field* field = begin; field != end; ++field) {
            const std::size_t i = index_of(*field);
            if (values[i] != 0.0F) {
                const number_text ten_times =
                    format_number(static_cast<float>(static_cast<double>(values[i]) * 10.0),
                                  console_exponent_digits);
                view.dimension_answers[i] = typeable_number(ten_times.c_str(), decimal_mark);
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
    return all_usable;
}

// The core the aid knows, checked in `view`: measured when every dimension
// of its shape is usable, standard when its name is in the table; else
// only the typed cross-section (figures 0 until it is typed).
core_figures check_core(const page_input& input, char decimal_mark, page_view& view) {
    core_size size;
    if (check_dimensions(input, decimal_mark, view, size)) {
        return measure_core(size);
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
void show_core(const core_figures& core, char decimal_mark, page_view& view) {
    if (!core.known()) {
        return;
    }
    const auto shown = [decimal_mark](double value) {
        return show(static_cast<float>(value), decimal_mark);
    };
    const auto figure = [decimal_mark](double value) {
        return show_figure(static_cast<float>(value), decimal_mark);
    };
    view.measured = true;
    view.core_area = shown(core.area_mm2 / 100.0);
    view.core_area_answer = typeable_number(view.core_area.value.c_str(), decimal_mark);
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
void check_voltage_aid(const page_input& input, char decimal_mark, page_view& view) {
    float dc_output = 0.0F;
    const std::size_t field = index_of(page_field::dc_output_voltage);
    view.used[field] = true;
    view.problems[field] = check_field(input.fields[field], dc_output);
    if (view.problems[field] != field_problem::none) {
        return;
    }
    const float volts = winding_voltage(dc_output, input.arrangement, input.diode);
    if (volts > 0.0F) {
        view.voltage_known = true;
        view.secondary_voltage_from_output = show(volts, decimal_mark);
        view.secondary_voltage_answer =
            typeable_number(view.secondary_voltage_from_output.value.c_str(), decimal_mark);
    }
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
bool check_answers(const page_input& input, char decimal_mark, page_view& view,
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
        view.secondary_voltage_typed = show(answers.secondary_voltage, decimal_mark);
        view.secondary_voltage_suspect = answers.secondary_voltage >= suspect_secondary_voltage_v;
    } else {
        view.secondary_plus_minus = false;
    }
    if (view.problem(page_field::core_area) == field_problem::none) {
        view.core_area_typed = show(answers.core_area, decimal_mark);
        if (answers.core_area >= suspect_core_area_cm2) {
            view.core_area_suspect = true;
            view.core_area_converted = show(
                static_cast<float>(static_cast<double>(answers.core_area) / 100.0), decimal_mark);
            view.core_area_converted_answer =
                typeable_number(view.core_area_converted.value.c_str(), decimal_mark);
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
// secondaries' (in order), the frequency the builder's as typed.
plan_view show_plan(const transformer_design& design, const std::uint32_t* numbers,
                    float frequency_khz, char decimal_mark, bool ring) {
    plan_view view;
    const winding_plan plan = plan_windings(design);
    view.at_builder_frequency = plan.at_builder_frequency;
    view.frequency =
        show(plan.at_builder_frequency ? frequency_khz
                                       : static_cast<float>(design_frequency_hz / 1000.0),
             decimal_mark);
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
            shown.conductor.text = readable_number(shown.conductor.value.c_str(), decimal_mark);
        }
        shown.source = winding.source;
        shown.layers[0] = winding.layers[0];
        shown.layers[1] = winding.layers[1];
        shown.layer_steps = winding.layer_steps;
        if (shown_as_float(winding.current_a)) {
            shown.current = show_significant(winding.current_a, decimal_mark);
        }
        shown.has_voltage = winding.role != winding_role::primary;
        if (shown.has_voltage) {
            show_plan_voltage(winding.voltage_digits, winding.voltage_exponent,
                              winding.difference_tenths, decimal_mark, shown.voltage,
                              shown.difference);
        }
    }
    view.flux_known = plan.flux_known && shown_as_float(plan.flux_t) &&
                      shown_as_float(plan.min_area_flux_t) && shown_as_float(plan.high_line_flux_t);
    if (view.flux_known) {
        view.ring = ring;
        view.flux_density = show_significant(plan.flux_t, decimal_mark);
        view.flux_min_area = show_significant(plan.min_area_flux_t, decimal_mark);
        view.flux_high_line = show_significant(plan.high_line_flux_t, decimal_mark);
        view.flux = plan.flux;
    }
    view.build_known = plan.build_known && shown_as_float(plan.build_room_mm) &&
                       (plan.build_height_mm == 0.0 || shown_as_float(plan.build_height_mm));
    if (view.build_known) {
        view.build_height = plan.build_height_mm > 0.0
                                ? show_significant(plan.build_height_mm, decimal_mark)
                                : show(0.0F, decimal_mark);
        view.build_room = show_significant(plan.build_room_mm, decimal_mark);
        view.build = plan.build;
        view.build_why = plan.build_why;
    }
    view.heat_known = plan.heat_known;
    view.rise_known = plan.rise_known && shown_as_float(plan.rise_k);
    if (view.rise_known) {
        view.rise = show_rise(plan.rise_k, decimal_mark);
        view.heat = plan.heat;
    }
    return view;
}

// The console's results, the wires and strands, a centre-tapped
// secondary's halves, both operating points and the window's share.
void show_design(const transformer_design& design, const further_secondary* further,
                 float frequency_khz, char decimal_mark, page_view& view) {
    view.answered = true;
    const winding_result& result = design.console;
    view.primary_wire_diameter = show_result(result.primary_wire_diameter, decimal_mark);
    view.secondary_wire_diameter = show_result(result.secondary_wire_diameter, decimal_mark);
    view.primary_turns = show_result(result.primary_turns, decimal_mark);
    view.secondary_turns = show_result(result.secondary_turns, decimal_mark);
    // The console's own secondary: one winding's wire for d2.
    view.primary_wire = show_wire(design.windings[0].wire, decimal_mark);
    view.primary_strands = show_strands(design.windings[0].strands, decimal_mark);
    view.secondary_wire = show_wire(design.console_secondary.wire, decimal_mark);
    view.secondary_strands = show_strands(design.console_secondary.strands, decimal_mark);
    const winding_wire& secondary = design.windings[1];
    if (secondary.copies != 1) {
        view.halves = true;
        view.secondary_half_wire_diameter = show_result(secondary.diameter_mm, decimal_mark);
        view.secondary_half_wire = show_wire(secondary.wire, decimal_mark);
        view.secondary_half_strands = show_strands(secondary.strands, decimal_mark);
    }

    std::uint32_t numbers[most_further_windings] = {};
    view.further_count = design.winding_count - 2;
    for (std::size_t k = 0; k < view.further_count; ++k) {
        const winding_wire& wire = design.windings[2 + k];
        further_view& shown = view.further[k];
        numbers[k] = shown.number;
        shown.output = show(static_cast<float>(further_output_w(further[k])), decimal_mark);
        shown.arrangement = further[k].arrangement;
        shown.current = show_significant(wire.current_a, decimal_mark);
        shown.wire_diameter = show_result(wire.diameter_mm, decimal_mark);
        shown.wire = show_wire(wire.wire, decimal_mark);
        shown.strands = show_strands(wire.strands, decimal_mark);
    }
    view.first_output = show(static_cast<float>(design.first_output_w), decimal_mark);
    view.design_point = show_point(design.design_point, numbers, decimal_mark);
    if (view.design_point.planned) {
        view.secondary_turns_total = secondary.copies * view.design_point.secondary_turns_wound;
    }
    view.core_mismatch = design.core_mismatch;
    if (design.fill.known) {
        view.fill_known = true;
        view.fill_of_bobbin = design.fill_of_bobbin;
        view.window_fill = show(tenths_text(design.fill.tenths_percent), decimal_mark);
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
            show_frequency_point(design.frequency_point, numbers, frequency_khz, decimal_mark);
    }
    view.plan = show_plan(design, numbers, frequency_khz, decimal_mark, view.ring);
}

// A voltage for people in tenths ("38,4"), its six digits for data-value.
shown_number show_volts(double volts, char decimal_mark) {
    shown_number shown = show(static_cast<float>(volts), decimal_mark);
    if (std::fabs(volts) < 1e5) {
        shown.text = readable_number(
            tenths_text(static_cast<int>(std::lround(volts * 10.0))).c_str(), decimal_mark);
    }
    return shown;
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
}

// The converter the design is for, its primary's own wire, and the rails;
// a problem with the rails is said at the field it comes from.
void show_converter(const transformer_design& design, const design_input& input, char decimal_mark,
                    page_view& view) {
    const converter_figures& figures = design.converter;
    converter_view& shown = view.converter;
    shown.kind = figures.kind;
    shown.mains = figures.mains;
    shown.regulated = figures.regulated;
    shown.primary_halves = figures.primary_halves;
    shown.primary_volts = show(figures.primary_volts, decimal_mark);
    shown.lowest_input = show(static_cast<float>(figures.lowest_input_volts), decimal_mark);
    shown.nominal_input = show(static_cast<float>(figures.nominal_input_volts), decimal_mark);
    shown.highest_input = show(static_cast<float>(figures.highest_input_volts), decimal_mark);
    shown.switch_drop = show(static_cast<float>(figures.switch_drop_v), decimal_mark);
    shown.largest_duty = show(static_cast<float>(100.0 * figures.largest_duty), decimal_mark);
    const winding_wire& primary = design.windings[0];
    shown.own_primary_wire = figures.kind != converter_kind::half_bridge;
    shown.primary_wire_diameter = show_result(primary.diameter_mm, decimal_mark);
    shown.primary_wire = show_wire(primary.wire, decimal_mark);
    shown.primary_strands = show_strands(primary.strands, decimal_mark);
    shown.primary_current = show_significant(primary.current_a, decimal_mark);

    const rails_estimate& rails = design.rails;
    if (rails.problem == rails_problem::bus_collapses) {
        view.problems[index_of(page_field::bus_capacitance)] = field_problem::too_small;
    } else if (rails.problem == rails_problem::dead_time_too_long) {
        view.problems[index_of(page_field::dead_time)] = field_problem::too_long_for_frequency;
        const double frequency_hz = planned_point(design).frequency_hz;
        view.dead_time_most =
            show_significant(1e6 * longest_dead_time_s(frequency_hz), decimal_mark);
        view.dead_time_frequency = show(static_cast<float>(frequency_hz / 1000.0), decimal_mark);
    }
    if (rails.problem != rails_problem::none) {
        return;
    }
    rails_view& r = view.rails;
    r.known = true;
    r.copper_known = design.rails_copper_known;
    r.filter = input.rails.filter;
    r.diode = input.rails.diode;
    r.bus_capacitance = show(static_cast<float>(rails.bus_capacitance_uf), decimal_mark);
    r.passed_share = show_significant(100.0 * rails.passed_share, decimal_mark);
    r.dead_time = show(static_cast<float>(input.rails.dead_time_s * 1e6), decimal_mark);
    r.bus_no_load = show_volts(rails.bus_no_load_v, decimal_mark);
    r.bus_full_load = show_volts(rails.bus_full_load_v, decimal_mark);
    r.bus_low_line = show_volts(rails.bus_low_line_v, decimal_mark);
    r.count = rails.count;
    for (std::size_t k = 0; k < rails.count; ++k) {
        rail_view& out = r.outputs[k];
        out.number = k == 0 ? 1 : view.further[k - 1].number;
        out.arrangement = k == 0 ? input.arrangement : input.further[k - 1].arrangement;
        out.no_load = show_volts(rails.outputs[k].no_load, decimal_mark);
        out.full_load = show_volts(rails.outputs[k].full_load, decimal_mark);
        out.low_line = show_volts(rails.outputs[k].low_line, decimal_mark);
        out.high_line = show_volts(rails.outputs[k].high_line, decimal_mark);
        const rail_voltages& volts = rails.outputs[k];
        out.held = volts.no_load > 0.0 && volts.full_load > 0.0 && volts.low_line > 0.0 &&
                   volts.high_line > 0.0;
    }
}

// A core the adviser tried, as the list shows it.
advised_core_view show_trial(const core_trial& trial, char decimal_mark) {
    advised_core_view view;
    view.name = trial.entry->name;
    view.family = core_family_name(trial.entry->family);
    view.by_hand = trial.by_hand();
    view.volume = show_figure(static_cast<float>(trial.volume_mm3), decimal_mark);
    view.primary_turns = trial.primary_turns;
    const double share = 100.0 * trial.build_height_mm / trial.room_mm;
    if (trial.build_known && shown_as_float(share)) {
        view.build_known = true;
        view.fit = trial.build;
        view.build_share = show_significant(share, decimal_mark);
    }
    if (trial.flux_known && shown_as_float(trial.high_line_flux_t)) {
        view.flux_known = true;
        view.flux = trial.flux;
        view.high_line_flux = show_significant(trial.high_line_flux_t, decimal_mark);
    }
    if (trial.rise_known && shown_as_float(trial.rise_k)) {
        view.rise_known = true;
        view.heat = trial.heat;
        view.rise = show_rise(trial.rise_k, decimal_mark);
    }
    view.core_area = show(trial.area_cm2, decimal_mark);
    view.core_area_answer = typeable_number(view.core_area.value.c_str(), decimal_mark);
    return view;
}

// "Which core?" for the design typed: advised once the power and the
// secondary voltage are usable, and nothing else typed of the design (a
// frequency, a further winding) has a problem; the core and its
// cross-section are the adviser's.
advice_view show_advice(const page_input& input, const page_view& view, const design_input& design,
                        float frequency_khz, char decimal_mark) {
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
        advice.frequency = show(frequency_khz, decimal_mark);
    }
    advice.tried = found.tried;
    advice.count = found.count;
    for (std::size_t i = 0; i < found.count; ++i) {
        advice.cores[i] = show_trial(found.cores[i], decimal_mark);
    }
    if (found.count == 0 && found.largest.entry != nullptr) {
        advice.none_suits = true;
        advice.largest = show_trial(found.largest, decimal_mark);
    }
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
    const char decimal_mark = input.language == page_language::polish ? ',' : '.';

    // Check what was typed.
    const core_figures known_core = check_core(input, decimal_mark, view);
    show_core(known_core, decimal_mark, view);
    check_voltage_aid(input, decimal_mark, view);
    const float frequency_khz = check_frequency(input, view);
    view.arrangement = input.arrangement;
    design_input design_in;
    check_further(input, view, design_in);
    winding_input answers;
    const bool answered = check_answers(input, decimal_mark, view, answers);
    design_in.answers = answers;
    design_in.arrangement = input.arrangement;
    design_in.frequency_hz = static_cast<double>(frequency_khz) * 1000.0;
    design_in.grade = input.grade;
    design_in.insulation = input.insulation;
    design_in.order = input.order;
    check_converter(input, view, design_in);
    if (input.advice_open) {
        view.advice = show_advice(input, view, design_in, frequency_khz, decimal_mark);
    }
    if (!answered) {
        return view;
    }

    // Design: on the core the aid knows, else on the typed cross-section.
    design_in.core = known_core.known() ? known_core : typed_core(answers.core_area);

    // Show it.
    const transformer_design design = design_transformer(design_in);
    show_design(design, design_in.further, frequency_khz, decimal_mark, view);
    show_converter(design, design_in, decimal_mark, view);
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
