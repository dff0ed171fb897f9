// Whether both windings fit the core's window: the copper of both, whole
// turns x the cross-section of the standard wire the page names (the metric
// size, or that many 5.000 mm wires in parallel above it), as a share of
// the window area, in tenths of a percent, rounded to nearest (a half up).
// A centre-tapped secondary counts twice, its two halves of N2 turns each
// with the half's wire: N1 x A1 + 2 x N2 x A_half. Further secondaries
// (the plan's `further`, turns_plan.h) add theirs the same way.
//
// The verdict, from the share as shown (one decimal):
//   fits      up to 30.0 %: what a mains transformer usually reaches, with
//             the insulation between primary and secondary (margins, layers
//             of tape), the bobbin and the gaps between round wires;
//   tight     above 30.0 % up to 40.0 %: the classic window utilisation with
//             little insulation; it fits only with careful layering and thin
//             insulation or triple-insulated wire;
//   too_full  above 40.0 %.
// (A bundle of strands packs worse than one solid wire of the same copper.)
//
//   13 x 0.400 mm + 1 x 1.400 mm in 82.5 mm2  -> 3.8 %, fits
//   (13 x 0.1257 + 1 x 1.5394 = 3.173 mm2)
// Unknown without a plan, without a wire for either winding, or without a
// window (not a positive finite area). Computed in double, pi in full.
#ifndef WINDOW_FILL_H
#define WINDOW_FILL_H

#include <cstdint>

#include "standard_wire.h"
#include "turns_plan.h"

enum class window_verdict { fits, tight, too_full };

struct window_fill {
    bool known = false;
    int tenths_percent = 0;
    window_verdict verdict = window_verdict::too_full;
};

constexpr int comfortable_fill_tenths = 300;
constexpr int most_fill_tenths = 400;

// A further secondary's wire and its windings (1, or 2 for halves).
struct further_fill {
    standard_wire wire;
    std::uint32_t windings = 1;
};

// secondary_wire: the wire of one secondary winding; secondary_windings: 1,
// or 2 for the halves of a centre-tapped secondary; `further`: the plan's
// further_count secondaries after it, in order; primary_windings: 2 for a
// push-pull's centre-tapped primary.
window_fill fill_window(const turns_plan& plan, const standard_wire& primary_wire,
                        const standard_wire& secondary_wire, std::uint32_t secondary_windings,
                        float window_mm2, const further_fill* further = nullptr,
                        std::uint32_t primary_windings = 1);

#endif
