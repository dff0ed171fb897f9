#include "core_advice.h"

#include <algorithm>
#include <cmath>

#include "byte_source.h"
#include "design_constants.h"
#include "heating.h"
#include "least_loss.h"
#include "number_reader.h"
#include "number_writer.h"
#include "standard_cores.h"
#include "thermal_resistance.h"
#include "winding_plan.h"

namespace {

// The table's cores by Ve, smallest first; among equals in the table's
// order. The table never changes, so neither does this: worked out once,
// into room of its own (a growing table is held by the tests).
struct volume_order {
    std::size_t indices[most_standard_cores];
    std::size_t count;
};

// Worked out once for the table (the web page's module gets its table
// after it starts, so once it has one).
const volume_order& cores_by_volume() {
    static volume_order order{};
    static const core_table_entry* sorted_table = nullptr;
    const core_table_entries table = core_table();
    if (sorted_table == table.first && order.count == std::min(table.size, most_standard_cores)) {
        return order;
    }
    sorted_table = table.first;
    static double volumes[most_standard_cores];
    order.count = std::min(table.size, most_standard_cores);
    for (std::size_t i = 0; i < order.count; ++i) {
        volumes[i] = standard_core_at(i).effective_volume_mm3;
        order.indices[i] = i;
    }
    std::sort(order.indices, order.indices + order.count, [](std::size_t a, std::size_t b) {
        return volumes[a] != volumes[b] ? volumes[a] < volumes[b] : a < b;
    });
    return order;
}

}  // namespace

float written_core_area_cm2(const core_figures& core) {
    // The exponent's width does not change the value read back.
    const number_text written = format_number(static_cast<float>(core.area_mm2 / 100.0), 3);
    text_source source(written.c_str());
    reading_state state;
    float value = 0.0F;
    read_number(source, state, value);
    return value;
}

namespace {

trial_conductor conductor_of(const planned_winding& winding) {
    trial_conductor conductor;
    conductor.turns = winding.turns;
    conductor.halves = winding.halves;
    conductor.conductor_um = winding.conductor_um;
    conductor.conductors = winding.conductors;
    conductor.foil = winding.foil;
    return conductor;
}

// Of the table's index, the core's figures as a design takes them.
design_input on_standard_core(const design_input& input, std::size_t table_index) {
    design_input on_core = input;
    on_core.core = standard_core_figures(standard_core_at(table_index));
    on_core.material = {};  // a test winding tells of its own core, not of this one
    on_core.answers.core_area = written_core_area_cm2(on_core.core);
    on_core.rule = turns_rule::least_loss;
    return on_core;
}

// The figures the advice judges a design on a core by.
core_trial trial_of(const design_input& on_core, const transformer_design& design) {
    const operating_point& point = planned_point(design);
    const winding_plan plan = plan_windings(design);

    core_trial trial;
    trial.entry = on_core.core.standard_entry;
    trial.area_cm2 = on_core.answers.core_area;
    trial.volume_mm3 = on_core.core.volume_mm3;
    trial.primary_turns = point.plan.planned ? point.plan.windings[0].turns : 0;
    trial.rule = design.rule;
    if (plan.planned && plan.count >= 2) {
        trial.primary = conductor_of(plan.windings[0]);
        trial.secondary = conductor_of(plan.windings[1]);
    }
    trial.build_known = point.build.known;
    trial.build = point.build.verdict;
    trial.build_why = point.build.reason;
    trial.build_height_mm = point.build.height_mm;
    trial.room_mm = point.build.depth_mm;
    trial.flux_known = point.flux_known;
    trial.flux = point.flux;
    trial.flux_t = point.flux_t;
    trial.high_line_flux_t = point.high_line_flux_t;
    trial.rise_known = point.heat.rise_known;
    trial.rise_k = point.heat.temperature_rise_k;
    trial.heat = point.heat.verdict;
    return trial;
}

}  // namespace

near_reason near_miss_reason(const core_trial& trial) {
    return !trial.build_fits() ? near_reason::build
           : !trial.flux_ok()  ? near_reason::flux
                               : near_reason::rise;
}

double floor_rise_k(const design_input& input, const core_figures& core) {
    const converter_figures converter = describe_converter(input.converter, input.push_pull);
    const double frequency_hz = input.frequency_hz > 0.0 && std::isfinite(input.frequency_hz)
                                    ? input.frequency_hz
                                    : design_frequency_hz;
    const double area_m2 = core.area_mm2 / 1e6;
    const double room_mm2 = core.winding_area_mm2 > 0.0 ? core.winding_area_mm2 : core.window_mm2;
    double narrowest = core.min_area_mm2 > 0.0 && core.min_area_mm2 < core.area_mm2
                           ? core.area_mm2 / core.min_area_mm2
                           : 1.0;
    narrowest = std::fmax(narrowest, core.ring_edge_ratio);
    const double top_flux_t = design_flux_limits(core_material::unknown, input.driver).ok_t /
                              (high_line_ratio(converter) * narrowest);
    const steinmetz_law law = power_ferrite_law();
    // P_core = a B^beta, P_cu = c / B^2.
    const double least_loss_factor = 0.99;  // c(T) at its least, near 94 C
    const double a =
        law.k * std::pow(frequency_hz, law.alpha) * core.volume_mm3 * 1e-9 * least_loss_factor;
    // N1 I1 + N1 I1 at B: I1 = P / U1, N1 = U1 / (4 f B Ae).
    const double ampere_turns_per_tesla =
        2.0 * static_cast<double>(input.answers.power) / (4.0 * frequency_hz * area_m2);
    const double c = copper_resistivity_100 * (core.mean_turn_mm / 1000.0) *
                     ampere_turns_per_tesla * ampere_turns_per_tesla / (pi / 4.0 * room_mm2);
    const double least_t =
        std::fmin(std::pow(2.0 * c / (law.beta * a), 1.0 / (law.beta + 2.0)), top_flux_t);
    const double loss = a * std::pow(least_t, law.beta) + c / (least_t * least_t);
    const double resistance = core.maker_thermal_resistance > 0.0
                                  ? core.maker_thermal_resistance
                                  : estimated_thermal_resistance(core.volume_mm3);
    const double rise = floor_share * resistance * loss;
    return std::isfinite(rise) ? rise : 0.0;
}

core_trial try_core(const design_input& input, std::size_t table_index) {
    const design_input on_core = on_standard_core(input, table_index);
    return trial_of(on_core, design_transformer(on_core));
}

core_advice advise_cores(const design_input& input, std::optional<core_family> family) {
    core_advice advice;
    if (further_take_all(input)) {
        advice.further_too_much = true;  // on every core alike
        return advice;
    }
    const volume_order& order = cores_by_volume();
    advice.rings_left_out = !family && input.insulation == insulation_kind::margins;
    // The last cores that failed before the first that suits, oldest
    // first: designed, or only their index (designed at the end).
    core_trial failed[most_near_misses] = {};
    std::size_t failed_index[most_near_misses] = {};
    std::size_t failed_count = 0;
    const auto failing = [&](std::size_t index, const core_trial* trial) {
        if (advice.count != 0) {
            return;
        }
        if (failed_count == most_near_misses) {
            std::rotate(failed, failed + 1, failed + most_near_misses);
            std::rotate(failed_index, failed_index + 1, failed_index + most_near_misses);
            --failed_count;
        }
        failed[failed_count] = trial != nullptr ? *trial : core_trial{};
        failed_index[failed_count++] = index;
    };
    for (std::size_t k = 0; k < order.count; ++k) {
        const std::size_t index = order.indices[k];
        const core_family its = core_table()[index].family;
        if ((family && its != *family) || (advice.rings_left_out && its == core_family::t)) {
            continue;
        }
        ++advice.tried;
        const design_input on_core = on_standard_core(input, index);
        if (rise_verdict(floor_rise_k(on_core, on_core.core)) != heat_verdict::cool) {
            failing(index, nullptr);
            continue;
        }
        // The least-loss design, as design_transformer makes it; one whose
        // search runs clearly hot is not designed again at its own currents.
        const transformer_design reference = design_with_choice(on_core, turns_choice{});
        const least_loss_result first_look = search_least_loss(reference, on_core, coarse_ladder);
        if (first_look.found &&
            rise_verdict(coarse_share * first_look.rise_k) != heat_verdict::cool) {
            failing(index, nullptr);
            continue;
        }
        const least_loss_result least = search_least_loss(reference, on_core);
        if (least.found && rise_verdict(search_share * least.rise_k) != heat_verdict::cool) {
            failing(index, nullptr);
            continue;
        }
        const core_trial trial = trial_of(on_core, least_loss_design(reference, on_core, least));
        if (trial.suits()) {
            advice.cores[advice.count++] = trial;
            if (advice.count == most_advised_cores) {
                break;
            }
        } else {
            failing(index, &trial);
        }
    }
    // The near misses, designed in full, largest first; one the looks
    // passed over that suits after all joins the list, in its place by Ve.
    for (std::size_t n = 0; n < failed_count; ++n) {
        const std::size_t k = failed_count - 1 - n;
        const core_trial trial =
            failed[k].entry != nullptr ? failed[k] : try_core(input, failed_index[k]);
        if (!trial.suits()) {
            advice.near[advice.near_count++] = trial;
            continue;
        }
        // Smaller than every core listed: first, the largest listed giving
        // way when the list is full.
        const std::size_t kept = std::min(advice.count, most_advised_cores - 1);
        std::copy_backward(advice.cores, advice.cores + kept, advice.cores + kept + 1);
        advice.cores[0] = trial;
        advice.count = kept + 1;
        advice.near_count = 0;  // the ones below it follow
    }
    if (advice.count == 0 && failed_count != 0) {
        advice.largest = advice.near[0];
    }
    return advice;
}
