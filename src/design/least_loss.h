// The turns and copper of least loss on a known core.
//
// For the core of the input (a standard or measured one, whose room to
// wind is known), the whole primary turns, and so the flux density, and
// one scale of every winding's copper (or foil where a turn would be many
// wires), that make the least total loss:
// the copper's at its AC resistance and the currents the rectifiers draw,
// plus the core's at its temperature (heating.h), with
//   the build     fitting its room (up to 90 %: winding_build.h),
//   the flux      density at the highest input and the narrowest section
//                 within the material's ok limit (0.20 T for a power
//                 ferrite: transformer_design.h),
//   the voltages  each secondary's error no worse than the calculator's
//                 plan's on the same core, or 2 % where that is less.
//
// Why these two figures: the window's copper shared among the windings in
// proportion to their ampere-turns is the least DC loss for the copper the
// window holds (Erickson & Maksimovic, Fundamentals of Power Electronics,
// 2nd ed., 2001, section 14.3.3), and sizing every winding's copper by its
// current at one current density shares it so; a common scale of it
// keeps the share. The flux density of least loss is where the copper's
// loss, rising with the turns squared, and the core's, falling with
// B^beta, balance: P_cu = (beta / 2) P_fe for DC copper (ibid., section
// 15.1); the AC factors move it, so it is searched, not solved.
//
// The search is bounded: B from the largest the flux limit allows down a
// fixed ladder of steps of 10 % (at most 14 rungs, stopping
// two rungs after the loss has passed its least); at each, the copper scale
// from a ladder in steps of sqrt 2 from 32 down to 0.5 (least_loss_scales),
// the largest that fits and the next ones while they lose less; then,
// where that largest copper is more than foil_offered_strands wires side
// by side for some winding (where the plan would offer foil) or none
// fitted, copper foil (its thickness the build's, winding_build.h) for
// those windings, and for every winding that can be, the others' wires at
// that copper. Each trial
// is one build and one heating (trial_point) at the currents' ratios and
// spectra of the calculator's design on the same core, whose output stage
// is worked once; the design chosen then works its own, and where that
// loses more than the calculator's design the latter's turns and copper
// stand (least_loss_design).
//
// No choice (a primary count of 0) when the core's room is not known, no
// plan can be made, or no trial fits within the limits: the design is then
// the calculator's.
#ifndef LEAST_LOSS_H
#define LEAST_LOSS_H

#include <cstddef>

#include "transformer_design.h"

// The flux density's ladder: its step, its rungs at most, and the rungs
// past the least loss after which the search stops.
struct flux_ladder {
    double step = 0.9;
    std::size_t rungs = 14;
    int patience = 4;
};
constexpr flux_ladder least_loss_ladder{0.9, 14, 4};
// A first look (core_advice.h): steps of 20 %, down to a quarter.
constexpr flux_ladder coarse_ladder{0.8, 7, 1};
constexpr double least_loss_scales[] = {32.0, 22.627416997969522, 16.0, 11.313708498984761,
                                        8.0,  5.6568542494923806, 4.0,  2.8284271247461903,
                                        2.0,  1.4142135623730951, 1.0,  0.70710678118654757,
                                        0.5};
constexpr int least_loss_worst_error_tenths = 20;  // 2 %
// Less copper is tried while it loses less by more than this share (a
// rounding's difference is no gain).
constexpr double least_loss_gain = 1e-9;

// The choice for `input` (its design by the calculator's rule worked
// first, whose currents the trials take).
turns_choice least_loss_choice(const design_input& input);

// The search on `reference`, the design of `input` by the calculator's
// rule: the choice, and its trial's loss and rise at the reference's
// currents (the design at the choice works its own).
struct least_loss_result {
    turns_choice choice;
    bool found = false;
    double loss_w = 0.0;
    double rise_k = 0.0;
};
// The design of the least loss from the search's result: the design at its
// choice, which works its own currents; where that loses more than the
// reference (whose plan fits and keeps the flux limit), the reference's
// own turns and copper are the least, as a least-loss choice. Nothing
// found: the reference.
transformer_design least_loss_design(const transformer_design& reference, const design_input& input,
                                     const least_loss_result& least);

least_loss_result search_least_loss(const transformer_design& reference, const design_input& input,
                                    const flux_ladder& ladder = least_loss_ladder);

#endif
