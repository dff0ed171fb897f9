#include "converter.h"

#include <cmath>

#include "winding_formulas.h"

namespace {

// 230 V, -15 % and +10 %.
constexpr double mains_volts = 230.0;
constexpr double mains_lowest = 195.5;
constexpr double mains_highest = 253.0;
constexpr double efficiency = 0.9;

converter_figures bridge(converter_kind kind, double primary) {
    converter_figures figures;
    figures.kind = kind;
    figures.primary_volts = static_cast<float>(primary);
    figures.nominal_input_volts = mains_volts;
    figures.lowest_input_volts = mains_lowest;
    figures.highest_input_volts = mains_highest;
    figures.efficiency = efficiency;
    return figures;
}

converter_figures push_pull(converter_kind kind, double nominal, double lowest, double highest,
                            const push_pull_settings& settings) {
    converter_figures figures;
    figures.kind = kind;
    figures.mains = false;
    figures.regulated = true;
    figures.primary_halves = 2;
    figures.nominal_input_volts = nominal;
    figures.lowest_input_volts = lowest;
    figures.highest_input_volts = highest;
    figures.switch_drop_v = settings.switch_drop_v;
    figures.largest_duty = settings.largest_duty;
    figures.primary_volts =
        static_cast<float>((lowest - settings.switch_drop_v) * settings.largest_duty);
    figures.efficiency = efficiency;
    return figures;
}

}  // namespace

converter_figures describe_converter(converter_kind kind, const push_pull_settings& settings) {
    switch (kind) {
        case converter_kind::full_bridge:
            return bridge(kind, 2.0 * primary_volts);
        case converter_kind::push_pull_12:
            return push_pull(kind, 12.0, 10.5, 14.4, settings);
        case converter_kind::push_pull_24:
            return push_pull(kind, 24.0, 21.0, 28.8, settings);
        case converter_kind::half_bridge:
            break;
    }
    return bridge(converter_kind::half_bridge, primary_volts);
}

double high_line_ratio(const converter_figures& converter) {
    return converter.regulated ? 1.0
                               : converter.highest_input_volts / converter.nominal_input_volts;
}

double primary_current_a(const converter_figures& converter, double power_w) {
    const double on =
        power_w / (converter.efficiency * static_cast<double>(converter.primary_volts));
    return converter.primary_halves == 2 ? on * std::sqrt(converter.largest_duty / 2.0) : on;
}
