#include "least_loss.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>

#include "winding_plan.h"

namespace {

struct trial_loss {
    bool suits = false;  // within every limit
    bool fits = false;
    double loss_w = 0.0;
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
    judged.suits = judged.fits && point.flux_known && point.flux == flux_verdict::ok &&
                   worst_error_tenths(point.plan) <= allowed_error_tenths && std::isfinite(loss);
    return judged;
}

}  // namespace

turns_choice least_loss_choice(const design_input& input) {
    const transformer_design reference = design_with_choice(input, turns_choice{});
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
    const double top_flux_t = material_flux_limits(reference.material).ok_t / flux_ratio;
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

    turns_choice best;
    double best_loss = 0.0;
    std::size_t scale_from = 0;  // fewer turns fit no less copper
    int rungs_past_best = 0;
    double last_count = 0.0;
    for (std::size_t rung = 0; rung < least_loss_flux_rungs && rungs_past_best < 2; ++rung) {
        const double flux_t =
            top_flux_t * std::pow(least_loss_flux_step, static_cast<double>(rung));
        const double count = volts / (4.0 * frequency_hz * flux_t * area_m2);
        if (!std::isfinite(count) || std::ceil(count) == std::ceil(last_count)) {
            continue;  // the same whole turns as the rung before
        }
        last_count = count;
        bool rung_best = false;
        bool rung_fits = false;
        double previous_loss = 0.0;
        for (std::size_t s = std::max(scale_from, first_scale(count));
             s < std::size(least_loss_scales); ++s) {
            const turns_choice choice{count, least_loss_scales[s]};
            const trial_loss judged =
                judge(trial_point(reference, input, choice, planned), allowed_error);
            if (!judged.fits) {
                if (rung_fits) {
                    break;
                }
                scale_from = s + 1;
                continue;
            }
            if (rung_fits && !(judged.loss_w < previous_loss)) {
                break;  // less copper loses more from here on
            }
            rung_fits = true;
            previous_loss = judged.loss_w;
            if (judged.suits && (best.primary_count == 0.0 || judged.loss_w < best_loss)) {
                best = choice;
                best_loss = judged.loss_w;
                rung_best = true;
            }
        }
        if (best.primary_count != 0.0) {
            rungs_past_best = rung_best ? 0 : rungs_past_best + 1;
        }
    }
    return best;
}
