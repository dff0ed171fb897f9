#include "core_geometry.h"

#include <algorithm>
#include <cmath>

#include "design_constants.h"

namespace {

constexpr double mm2_per_cm2 = 100.0;

bool usable(float value) { return value > 0.0F && std::isfinite(value); }

// A result that is a positive finite float once rounded to one.
bool usable_as_float(double value) { return usable(static_cast<float>(value)); }

}  // namespace

bool ring_possible(float outer_diameter, float inner_diameter) {
    return inner_diameter < outer_diameter;
}

bool hole_possible(float leg_diameter, float hole_diameter) { return hole_diameter < leg_diameter; }

core_figures measure_core(const core_size& size) {
    double area_mm2 = 0.0;
    double window_mm2 = 0.0;
    double path_mm = 0.0;
    double volume_mm3 = 0.0;
    double turn_mm = 0.0;
    double edge_ratio = 0.0;
    switch (size.shape) {
        case core_shape::standard:
            return {};
        case core_shape::e:
        case core_shape::round:
            if (!usable(size.window_width) || !usable(size.window_height)) {
                return {};
            }
            window_mm2 = static_cast<double>(size.window_width) * size.window_height;
            if (size.shape == core_shape::e) {
                if (!usable(size.leg_width) || !usable(size.core_depth)) {
                    return {};
                }
                area_mm2 = static_cast<double>(size.leg_width) * size.core_depth;
                turn_mm = 2.0 * (static_cast<double>(size.leg_width) + size.core_depth) +
                          pi * size.window_width;
                path_mm = 2.0 * (static_cast<double>(size.window_width) + size.window_height) +
                          pi * size.leg_width / 2.0;
            } else {
                const bool no_hole = size.hole_diameter == 0.0F;
                if (!usable(size.leg_diameter) || !(no_hole || usable(size.hole_diameter)) ||
                    !hole_possible(size.leg_diameter, size.hole_diameter)) {
                    return {};
                }
                const double d = size.leg_diameter;
                const double hole = size.hole_diameter;
                area_mm2 = pi * (d * d - hole * hole) / 4.0;
                turn_mm = pi * (d + size.window_width);
                path_mm = 2.0 * (static_cast<double>(size.window_width) + size.window_height) +
                          pi * d / 2.0;
            }
            volume_mm3 = area_mm2 * path_mm;
            break;
        case core_shape::ring: {
            if (!usable(size.outer_diameter) || !usable(size.inner_diameter) ||
                !usable(size.ring_height) ||
                !ring_possible(size.outer_diameter, size.inner_diameter)) {
                return {};
            }
            const double inner = size.inner_diameter;
            area_mm2 = (static_cast<double>(size.outer_diameter) - inner) / 2.0 * size.ring_height;
            const double outer = size.outer_diameter;
            const double height = size.ring_height;
            window_mm2 = pi * (inner * inner) / 4.0;
            const double log_ratio = std::log(outer / inner);
            const double reciprocal = 2.0 / inner - 2.0 / outer;
            path_mm = 2.0 * pi * log_ratio / reciprocal;
            volume_mm3 = height * log_ratio * log_ratio / reciprocal * path_mm;
            turn_mm = 2.0 * height + (outer - inner) + pi * inner / 4.0;
            edge_ratio = path_mm / (pi * inner);
            break;
        }
    }
    if (!usable_as_float(area_mm2 / mm2_per_cm2) || !usable_as_float(window_mm2) ||
        !usable_as_float(path_mm) || !usable_as_float(volume_mm3) || !usable_as_float(turn_mm)) {
        return {};
    }
    core_figures core;
    core.source = core_source::measured;
    core.area_mm2 = area_mm2;
    core.min_area_mm2 = area_mm2;
    core.path_length_mm = path_mm;
    core.volume_mm3 = volume_mm3;
    core.mean_turn_mm = turn_mm;
    core.window_mm2 = window_mm2;
    if (size.shape == core_shape::ring) {
        core.winding_breadth_mm = pi * size.inner_diameter;
        core.winding_depth_mm = size.inner_diameter / 4.0;
    } else {
        // A former 1 mm thick, in the smallest cores a fifth of the window.
        const double wall = std::min(1.0, size.window_width / 5.0);
        core.winding_breadth_mm = size.window_height - 2.0 * wall;
        core.winding_depth_mm = size.window_width - wall;
    }
    core.ring_edge_ratio = edge_ratio;
    return core;
}
