// The layer-by-layer build and each winding's AC factor, against values
// worked outside the code (tests/ac_resistance_reference.py: each layer's
// foil form in mpmath, the layers counted by hand, a square wave's
// harmonics: two-way, or one-way for the bifilar halves of a centre tap)
// and the wire data's lines.
#include "winding_build.h"

#include <gtest/gtest.h>

#include "design_constants.h"
#include "wire_table.h"

namespace {

// The data's own lines: data/openmagnetics-mas/wires_round.ndjson.
TEST(WireTable, OuterDiametersAsTheDataGivesThem) {
    struct row {
        int copper_um;
        double grade_1_mm;
        double grade_2_mm;
    };
    const row rows[] = {
        {400, 0.439, 0.459},  // "Round 0.4 - Grade 1/2": maxima
        {560, 0.606, 0.630},  // "Round 0.56 - Grade 1/2": one value each
        {1000, 1.062, 1.094},
        {5000, 5.093, 5.141},
    };
    for (const row& r : rows) {
        EXPECT_DOUBLE_EQ(enamelled_outer_mm(r.copper_um, wire_grade::one), r.grade_1_mm)
            << r.copper_um;
        EXPECT_DOUBLE_EQ(enamelled_outer_mm(r.copper_um, wire_grade::two), r.grade_2_mm)
            << r.copper_um;
    }
    // Not in the data: between 0.500 (0.544, 0.566) and 0.560 (0.606, 0.630).
    EXPECT_DOUBLE_EQ(enamelled_outer_mm(530, wire_grade::two), 0.598);
    EXPECT_EQ(enamelled_outer_mm(123, wire_grade::two), 0.0);
    // Rubadue T..A01TXXX-2: 3 x 0.0508 mm of ETFE, AWG 36 to AWG 10.
    EXPECT_DOUBLE_EQ(triple_insulated_outer_mm(400), 0.705);
    EXPECT_EQ(triple_insulated_outer_mm(100), 0.0);
    EXPECT_EQ(triple_insulated_outer_mm(3000), 0.0);
    EXPECT_EQ(polyester_tape.thickness_um, 60);
}

TEST(Insulation, MarginIsHalfTheCreepageRoundedUpToHalfAMillimetre) {
    EXPECT_EQ(margin_for_creepage(5.0), 2.5);
    EXPECT_EQ(margin_for_creepage(5.5), 3.0);
    EXPECT_EQ(margin_for_creepage(6.4), 3.5);
    EXPECT_EQ(insulation_rule_for(insulation_kind::margins).margin_mm, 2.5);
    EXPECT_EQ(insulation_rule_for(insulation_kind::margins).tape_layers, 3U);
    EXPECT_EQ(insulation_rule_for(insulation_kind::tiw).margin_mm, 0.0);
}

// 60 turns of 0.400 mm and 6 turns of 4 x 0.400 mm at 100 kHz on a bobbin
// 15.8 mm broad with 4.2 mm of room (an E 25/13/7's).
build_input small_transformer() {
    build_input in;
    in.winding_count = 2;
    in.windings[0] = {60, 400, 1, false};
    in.windings[1] = {6, 400, 4, false};
    in.space = {15.8, 4.2, false, 0.0};
    in.order = winding_order::simple;
    in.frequency_hz = 100000.0;
    return in;
}

struct step_case {
    std::uint32_t turns_per_layer;
    std::uint32_t layers;
    double outer_mm;
    double ac_factor;
};

void expect_steps(const winding_build& build, std::initializer_list<step_case> cases) {
    std::size_t i = 0;
    for (const step_case& c : cases) {
        ASSERT_LT(i, build.step_count);
        const build_step& step = build.steps[i];
        EXPECT_EQ(step.kind, step_kind::winding) << i;
        EXPECT_EQ(step.turns_per_layer, c.turns_per_layer) << i;
        EXPECT_EQ(step.layers, c.layers) << i;
        EXPECT_DOUBLE_EQ(step.outer_mm, c.outer_mm) << i;
        EXPECT_NEAR(step.ac_factor, c.ac_factor, 1e-8) << i;
        ASSERT_LT(i + 1, build.step_count);
        EXPECT_EQ(build.steps[i + 1].kind, step_kind::tape) << i;
        i += 2;
    }
    EXPECT_EQ(build.step_count, i);
}

TEST(WindingBuild, OneLayerLosesLittleMoreThanDc) {
    build_input in;
    in.winding_count = 2;
    in.windings[0] = {20, 300, 1, false};
    in.windings[1] = {2, 300, 1, false};
    in.space = {20.0, 5.0, false, 0.0};
    in.insulation = insulation_kind::none;
    in.order = winding_order::simple;
    in.frequency_hz = 50000.0;
    const winding_build build = build_windings(in);
    ASSERT_TRUE(build.known);
    EXPECT_EQ(build.steps[0].layers, 1U);
    EXPECT_EQ(build.steps[0].turns_per_layer, 56U);  // 20 / 0.352
    EXPECT_NEAR(build.ac_factors[0], 1.00543341, 1e-8);
}

TEST(WindingBuild, ThreeLayersBetweenMarginsAt100kHz) {
    const winding_build build = build_windings(small_transformer());
    ASSERT_TRUE(build.known);
    EXPECT_DOUBLE_EQ(build.breadth_mm, 10.8);  // 15.8 less 2 x 2.5
    expect_steps(build, {{23, 3, 0.459, 6.00146443}, {5, 2, 0.459, 1.63943014}});
    EXPECT_EQ(build.steps[0].margin_mm, 2.5);
    EXPECT_EQ(build.steps[1].tape_layers, 3U);
    EXPECT_DOUBLE_EQ(build.steps[1].tape_mm, 0.06);
    EXPECT_NEAR(build.height_mm, 1.377 + 0.18 + 0.918 + 0.18, 1e-12);
    EXPECT_EQ(build.verdict, build_verdict::fits);  // 2.655 of 4.2 mm
    EXPECT_NEAR(build.ac_factors[0], 6.00146443, 1e-8);
}

// McLyman's two windings (ch. 17): mu0 N^2 MLT (c + (a + b) / 3) /
// breadth, a = 1.377 mm of primary, b = 0.918 mm of secondary, c = 0.18 mm
// of tape between, 10.8 mm between the margins, 60 turns, an MLT of 52 mm:
// 4 pi 1e-7 x 3600 x 0.052 x 0.945e-3 / 10.8e-3 = 20.583 uH. The sandwich
// splits the primary into 30 + 30 turns (2 layers of 23 and 7, 0.918 mm
// each) around it: a quarter of (2 c + (0.918 x 2 + 0.918) / 3), 0.3195 mm.
TEST(WindingBuild, LeakageInductanceAsMcLymanWorksIt) {
    build_input in = small_transformer();
    const winding_build simple = build_windings(in);
    ASSERT_TRUE(simple.known);
    EXPECT_NEAR(0.945, simple.leakage_height_mm, 1e-12);
    EXPECT_NEAR(20.583e-6, leakage_inductance_h(simple, 60.0, 52.0), 0.001e-6);
    in.order = winding_order::sandwich;
    const winding_build sandwich = build_windings(in);
    ASSERT_TRUE(sandwich.known);
    ASSERT_EQ(6U, sandwich.step_count);  // primary, tape, secondary, tape, primary, tape
    EXPECT_NEAR(0.25 * (2.0 * 0.18 + (0.918 + 0.918 + 0.918) / 3.0), sandwich.leakage_height_mm,
                1e-12);
    EXPECT_EQ(0.0, leakage_inductance_h(winding_build{}, 60.0, 52.0));
}

TEST(WindingBuild, TripleInsulatedSecondaryNeedsNoMargins) {
    build_input in = small_transformer();
    in.insulation = insulation_kind::tiw;
    const winding_build build = build_windings(in);
    ASSERT_TRUE(build.known);
    expect_steps(build, {{34, 2, 0.459, 3.09894630}, {5, 2, 0.705, 1.41601808}});
    EXPECT_FALSE(build.steps[0].triple_insulated);
    EXPECT_TRUE(build.steps[2].triple_insulated);
    EXPECT_EQ(build.steps[2].margin_mm, 0.0);
    EXPECT_EQ(build.steps[3].tape_layers, 1U);
    EXPECT_NEAR(build.height_mm, 0.918 + 0.06 + 1.41 + 0.06, 1e-12);
}

// The verdict and, when it does not fit, why: a turn's band wider than the
// layer stops the steps before that winding and names the band and layer.
TEST(WindingBuild, VerdictFromTheRoom) {
    struct room_case {
        double breadth_mm;
        double depth_mm;
        std::uint32_t secondary_strands;
        build_verdict verdict;
        build_reason reason;
        std::size_t steps;
    };
    const room_case cases[] = {
        {15.8, 2.95, 4, build_verdict::fits, build_reason::none, 4},  // 2.655 mm: 90.0 %
        {15.8, 2.9, 4, build_verdict::tight, build_reason::none, 4},  // 91.6 %
        {15.8, 2.66, 4, build_verdict::tight, build_reason::none, 4},
        {15.8, 2.5, 4, build_verdict::no, build_reason::height, 4},
        // One turn 24 x 0.459 = 11.016 mm wide, 10.8 mm between the margins:
        // the primary laid, the steps stop before the secondary.
        {15.8, 4.2, 24, build_verdict::no, build_reason::turn_wider_than_layer, 2},
        // 5 mm between the flanges less two margins of 2.5 mm: no layer.
        {5.0, 4.2, 4, build_verdict::no, build_reason::no_room, 0},
    };
    for (const room_case& c : cases) {
        build_input in = small_transformer();
        in.space.breadth_mm = c.breadth_mm;
        in.space.depth_mm = c.depth_mm;
        in.windings[1].strands = c.secondary_strands;
        const winding_build build = build_windings(in);
        EXPECT_EQ(build.verdict, c.verdict) << c.depth_mm << " " << c.secondary_strands;
        EXPECT_EQ(build.reason, c.reason) << c.depth_mm << " " << c.secondary_strands;
        EXPECT_EQ(build.step_count, c.steps) << c.depth_mm << " " << c.secondary_strands;
    }
    build_input in = small_transformer();
    in.windings[1].strands = 24;
    const winding_build build = build_windings(in);
    EXPECT_EQ(build.stopped.winding, step_winding::secondary);
    EXPECT_EQ(build.stopped.strands, 24U);
    EXPECT_EQ(build.stopped.conductor_um, 400);
    EXPECT_NEAR(build.band_mm, 11.016, 1e-12);
    EXPECT_NEAR(build.layer_mm, 10.8, 1e-12);
}

// An ETD 34's bobbin (20.9 mm between the flanges, 5.8 mm of room), 200 W
// at +-35 V, 50 kHz: 55 turns of 0.560 mm, 2 x 12 turns of 3 x 0.560 mm.
TEST(WindingBuild, SandwichWithBifilarHalves) {
    build_input in;
    in.winding_count = 2;
    in.windings[0] = {55, 560, 1, false};
    in.windings[1] = {12, 560, 3, true};
    in.space = {20.9, 5.8, false, 0.0};
    in.frequency_hz = 50000.0;
    const winding_build build = build_windings(in);
    ASSERT_TRUE(build.known);
    expect_steps(
        build, {{25, 2, 0.630, 2.53778927}, {4, 3, 0.630, 1.53948217}, {25, 2, 0.630, 1.58587282}});
    EXPECT_EQ(build.steps[0].winding, step_winding::primary_half);
    EXPECT_EQ(build.steps[0].turns, 28U);
    EXPECT_EQ(build.steps[2].winding, step_winding::secondary_halves);
    EXPECT_EQ(build.steps[4].turns, 27U);
    EXPECT_NEAR(build.height_mm, 1.26 + 1.89 + 1.26 + 3 * 0.18, 1e-12);
    EXPECT_EQ(build.verdict, build_verdict::fits);  // 4.95 of 5.8 mm
    EXPECT_NEAR(build.ac_factors[1], 1.53948217, 1e-8);
}

// Three secondaries (+-40 V, +-15 V, 15 V for 80 %, 15 % and 5 % of the
// power): the first two between the halves, where the field falls from
// +F/2 through each in turn; the third, an auxiliary, over the second half,
// which raises the field to its 5 %. Each factor worked outside the code
// layer by layer (Ferreira's form of each layer's loss with the field at
// both its faces).
TEST(WindingBuild, SeveralSecondariesShareTheField) {
    build_input in;
    in.windings[0] = {43, 560, 1, false};
    in.windings[1] = {11, 560, 3, true, 0.8};
    in.windings[2] = {4, 450, 1, true, 0.15};
    in.windings[3] = {4, 315, 1, false, 0.05, true};
    in.winding_count = 4;
    in.space = {20.9, 5.8, false, 0.0};
    in.frequency_hz = 50000.0;
    const winding_build build = build_windings(in);
    ASSERT_TRUE(build.known);
    expect_steps(build, {{25, 1, 0.630, 1.41518164},
                         {4, 3, 0.630, 1.56992601},
                         {15, 1, 0.513, 1.64242098},
                         {25, 1, 0.630, 1.26169830},
                         {43, 1, 0.367, 1.00208468}});
    const std::uint32_t numbers[] = {0, 1, 2, 0, 3};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(build.steps[2 * i].number, numbers[i]) << "step " << 2 * i;
        EXPECT_EQ(build.steps[2 * i].on_top, i == 4) << "step " << 2 * i;  // the auxiliary alone
    }
    EXPECT_EQ(build.steps[4].winding, step_winding::secondary_halves);
    EXPECT_EQ(build.steps[8].winding, step_winding::secondary);
    EXPECT_NEAR(build.height_mm, 4.93, 1e-12);
    EXPECT_NEAR(build.ac_factors[1], 1.56992601, 1e-8);
    EXPECT_NEAR(build.ac_factors[2], 1.64242098, 1e-8);
    EXPECT_NEAR(build.ac_factors[3], 1.00208468, 1e-8);
    EXPECT_NEAR(build.ac_factors[0], (22 * 1.41518164 + 21 * 1.26169830) / 43, 1e-8);
}

// Copper foil: one turn a layer between the margins, a layer of tape over
// each, the standard thickness of least F_R / t (worked in Python,
// tests/ac_resistance_reference.py): a push-pull's primary of 2 x 2 turns
// at 40 kHz, its halves foil over foil, 0.200 mm; a bridge's primary of 6
// turns sandwiched as 3 + 3 at 60 kHz, 0.150 mm.
TEST(WindingBuild, CopperFoil) {
    build_input push_pull;
    push_pull.winding_count = 2;
    push_pull.windings[0] = {2, 560, 17, true};
    push_pull.windings[0].foil = true;
    push_pull.windings[1] = {8, 560, 6, true};
    push_pull.space = {36.0, 9.0, false, 0.0};
    push_pull.insulation = insulation_kind::none;
    push_pull.frequency_hz = 40000.0;
    winding_build build = build_windings(push_pull);
    ASSERT_TRUE(build.known);
    EXPECT_EQ(200, build.foil_um[0]);
    EXPECT_EQ(0, build.foil_um[1]);
    EXPECT_DOUBLE_EQ(36.0, build.foil_width_mm[0]);
    const build_step& halves = build.steps[0];
    EXPECT_EQ(step_winding::primary_halves, halves.winding);
    EXPECT_TRUE(halves.foil);
    EXPECT_EQ(200, halves.conductor_um);
    EXPECT_EQ(1U, halves.turns_per_layer);
    EXPECT_EQ(4U, halves.layers);  // two turns of two foils
    EXPECT_NEAR(4 * 0.26, halves.height_mm, 1e-12);
    EXPECT_NEAR(1.530839538, halves.ac_factor, 1e-8);
    EXPECT_FALSE(build.steps[2].foil);

    build_input bridge;
    bridge.winding_count = 2;
    bridge.windings[0] = {6, 900, 1, false};
    bridge.windings[0].foil = true;
    bridge.windings[1] = {2, 900, 1, false};
    bridge.space = {20.9, 5.8, false, 0.0};
    bridge.frequency_hz = 60000.0;
    build = build_windings(bridge);
    ASSERT_TRUE(build.known);
    EXPECT_EQ(150, build.foil_um[0]);
    EXPECT_DOUBLE_EQ(15.9, build.foil_width_mm[0]);  // 20.9 less 2 x 2.5
    EXPECT_EQ(step_winding::primary_half, build.steps[0].winding);
    EXPECT_EQ(3U, build.steps[0].layers);
    EXPECT_NEAR(1.466122893, build.steps[0].ac_factor, 1e-8);
    EXPECT_NEAR(1.466122893, build.steps[4].ac_factor, 1e-8);
    EXPECT_NEAR(1.466122893, build.ac_factors[0], 1e-8);

    // Where foil cannot be wound: on a ring; a triple-insulated secondary.
    build_input ring = bridge;
    ring.space = {pi * 24.0, 6.0, true, 24.0};
    build = build_windings(ring);
    EXPECT_TRUE(build.foil_refused[0]);
    EXPECT_FALSE(build.steps[0].foil);
    build_input tiw = bridge;
    tiw.insulation = insulation_kind::tiw;
    tiw.windings[0].foil = false;
    tiw.windings[1].foil = true;
    build = build_windings(tiw);
    EXPECT_TRUE(build.foil_refused[1]);
    EXPECT_EQ(0, build.foil_um[1]);
}

TEST(WindingBuild, UnknownWithoutRoomOrTurns) {
    build_input in = small_transformer();
    in.space.breadth_mm = 0.0;
    EXPECT_FALSE(build_windings(in).known);
    in = small_transformer();
    in.windings[0].turns = 0;
    EXPECT_FALSE(build_windings(in).known);
    in = small_transformer();
    in.windings[0].conductor_um = 123;  // no such wire
    EXPECT_FALSE(build_windings(in).known);
}

}  // namespace
