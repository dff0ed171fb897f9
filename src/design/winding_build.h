// How the windings are wound on the bobbin, layer by layer, and what each
// then loses to the converter's current: the bench's plan.
//
// The order (winding_order):
//   sandwich  (the default) half the primary, the secondaries, the other
//             half: the secondaries sit between the halves, so the field
//             across them swings from +F/2 to -F/2 (one secondary's layers
//             count as two portions of m/2, ac_resistance.h): less loss, and
//             less leakage inductance;
//   simple    the primary, then the secondaries.
// The secondaries in their order, the first (the calculator's) first; each
// takes its share of the primary's ampere-turns, its output's share of the
// power, from the field where the one before it left it. In the sandwich an
// auxiliary (marked so by the design: a further secondary of at most 5 % of
// the power, a driver's supply, a fan's) goes last, over the second half:
// the field there is only its own, where between the halves it would lie in
// up to F/2 and its thin wire would lose many times its DC loss.
// A centre-tapped secondary's two halves are wound together (bifilar): one
// turn is both halves' strands side by side, one set of layers.
//
// Each winding: one turn is a flat band of its strands side by side, each
// at the largest outer diameter of its grade (IEC 60317-0-1; wire_table.h),
// or the triple-insulated wire's outer diameter on the secondary (the copper
// plus its wall). Between the margins (insulation.h) a layer takes
//   turns per layer = floor(breadth / band),  layers = ceil(turns / that),
// its height the layers times the outer diameter. Between the windings and
// over the last, the insulation's layers of tape (0.060 mm each). The build
// is the sum, against the bobbin's room for it (both in whole micrometres):
//   fits   up to 90 % of the room (the layers never lie perfectly);
//   tight  up to 100 %;
//   no     above (its reason: height), when a turn's band is wider than
//          the layer it goes on (turn_wider_than_layer: the steps stop
//          before that winding, which is named with its band and the
//          layer), or when the margins leave no layer at all (no_room).
// A ring: the layers go inward; each layer's turns lie round the circle
// through the middle of its wires, pi (d - 2 x the build so far - the outer
// diameter), d the hole; its room is a quarter of the hole's diameter (half
// its radius, leaving the shuttle a way through).
//
// The AC resistance of each winding portion by Dowell's method taken layer
// by layer (ac_resistance.h): its full layers and its last as filled, the
// field at its faces in its own ampere-turns, its current's spectrum (the
// output stage's, else a square wave's), the porosity of all the copper in
// a layer (of bifilar halves, both halves' strands: the idle half's too).
// A winding of two portions (the primary's halves) takes their factors
// weighted by their turns. Beside it, Hurley's optimum conductor for the
// portion.
//
// Copper foil (a winding's `foil`): one turn a layer across the breadth
// between the margins, each turn with one layer of the polyester tape over
// it (the foil's own insulation, interleaved as it is wound), the bifilar
// halves' two foils each with its own; its thickness the standard one of
// least loss (foil_thicknesses_um), its AC factor foil by foil
// (ac_resistance.h); its ends' leads are the bench card's.
//
// Worked outside the code (winding_build_test.cpp): an ETD 34's bobbin,
// 20.9 mm between the flanges and 5.8 mm of room, 2.5 mm margins: 15.9 mm
// for the layers; 55 turns of 0.560 mm (0.630 outer) as halves of 28 and
// 27 in 2 layers of 25, F_R 2.868 at 50 kHz; the build 4.95 mm: fits.
#ifndef WINDING_BUILD_H
#define WINDING_BUILD_H

#include <cstddef>
#include <cstdint>

#include "harmonic_shares.h"
#include "insulation.h"
#include "winding_list.h"

enum class wire_grade { one = 1, two = 2 };
// What a winding is wound of: round wire (or strands of it), or copper foil.
enum class conductor_kind { wire, foil };
enum class winding_order { sandwich, simple };
enum class build_verdict { fits, tight, no };
// Why a build does not fit: none while it does (fits, tight).
enum class build_reason { none, height, turn_wider_than_layer, no_room };

constexpr double fitting_build_tenths = 9.0;  // of the room: fits
constexpr double auxiliary_share = 0.05;      // of the power: wound last

// One winding to wind.
struct build_winding {
    std::uint32_t turns = 0;      // of one half, for the bifilar halves
    int conductor_um = 0;         // the copper of one strand, or of the wire
    std::uint32_t strands = 0;    // side by side in one turn (a wire: 1)
    bool bifilar_halves = false;  // a centre-tapped winding's halves
    double share = 1.0;           // a secondary's of the primary's ampere-turns
    bool auxiliary = false;       // a further secondary of a small share: wound last
    // The bifilar halves of a +-U winding (one bridge on both) carry at
    // once; a centre tap's and a push-pull primary's, one at a time.
    bool halves_conduct_together = false;
    // Its current's spectrum (output_stage.h); else a square wave's, one
    // way for halves that conduct one at a time.
    bool current_known = false;
    current_spectrum current = {};
    // Wound of copper foil: its thickness chosen here (below), its width
    // the layer's, one turn a layer; conductor_um and strands unused.
    bool foil = false;
};

// The room the windings have: the bobbin's, or estimated (core_figures.h).
struct build_space {
    double breadth_mm = 0.0;  // between the flanges, along the leg
    double depth_mm = 0.0;    // for the layers, from the tube outward
    bool ring = false;        // then the breadth is pi x the hole's diameter
    double ring_hole_mm = 0.0;
};

struct build_input {
    // The list (winding_list.h): index 0 the primary, then the secondaries
    // in their order, the answers' first.
    build_winding windings[most_windings] = {};
    std::size_t winding_count = 0;
    build_space space;
    wire_grade grade = wire_grade::two;
    insulation_kind insulation = insulation_kind::margins;
    winding_order order = winding_order::sandwich;
    double frequency_hz = 0.0;  // the square wave's fundamental
    // Each step's AC factor and Hurley's conductor; without them (a build
    // for its layers, heights and leakage alone) every factor is 1.
    bool ac_factors = true;
};

enum class step_kind { winding, tape };
// primary_halves: a push-pull's centre-tapped primary, both halves wound
// together (bifilar), never split for the sandwich.
enum class step_winding { primary, primary_half, secondary, secondary_halves, primary_halves };

struct build_step {
    step_kind kind = step_kind::winding;
    // A winding's:
    step_winding winding = step_winding::primary;
    std::uint32_t number = 0;  // the winding's index in the list: 0 the primary
    std::uint32_t turns = 0;
    std::uint32_t strands = 0;
    int conductor_um = 0;
    double outer_mm = 0.0;
    std::uint32_t turns_per_layer = 0;  // the first layer's, on a ring
    std::uint32_t layers = 0;
    double margin_mm = 0.0;
    double ac_factor = 1.0;   // F_R of this portion
    double optimum_mm = 0.0;  // Hurley's conductor for its layers
    // A tape's:
    double tape_mm = 0.0;  // one layer's thickness
    // Both:
    double height_mm = 0.0;
    // A tape's layers, and whether a winding's wire is triple-insulated.
    std::uint32_t tape_layers = 0;
    bool triple_insulated = false;
    bool on_top = false;  // an auxiliary over the sandwich's second half
    // Copper foil: conductor_um its thickness, strands 1, outer_mm a turn's
    // height with the film over it, turns_per_layer 1 (a foil a layer; the
    // bifilar halves' two foils a turn), its width:
    bool foil = false;
    double foil_width_mm = 0.0;
};

// Each winding (the primary in two halves) and the tape over it.
constexpr std::size_t most_build_steps = 2 * (3 + most_further_windings);

struct winding_build {
    bool known = false;  // turns, wires, outer diameters and room all known
    build_step steps[most_build_steps];
    std::size_t step_count = 0;
    double breadth_mm = 0.0;  // between the margins (a ring: its first layer)
    double depth_mm = 0.0;    // the room
    double height_mm = 0.0;   // the build
    build_verdict verdict = build_verdict::no;
    build_reason reason = build_reason::none;
    // With turn_wider_than_layer: the winding the steps stop before (its
    // kind, number, strands and copper) and its band against the layer.
    build_step stopped;
    double band_mm = 0.0;
    double layer_mm = 0.0;
    // F_R of each whole winding, by the input's index; 1 where not laid.
    double ac_factors[most_windings] = {1.0, 1.0, 1.0, 1.0, 1.0, 1.0};
    static_assert(most_windings == 6, "a factor of 1 for every winding");
    bool interpolated_outer = false;  // an outer diameter interpolated (wire_table.h)
    // The leakage field's effective height in mm: each winding's height
    // times (F0^2 + F0 F1 + F1^2) / 3 and each tape's times F^2, F the field
    // at a face in the primary's ampere-turns (0 to 1). The leakage
    // inductance referred to the primary's N1 turns is then
    //   L = mu0 N1^2 MLT x this / the breadth
    // (the energy of the field between the windings; W. G. Hurley and
    // W. H. Woelfle, Transformers and Inductors for Power Electronics,
    // Wiley 2013).
    double leakage_height_mm = 0.0;
    // Of each winding by the input's index: its foil's thickness (um; 0:
    // wire), and whether foil was asked for where it cannot be wound (a
    // ring has no flanges to hold it; a triple-insulated secondary's wire
    // is its insulation, which foil has not): wound of wire instead.
    int foil_um[most_windings] = {};
    double foil_width_mm[most_windings] = {};
    bool foil_refused[most_windings] = {};
};

// The copper foil sold for winding transformers (um), of which the build
// takes for a foil winding the one of least loss for its current: its F_R
// over its thickness, summed over its portions by their turns.
constexpr int foil_thicknesses_um[] = {50, 80, 100, 150, 200, 250, 300, 400, 500};

winding_build build_windings(const build_input& input);

// The leakage inductance of the build referred to `primary_turns` (one
// half's), in H: mu0 N1^2 MLT x leakage_height_mm / breadth_mm, the MLT
// in mm; 0 where the build is not known. For two windings of heights a and
// b a gap c apart it is McLyman's mu0 N^2 MLT (c + (a + b) / 3) / breadth
// (W. T. McLyman, Transformer and Inductor Design Handbook, 3rd ed., CRC
// 2004, ch. 17); a primary split around the secondary a quarter of
// (2 c + (a + b) / 3).
double leakage_inductance_h(const winding_build& build, double primary_turns, double mean_turn_mm);

// The largest outer diameter of an enamelled wire of that copper (a metric
// size of standard_wire.h) in mm; 0 for a size not in the table.
double enamelled_outer_mm(int copper_um, wire_grade grade);

// A triple-insulated wire's outer diameter for that copper in mm; 0
// outside the series' sizes.
double triple_insulated_outer_mm(int copper_um);

#endif
