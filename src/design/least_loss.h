// The turns and copper of least loss on a known core.
//
// For the core of the input (a standard or measured one, whose room to
// wind is known), the whole primary turns, and so the flux density, and
// one scale of every winding's copper, that make the least total loss:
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
// fixed ladder of steps of 10 % (at most least_loss_flux_rungs, stopping
// two rungs after the loss has passed its least); at each, the copper scale
// from a ladder in steps of sqrt 2 from 4 down to 0.5 (least_loss_scales),
// the largest that fits and the next ones while they lose less. Each trial
// is one build and one heating (trial_point) at the currents' ratios and
// spectra of the calculator's design on the same core, whose output stage
// is worked once; the design chosen then works its own.
//
// No choice (a primary count of 0) when the core's room is not known, no
// plan can be made, or no trial fits within the limits: the design is then
// the calculator's.
#ifndef LEAST_LOSS_H
#define LEAST_LOSS_H

#include <cstddef>

#include "transformer_design.h"

constexpr std::size_t least_loss_flux_rungs = 14;
constexpr double least_loss_flux_step = 0.9;
constexpr double least_loss_scales[] = {4.0, 2.8284271247461903,  2.0, 1.4142135623730951,
                                        1.0, 0.70710678118654757, 0.5};
constexpr int least_loss_worst_error_tenths = 20;  // 2 %

turns_choice least_loss_choice(const design_input& input);

#endif
