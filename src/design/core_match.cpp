#include "core_match.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "best_first.h"
#include "standard_cores.h"

namespace {

// One dimension a caliper reads, measured and standard, and which it is.
struct reading {
    caliper_dimension dimension;
    double measured;
    double standard;
};

constexpr std::size_t most_readings = 5;

// The dimensions of the shape, in the order the page asks for them; the
// hole only when measured.
std::size_t readings_of(const core_size& m, const core_size& s, reading (&out)[most_readings]) {
    std::size_t n = 0;
    const auto add = [&](caliper_dimension dimension, float measured, float standard) {
        out[n++] = {dimension, measured, standard};
    };
    switch (m.shape) {
        case core_shape::e:
            add(caliper_dimension::leg_width, m.leg_width, s.leg_width);
            add(caliper_dimension::core_depth, m.core_depth, s.core_depth);
            break;
        case core_shape::round:
            add(caliper_dimension::leg_diameter, m.leg_diameter, s.leg_diameter);
            if (m.hole_diameter > 0.0F) {
                add(caliper_dimension::hole_diameter, m.hole_diameter, s.hole_diameter);
            }
            break;
        case core_shape::ring:
            add(caliper_dimension::outer_diameter, m.outer_diameter, s.outer_diameter);
            add(caliper_dimension::inner_diameter, m.inner_diameter, s.inner_diameter);
            add(caliper_dimension::ring_height, m.ring_height, s.ring_height);
            return n;
        case core_shape::standard:
            return 0;
    }
    add(caliper_dimension::window_width, m.window_width, s.window_width);
    add(caliper_dimension::window_height, m.window_height, s.window_height);
    if (m.core_width > 0.0F) {
        add(caliper_dimension::core_width, m.core_width, s.core_width);
    }
    return n;
}

// Each standard core of the measured one's shape, with the readings of
// both: visit(index, standard, readings, count).
template <typename Visit>
void each_of_shape(const core_size& measured, Visit visit) {
    const std::size_t cores = core_table().size;
    for (std::size_t i = 0; i < cores; ++i) {
        const core_size standard = standard_caliper_at(i);
        if (standard.shape != measured.shape) {
            continue;
        }
        reading readings[most_readings];
        const std::size_t n = readings_of(measured, standard, readings);
        visit(i, standard, readings, n);
    }
}

bool within_tolerance(const reading& r) {
    return std::fabs(r.measured - r.standard) <=
           std::max(caliper_tolerance_mm, caliper_tolerance_share * r.standard);
}

bool is_leg(caliper_dimension dimension) {
    return dimension == caliper_dimension::leg_width ||
           dimension == caliper_dimension::core_depth ||
           dimension == caliper_dimension::leg_diameter ||
           dimension == caliper_dimension::hole_diameter;
}

bool usable(float value) { return value > 0.0F && std::isfinite(value); }

// An optional dimension: 0 when not measured.
bool optional(float value) { return value == 0.0F || usable(value); }

// Every dimension of the shape usable (the hole may be 0).
bool measured_whole(const core_size& m) {
    switch (m.shape) {
        case core_shape::e:
            return usable(m.leg_width) && usable(m.core_depth) && usable(m.window_width) &&
                   usable(m.window_height) && optional(m.core_width);
        case core_shape::round:
            return usable(m.leg_diameter) && usable(m.window_width) && usable(m.window_height) &&
                   optional(m.hole_diameter) && optional(m.core_width);
        case core_shape::ring:
            return usable(m.outer_diameter) && usable(m.inner_diameter) && usable(m.ring_height);
        case core_shape::standard:
            return false;
    }
    return false;
}

// A proportion of the shape: numerator over denominator, the numerator
// named when it is off.
struct proportion {
    caliper_dimension dimension;
    float core_size::*numerator;
    float core_size::*denominator;
};

constexpr proportion e_proportions[] = {
    {caliper_dimension::core_depth, &core_size::core_depth, &core_size::leg_width},
    {caliper_dimension::window_width, &core_size::window_width, &core_size::leg_width},
    {caliper_dimension::window_height, &core_size::window_height, &core_size::leg_width},
};
constexpr proportion round_proportions[] = {
    {caliper_dimension::window_width, &core_size::window_width, &core_size::leg_diameter},
    {caliper_dimension::window_height, &core_size::window_height, &core_size::leg_diameter},
};
constexpr proportion ring_proportions[] = {
    {caliper_dimension::inner_diameter, &core_size::inner_diameter, &core_size::outer_diameter},
    {caliper_dimension::ring_height, &core_size::ring_height, &core_size::outer_diameter},
};

double ratio(const core_size& size, const proportion& p) {
    return static_cast<double>(size.*p.numerator) / static_cast<double>(size.*p.denominator);
}

// A figure's range over the standard cores of a shape (those where it is
// a positive finite number); known false when none has it.
struct table_range {
    bool known = false;
    double least = 0.0;
    double most = 0.0;

    // How far outside the range widened by plausible_spread either way a
    // value lies, as a log ratio: 0 or less within it.
    double excess(double value) const {
        return std::max(std::log(least / plausible_spread / value),
                        std::log(value / (most * plausible_spread)));
    }
};

template <typename Figure>
table_range range_of(core_shape shape, Figure figure) {
    table_range range;
    const std::size_t cores = core_table().size;
    for (std::size_t i = 0; i < cores; ++i) {
        const core_size standard = standard_caliper_at(i);
        const double value = figure(standard);
        if (standard.shape != shape || !(value > 0.0) || !std::isfinite(value)) {
            continue;
        }
        range.least = range.known ? std::min(range.least, value) : value;
        range.most = range.known ? std::max(range.most, value) : value;
        range.known = true;
    }
    return range;
}

// Rule 2: the proportion furthest outside the table's widened range.
caliper_dimension check_proportions(const core_size& m, const proportion* first,
                                    std::size_t count) {
    caliper_dimension worst = caliper_dimension::none;
    double worst_excess = 0.0;
    for (std::size_t p = 0; p < count; ++p) {
        const proportion& of = first[p];
        const table_range range =
            range_of(m.shape, [&of](const core_size& size) { return ratio(size, of); });
        if (!range.known) {
            continue;
        }
        const double excess = range.excess(ratio(m, of));
        if (excess > worst_excess) {
            worst_excess = excess;
            worst = first[p].dimension;
        }
    }
    return worst;
}

// The outer legs' width over the centre leg's, from the whole width; 0
// without it, negative when the width leaves no room for them.
double outer_legs(const core_size& size) {
    const float leg = size.shape == core_shape::e ? size.leg_width : size.leg_diameter;
    if (size.core_width <= 0.0F || leg <= 0.0F) {
        return 0.0;
    }
    const double outer =
        (static_cast<double>(size.core_width) - leg) / 2.0 - static_cast<double>(size.window_width);
    return outer <= 0.0 ? -1.0 : outer / leg;
}

// Rule 0: the outer legs the whole width leaves, against the table's.
bool outer_legs_plausible(const core_size& measured) {
    const double legs = outer_legs(measured);
    if (legs == 0.0) {
        return true;
    }
    if (legs < 0.0) {
        return false;
    }
    const table_range range = range_of(measured.shape, outer_legs);
    return !range.known || range.excess(legs) <= 0.0;
}

}  // namespace

core_matches match_standard_cores(const core_size& measured) {
    core_matches found;
    if (!measured_whole(measured)) {
        return found;
    }
    each_of_shape(measured, [&found](std::size_t i, const core_size&, const reading* readings,
                                     std::size_t n) {
        if (!std::all_of(readings, readings + n, within_tolerance)) {
            return;
        }
        double off = 0.0;
        for (std::size_t k = 0; k < n; ++k) {
            off = std::max(off, std::fabs(readings[k].measured - readings[k].standard));
        }
        keep_best_first(
            found.cores, found.count, most_core_matches, core_match{&core_table()[i], i, off},
            [](const core_match& a, const core_match& b) { return a.off_mm < b.off_mm; });
    });
    return found;
}

core_plausibility check_plausibility(const core_size& measured) {
    core_plausibility verdict;
    if (!measured_whole(measured)) {
        return verdict;
    }
    if (!outer_legs_plausible(measured)) {
        verdict.dimension = caliper_dimension::core_width;
        return verdict;
    }
    if (measured.shape != core_shape::ring) {
        // Rule 1: the standard cores with this leg, and the one whose window
        // is nearest.
        const double window = static_cast<double>(measured.window_width) *
                              static_cast<double>(measured.window_height);
        double nearest = 0.0;
        const std::size_t none = core_table().size;
        std::size_t nearest_index = none;
        each_of_shape(measured, [&](std::size_t i, const core_size& standard,
                                    const reading* readings, std::size_t n) {
            const bool same_leg = std::all_of(readings, readings + n, [](const reading& r) {
                return !is_leg(r.dimension) || within_tolerance(r);
            });
            const double theirs = static_cast<double>(standard.window_width) *
                                  static_cast<double>(standard.window_height);
            if (!same_leg || !(theirs > 0.0)) {
                return;
            }
            const double distance = std::fabs(std::log(window / theirs));
            if (nearest_index == none || distance < nearest) {
                nearest = distance;
                nearest_index = i;
            }
        });
        if (nearest_index != none) {
            if (nearest <= std::log(plausible_window_ratio)) {
                return verdict;
            }
            const core_size like = standard_caliper_at(nearest_index);
            const double width_off =
                std::fabs(std::log(static_cast<double>(measured.window_width) / like.window_width));
            const double height_off = std::fabs(
                std::log(static_cast<double>(measured.window_height) / like.window_height));
            verdict.like = &core_table()[nearest_index];
            if (height_off >= width_off) {
                verdict.dimension = caliper_dimension::window_height;
                verdict.typical_mm = like.window_height;
            } else {
                verdict.dimension = caliper_dimension::window_width;
                verdict.typical_mm = like.window_width;
            }
            return verdict;
        }
    }
    switch (measured.shape) {
        case core_shape::e:
            verdict.dimension =
                check_proportions(measured, e_proportions, std::size(e_proportions));
            break;
        case core_shape::round:
            verdict.dimension =
                check_proportions(measured, round_proportions, std::size(round_proportions));
            break;
        case core_shape::ring:
            verdict.dimension =
                check_proportions(measured, ring_proportions, std::size(ring_proportions));
            break;
        case core_shape::standard:
            break;
    }
    return verdict;
}
