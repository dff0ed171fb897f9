#include "transformer_design.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "design_constants.h"
#include "least_loss.h"
#include "switching_frequency.h"
#include "winding_plan.h"

namespace {

bool usable(double value) { return value > 0.0 && std::isfinite(value); }

// The copper of the wire the page names: its strands when it suggests them.
double named_copper_mm2(const winding_wire& winding) {
    return winding.strands.metric_count != 0 ? copper_area_mm2(winding.strands)
                                             : copper_area_mm2(winding.wire.metric);
}

// A winding's wire for `copper_scale` times its copper: its diameter
// times the root, the standard wire and strands for that (the winding's
// own at 1).
winding_wire scaled_wire(const winding_wire& winding, double copper_scale) {
    if (copper_scale == 1.0) {
        return winding;
    }
    winding_wire scaled = winding;
    scaled.diameter_mm =
        static_cast<float>(static_cast<double>(winding.diameter_mm) * std::sqrt(copper_scale));
    scaled.wire = choose_standard_wire(scaled.diameter_mm);
    scaled.strands = choose_strands(scaled.diameter_mm);
    return scaled;
}

// The secondary's count in the rule's ratio to the primary's, at the
// primary count chosen.
float secondary_count_at(float secondary_count, float primary_count, double chosen_count) {
    return static_cast<float>(static_cast<double>(secondary_count) /
                              static_cast<double>(primary_count) * chosen_count);
}

// What is wound for the wire the page names: its strands, or the wire (or
// several of the largest size in parallel).
void name_conductors(const winding_wire& winding, wound_winding& wound) {
    if (winding.strands.metric_count != 0) {
        wound.conductor_um = strand_micrometres;
        wound.conductors = winding.strands.metric_count;
    } else {
        wound.conductor_um = winding.wire.metric.size;
        wound.conductors = winding.wire.metric.count;
    }
}

// The windings laid on the core's room to wind.
// `ac_factors`: with each winding's AC factor (else its layers alone).
winding_build build_on_core(const transformer_design& design, const operating_point& point,
                            const design_input& input, bool ac_factors) {
    const core_figures& core = design.core;
    build_input in;
    in.winding_count = design.winding_count;
    for (std::size_t i = 0; i < design.winding_count; ++i) {
        const winding_wire& winding = design.windings[i];
        const wound_winding& wound = point.windings[i];
        // A secondary's share of the field: its output's share of P.
        build_winding& laid = in.windings[i];
        laid.turns = wound.turns;
        laid.conductor_um = wound.conductor_um;
        laid.strands = wound.conductors;
        laid.bifilar_halves = winding.copies == 2;
        laid.share = is_primary(i) ? 1.0 : winding.output_w / input.answers.power;
        laid.auxiliary = (point.on_top_windings >> i & 1U) != 0;
        laid.halves_conduct_together =
            !is_primary(i) && winding.arrangement == secondary_arrangement::symmetric;
        laid.current_known = point.spectra_known;
        laid.current = point.spectra[i];
        laid.foil =
            input.conductors[i] == conductor_kind::foil || (point.foil_windings >> i & 1U) != 0;
    }
    in.space.breadth_mm = core.winding_breadth_mm;
    in.space.depth_mm = core.winding_depth_mm;
    in.space.ring = core.ring_edge_ratio > 0.0;
    in.space.ring_hole_mm = in.space.ring ? core.winding_breadth_mm / pi : 0.0;
    in.grade = input.grade;
    in.insulation = input.insulation;
    in.order = input.order;
    in.frequency_hz = point.frequency_hz;
    in.ac_factors = ac_factors;
    return build_windings(in);
}

// The winding voltage (one half's) of secondary i of the list.
double winding_volts(const design_input& input, std::size_t i) {
    return i == 1 ? static_cast<double>(input.answers.secondary_voltage)
                  : static_cast<double>(input.further[i - 2].voltage);
}

// The choke a choke input is given: its current's ripple 20 % of the
// load's, from the EMF's excess over the rail while it is on (at least a
// tenth of the half period's).
constexpr double choke_ripple_share = 0.2;
double choke_for(double rail_v, double rail_a, double passed_share, double frequency_hz) {
    const double off = std::fmax(1.0 - passed_share, 0.1);
    return rail_v * off * (0.5 / frequency_hz) / (choke_ripple_share * rail_a);
}

// The foil the build lays, in place of the wire: its thickness, one
// conductor, its copper the thickness times the width.
void take_foil(operating_point& point) {
    const winding_build& build = point.build;
    for (std::size_t i = 0; i < most_windings; ++i) {
        if (build.known && build.foil_um[i] != 0) {
            wound_winding& wound = point.windings[i];
            wound.foil = true;
            wound.conductor_um = build.foil_um[i];
            wound.conductors = 1;
            wound.foil_width_mm = build.foil_width_mm[i];
            wound.copper_mm2 = build.foil_um[i] / 1000.0 * build.foil_width_mm[i];
        }
    }
}

// The further secondaries wound over the sandwich's second half by their
// share of P: at most auxiliary_share (winding_build.h).
std::uint32_t on_top_by_share(const transformer_design& design) {
    std::uint32_t on_top = 0;
    for (std::size_t i = 2; i < design.winding_count; ++i) {
        if (design.windings[i].role == winding_role::auxiliary) {
            on_top |= 1U << i;
        }
    }
    return on_top;
}

// The copper's loss of a build at the drawn currents (heat_in's load
// figures times the point's ratios), with its AC factors.
double copper_loss_of(heat_input heat_in, const operating_point& point, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        heat_in.windings[i].ac_factor = point.build.ac_factors[i];
        heat_in.windings[i].copper_mm2 = point.windings[i].copper_mm2;
        heat_in.windings[i].current_a *= point.current_ratios[i];
    }
    const heat_estimate heat = estimate_heat(heat_in);
    double loss = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        loss += heat.windings[i].copper_loss_w;
    }
    return loss;
}

// Each further secondary in the sandwich between the primary's halves or
// over its second half, whichever loses less copper (within 2 % of each
// other: the place of less leakage); one winding at a time, from the share
// rule's places. The point's build is the chosen one's.
void place_further_windings(const transformer_design& design, const design_input& input,
                            const heat_input& heat_in, operating_point& point) {
    if (design.winding_count < 3 || input.order != winding_order::sandwich ||
        design.windings[0].copies == 2) {
        return;
    }
    constexpr double same_share = 0.02;
    const core_figures& core = design.core;
    const double primary_turns = point.windings[0].turns;
    double loss = copper_loss_of(heat_in, point, design.winding_count);
    for (std::size_t i = 2; i < design.winding_count; ++i) {
        operating_point other = point;
        other.on_top_windings ^= 1U << i;
        other.build = build_on_core(design, other, input, true);
        take_foil(other);
        if (!other.build.known || other.build.verdict == build_verdict::no) {
            continue;
        }
        const double other_loss = copper_loss_of(heat_in, other, design.winding_count);
        const bool less_leakage =
            leakage_inductance_h(other.build, primary_turns, core.mean_turn_mm) <
            leakage_inductance_h(point.build, primary_turns, core.mean_turn_mm);
        if (other_loss < loss * (1.0 - same_share) ||
            (other_loss <= loss * (1.0 + same_share) && less_leakage)) {
            point.on_top_windings = other.on_top_windings;
            point.build = other.build;
            std::copy(std::begin(other.windings), std::end(other.windings),
                      std::begin(point.windings));
            loss = other_loss;
        }
    }
}

// The output stage of the point: each winding's current as drawn over its
// DC figure. `heat` is the point's heating at the DC figures (for the
// windings' resistances).
void work_currents(const transformer_design& design, const design_input& input,
                   const heat_estimate& heat, operating_point& point) {
    const converter_figures& converter = design.converter;
    const core_figures& core = design.core;
    const double power = input.answers.power;
    if (!heat.copper_known || point.windings[0].turns == 0) {
        return;
    }
    stage_input in;
    in.converter = converter;
    in.input_v = converter.nominal_input_volts;
    in.bus_capacitance_uf = bus_capacitance_uf(converter, input.rails, power);
    in.frequency_hz = point.frequency_hz;
    in.dead_time_s = converter.regulated ? 0.0 : input.rails.dead_time_s;
    in.filter = input.rails.filter;
    in.diode_drop_v = forward_drop_v(input.rails.diode);
    in.primary_ohm = heat.windings[0].resistance_ohm;
    const double primary_turns = point.windings[0].turns;
    // The leakage referred to the primary (winding_build.h); none without a
    // build.
    in.leakage_h = leakage_inductance_h(point.build, primary_turns, core.mean_turn_mm);
    const double passed = converter.regulated
                              ? converter.largest_duty
                              : 1.0 - 2.0 * input.rails.dead_time_s * point.frequency_hz;
    in.output_count = design.winding_count - 1;
    for (std::size_t i = 1; i < design.winding_count; ++i) {
        const winding_wire& winding = design.windings[i];
        stage_output& out = in.outputs[i - 1];
        const double rails = output_rails(winding.arrangement);
        const double rail_v =
            winding_volts(input, i) - diodes_in_path(winding.arrangement) * in.diode_drop_v;
        const double rail_w = winding.output_w / rails;
        if (!usable(rail_v) || !usable(rail_w)) {
            return;
        }
        out.arrangement = winding.arrangement;
        out.turns_ratio = point.windings[i].turns / primary_turns;
        out.load_ohm = rail_v * rail_v / rail_w;
        out.capacitance_uf = usable(input.rails.output_capacitance_uf)
                                 ? input.rails.output_capacitance_uf
                                 : default_output_capacitance_uf;
        out.winding_ohm = heat.windings[i].resistance_ohm;
        out.choke_h = choke_for(rail_v, rail_w / rail_v, passed, point.frequency_hz);
    }
    point.stage_in = in;
    const stage_result stage = simulate_output_stage(in);
    if (!stage.known) {
        return;
    }
    // Each winding's RMS over what the same rails' DC currents give by the
    // load's figures: the output's current as its arrangement divides it
    // (secondary_arrangement.h), P / (eta U1) in the primary.
    double delivered = 0.0;
    double ratios[most_windings] = {};
    for (std::size_t i = 1; i < design.winding_count; ++i) {
        const secondary_arrangement arrangement = design.windings[i].arrangement;
        const double rails = output_rails(arrangement);
        const double rail_a = stage.rail_a[i - 1];
        delivered += rails * stage.rail_v[i - 1] * rail_a;
        const double dc = rails * rail_a * winding_current_share(arrangement);
        ratios[i] = stage.winding_rms_a[i - 1] / dc;
    }
    ratios[0] = stage.primary_rms_a / primary_current_a(converter, delivered);
    for (std::size_t i = 0; i < design.winding_count; ++i) {
        if (!usable(ratios[i])) {
            return;
        }
    }
    std::copy(ratios, ratios + design.winding_count, point.current_ratios);
    std::copy(std::begin(stage.rail_v), std::end(stage.rail_v), std::begin(point.stage_rail_v));
    point.spectra[0] = stage.primary_spectrum;
    std::copy(stage.winding_spectra, stage.winding_spectra + design.winding_count - 1,
              point.spectra + 1);
    point.spectra_known = true;
}

// The flux densities of the whole turns on the core, and their verdict.
void check_flux(const transformer_design& design, operating_point& point) {
    const heat_estimate& heat = point.heat;
    if (!heat.flux_known) {
        return;
    }
    const core_figures& core = design.core;
    point.flux_known = true;
    point.flux_t = heat.flux_density_t;
    point.min_area_flux_t = usable(core.min_area_mm2) && core.min_area_mm2 < core.area_mm2
                                ? heat.flux_density_t * core.area_mm2 / core.min_area_mm2
                                : heat.flux_density_t;
    if (core.ring_edge_ratio > 1.0) {
        point.min_area_flux_t = heat.flux_density_t * core.ring_edge_ratio;
    }
    point.high_line_flux_t = point.min_area_flux_t * high_line_ratio(design.converter);
    const flux_limits limits = material_flux_limits(design.material);
    point.flux = !(point.high_line_flux_t <= limits.most_t) ? flux_verdict::saturates
                 : point.high_line_flux_t <= limits.ok_t    ? flux_verdict::ok
                                                            : flux_verdict::high;
    if (design.driver == start_driver::no_soft_start) {
        const double share = material_flux_share(design.material);
        point.start_checked = true;
        point.start_flux_t = 2.0 * point.high_line_flux_t + start_remanence_t * share;
        point.start_saturates = !(point.start_flux_t <= start_saturation_t * share);
        if (point.start_saturates && point.flux == flux_verdict::ok) {
            point.flux = flux_verdict::high;
            point.high_by_start = true;
        }
    }
}

// One operating point: the whole turns from the counts, each winding's
// copper (at f, strands of `strand_micrometres`; else the named wire), the
// flux density on the core and the heating, at the currents the rectifiers
// draw (those of `currents_from`, when given).
operating_point operate(const transformer_design& design, const design_input& input,
                        double frequency_hz, double design_flux_t, float primary_count,
                        float secondary_count, float secondary_voltage, int strand_micrometres,
                        const turns_choice& copper, const operating_point* currents_from) {
    operating_point point;
    point.frequency_hz = frequency_hz;
    point.on_top_windings =
        currents_from != nullptr ? currents_from->on_top_windings : on_top_by_share(design);
    point.copper_scale = copper.copper_scale;
    point.foil_windings = copper.foil_windings;
    const double copper_scale = copper.copper_scale;
    point.design_flux_t = design_flux_t;
    point.primary_count = primary_count;
    point.secondary_count = secondary_count;
    float further_volts[most_further_windings] = {};
    const std::size_t further_count = design.winding_count - 2;
    for (std::size_t k = 0; k < further_count; ++k) {
        further_volts[k] = input.further[k].voltage;
    }
    // The secondaries' turns from the primary's voltage they are for (the
    // push-pull's pulse height behind a capacitor), the secondary's count
    // scaled to it; a regulated converter's never below their voltages.
    const converter_figures& converter = design.converter;
    const float reference = winding_reference_volts(converter, input.rails.filter);
    const float reference_count =
        reference == converter.primary_volts
            ? secondary_count
            : static_cast<float>(static_cast<double>(secondary_count) *
                                 static_cast<double>(converter.primary_volts) /
                                 static_cast<double>(reference));
    point.plan = plan_turns_together(
        primary_count, reference_count, secondary_voltage, further_volts, further_count, reference,
        converter.regulated ? turns_rounding::at_least : turns_rounding::nearest);
    point.primary_foil = design.windings[0].copies == 2 &&
                         design.windings[0].diameter_mm > 2.0 * skin_depth_mm(frequency_hz);
    point.strand_micrometres = strand_micrometres;
    for (std::size_t i = 0; i < design.winding_count; ++i) {
        const winding_wire wire = scaled_wire(design.windings[i], copper_scale);
        wound_winding& wound = point.windings[i];
        if (point.plan.planned) {
            wound.turns = point.plan.windings[i].turns;
        }
        if (strand_micrometres != 0) {
            wound.strands = wires_of_size(wire.diameter_mm, strand_micrometres);
            wound.copper_mm2 =
                copper_area_mm2(wire_choice{strand_micrometres, wound.strands, false});
            wound.conductor_um = wound.strands != 0 ? strand_micrometres : 0;
            wound.conductors = wound.strands;
        } else {
            wound.copper_mm2 = named_copper_mm2(wire);
            name_conductors(wire, wound);
        }
    }
    // The currents' spectra from the other point when it has them: one
    // build. Else the layers first, for the leakage the output stage needs,
    // then the AC factors for the spectra it gives.
    if (currents_from != nullptr) {
        std::copy(std::begin(currents_from->current_ratios),
                  std::end(currents_from->current_ratios), std::begin(point.current_ratios));
        std::copy(std::begin(currents_from->spectra), std::end(currents_from->spectra),
                  std::begin(point.spectra));
        point.spectra_known = currents_from->spectra_known;
    }
    const bool built_for_spectra = point.spectra_known;
    point.build = build_on_core(design, point, input, built_for_spectra);
    take_foil(point);

    const core_figures& core = design.core;
    heat_input heat_in;
    heat_in.primary_volts = design.converter.primary_volts;
    heat_in.area_mm2 = core.area_mm2;
    heat_in.mean_turn_mm = core.mean_turn_mm;
    heat_in.volume_mm3 = core.volume_mm3;
    heat_in.maker_thermal_resistance = core.maker_thermal_resistance;
    heat_in.frequency_hz = frequency_hz;
    heat_in.ambient_celsius = input.ambient_celsius;
    heat_in.winding_count = design.winding_count;
    for (std::size_t i = 0; i < design.winding_count; ++i) {
        heat_in.windings[i] = {point.windings[i].turns, design.windings[i].copies,
                               design.windings[i].current_a, point.windings[i].copper_mm2,
                               point.build.known ? point.build.ac_factors[i] : 1.0};
    }
    // The currents as the rectifiers draw them, and the build's AC
    // resistance for their spectra (a square wave's where none is known).
    if (currents_from == nullptr) {
        work_currents(design, input, estimate_heat(heat_in), point);
    }
    if (!built_for_spectra && point.build.known) {
        point.build = build_on_core(design, point, input, true);
        take_foil(point);
        place_further_windings(design, input, heat_in, point);
        for (std::size_t i = 0; i < design.winding_count; ++i) {
            heat_in.windings[i].ac_factor = point.build.ac_factors[i];
            heat_in.windings[i].copper_mm2 = point.windings[i].copper_mm2;
        }
    }
    for (std::size_t i = 0; i < design.winding_count; ++i) {
        point.load_currents[i] = heat_in.windings[i].current_a;
        heat_in.windings[i].current_a *= point.current_ratios[i];
    }
    // The magnetising current beside the load's, on the test winding's A_L.
    const material_reading& material = input.material;
    if (material.known && point.windings[0].turns != 0) {
        const double magnetising = magnetising_current_a(
            design.converter.primary_volts, frequency_hz, material.al_nh, point.windings[0].turns);
        if (usable(magnetising)) {
            point.magnetising_known = true;
            point.magnetising_current_a = magnetising;
            const double load = heat_in.windings[0].current_a;
            point.magnetising_share = magnetising / point.load_currents[0];
            heat_in.windings[0].current_a = std::sqrt(load * load + magnetising * magnetising);
        }
    }
    point.heat = estimate_heat(heat_in);
    check_flux(design, point);
    point.core_loss_understated = !material_loss_known(design.material);
    if ((point.flux_known && point.flux == flux_verdict::saturates) ||
        point.core_loss_understated) {
        point.heat.verdict = heat_verdict::hot;
    }
    return point;
}

// The rails of the point the plan is for, each output's copper loss from
// its heating when known.
void estimate_rails_of(transformer_design& design, const design_input& input) {
    const operating_point& point = planned_point(design);
    if (!point.plan.planned) {
        return;
    }
    const heat_estimate& heat = point.heat;
    design.rails_copper_known = heat.copper_known;
    const double power = input.answers.power;
    const double primary_share = heat.windings[0].copper_loss_w / power;
    rail_output outputs[most_windings - 1];
    const std::size_t count = design.winding_count - 1;
    const double primary_turns = point.windings[0].turns;
    // Each secondary, index i of the list, is output i - 1.
    for (std::size_t i = 1; i < design.winding_count; ++i) {
        const winding_wire& winding = design.windings[i];
        rail_output& output = outputs[i - 1];
        output.turns_ratio = point.windings[i].turns / primary_turns;
        output.diodes = diodes_in_path(winding.arrangement);
        output.copper_share = primary_share + heat.windings[i].copper_loss_w / winding.output_w;
    }
    design.rails =
        estimate_rails(design.converter, input.rails, power, point.frequency_hz, outputs, count);
}

}  // namespace

double material_flux_share(core_material material) {
    return material == core_material::high_permeability_ferrite ? 240.0 / 390.0 : 1.0;
}

flux_limits material_flux_limits(core_material material) {
    const double share = material_flux_share(material);
    return {highest_ok_flux_t * share, highest_flux_t * share};
}

flux_limits design_flux_limits(core_material material, start_driver driver) {
    flux_limits limits = material_flux_limits(material);
    if (driver == start_driver::no_soft_start) {
        const double share = material_flux_share(material);
        limits.ok_t =
            std::fmin(limits.ok_t, (start_saturation_t - start_remanence_t) / 2.0 * share);
    }
    return limits;
}

bool material_loss_known(core_material material) {
    return material != core_material::high_permeability_ferrite &&
           material != core_material::powder_iron;
}

double further_output_w(const further_secondary& secondary) {
    const double rails = output_rails(secondary.arrangement);
    return rails * static_cast<double>(secondary.voltage) * secondary.current_a;
}

double further_outputs_w(const design_input& input) {
    double further_w = 0.0;
    const std::size_t count = std::min(input.further_count, most_further_windings);
    for (std::size_t k = 0; k < count; ++k) {
        further_w += further_output_w(input.further[k]);
    }
    return further_w;
}

bool further_take_all(const design_input& input) {
    return input.further_count != 0 &&
           !(further_outputs_w(input) < static_cast<double>(input.answers.power));
}

transformer_design design_with_choice(const design_input& input, const turns_choice& choice) {
    transformer_design design;
    const winding_input& answers = input.answers;
    design.console = compute_windings(answers);
    design.converter = describe_converter(input.converter, input.push_pull);
    design.driver = input.driver;
    design.core = input.core;
    design.material = input.material.material;

    const double power = answers.power;
    const double secondary_volts = answers.secondary_voltage;
    winding_wire& primary = design.windings[0];
    primary.role = winding_role::primary;
    primary.copies = design.converter.primary_halves;
    primary.current_a = primary_current_a(design.converter, power);
    const bool half_bridge = design.converter.kind == converter_kind::half_bridge;
    const double half_bridge_current =
        primary_current_a(describe_converter(converter_kind::half_bridge), power);
    primary.diameter_mm =
        half_bridge ? design.console.primary_wire_diameter
                    : static_cast<float>(static_cast<double>(design.console.primary_wire_diameter) *
                                         std::sqrt(primary.current_a / half_bridge_current));
    winding_wire& secondary = design.windings[1];
    secondary.role = winding_role::secondary;
    secondary.arrangement = input.arrangement;
    secondary.copies = secondary_windings(input.arrangement);
    secondary.diameter_mm =
        winding_wire_diameter(design.console.secondary_wire_diameter, input.arrangement);
    design.winding_count = 2;
    // The further secondaries, while they leave the first some of P.
    double further_w = further_outputs_w(input);
    const std::size_t further_count = std::min(input.further_count, most_further_windings);
    design.further_too_much = further_take_all(input);
    if (design.further_too_much) {
        further_w = 0.0;
    } else {
        for (std::size_t k = 0; k < further_count; ++k) {
            const further_secondary& from = input.further[k];
            winding_wire& wire = design.windings[design.winding_count++];
            wire.output_w = further_output_w(from);
            wire.role = wire.output_w / power <= auxiliary_share ? winding_role::auxiliary
                                                                 : winding_role::secondary;
            wire.arrangement = from.arrangement;
            wire.copies = secondary_windings(from.arrangement);
            // I_k: the output's P_k / U_k as the arrangement divides it.
            wire.current_a =
                further_output_w(from) / from.voltage * winding_current_share(from.arrangement);
            wire.diameter_mm = static_cast<float>(
                2.0 * std::sqrt(wire.current_a / (further_current_density * pi)));
        }
    }
    // P1: what the further secondaries leave the first.
    secondary.output_w = power - further_w;
    secondary.current_a =
        secondary.output_w / secondary_volts * winding_current_share(input.arrangement);
    design.console_secondary = secondary;
    design.console_secondary.copies = 1;
    design.console_secondary.diameter_mm = design.console.secondary_wire_diameter;
    design.console_secondary.current_a = power / secondary_volts;
    const auto size_wire = [](winding_wire& wire) {
        wire.wire = choose_standard_wire(wire.diameter_mm);
        wire.strands = choose_strands(wire.diameter_mm);
    };
    for (std::size_t i = 0; i < design.winding_count; ++i) {
        size_wire(design.windings[i]);
    }
    size_wire(design.console_secondary);

    const double typed_mm2 = static_cast<double>(answers.core_area) * 100.0;
    design.core_mismatch = design.core.known() && !(std::fabs(typed_mm2 - design.core.area_mm2) <=
                                                    mismatch_share * design.core.area_mm2);

    // At 50 kHz the console's counts, the primary's scaled to U1; on a
    // material that saturates sooner, both for its lower flux density.
    const double share = material_flux_share(design.material);
    const auto for_material = [share](float count) {
        return share == 1.0 ? count : static_cast<float>(static_cast<double>(count) / share);
    };
    const float design_primary_count =
        half_bridge ? design.console.primary_turns
                    : static_cast<float>(static_cast<double>(design.console.primary_turns) *
                                         static_cast<double>(design.converter.primary_volts) /
                                         static_cast<double>(primary_volts));
    // At the builder's frequency first: the plan's point, whose currents'
    // ratios the 50 kHz point then takes (the output stage is worked once).
    // The plan's point at the choice: its primary's count, the secondary's
    // in the rule's ratio to it.
    const bool chosen = usable(choice.primary_count);
    const auto at_choice = [&](float& primary_count, float& secondary_count) {
        if (chosen) {
            secondary_count =
                secondary_count_at(secondary_count, primary_count, choice.primary_count);
            primary_count = static_cast<float>(choice.primary_count);
        }
    };
    if (usable(input.frequency_hz)) {
        const frequency_counts counts =
            counts_at(input.frequency_hz, static_cast<double>(design.converter.primary_volts),
                      answers.core_area, answers.secondary_voltage);
        float primary_count = for_material(counts.primary_turns);
        float secondary_count = for_material(counts.secondary_turns);
        at_choice(primary_count, secondary_count);
        design.at_frequency = true;
        design.frequency_point = operate(design, input, input.frequency_hz,
                                         frequency_flux_density(input.frequency_hz) * share,
                                         primary_count, secondary_count, answers.secondary_voltage,
                                         frequency_strand_micrometres(input.frequency_hz),
                                         chosen ? choice : turns_choice{}, nullptr);
    }
    const bool shared = design.at_frequency;
    float design_count = for_material(design_primary_count);
    float design_secondary_count = for_material(design.console.secondary_turns);
    if (!shared) {
        at_choice(design_count, design_secondary_count);
    }
    design.design_point = operate(design, input, design_frequency_hz, design_flux_density_t * share,
                                  design_count, design_secondary_count, answers.secondary_voltage,
                                  0, chosen && !shared ? choice : turns_choice{},
                                  shared ? &design.frequency_point : nullptr);
    if (chosen) {
        design.rule = turns_rule::least_loss;
        design.choice = choice;
    }

    if (design.core.known()) {
        design.fill_of_bobbin = design.core.has_bobbin;
        const double area =
            design.fill_of_bobbin ? design.core.winding_area_mm2 : design.core.window_mm2;
        filled_winding filled[most_windings];
        const double scale = design.design_point.copper_scale;
        for (std::size_t i = 0; i < design.winding_count; ++i) {
            const wound_winding& wound = design.design_point.windings[i];
            filled[i] = {wound.turns, scaled_wire(design.windings[i], scale).wire,
                         design.windings[i].copies, wound.foil ? wound.copper_mm2 : 0.0};
        }
        design.fill = fill_window(filled, design.winding_count, static_cast<float>(area));
    }
    estimate_rails_of(design, input);
    return design;
}

void simulate_rails(transformer_design& design) {
    const operating_point& point = planned_point(design);
    rails_estimate& rails = design.rails;
    const stage_input& in = point.stage_in;
    if (rails.problem != rails_problem::none || in.output_count == 0 || !point.spectra_known ||
        rails.count != in.output_count) {
        return;
    }
    const converter_figures& converter = design.converter;
    rails_estimate worked = rails;
    for (std::size_t i = 0; i < input_levels; ++i) {
        stage_input at = in;
        at.input_v = input_volts(converter, static_cast<input_level>(i));
        // At the nominal input the point's own stage, worked for its currents.
        stage_result held;
        if (i == nominal_input) {
            held.known = true;
            std::copy(std::begin(point.stage_rail_v), std::end(point.stage_rail_v),
                      std::begin(held.rail_v));
        } else {
            held = simulate_output_stage(at);
        }
        if (!held.known) {
            return;
        }
        stage_result open = held;
        if (converter.regulated && i != lowest_input) {
            at.open_loop = true;
            open = simulate_output_stage(at);
            if (!open.known) {
                return;
            }
        }
        for (std::size_t k = 0; k < worked.count; ++k) {
            rail_voltages& v = worked.outputs[k];
            v.loaded[i] = held.rail_v[k];
            if (converter.regulated) {
                v.open_loaded[i] = open.rail_v[k];
            }
        }
    }
    worked.simulated = true;
    if (converter.regulated) {
        hold_rails(in.diode_drop_v, worked);
    }
    for (std::size_t k = 0; k < worked.count; ++k) {
        conclude_rail(converter, worked.outputs[k]);
    }
    rails = worked;
}

transformer_design design_transformer(const design_input& input) {
    const transformer_design reference = design_with_choice(input, turns_choice{});
    if (input.rule == turns_rule::least_loss) {
        return least_loss_design(reference, input, search_least_loss(reference, input));
    }
    return reference;
}

operating_point trial_point(const transformer_design& design, const design_input& input,
                            const turns_choice& choice, const operating_point& currents_from) {
    const operating_point& planned = planned_point(design);
    return operate(
        design, input, planned.frequency_hz, planned.design_flux_t,
        static_cast<float>(choice.primary_count),
        secondary_count_at(planned.secondary_count, planned.primary_count, choice.primary_count),
        input.answers.secondary_voltage, planned.strand_micrometres, choice, &currents_from);
}
