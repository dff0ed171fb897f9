#include "least_loss.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <limits>

#include "winding_plan.h"

namespace {

struct trial_loss {
    bool suits = false;  // within every limit
    bool fits = false;
    double loss_w = 0.0;
    double rise_k = 0.0;
};

// The worst of the secondaries' voltage errors, in tenths of a percent.
int worst_error_tenths(const turns_plan& plan) {
    int worst = 0;
    for (std::size_t i = 1; i < plan.count; ++i) {
        worst = std::max(worst, std::abs(plan.windings[i].difference_tenths));
    }
    return worst;
}

trial_loss judge(const operating_point& point, int allowed_error_tenths) {
    trial_loss judged;
    const heat_estimate& heat = point.heat;
    judged.fits = point.build.known && point.build.verdict == build_verdict::fits;
    if (!point.plan.planned || !heat.rise_known || !heat.copper_known) {
        return judged;
    }
    double loss = heat.core_loss_w;
    for (std::size_t i = 0; i < heat.winding_count; ++i) {
        loss += heat.windings[i].copper_loss_w;
    }
    judged.loss_w = loss;
    judged.rise_k = heat.temperature_rise_k;
    judged.suits = judged.fits && point.flux_known && point.flux == flux_verdict::ok &&
                   worst_error_tenths(point.plan) <= allowed_error_tenths && std::isfinite(loss);
    return judged;
}

// The windings of more wires side by side than foil_offered_strands,
// which the plan would offer to wind of foil (bit i: winding i).
std::uint32_t foil_offered(const operating_point& point, std::size_t winding_count) {
    std::uint32_t windings = 0;
    for (std::size_t i = 0; i < winding_count; ++i) {
        const wound_winding& wound = point.windings[i];
        if (!wound.foil && wound.conductors > foil_offered_strands) {
            windings |= 1U << i;
        }
    }
    return windings;
}

}  // namespace

transformer_design least_loss_design(const transformer_design& reference, const design_input& input,
                                     const least_loss_result& least) {
    if (!least.found) {
        return reference;
    }
    transformer_design chosen = design_with_choice(input, least.choice);
    const operating_point& by_rule = planned_point(reference);
    const operating_point& by_loss = planned_point(chosen);
    const trial_loss rule_loss = judge(by_rule, worst_error_tenths(by_rule.plan));
    const trial_loss least_loss = judge(by_loss, std::numeric_limits<int>::max());
    if (!rule_loss.suits || !(rule_loss.loss_w < least_loss.loss_w)) {
        return chosen;
    }
    // At its own currents the choice lost more: the reference's turns and
    // copper are the least found.
    transformer_design same = reference;
    same.rule = turns_rule::least_loss;
    same.choice = {static_cast<double>(by_rule.primary_count), 1.0, 0};
    return same;
}

turns_choice least_loss_choice(const design_input& input) {
    return search_least_loss(design_with_choice(input, turns_choice{}), input).choice;
}

least_loss_result search_least_loss(const transformer_design& reference, const design_input& input,
                                    const flux_ladder& ladder) {
    const operating_point& planned = planned_point(reference);
    const double area_m2 = reference.core.area_mm2 / 1e6;
    if (!reference.core.known() || !planned.plan.planned || !planned.build.known ||
        !planned.flux_known || !(planned.flux_t > 0.0) || !(area_m2 > 0.0)) {
        return {};
    }
    const double volts = reference.converter.primary_volts;
    const double frequency_hz = planned.frequency_hz;
    // B at the highest input and the narrowest section over B at Ae.
    const double flux_ratio = planned.high_line_flux_t / planned.flux_t;
    const double top_flux_t =
        design_flux_limits(reference.material, reference.driver).ok_t / flux_ratio;
    const int allowed_error =
        std::max(worst_error_tenths(planned.plan), least_loss_worst_error_tenths);

    // The first copper to try on a rung: the ladder's step above what fills
    // the room, its height taken as the copper's turns times its scale.
    const double reference_fill = planned.build.height_mm / planned.build.depth_mm;
    const double reference_turns = planned.plan.windings[0].turns;
    const auto first_scale = [&](double count) {
        const double filling =
            fitting_build_tenths / 10.0 / reference_fill * reference_turns / std::ceil(count);
        std::size_t s = 0;
        while (s + 1 < std::size(least_loss_scales) && !(least_loss_scales[s + 1] < filling)) {
            ++s;
        }
        return s != 0 && std::isfinite(filling) ? s - 1 : s;
    };

    least_loss_result best;
    std::size_t scale_from = 0;  // fewer turns fit no less copper
    int rungs_past_best = 0;
    double last_count = 0.0;
    for (std::size_t rung = 0; rung < ladder.rungs && rungs_past_best < ladder.patience; ++rung) {
        const double flux_t = top_flux_t * std::pow(ladder.step, static_cast<double>(rung));
        const double count = volts / (4.0 * frequency_hz * flux_t * area_m2);
        if (!std::isfinite(count) || std::ceil(count) == std::ceil(last_count)) {
            continue;  // the same whole turns as the rung before
        }
        last_count = count;
        // Down the copper ladder in wires: it ends once it has fitted and
        // less copper loses more; a copper that does not fit is where the
        // next rung starts.
        bool rung_best = false;
        bool fitted = false;
        double last_loss = 0.0;
        const auto consider = [&](const turns_choice& choice, const operating_point& point) {
            const trial_loss judged = judge(point, allowed_error);
            if (judged.suits && (!best.found || judged.loss_w < best.loss_w)) {
                best = {choice, true, judged.loss_w, judged.rise_k};
                rung_best = true;
            }
            return judged;
        };
        // Once the least copper of wires has not fitted, more turns fit it
        // no better: foil alone is tried, its other windings at the least.
        const std::size_t last_scale = std::size(least_loss_scales) - 1;
        const std::size_t start = std::min(std::max(scale_from, first_scale(count)), last_scale);
        double wire_scale = 0.0;  // the largest copper of wires that fitted
        std::uint32_t many = 0;   // the windings of many wires at the largest tried
        for (std::size_t s = start; s < std::size(least_loss_scales) && scale_from <= last_scale;
             ++s) {
            const turns_choice wires{count, least_loss_scales[s], 0};
            const operating_point wire = trial_point(reference, input, wires, planned);
            const trial_loss judged = consider(wires, wire);
            if (!judged.fits) {
                if (fitted) {
                    break;
                }
                scale_from = s + 1;  // fewer turns fit no less copper
                continue;
            }
            if (fitted && !(judged.loss_w < last_loss * (1.0 - least_loss_gain))) {
                break;  // less copper loses no less from here on
            }
            if (!fitted) {
                wire_scale = least_loss_scales[s];
                many = foil_offered(wire, reference.winding_count);
            }
            fitted = true;
            last_loss = judged.loss_w;
        }
        // Where the largest copper of wires that fitted is many wires side
        // by side for some winding (or none fitted): copper foil for those
        // windings, and every winding of foil that can be (a ring's or a
        // triple-insulated one stays wire), the wires among them at that
        // copper.
        const std::uint32_t every = (1U << reference.winding_count) - 1U;
        if (!fitted) {
            many = every;
        }
        const auto on_foil = [&](std::uint32_t foil_windings) {
            const turns_choice foil{
                count, wire_scale != 0.0 ? wire_scale : least_loss_scales[start], foil_windings};
            consider(foil, trial_point(reference, input, foil, planned));
        };
        if (many != 0) {
            on_foil(many);
            if (many != every) {
                on_foil(every);
            }
        }
        if (best.found) {
            rungs_past_best = rung_best ? 0 : rungs_past_best + 1;
        }
    }
    return best;
}
