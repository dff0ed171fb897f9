// The snubbers against Todd's rules worked by hand (Python): f = 1 / (2 pi
// sqrt(L C_p)), R = sqrt(L / C_p), C = 4 C_p, P = C V^2 f_sw.
#include "snubber.h"

#include <gtest/gtest.h>

#include <cmath>

#include "standard_cores.h"
#include "winding_plan.h"

namespace {

TEST(Snubber, TheRulesWorkedByHand) {
    const struct {
        const char* why;
        double inductance_h, capacitance_f, volts, frequency_hz;
        double ring_hz, resistance_ohm, capacitance_nf, power_w;
    } cases[] = {
        // 200 W +-35 V, 55 and 12 turns, 10 uH at the primary: 0.476 uH.
        {"a +-35 V half-bridge's Schottky diode", 10e-6 * (12.0 / 55.0) * (12.0 / 55.0), 400e-12,
         78.0646, 50e3, 11.5338e6, 34.4976, 1.6, 0.487526},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const snubber s = design_snubber(c.inductance_h, c.capacitance_f, c.volts, c.frequency_hz);
        ASSERT_TRUE(s.known);
        EXPECT_NEAR(c.ring_hz, s.ring_hz, 1e-5 * c.ring_hz);
        EXPECT_NEAR(c.resistance_ohm, s.resistance_ohm, 1e-5 * c.resistance_ohm);
        EXPECT_NEAR(c.capacitance_nf, s.capacitance_f * 1e9, 1e-9);
        EXPECT_NEAR(c.power_w, s.power_w, 1e-5 * c.power_w);
        EXPECT_EQ(c.volts, s.volts);
    }
    EXPECT_FALSE(design_snubber(0.0, 400e-12, 78.0, 50e3).known);
    EXPECT_FALSE(design_snubber(1e-6, 400e-12, NAN, 50e3).known);
}

// The push-pull's clamp, worked by hand: 0.05 uH breaking 47.9 A at 40
// kHz from 14.2 V: the drain to 3 x 14.2 = 42.6 V, 28.4 V held; P = 1/2 x
// 0.05 uH x 47.9^2 x 40 kHz x 28.4 / (28.4 - 14.2) = 4.58882 W; R =
// 28.4^2 / P = 175.766 ohm; C = 1 / (0.1 R f) = 1.42234 uF; rated 55 V
// (>= 1.25 x 42.6 = 53.25 V). From 28.8 V less 0.2: 85.8 V, x 1.25 =
// 107.25 V: 150 V.
TEST(Snubber, ThePushPullsDrainClamp) {
    const drain_clamp clamp = design_drain_clamp(0.05e-6, 47.9, 14.2, 40e3);
    ASSERT_TRUE(clamp.known);
    EXPECT_NEAR(42.6, clamp.clamp_v, 1e-12);
    EXPECT_NEAR(28.4, clamp.held_v, 1e-12);
    EXPECT_NEAR(4.58882, clamp.power_w, 1e-5);
    EXPECT_NEAR(175.766, clamp.resistance_ohm, 1e-3);
    EXPECT_NEAR(1.42234e-6, clamp.capacitance_f, 1e-11);
    EXPECT_EQ(55.0, clamp.switch_rating_v);
    EXPECT_EQ(150.0, design_drain_clamp(0.05e-6, 20.0, 28.6, 40e3).switch_rating_v);
    EXPECT_FALSE(design_drain_clamp(0.0, 47.9, 14.2, 40e3).known);
}

design_input on_core(float power, float volts, converter_kind converter, const char* core) {
    design_input input;
    input.core = standard_core_figures(find_standard_core(core));
    input.answers = {power, static_cast<float>(input.core.area_mm2 / 100.0), volts};
    input.arrangement = secondary_arrangement::symmetric;
    input.converter = converter;
    return input;
}

// What each part blocks at the highest input, from the whole turns: a +-U
// bridge twice the winding's peak, 357.8 V / 2 x N2 / N1 at 253 V; the
// push-pull's switch twice 14.2 V, rated for the spike of its current
// through R on top.
TEST(Snubber, TheDesignsRectifiersAndSwitches) {
    const design_input mains = on_core(200, 35, converter_kind::half_bridge, "ETD34");
    const transformer_design bridge = design_transformer(mains);
    const design_snubbers bridge_snubbers = snubbers_for(bridge, mains, 0.0);
    ASSERT_TRUE(bridge_snubbers.known);
    const operating_point& point = planned_point(bridge);
    const double ratio = point.windings[1].turns / static_cast<double>(point.windings[0].turns);
    ASSERT_EQ(1U, bridge_snubbers.count);
    EXPECT_NEAR(2.0 * std::sqrt(2.0) * 253.0 / 2.0 * ratio, bridge_snubbers.outputs[0].volts, 1e-9);
    EXPECT_EQ(400e-12, bridge_snubbers.diode_capacitance_f);
    EXPECT_NEAR(point.stage_in.leakage_h * ratio * ratio,
                bridge_snubbers.outputs[0].resistance_ohm *
                    bridge_snubbers.outputs[0].resistance_ohm * 400e-12,
                1e-15);

    design_input silicon = on_core(200, 35, converter_kind::half_bridge, "ETD34");
    silicon.rails.diode = rectifier_diode::silicon;
    EXPECT_EQ(50e-12, snubbers_for(design_transformer(silicon), silicon, 0.0).diode_capacitance_f);
    EXPECT_EQ(100e-12,
              snubbers_for(design_transformer(silicon), silicon, 100e-12).diode_capacitance_f);

    EXPECT_FALSE(bridge_snubbers.clamp.known);

    const design_input battery = on_core(400, 35, converter_kind::push_pull_12, "ETD54");
    const design_snubbers push_pull = snubbers_for(design_transformer(battery), battery, 0.0);
    ASSERT_TRUE(push_pull.clamp.known);
    EXPECT_NEAR(3.0 * 14.2, push_pull.clamp.clamp_v, 1e-12);
    // 400 W from 10.3 V x 0.9 at 90 %: 47.9 A while on.
    EXPECT_NEAR(400.0 / (0.9 * 10.3 * 0.9), push_pull.clamp.current_a, 1e-3);
    EXPECT_EQ(55.0, push_pull.clamp.switch_rating_v);

    // No core known: no build, no leakage.
    design_input typed = on_core(200, 35, converter_kind::half_bridge, "ETD34");
    typed.core = typed_core(typed.answers.core_area);
    EXPECT_FALSE(snubbers_for(design_transformer(typed), typed, 0.0).known);
}

}  // namespace
