#include "winding_build.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "ac_resistance.h"
#include "design_constants.h"
#include "wire_table.h"

namespace {

bool usable(double value) { return value > 0.0 && std::isfinite(value); }

const enamelled_wire* enamelled(int copper_um) {
    for (std::size_t i = 0; i < enamelled_wire_count; ++i) {
        if (enamelled_wire_table[i].copper_um == copper_um) {
            return &enamelled_wire_table[i];
        }
    }
    return nullptr;
}

// Where the next layer goes: how many turns of a band it takes.
struct layer_room {
    const build_space* space = nullptr;
    double breadth_mm = 0.0;  // between the margins
    double built_mm = 0.0;    // the height so far

    double layer_length(double outer_mm) const {
        if (!space->ring) {
            return breadth_mm;
        }
        return pi * (space->ring_hole_mm - 2.0 * built_mm - outer_mm);
    }
};

// Lays a winding's turns in layers; false when a turn does not fit a layer.
// Between flanges every layer is as long; on a ring each is shorter than
// the last, so they are laid one by one (fewer than the hole has room for).
bool lay(layer_room& room, build_step& step, double band_mm) {
    const auto fitting = [&room, &step, band_mm]() {
        const double length = room.layer_length(step.outer_mm);
        return length > 0.0 ? std::floor(length / band_mm) : 0.0;
    };
    double fit = fitting();
    if (!(fit >= 1.0)) {
        return false;
    }
    step.turns_per_layer = fit >= 1e9 ? 1000000000U : static_cast<std::uint32_t>(fit);
    if (!room.space->ring) {
        step.layers = (step.turns + step.turns_per_layer - 1) / step.turns_per_layer;
        step.height_mm = step.layers * step.outer_mm;
        room.built_mm += step.height_mm;
        return true;
    }
    for (std::uint32_t left = step.turns; left > 0;) {
        if (!(fit >= 1.0)) {
            return false;
        }
        left -= fit >= static_cast<double>(left) ? left : static_cast<std::uint32_t>(fit);
        ++step.layers;
        room.built_mm += step.outer_mm;
        step.height_mm += step.outer_mm;
        fit = fitting();
    }
    return true;
}

bool bifilar_step(const build_step& step) {
    return step.winding == step_winding::secondary_halves ||
           step.winding == step_winding::primary_halves;
}

// A foil step's winding for the AC resistance, at a thickness.
foil_winding foil_of(const build_step& step, const build_winding& winding, double from, double to,
                     int thickness_um) {
    const bool bifilar = bifilar_step(step);
    return {thickness_um / 1000.0,
            step.turns,
            bifilar,
            bifilar && winding.halves_conduct_together,
            from,
            to};
}

// A step's current: the winding's as the output stage gives it, else a
// square wave's (one way for halves that conduct one at a time).
current_spectrum current_of(const build_winding& winding, bool bifilar) {
    if (winding.current_known) {
        return winding.current;
    }
    return bifilar && !winding.halves_conduct_together ? one_way_square_spectrum()
                                                       : square_wave_spectrum();
}

// The field at each step's two faces in its own ampere-turns, from the
// steps' shares in turn (whatever their heights).
struct step_faces {
    double from[1 + most_windings] = {};
    double to[1 + most_windings] = {};
};

step_faces faces_of(const double* shares, std::size_t steps) {
    step_faces faces;
    double field = 0.0;
    for (std::size_t i = 0; i < steps; ++i) {
        const double own = std::fabs(shares[i]);
        faces.from[i] = field / own;
        faces.to[i] = (field + shares[i]) / own;
        field += shares[i];
    }
    return faces;
}

// Which windings are wound of foil, and of what thickness: for each that
// asks for it and can be (not on a ring, not a triple-insulated
// secondary), the standard foil of least loss, F_R over the thickness
// summed over its steps by their turns.
void wind_foil(const build_input& input, const insulation_rule& rule, const step_faces& faces,
               build_step* wound, std::size_t steps, winding_build& build) {
    const std::size_t count = std::min(input.winding_count, most_windings);
    for (std::size_t k = 0; k < count; ++k) {
        const build_winding& winding = input.windings[k];
        if (!winding.foil) {
            continue;
        }
        if (input.space.ring || (!is_primary(k) && rule.secondary_triple_insulated)) {
            build.foil_refused[k] = true;
            continue;
        }
        // Thinner to thicker: F_R / t falls to its least and rises again;
        // two thicknesses past it rising, the rest are not tried.
        int best_um = 0;
        double least = 0.0;
        int rising = 0;
        for (const int um : foil_thicknesses_um) {
            if (rising == 2) {
                break;
            }
            double loss = 0.0;
            for (std::size_t i = 0; i < steps; ++i) {
                if (wound[i].number == k) {
                    const foil_winding foil =
                        foil_of(wound[i], winding, faces.from[i], faces.to[i], um);
                    loss += wound[i].turns *
                            foil_ac_factor(foil, current_of(winding, bifilar_step(wound[i])),
                                           input.frequency_hz) /
                            um;
                }
            }
            if (best_um == 0 || loss < least) {
                best_um = um;
                least = loss;
                rising = 0;
            } else {
                ++rising;
            }
        }
        build.foil_um[k] = best_um;
        for (std::size_t i = 0; i < steps; ++i) {
            build_step& step = wound[i];
            if (step.number == k) {
                step.foil = true;
                step.conductor_um = best_um;
                step.strands = 1;
                step.triple_insulated = false;
                step.outer_mm = (best_um + polyester_tape.thickness_um) / 1000.0;
            }
        }
    }
}

// Dowell's factor for a winding step whose field runs from `from` to `to`
// in its own ampere-turns, layer by layer for its current (ac_resistance.h),
// and Hurley's conductor for it (as for a portion out to the larger, in
// layers' worth).
void resist(build_step& step, const build_winding& winding, double breadth_mm, double from,
            double to, double frequency_hz) {
    const bool bifilar = bifilar_step(step);
    const current_spectrum current = current_of(winding, bifilar);
    if (step.foil) {
        step.ac_factor = foil_ac_factor(foil_of(step, winding, from, to, step.conductor_um),
                                        current, frequency_hz);
        step.optimum_mm = 0.0;
        return;
    }
    laid_winding laid;
    laid.conductor_mm = step.conductor_um / 1000.0;
    laid.breadth_mm = breadth_mm;
    laid.turns = step.turns;
    laid.turns_per_layer = step.turns_per_layer;
    // Of bifilar halves that conduct one at a time, the other half's
    // strands lie idle beside each turn; of halves that conduct together,
    // both carry.
    const bool together = bifilar && winding.halves_conduct_together;
    laid.carrying = step.strands * (together ? 2.0 : 1.0);
    laid.idle = bifilar && !together ? step.strands : 0.0;
    laid.from = from;
    laid.to = to;
    step.ac_factor = winding_ac_factor(laid, current, frequency_hz);
    const std::uint32_t fullest =
        step.turns < step.turns_per_layer ? step.turns : step.turns_per_layer;
    const double side = laid.conductor_mm * std::sqrt(pi) / 2.0;
    const double porosity = std::fmin(
        static_cast<double>(fullest) * (laid.carrying + laid.idle) * side / breadth_mm, 1.0);
    const double layers_out = std::fmax(std::fabs(from), std::fabs(to)) * step.layers;
    step.optimum_mm = optimum_conductor_mm(layers_out, porosity, frequency_hz);
}

}  // namespace

double leakage_inductance_h(const winding_build& build, double primary_turns, double mean_turn_mm) {
    if (!build.known || !usable(build.breadth_mm) || !usable(primary_turns)) {
        return 0.0;
    }
    constexpr double mu0 = 4e-7 * pi;
    return mu0 * primary_turns * primary_turns * (mean_turn_mm / 1000.0) * build.leakage_height_mm /
           build.breadth_mm;
}

double enamelled_outer_mm(int copper_um, wire_grade grade) {
    const enamelled_wire* wire = enamelled(copper_um);
    if (wire == nullptr) {
        return 0.0;
    }
    return (grade == wire_grade::one ? wire->grade_1_outer_um : wire->grade_2_outer_um) / 1000.0;
}

double triple_insulated_outer_mm(int copper_um) {
    const triple_insulated_series& series = triple_insulated_wire;
    if (copper_um < series.thinnest_um || copper_um > series.thickest_um) {
        return 0.0;
    }
    return (copper_um + series.wall_um) / 1000.0;
}

winding_build build_windings(const build_input& input) {
    winding_build build;
    insulation_rule rule = insulation_rule_for(input.insulation);
    if (input.space.ring) {
        rule.margin_mm = 0.0;  // no flanges to keep a margin at
    }
    const build_winding& primary = input.windings[0];
    const std::size_t count = std::min(input.winding_count, most_windings);
    bool known = count >= 2 && usable(input.space.breadth_mm) && usable(input.space.depth_mm) &&
                 usable(input.frequency_hz);
    for (std::size_t i = 0; i < count; ++i) {
        const build_winding& winding = input.windings[i];
        known = known && winding.turns != 0 && winding.strands != 0 &&
                (is_primary(i) || usable(winding.share));
    }
    if (!known) {
        return build;
    }

    // The steps in the order they are wound.
    const bool sandwich =
        input.order == winding_order::sandwich && primary.turns >= 2 && !primary.bifilar_halves;
    build_step wound[1 + most_windings];  // the primary in two halves
    double shares[1 + most_windings] = {};
    std::size_t winding_count = 0;
    // Each winding's ampere-turns, in the primary's: the primary's (or a
    // half's) raise the field, the secondaries' lower it.
    const auto add_winding = [&](step_winding which, const build_winding& from, std::uint32_t turns,
                                 std::uint32_t number, double share) {
        shares[winding_count] = share;
        build_step& step = wound[winding_count++];
        step.winding = which;
        step.number = number;
        step.turns = turns;
        step.strands = from.strands;
        step.conductor_um = from.conductor_um;
        step.margin_mm = rule.margin_mm;
        step.triple_insulated = number != 0 && rule.secondary_triple_insulated;
        step.outer_mm = step.triple_insulated ? triple_insulated_outer_mm(from.conductor_um)
                                              : enamelled_outer_mm(from.conductor_um, input.grade);
        step.on_top = sandwich && from.auxiliary;
    };
    // In the sandwich, an auxiliary (a further secondary of a small share)
    // goes over the second half, where the field is small.
    const auto add_secondaries = [&](bool auxiliaries) {
        for (std::size_t i = 1; i < count; ++i) {
            const build_winding& from = input.windings[i];
            const bool auxiliary = sandwich && from.auxiliary;
            if (auxiliary == auxiliaries) {
                add_winding(
                    from.bifilar_halves ? step_winding::secondary_halves : step_winding::secondary,
                    from, from.turns, static_cast<std::uint32_t>(i), -from.share);
            }
        }
    };
    if (sandwich) {
        add_winding(step_winding::primary_half, primary, primary.turns - primary.turns / 2, 0, 0.5);
        add_secondaries(false);
        add_winding(step_winding::primary_half, primary, primary.turns / 2, 0, 0.5);
        add_secondaries(true);
    } else {
        // One half of a centre-tapped primary conducts at a time: its
        // ampere-turns are all of the primary's.
        add_winding(primary.bifilar_halves ? step_winding::primary_halves : step_winding::primary,
                    primary, primary.turns, 0, 1.0);
        add_secondaries(false);
    }
    const step_faces faces = faces_of(shares, winding_count);
    wind_foil(input, rule, faces, wound, winding_count, build);
    for (std::size_t i = 0; i < winding_count; ++i) {
        if (!usable(wound[i].outer_mm)) {
            return build;
        }
        if (wound[i].foil) {
            continue;
        }
        const enamelled_wire* wire = enamelled(wound[i].conductor_um);
        build.interpolated_outer =
            build.interpolated_outer || (!wound[i].triple_insulated && wire->interpolated);
    }

    build.known = true;
    build.depth_mm = input.space.depth_mm;
    layer_room room;
    room.space = &input.space;
    room.breadth_mm = input.space.breadth_mm - 2.0 * rule.margin_mm;
    build.breadth_mm = input.space.ring ? room.layer_length(wound[0].outer_mm) : room.breadth_mm;
    bool every_turn_fits = room.breadth_mm > 0.0;
    double primary_weighted = 0.0;
    // The field at each winding's inner face, in the primary's ampere-turns.
    double field = 0.0;
    for (std::size_t i = 0; i < winding_count && every_turn_fits; ++i) {
        build_step& step = wound[i];
        const bool bifilar = bifilar_step(step);
        const double band = step.outer_mm * step.strands * (bifilar ? 2.0 : 1.0);
        // The fullest layer's length: on a ring, the first.
        const double fullest_layer = room.layer_length(step.outer_mm);
        if (step.foil) {
            // A foil a layer, as broad as the layer.
            step.foil_width_mm = room.breadth_mm;
            build.foil_width_mm[step.number] = room.breadth_mm;
            step.turns_per_layer = 1;
            step.layers = step.turns * (bifilar ? 2U : 1U);
            step.height_mm = step.layers * step.outer_mm;
            room.built_mm += step.height_mm;
        } else {
            every_turn_fits = lay(room, step, band);
        }
        if (!every_turn_fits) {
            build.stopped = step;
            build.band_mm = band;
            build.layer_mm = room.layer_length(step.outer_mm);
            break;
        }
        if (input.ac_factors) {
            resist(step, input.windings[step.number], fullest_layer, faces.from[i], faces.to[i],
                   input.frequency_hz);
        }
        const double after = field + shares[i];
        build.leakage_height_mm +=
            step.height_mm * (field * field + field * after + after * after) / 3.0;
        field = after;
        if (is_primary(step.number)) {
            primary_weighted += step.ac_factor * step.turns;
        } else {
            build.ac_factors[step.number] = step.ac_factor;
        }
        build.steps[build.step_count++] = step;
        build_step tape;
        tape.kind = step_kind::tape;
        tape.tape_layers = rule.tape_layers;
        tape.tape_mm = polyester_tape.thickness_um / 1000.0;
        tape.height_mm = tape.tape_layers * tape.tape_mm;
        room.built_mm += tape.height_mm;
        build.leakage_height_mm += tape.height_mm * field * field;
        build.steps[build.step_count++] = tape;
    }
    build.ac_factors[0] = primary_weighted / primary.turns;
    for (std::size_t i = 0; i < build.step_count; ++i) {
        build.height_mm += build.steps[i].height_mm;
    }
    // Compared in whole micrometres (the wires' and the tape's own unit), so
    // that a build at the limit has one verdict whatever the processor's
    // floating point.
    const double height_um = std::round(build.height_mm * 1000.0);
    const double room_um = std::round(build.depth_mm * 1000.0);
    build.verdict = !every_turn_fits                                     ? build_verdict::no
                    : 10.0 * height_um <= fitting_build_tenths * room_um ? build_verdict::fits
                    : height_um <= room_um                               ? build_verdict::tight
                                                                         : build_verdict::no;
    build.reason =
        every_turn_fits
            ? (build.verdict == build_verdict::no ? build_reason::height : build_reason::none)
        : room.breadth_mm > 0.0 && build.layer_mm > 0.0 ? build_reason::turn_wider_than_layer
                                                        : build_reason::no_room;
    if (!every_turn_fits) {
        std::fill(std::begin(build.ac_factors), std::end(build.ac_factors), 1.0);
    }
    return build;
}
