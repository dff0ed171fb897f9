#include "transformer_design.h"

#include <gtest/gtest.h>

#include "core_geometry.h"
#include "same_float.h"
#include "standard_cores.h"
#include "winding_plan.h"

namespace {

design_input on_standard_core(float power, float typed_cm2, float volts, const char* core) {
    design_input input;
    input.answers = {power, typed_cm2, volts};
    input.core = standard_core_figures(find_standard_core(core));
    return input;
}

// The flux density is for the whole turns the page says to wind, on the
// core the page knows; worked by hand from the data's Ae and Amin
// (ETD 39/20/13: 124.979 and 122.7185 mm2; ETD 29/16/10: 76.5082 and
// 70.8822 mm2; ETD 34/17/11: 97.2585 and 91.6088 mm2):
//   B = 160 / (4 x 50 kHz x N1 x Ae), B_min = B x Ae / Amin, B_high = B_min x 253 / 230.
TEST(TransformerDesign, FluxDensityOnTheCoreKnown) {
    const struct {
        const char* why;
        design_input input;
        std::uint32_t primary_turns;
        double flux, min_area, high_line;
        flux_verdict verdict;
        bool mismatch;
    } cases[] = {
        // 125 mm2 typed as cm2: 53 / 125 turns, 1 and 5 whole; 1.28 T.
        {"ETD 39, its Ae typed in mm2", on_standard_core(200, 125, 35, "ETD39"), 5, 1.280215,
         1.303797, 1.434177, flux_verdict::saturates, true},
        // 1.25 cm2 typed, ETD 29 chosen without "use": 42.4 -> 46 turns.
        {"ETD 29 chosen, 1.25 typed", on_standard_core(200, 1.25F, 35, "ETD29"), 46, 0.227313,
         0.245355, 0.269890, flux_verdict::high, true},
        {"ETD 34, its Ae typed", on_standard_core(200, 0.971F, 35, "ETD34"), 55, 0.149555, 0.158778,
         0.174656, flux_verdict::ok, false},
        // No core: the typed area, 1000 mm2, 13 turns.
        {"the typed area alone",
         {{100, 10, 12}, typed_core(10), {}, {}, 0.0},
         13,
         0.0615385,
         0.0615385,
         0.0676923,
         flux_verdict::ok,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const transformer_design design = design_transformer(c.input);
        const operating_point& point = design.design_point;
        ASSERT_TRUE(point.flux_known);
        EXPECT_EQ(c.primary_turns, point.plan.windings[0].turns);
        EXPECT_NEAR(c.flux, point.flux_t, 1e-6);
        EXPECT_NEAR(c.min_area, point.min_area_flux_t, 1e-6);
        EXPECT_NEAR(c.high_line, point.high_line_flux_t, 1e-6);
        EXPECT_EQ(c.verdict, point.flux);
        EXPECT_EQ(c.mismatch, design.core_mismatch);
        if (c.verdict == flux_verdict::saturates) {
            EXPECT_EQ(heat_verdict::hot, point.heat.verdict);
        }
    }
}

// The verdict's limits at the narrowest section at high line: ok up to
// 0.20 T, high up to 0.30 T, saturates above. On a core of 1 cm2, B_high =
// 1.1 x 160 / (4 x 50 kHz x N1 x 100 mm2) = 8.8 / N1 T: 45 turns 0.1956 T,
// 43 0.2047 T, 30 0.2933 T, 29 0.3034 T. The turns come from U: 2 cm2
// typed counts 26.5, the secondary leads with 1 turn, N1 = 160 / U.
// Without a soft start the first pulse, 2 B_high + 0.1 T, must stay within
// 0.38 T: 63 turns 0.13968 T (0.37937 T), 62 0.14194 T (0.38387 T).
TEST(TransformerDesign, FluxVerdictLimits) {
    const struct {
        float volts;  // for N1 whole turns
        std::uint32_t primary_turns;
        start_driver driver;
        flux_verdict verdict;
        double start_flux;  // T; 0: not checked
    } cases[] = {
        {160.0F / 45.0F, 45, start_driver::soft_start, flux_verdict::ok, 0.0},
        {160.0F / 43.0F, 43, start_driver::soft_start, flux_verdict::high, 0.0},
        {160.0F / 30.0F, 30, start_driver::soft_start, flux_verdict::high, 0.0},
        {160.0F / 29.0F, 29, start_driver::soft_start, flux_verdict::saturates, 0.0},
        {160.0F / 63.0F, 63, start_driver::no_soft_start, flux_verdict::ok, 0.379365},
        {160.0F / 62.0F, 62, start_driver::no_soft_start, flux_verdict::high, 0.383871},
        {160.0F / 45.0F, 45, start_driver::no_soft_start, flux_verdict::high, 0.491111},
        {160.0F / 29.0F, 29, start_driver::no_soft_start, flux_verdict::saturates, 0.706897},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.primary_turns << " turns, driver " << static_cast<int>(c.driver));
        design_input input;
        input.answers = {100, 2.0F, c.volts};
        input.core = typed_core(1.0F);
        input.driver = c.driver;
        const transformer_design design = design_transformer(input);
        const operating_point& point = design.design_point;
        ASSERT_EQ(c.primary_turns, point.plan.windings[0].turns);
        EXPECT_EQ(c.verdict, point.flux);
        EXPECT_EQ(c.start_flux != 0.0, point.start_checked);
        EXPECT_NEAR(c.start_flux, point.start_flux_t, 1e-6);
        EXPECT_EQ(c.start_flux > 0.38, point.start_saturates);
    }
    EXPECT_DOUBLE_EQ(0.14,
                     design_flux_limits(core_material::unknown, start_driver::no_soft_start).ok_t);
    EXPECT_DOUBLE_EQ(0.20,
                     design_flux_limits(core_material::unknown, start_driver::soft_start).ok_t);
}

// A ring is highest at its inner edge: 40 x 24 x 16 mm, le = 2 pi ln(40 /
// 24) / (2/24 - 2/40) = 96.2884 mm, so B there is B x le / (pi 24 mm) =
// 1.27706 B; 13 turns (for the typed 10 cm2) on its 128 mm2: 0.480769 T.
TEST(TransformerDesign, RingAtItsInnerEdge) {
    core_size ring;
    ring.shape = core_shape::ring;
    ring.outer_diameter = 40;
    ring.inner_diameter = 24;
    ring.ring_height = 16;
    design_input input;
    input.answers = {100, 10, 12};
    input.core = measure_core(ring);
    const transformer_design design = design_transformer(input);
    EXPECT_TRUE(design.core_mismatch);
    EXPECT_NEAR(0.480769, design.design_point.flux_t, 1e-6);
    EXPECT_NEAR(0.613973, design.design_point.min_area_flux_t, 1e-6);
    EXPECT_EQ(flux_verdict::saturates, design.design_point.flux);
}

// More than 3 % between the typed cross-section and the core's Ae (ETD 34:
// 97.2585 mm2; 3 % of it 2.918 mm2).
TEST(TransformerDesign, MismatchBeyondThreePercent) {
    const struct {
        float typed;
        bool mismatch;
    } cases[] = {{0.944F, false}, {0.943F, true}, {1.0015F, false}, {1.0025F, true}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.mismatch,
                  design_transformer(on_standard_core(200, c.typed, 35, "ETD34")).core_mismatch)
            << c.typed;
    }
}

// The windings and their currents at the load: the primary's P / (0.9 x
// 160 V), each secondary winding's P / U as its arrangement divides it
// (200 W, 35 V: 1.388889 A; 5.714286, 4.040610, 2.857143 A); the wires stay
// the console's.
TEST(TransformerDesign, WindingsCarryTheLoadsCurrents) {
    const struct {
        secondary_arrangement arrangement;
        std::uint32_t copies;
        double current;
    } cases[] = {
        {secondary_arrangement::single, 1, 5.714286},
        {secondary_arrangement::centre_tap, 2, 4.040610},
        {secondary_arrangement::symmetric, 2, 2.857143},
    };
    for (const auto& c : cases) {
        design_input input = on_standard_core(200, 0.971F, 35, "ETD34");
        input.arrangement = c.arrangement;
        const transformer_design design = design_transformer(input);
        ASSERT_EQ(2U, design.winding_count);
        EXPECT_EQ(winding_role::primary, design.windings[0].role);
        EXPECT_NEAR(1.388889, design.windings[0].current_a, 1e-6);
        EXPECT_EQ(c.copies, design.windings[1].copies);
        EXPECT_NEAR(c.current, design.windings[1].current_a, 1e-6);
        // The console's results, bit for bit.
        EXPECT_TRUE(same_results(compute_windings(input.answers), design.console));
    }
}

// The builder's frequency is the same code: ETD 34 at 100 kHz, 41 turns,
// B = 160 / (4 x 100 kHz x 41 x 97.2585 mm2) = 0.100311 T, ok.
TEST(TransformerDesign, OperatingPointAtTheBuildersFrequency) {
    design_input input = on_standard_core(200, 0.971F, 35, "ETD34");
    input.frequency_hz = 100000.0;
    const transformer_design design = design_transformer(input);
    ASSERT_TRUE(design.at_frequency);
    const operating_point& at = design.frequency_point;
    EXPECT_EQ(41U, at.plan.windings[0].turns);
    EXPECT_EQ(400, at.strand_micrometres);
    EXPECT_NEAR(0.100311, at.flux_t, 1e-6);
    EXPECT_EQ(flux_verdict::ok, at.flux);
    EXPECT_EQ(55U, design.design_point.plan.windings[0].turns);
    EXPECT_FALSE(design_transformer(on_standard_core(200, 0.971F, 35, "ETD34")).at_frequency);
}

}  // namespace

// 300 W from +-40 V with +-15 V at 1 A a rail and 15 V at 0.5 A on an
// ETD 39 (1.25 cm2 typed): the further outputs take 30 W and 7.5 W, the
// first 262.5 W, each half 262.5 / 40 / 2 A. One primary for all (the turns
// from the same search with exact fractions as turns_plan_test.cpp): 43 at
// 50 kHz (42.4 to 53) and at 70 kHz (36.06 to 45.07); 11, 4 and 4 turns.
// The wires at 5 A/mm2: 2 sqrt(1 / (5 pi)) and 2 sqrt(0.5 / (5 pi)) mm.
TEST(TransformerDesign, SeveralSecondariesOnOnePrimary) {
    design_input input = on_standard_core(300, 1.25F, 40, "ETD39");
    input.arrangement = secondary_arrangement::symmetric;
    input.further[0] = {15.0F, 1.0, secondary_arrangement::symmetric};
    input.further[1] = {15.0F, 0.5, secondary_arrangement::single};
    input.further_count = 2;
    for (const double frequency : {0.0, 70000.0}) {
        SCOPED_TRACE(frequency);
        input.frequency_hz = frequency;
        const transformer_design design = design_transformer(input);
        ASSERT_FALSE(design.further_too_much);
        ASSERT_EQ(4U, design.winding_count);
        EXPECT_DOUBLE_EQ(262.5, design.windings[1].output_w);
        EXPECT_DOUBLE_EQ(3.28125, design.windings[1].current_a);
        EXPECT_EQ(2U, design.windings[2].copies);
        EXPECT_DOUBLE_EQ(1.0, design.windings[2].current_a);
        EXPECT_NEAR(0.5046265, design.windings[2].diameter_mm, 1e-6);
        EXPECT_EQ(1U, design.windings[3].copies);
        EXPECT_DOUBLE_EQ(0.5, design.windings[3].current_a);
        EXPECT_NEAR(0.3568248, design.windings[3].diameter_mm, 1e-6);
        const operating_point& point = frequency > 0 ? design.frequency_point : design.design_point;
        ASSERT_TRUE(point.plan.planned);
        EXPECT_EQ(43U, point.plan.windings[0].turns);
        EXPECT_EQ(11U, point.plan.windings[1].turns);
        EXPECT_EQ(4U, point.windings[2].turns);
        EXPECT_EQ(4U, point.windings[3].turns);
        // Every winding laid and counted in the heat.
        ASSERT_TRUE(point.build.known);
        EXPECT_EQ(10U, point.build.step_count);
        EXPECT_EQ(3U, point.build.steps[8].number);  // 2.5 % of P: an auxiliary, last
        ASSERT_TRUE(point.heat.rise_known);
        const heat_estimate& heat = point.heat;
        EXPECT_GT(heat.windings[2].copper_loss_w, heat.windings[2].dc_loss_w);
        EXPECT_NEAR(heat.temperature_rise_k,
                    heat.thermal_resistance *
                        (heat.windings[0].copper_loss_w + heat.windings[1].copper_loss_w +
                         heat.windings[2].copper_loss_w + heat.windings[3].copper_loss_w +
                         heat.core_loss_w),
                    1e-9);
    }
    EXPECT_TRUE(design_transformer(input).fill.known);

    // 40 V at 10 A takes more than the 300 W: left out, and said.
    input.further[0] = {40.0F, 10.0, secondary_arrangement::single};
    const transformer_design too_much = design_transformer(input);
    EXPECT_TRUE(too_much.further_too_much);
    EXPECT_EQ(2U, too_much.winding_count);
    EXPECT_DOUBLE_EQ(300.0, too_much.windings[1].output_w);
}

// In the sandwich each further secondary goes where it loses less: the
// place chosen never loses more copper (2 % aside, for less leakage) than
// the same build with that winding on the other side of the second half.
TEST(TransformerDesign, AFurtherWindingWhereItLosesLess) {
    design_input input = on_standard_core(300, 1.25F, 40, "ETD39");
    input.arrangement = secondary_arrangement::symmetric;
    input.further[0] = {15.0F, 1.0, secondary_arrangement::symmetric};  // 10 % of P
    input.further[1] = {15.0F, 0.5, secondary_arrangement::single};     // 2.5 %
    input.further_count = 2;
    input.frequency_hz = 70000.0;
    const transformer_design design = design_transformer(input);
    const operating_point& point = design.frequency_point;
    ASSERT_TRUE(point.build.known && point.spectra_known);
    const auto copper = [](const operating_point& at) {
        double loss = 0.0;
        for (std::size_t i = 0; i < 4; ++i) {
            loss += at.heat.windings[i].copper_loss_w;
        }
        return loss;
    };
    const turns_choice same{static_cast<double>(point.windings[0].turns), 1.0, 0};
    for (const std::uint32_t bit : {1U << 2, 1U << 3}) {
        operating_point flipped = point;
        flipped.on_top_windings ^= bit;
        const operating_point other = trial_point(design, input, same, flipped);
        ASSERT_TRUE(other.build.known);
        EXPECT_LE(copper(point), copper(other) * 1.02) << bit;
    }
}

// A test winding's material on ETD 34 at 200 W, 35 V. A power ferrite
// (gapped, or not known) keeps the console's 55 turns, B_high 0.174656 T
// at Amin. A high-permeability ferrite's flux densities are a power
// ferrite's x 240 / 390 (TDK N30 and N87 at 100 C): the counts / 0.615,
// 91 turns (20 on the secondary), B = 160 / (4 x 50 kHz x 91 x
// 97.2585 mm2) = 0.0903901 T, B_high 0.105561 T, ok below its 0.123 T.
// Neither it nor powder iron has the page's loss law, so the rise is not
// cool and the plan leaves it out. The magnetising current on A_L
// 3 000 nH: 160 / (4 x 50 kHz x 3 000 nH x N1^2) / sqrt 3, of the
// primary's 1.38889 A: 55 turns 0.0508959 A (3.66 %), 91 turns 0.0185920 A
// (1.34 %); added to the current the rectifier draws, sqrt(I^2 + I_m^2).
TEST(TransformerDesign, TheCoresMaterialFromATestWinding) {
    const struct {
        const char* why;
        core_material material;
        std::uint32_t turns;
        double high_line_flux;
        flux_verdict flux;
        bool rise_given;
        double magnetising, share;
    } cases[] = {
        {"power ferrite", core_material::power_ferrite, 55, 0.174656, flux_verdict::ok, true,
         0.0508959, 0.0366450},
        {"gapped ferrite", core_material::gapped_ferrite, 55, 0.174656, flux_verdict::ok, true,
         0.0508959, 0.0366450},
        {"not known", core_material::unknown, 55, 0.174656, flux_verdict::ok, true, 0.0508959,
         0.0366450},
        {"high permeability", core_material::high_permeability_ferrite, 91, 0.105561,
         flux_verdict::ok, false, 0.0185920, 0.0133862},
        {"powder iron", core_material::powder_iron, 55, 0.174656, flux_verdict::ok, false,
         0.0508959, 0.0366450},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        design_input input = on_standard_core(200, 0.971F, 35, "ETD34");
        input.material.known = true;
        input.material.al_nh = 3000.0;
        input.material.material = c.material;
        const transformer_design design = design_transformer(input);
        const operating_point& point = design.design_point;
        ASSERT_EQ(point.windings[0].turns, c.turns);
        EXPECT_NEAR(point.high_line_flux_t, c.high_line_flux, 1e-6);
        EXPECT_EQ(point.flux, c.flux);
        const winding_plan plan = plan_windings(design);
        EXPECT_EQ(plan.rise_known, c.rise_given);
        EXPECT_EQ(point.core_loss_understated, !c.rise_given);
        if (!c.rise_given) {
            EXPECT_EQ(point.heat.verdict, heat_verdict::hot);
        }
        ASSERT_TRUE(point.magnetising_known);
        EXPECT_NEAR(point.magnetising_current_a, c.magnetising, 1e-6);
        EXPECT_NEAR(point.magnetising_share, c.share, 1e-6);
        const double drawn = 1.38889 * point.current_ratios[0];
        EXPECT_NEAR(point.heat.windings[0].current_a,
                    std::sqrt(drawn * drawn + c.magnetising * c.magnetising), 1e-5);
    }
    const flux_limits limits = material_flux_limits(core_material::high_permeability_ferrite);
    EXPECT_NEAR(limits.ok_t, 0.123077, 1e-6);
    EXPECT_NEAR(limits.most_t, 0.184615, 1e-6);
    // The console's own results stay the console's.
    design_input input = on_standard_core(200, 0.971F, 35, "ETD34");
    const winding_result console = design_transformer(input).console;
    input.material.material = core_material::high_permeability_ferrite;
    EXPECT_TRUE(same_float(design_transformer(input).console.primary_turns, console.primary_turns));
}
