#include "window_fill.h"

#include <cmath>

window_fill fill_window(const turns_plan& plan, const standard_wire& primary_wire,
                        const standard_wire& secondary_wire, std::uint32_t secondary_windings,
                        float window_mm2, const further_fill* further,
                        std::uint32_t primary_windings) {
    if (!plan.planned || primary_wire.metric.count == 0 || secondary_wire.metric.count == 0 ||
        !(window_mm2 > 0.0F) || !std::isfinite(window_mm2)) {
        return {};
    }
    double copper = static_cast<double>(primary_windings) * plan.primary_turns *
                        copper_area_mm2(primary_wire.metric) +
                    static_cast<double>(secondary_windings) * plan.secondary_turns *
                        copper_area_mm2(secondary_wire.metric);
    const std::size_t further_count = further == nullptr ? 0 : plan.further_count;
    for (std::size_t k = 0; k < further_count && k < most_further_windings; ++k) {
        if (further[k].wire.metric.count == 0) {
            return {};
        }
        copper += static_cast<double>(further[k].windings) * plan.further[k].turns *
                  copper_area_mm2(further[k].wire.metric);
    }
    const double tenths = std::floor(copper / window_mm2 * 1000.0 + 0.5);
    if (!(tenths < 2e9)) {
        return {};  // beyond what a share can sensibly be written as
    }
    window_fill fill;
    fill.known = true;
    fill.tenths_percent = static_cast<int>(tenths);
    fill.verdict = fill.tenths_percent <= comfortable_fill_tenths ? window_verdict::fits
                   : fill.tenths_percent <= most_fill_tenths      ? window_verdict::tight
                                                                  : window_verdict::too_full;
    return fill;
}
