#include "heating.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numeric>

#include "thermal_resistance.h"

namespace {

// Ferroxcube 3C90, typical P_v at 100 C (see the header).
struct loss_point {
    double frequency_hz;
    double flux_density_t;
    double loss_w_per_m3;
};
constexpr loss_point low_frequency = {25000.0, 0.2, 80000.0};
constexpr loss_point low_flux = {100000.0, 0.1, 80000.0};
constexpr loss_point high = {100000.0, 0.2, 450000.0};

bool usable(double value) { return value > 0.0 && std::isfinite(value); }

double resistance_ohm(std::uint32_t turns, double mean_turn_mm, double copper_mm2) {
    return copper_resistivity_100 * turns * (mean_turn_mm / 1000.0) / copper_mm2;
}

}  // namespace

steinmetz_law power_ferrite_law() {
    steinmetz_law law;
    law.beta = std::log(high.loss_w_per_m3 / low_flux.loss_w_per_m3) /
               std::log(high.flux_density_t / low_flux.flux_density_t);
    law.alpha = std::log(high.loss_w_per_m3 / low_frequency.loss_w_per_m3) /
                std::log(high.frequency_hz / low_frequency.frequency_hz);
    law.k = high.loss_w_per_m3 /
            (std::pow(high.frequency_hz, law.alpha) * std::pow(high.flux_density_t, law.beta));
    return law;
}

double core_loss_density(const steinmetz_law& law, double frequency_hz, double flux_density_t) {
    return law.k * std::pow(frequency_hz, law.alpha) * std::pow(flux_density_t, law.beta);
}

bool whole_kelvins(double rise_k, std::uint32_t& kelvins) {
    if (!(rise_k >= 0.0) || !(rise_k < 1e9)) {
        return false;
    }
    kelvins = static_cast<std::uint32_t>(std::floor(rise_k + 0.5));
    return true;
}

heat_estimate estimate_heat(const heat_input& input) {
    heat_estimate heat;
    const double area_m2 = input.area_mm2 / 1e6;
    const std::uint32_t primary_turns = input.winding_count != 0 ? input.windings[0].turns : 0;
    heat.flux_density_t =
        input.primary_volts / (4.0 * input.frequency_hz * primary_turns * area_m2);
    heat.flux_known = primary_turns != 0 && usable(area_m2) && usable(input.frequency_hz) &&
                      usable(heat.flux_density_t);

    heat.winding_count = std::min(input.winding_count, most_windings);
    heat.copper_known = heat.winding_count >= 2 && usable(input.mean_turn_mm);
    for (std::size_t i = 0; i < heat.winding_count && heat.copper_known; ++i) {
        const heated_winding& winding = input.windings[i];
        winding_heat& figures = heat.windings[i];
        figures.current_a = winding.current_a;
        figures.resistance_ohm =
            resistance_ohm(winding.turns, input.mean_turn_mm, winding.copper_mm2);
        figures.dc_loss_w =
            winding.copies * winding.current_a * winding.current_a * figures.resistance_ohm;
        figures.copper_loss_w = winding.ac_factor * figures.dc_loss_w;
        heat.copper_known = winding.turns != 0 && usable(winding.copper_mm2) &&
                            usable(winding.current_a) && usable(figures.resistance_ohm) &&
                            usable(figures.copper_loss_w);
    }
    if (!heat.copper_known) {
        std::fill(std::begin(heat.windings), std::end(heat.windings), winding_heat{});
    }

    if (heat.flux_known && usable(input.volume_mm3)) {
        heat.core_loss_w =
            core_loss_density(power_ferrite_law(), input.frequency_hz, heat.flux_density_t) *
            (input.volume_mm3 * 1e-9);
        heat.core_known = usable(heat.core_loss_w);
    }

    heat.thermal_resistance_from_maker = usable(input.maker_thermal_resistance);
    heat.thermal_resistance = heat.thermal_resistance_from_maker
                                  ? input.maker_thermal_resistance
                                  : estimated_thermal_resistance(input.volume_mm3);
    if (heat.copper_known && heat.core_known && usable(heat.thermal_resistance)) {
        const double losses = std::accumulate(
            heat.windings, heat.windings + heat.winding_count, heat.core_loss_w,
            [](double sum, const winding_heat& winding) { return sum + winding.copper_loss_w; });
        heat.temperature_rise_k = heat.thermal_resistance * losses;
        heat.rise_known = std::isfinite(heat.temperature_rise_k);
        std::uint32_t kelvins = 0;
        heat.verdict = !whole_kelvins(heat.temperature_rise_k, kelvins) ? heat_verdict::hot
                       : kelvins <= coolest_rise_kelvin                 ? heat_verdict::cool
                       : kelvins <= warmest_rise_kelvin                 ? heat_verdict::warm
                                                                        : heat_verdict::hot;
    }
    return heat;
}
