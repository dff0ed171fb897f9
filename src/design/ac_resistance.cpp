#include "ac_resistance.h"

#include <cmath>

#include "design_constants.h"
#include "heating.h"

namespace {

constexpr double vacuum_permeability = 4e-7 * pi;  // H/m

// The odd harmonics of a square wave taken, and their weights 1 / n^2.
constexpr int harmonics[] = {1, 3, 5, 7};

bool usable(double value) { return value > 0.0 && std::isfinite(value); }

// The side of the square of a round conductor's area.
double square_side(double diameter) { return diameter * std::sqrt(pi) / 2.0; }

// The square wave's Delta for a portion.
double portion_delta(const winding_portion& portion, double frequency_hz) {
    return square_side(portion.conductor_mm) / hot_skin_depth_mm(frequency_hz) *
           std::sqrt(portion.porosity);
}

// The loss of the layers from the field's zero out to x layers' worth, in
// one layer's DC loss.
double loss_out_to(double delta, double layers) {
    return layers > 0.0 ? layers * dowell_factor(delta, layers) : 0.0;
}

}  // namespace

double hot_skin_depth_mm(double frequency_hz) {
    // copper_resistivity_100 (heating.h) in ohm m.
    return std::sqrt(copper_resistivity_100 * 1e-6 / (pi * frequency_hz * vacuum_permeability)) *
           1000.0;
}

double dowell_factor(double delta, double layers) {
    // Far beyond the skin depth both ratios are 1 to within 1e-17, where the
    // hyperbolic functions would overflow.
    constexpr double deep = 20.0;
    const double skin = delta > deep ? 1.0
                                     : (std::sinh(2 * delta) + std::sin(2 * delta)) /
                                           (std::cosh(2 * delta) - std::cos(2 * delta));
    const double proximity =
        delta > deep ? 1.0
                     : (std::sinh(delta) - std::sin(delta)) / (std::cosh(delta) + std::cos(delta));
    return delta * (skin + 2.0 * (layers * layers - 1.0) / 3.0 * proximity);
}

double square_wave_ac_factor(const winding_portion& portion, double frequency_hz) {
    if (!usable(portion.conductor_mm) || !usable(portion.layers) || !usable(portion.porosity) ||
        !usable(frequency_hz)) {
        return 1.0;
    }
    const double delta = portion_delta(portion, frequency_hz);
    double losses = 0.0;
    double weights = 0.0;
    for (const int n : harmonics) {
        const double weight = 1.0 / (n * n);
        losses += weight * dowell_factor(delta * std::sqrt(static_cast<double>(n)), portion.layers);
        weights += weight;
    }
    const double factor = losses / weights;
    return usable(factor) ? factor : 1.0;
}

double square_wave_ac_factor_between(const winding_portion& portion, double from, double to,
                                     double frequency_hz) {
    if (!usable(portion.conductor_mm) || !usable(portion.layers) || !usable(portion.porosity) ||
        !usable(frequency_hz) || !std::isfinite(from) || !std::isfinite(to)) {
        return 1.0;
    }
    const double delta = portion_delta(portion, frequency_hz);
    const double inner = std::fmin(std::fabs(from), std::fabs(to));
    const double outer = std::fmax(std::fabs(from), std::fabs(to));
    const bool crossing = (from < 0.0) != (to < 0.0) && from != 0.0 && to != 0.0;
    double losses = 0.0;
    double weights = 0.0;
    for (const int n : harmonics) {
        const double weight = 1.0 / (n * n);
        const double at = delta * std::sqrt(static_cast<double>(n));
        const double loss = crossing ? loss_out_to(at, inner) + loss_out_to(at, outer)
                                     : loss_out_to(at, outer) - loss_out_to(at, inner);
        losses += weight * loss / portion.layers;
        weights += weight;
    }
    const double factor = losses / weights;
    return usable(factor) ? factor : 1.0;
}

double optimum_conductor_mm(double layers, double porosity, double frequency_hz) {
    const double best = std::pow(15.0 / (5.0 * layers * layers - 1.0), 0.25);
    const double side = best * hot_skin_depth_mm(frequency_hz) / std::sqrt(porosity);
    return side * 2.0 / std::sqrt(pi);
}
