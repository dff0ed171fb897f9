#include "rails.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "ratings.h"

namespace {

bool usable(double value) { return value > 0.0 && std::isfinite(value); }

constexpr double microfarad = 1e-6;

}  // namespace

float winding_reference_volts(const converter_figures& converter, output_filter filter) {
    if (!converter.regulated || filter == output_filter::choke) {
        return converter.primary_volts;
    }
    return static_cast<float>(converter.lowest_input_volts - converter.switch_drop_v);
}

double bus_capacitance_uf(const converter_figures& converter, const rail_settings& settings,
                          double power_w) {
    return usable(settings.bus_capacitance_uf)             ? settings.bus_capacitance_uf
           : converter.kind == converter_kind::half_bridge ? power_w / 2.0
                                                           : power_w;
}

double longest_dead_time_s(double frequency_hz) {
    return (1.0 - least_passed_share) / (2.0 * frequency_hz);
}

double fuse_for(double current_a) {
    // ISO 8820-3 blade (1 to 40 A) and Maxi (to 120 A); ANL / MEGA beyond.
    constexpr double ratings[] = {1,  2,  3,  4,  5,   7.5, 10,  15,  20,  25,  30,  35,  40,
                                  50, 60, 70, 80, 100, 120, 150, 175, 200, 250, 300, 400, 500};
    return first_rating_at_or_above(ratings, current_a);
}

double input_volts(const converter_figures& converter, input_level level) {
    return level == lowest_input    ? converter.lowest_input_volts
           : level == nominal_input ? converter.nominal_input_volts
                                    : converter.highest_input_volts;
}

double peak_primary_v(const converter_figures& converter, double input_v) {
    if (!converter.mains) {
        return input_v - converter.switch_drop_v;
    }
    const double primary_share = converter.kind == converter_kind::half_bridge ? 0.5 : 1.0;
    return std::sqrt(2.0) * input_v * primary_share;
}

double idle_output_v(const converter_figures& converter, double input_v, double turns_ratio,
                     std::uint32_t diodes, rectifier_diode diode) {
    return peak_primary_v(converter, input_v) * turns_ratio - diodes * forward_drop_v(diode);
}

rails_estimate estimate_rails(const converter_figures& converter, const rail_settings& settings,
                              double power_w, double frequency_hz, const rail_output* outputs,
                              std::size_t count) {
    rails_estimate rails;
    count = std::min(count, std::size(rails.outputs));
    if (!usable(power_w) || !usable(frequency_hz) || count == 0) {
        return rails;
    }
    const bool half_bridge = converter.kind == converter_kind::half_bridge;
    rails.bus_capacitance_uf = bus_capacitance_uf(converter, settings, power_w);
    const double drawn_w = power_w / converter.efficiency;
    bool collapses = false;
    const auto bus = [&](double input_v, bool loaded) {
        if (!converter.mains) {
            return input_v - converter.switch_drop_v;
        }
        const double peak = std::sqrt(2.0) * input_v;
        if (!loaded) {
            return peak;
        }
        const double valley_squared =
            peak * peak - drawn_w * (1.0 - charging_share) /
                              (rails.bus_capacitance_uf * microfarad * mains_frequency_hz);
        collapses = collapses || !(valley_squared > 0.0);
        return valley_squared > 0.0 ? (peak + std::sqrt(valley_squared)) / 2.0 : 0.0;
    };
    double inputs[input_levels] = {};
    double idle_bus[input_levels] = {};
    double loaded_bus[input_levels] = {};
    for (std::size_t i = 0; i < input_levels; ++i) {
        inputs[i] = input_volts(converter, static_cast<input_level>(i));
        idle_bus[i] = bus(inputs[i], false);
        loaded_bus[i] = bus(inputs[i], true);
    }
    rails.bus_no_load_v = idle_bus[nominal_input];
    rails.bus_full_load_v = loaded_bus[nominal_input];
    rails.bus_low_line_v = loaded_bus[lowest_input];
    if (collapses) {
        rails.problem = rails_problem::bus_collapses;
        return rails;
    }
    if (settings.filter == output_filter::choke) {
        if (converter.regulated) {
            rails.passed_share = converter.largest_duty;
        } else {
            rails.passed_share = 1.0 - 2.0 * settings.dead_time_s * frequency_hz;
            if (!(rails.passed_share >= least_passed_share) || !(settings.dead_time_s >= 0.0)) {
                rails.problem = rails_problem::dead_time_too_long;
                return rails;
            }
        }
    }
    if (!converter.mains) {
        rails.battery_current_a = drawn_w / converter.lowest_input_volts;
        rails.fuse_a = fuse_for(fuse_headroom * rails.battery_current_a);
    }
    const double primary_share = half_bridge ? 0.5 : 1.0;
    const double drop = forward_drop_v(settings.diode);
    for (std::size_t k = 0; k < count; ++k) {
        const rail_output& out = outputs[k];
        if (!usable(out.turns_ratio) || !(out.copper_share >= 0.0 && out.copper_share < 1.0)) {
            return rails;
        }
        rail_voltages& v = rails.outputs[k];
        v.output = out;
        for (std::size_t i = 0; i < input_levels; ++i) {
            const double winding = loaded_bus[i] * primary_share * out.turns_ratio;
            const double loaded =
                winding * rails.passed_share * (1.0 - out.copper_share) - out.diodes * drop;
            const double idle =
                idle_output_v(converter, inputs[i], out.turns_ratio, out.diodes, settings.diode);
            if (converter.regulated) {
                v.open_loaded[i] = loaded;
                v.open_idle[i] = idle;
            } else {
                v.loaded[i] = loaded;
                v.idle[i] = idle;
            }
        }
    }
    rails.count = count;
    if (converter.regulated) {
        hold_rails(drop, rails);
    }
    for (std::size_t k = 0; k < count; ++k) {
        conclude_rail(converter, rails.outputs[k]);
    }
    rails.problem = rails_problem::none;
    return rails;
}

double aimed_winding_v(double target_v, double now_v, double winding_v, std::uint32_t diodes,
                       rectifier_diode diode) {
    const double drops = diodes * forward_drop_v(diode);
    const double now = now_v + drops;
    if (!usable(now) || !usable(winding_v) || !usable(target_v)) {
        return 0.0;
    }
    return (target_v + drops) * winding_v / now;
}

void hold_rails(double drop, rails_estimate& rails) {
    const rail_voltages& first = rails.outputs[0];
    const double set = first.open_loaded[lowest_input];
    // The core's voltage with no load at the first output's set voltage.
    const double idle_core = (set + first.output.diodes * drop) / first.output.turns_ratio;
    for (std::size_t k = 0; k < rails.count; ++k) {
        rail_voltages& v = rails.outputs[k];
        v.set = set;
        for (std::size_t i = 0; i < input_levels; ++i) {
            if (!rails.simulated) {
                v.loaded[i] = k == 0 ? set : v.open_loaded[lowest_input];
            }
            v.idle[i] = k == 0 ? set : idle_core * v.output.turns_ratio - v.output.diodes * drop;
        }
    }
}

void conclude_rail(const converter_figures& converter, rail_voltages& v) {
    v.most = converter.regulated ? v.open_idle[highest_input] : v.idle[highest_input];
    v.least = v.loaded[lowest_input];
    v.low = std::min(*std::min_element(std::begin(v.idle), std::end(v.idle)),
                     *std::min_element(std::begin(v.loaded), std::end(v.loaded)));
    v.high = std::max(*std::max_element(std::begin(v.idle), std::end(v.idle)),
                      *std::max_element(std::begin(v.loaded), std::end(v.loaded)));
    v.held = true;
    for (std::size_t i = 0; i < input_levels; ++i) {
        v.held = v.held && v.idle[i] > 0.0 && v.loaded[i] > 0.0 &&
                 (!converter.regulated || (v.open_idle[i] > 0.0 && v.open_loaded[i] > 0.0));
    }
}
