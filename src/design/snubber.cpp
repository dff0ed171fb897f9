#include "snubber.h"

#include <cmath>

#include "design_constants.h"
#include "ratings.h"
#include "winding_plan.h"

namespace {

bool usable(double value) { return value > 0.0 && std::isfinite(value); }

}  // namespace

double default_diode_capacitance_f(rectifier_diode diode) {
    return diode == rectifier_diode::schottky ? 400e-12 : 50e-12;
}

snubber design_snubber(double inductance_h, double capacitance_f, double volts,
                       double frequency_hz) {
    snubber s;
    if (!usable(inductance_h) || !usable(capacitance_f) || !usable(volts) ||
        !usable(frequency_hz)) {
        return s;
    }
    s.known = true;
    s.ring_hz = 1.0 / (2.0 * pi * std::sqrt(inductance_h * capacitance_f));
    s.resistance_ohm = std::sqrt(inductance_h / capacitance_f);
    s.capacitance_f = snubber_capacitance_share * capacitance_f;
    s.power_w = s.capacitance_f * volts * volts * frequency_hz;
    s.volts = volts;
    return s;
}

drain_clamp design_drain_clamp(double inductance_h, double current_a, double battery_v,
                               double frequency_hz) {
    drain_clamp clamp;
    if (!usable(inductance_h) || !usable(current_a) || !usable(battery_v) ||
        !usable(frequency_hz)) {
        return clamp;
    }
    clamp.known = true;
    clamp.current_a = current_a;
    clamp.clamp_v = 3.0 * battery_v;
    clamp.held_v = clamp.clamp_v - battery_v;
    clamp.power_w = 0.5 * inductance_h * current_a * current_a * frequency_hz * clamp.held_v /
                    (clamp.held_v - battery_v);
    clamp.resistance_ohm = clamp.held_v * clamp.held_v / clamp.power_w;
    clamp.capacitance_f = 1.0 / (clamp_ripple_share * clamp.resistance_ohm * frequency_hz);
    constexpr double ratings[] = {30, 40, 55, 60, 75, 80, 100, 150, 200, 250, 300, 400, 500};
    clamp.switch_rating_v =
        first_rating_at_or_above(ratings, switch_rating_headroom * clamp.clamp_v);
    return clamp;
}

design_snubbers snubbers_for(const transformer_design& design, const design_input& input,
                             double diode_capacitance_f) {
    design_snubbers result;
    const operating_point& point = planned_point(design);
    const double leakage = point.stage_in.leakage_h;
    const double primary_turns = point.windings[0].turns;
    if (!usable(leakage) || !usable(primary_turns) || !point.plan.planned) {
        return result;
    }
    const converter_figures& converter = design.converter;
    result.known = true;
    result.leakage_h = leakage;
    result.diode_capacitance_f = usable(diode_capacitance_f)
                                     ? diode_capacitance_f
                                     : default_diode_capacitance_f(input.rails.diode);
    // What the primary's pulses reach at the highest input.
    const double primary_v = peak_primary_v(converter, converter.highest_input_volts);
    result.count = design.winding_count - 1;
    for (std::size_t i = 1; i < design.winding_count; ++i) {
        const double ratio = point.windings[i].turns / primary_turns;
        const double blocked =
            primary_v * ratio *
            (design.windings[i].arrangement == secondary_arrangement::single ? 1.0 : 2.0);
        result.outputs[i - 1] = design_snubber(leakage * ratio * ratio, result.diode_capacitance_f,
                                               blocked, point.frequency_hz);
    }
    if (converter.primary_halves == 2) {
        const double current =
            design.windings[0].current_a / std::sqrt(converter.largest_duty / 2.0);
        result.clamp = design_drain_clamp(leakage, current, primary_v, point.frequency_hz);
    }
    return result;
}
