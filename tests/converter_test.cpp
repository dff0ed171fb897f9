// The converters and the rails, worked by hand (the figures from a
// calculator, not from this code).
#include "converter.h"

#include <gtest/gtest.h>

#include <cmath>

#include "rails.h"
#include "standard_cores.h"
#include "transformer_design.h"
#include "turns_plan.h"

namespace {

design_input supply(float power, float typed_cm2, float volts, converter_kind converter,
                    const char* core = nullptr) {
    design_input input;
    input.answers = {power, typed_cm2, volts};
    input.core =
        core != nullptr ? standard_core_figures(find_standard_core(core)) : typed_core(typed_cm2);
    input.converter = converter;
    return input;
}

TEST(Converter, InputRangesAndPrimaryVoltage) {
    const struct {
        converter_kind kind;
        float primary_volts;  // U1
        double lowest, nominal, highest;
        std::uint32_t halves;
        double high_line_ratio;
    } cases[] = {
        {converter_kind::half_bridge, 160.0F, 195.5, 230.0, 253.0, 1, 1.1},
        {converter_kind::full_bridge, 320.0F, 195.5, 230.0, 253.0, 1, 1.1},
        // (10.5 V - 0.2 V) x 0.9 and (21 V - 0.2 V) x 0.9, as floats.
        {converter_kind::push_pull_12, 9.27000046F, 10.5, 12.0, 14.4, 2, 1.0},
        {converter_kind::push_pull_24, 18.7199993F, 21.0, 24.0, 28.8, 2, 1.0},
    };
    for (const auto& c : cases) {
        const converter_figures figures = describe_converter(c.kind);
        EXPECT_EQ(c.primary_volts, figures.primary_volts);
        EXPECT_EQ(c.lowest, figures.lowest_input_volts);
        EXPECT_EQ(c.nominal, figures.nominal_input_volts);
        EXPECT_EQ(c.highest, figures.highest_input_volts);
        EXPECT_EQ(c.halves, figures.primary_halves);
        EXPECT_NEAR(c.high_line_ratio, high_line_ratio(figures), 1e-12);
    }
    // The builder's switch drop and duty: (10.5 V - 0.5 V) x 0.8 = 8 V.
    EXPECT_EQ(8.0F, describe_converter(converter_kind::push_pull_12, {0.5, 0.8}).primary_volts);
}

// A full bridge puts twice the voltage across its primary: twice the
// counts, and whole turns from the same secondary at 320 V.
TEST(Converter, FullBridgeTwiceTheTurns) {
    const struct {
        const char* why;
        design_input input;
        std::uint32_t half_bridge_primary, full_bridge_primary, secondary;
    } cases[] = {
        // 12 turns: 12 x 160 / 35 = 54.86 -> 55; 12 x 320 / 35 = 109.71 -> 110.
        {"200 W, 35 V on ETD 34", supply(200, 0.971F, 35, converter_kind::half_bridge, "ETD34"), 55,
         110, 12},
        // 4 turns: 4 x 160 / 12 = 53.33 -> 53; 4 x 320 / 12 = 106.67 -> 107.
        {"100 W, 12 V on 1 cm2", supply(100, 1.0F, 12, converter_kind::half_bridge), 53, 107, 4},
    };
    for (auto c : cases) {
        SCOPED_TRACE(c.why);
        const transformer_design half = design_transformer(c.input);
        c.input.converter = converter_kind::full_bridge;
        const transformer_design full = design_transformer(c.input);
        EXPECT_EQ(2.0F * half.design_point.primary_count, full.design_point.primary_count);
        EXPECT_EQ(half.design_point.secondary_count, full.design_point.secondary_count);
        EXPECT_EQ(c.half_bridge_primary, half.design_point.plan.windings[0].turns);
        EXPECT_EQ(c.full_bridge_primary, full.design_point.plan.windings[0].turns);
        EXPECT_EQ(c.secondary, full.design_point.plan.windings[1].turns);
        // The console's results are the calculator's, whatever the converter.
        EXPECT_EQ(half.console.primary_turns, full.console.primary_turns);
        // Half the current: d1 / sqrt 2.
        EXPECT_NEAR(half.windings[0].diameter_mm / std::sqrt(2.0), full.windings[0].diameter_mm,
                    1e-6);
        EXPECT_NEAR(half.windings[0].current_a / 2.0, full.windings[0].current_a, 1e-12);
    }
}

// 300 W for +40 V and -40 V from a 12 V battery, ETD 39 at 50 kHz:
// U1 = 10.3 V x 0.9 = 9.27 V; the count 53 / 1.25 x 9.27 / 160 = 2.45655,
// 3 turns a half; 3 x 40 / 9.27 = 12.945 -> 13 turns a half, 40.17 V.
// While on the primary draws 300 / (0.9 x 9.27) = 35.958 A; each half for
// 0.45 of the period: 24.122 A RMS, a wire of 0.65554 mm x sqrt(24.122 /
// 2.0833) = 2.2306 mm, above 2 delta (0.591 mm): foil or strands.
// B = 9.27 / (4 x 50 kHz x 3 x 124.979 mm2) = 0.12362 T, the same at 14.4 V.
TEST(Converter, PushPullFromTwelveVolts) {
    design_input input = supply(300, 1.25F, 40, converter_kind::push_pull_12, "ETD39");
    input.arrangement = secondary_arrangement::symmetric;
    const transformer_design design = design_transformer(input);
    const operating_point& point = design.design_point;
    EXPECT_NEAR(2.45655, point.primary_count, 1e-5);
    ASSERT_TRUE(point.plan.planned);
    EXPECT_EQ(3U, point.plan.windings[0].turns);
    // Behind a capacitor the turns give 40 V as the pulses' height at the
    // lowest input, 10.3 V x 11.65 / 3, rounded up: 12 turns, 41.2 V.
    EXPECT_EQ(12U, point.plan.windings[1].turns);
    EXPECT_EQ(412000U, point.plan.windings[1].voltage_digits);
    EXPECT_EQ(-4, point.plan.windings[1].voltage_exponent);
    EXPECT_EQ(30, point.plan.windings[1].difference_tenths);
    EXPECT_EQ(2U, design.windings[0].copies);
    EXPECT_NEAR(24.1216, design.windings[0].current_a, 1e-4);
    EXPECT_NEAR(2.2306, design.windings[0].diameter_mm, 1e-4);
    EXPECT_NEAR(3.75, design.windings[1].current_a, 1e-12);
    EXPECT_TRUE(point.primary_foil);
    EXPECT_NEAR(0.123621, point.flux_t, 1e-6);
    EXPECT_NEAR(point.min_area_flux_t, point.high_line_flux_t, 1e-12);
    // Both halves' copper counts in the heating and the build, each at the
    // current it draws.
    const double drawn = 24.1216 * point.current_ratios[0];
    EXPECT_NEAR(2.0 * drawn * drawn * point.heat.windings[0].resistance_ohm,
                point.heat.windings[0].dc_loss_w, 1e-3);
    // Both halves wound together, never split for the sandwich.
    ASSERT_TRUE(point.build.known);
    int halves_steps = 0;
    for (std::size_t i = 0; i < point.build.step_count; ++i) {
        const build_step& step = point.build.steps[i];
        EXPECT_NE(step_winding::primary_half, step.winding);
        if (step.kind == step_kind::winding && step.winding == step_winding::primary_halves) {
            ++halves_steps;
        }
    }
    EXPECT_EQ(1, halves_steps);
    // The bridges' dead time plays no part: the PWM holds every rail at
    // 10.3 V x 12 / 3 less a Schottky diode, 40.6 V (capacitor input).
    const rail_voltages& rail = design.rails.outputs[0];
    EXPECT_EQ(rails_problem::none, design.rails.problem);
    EXPECT_TRUE(design.rails_copper_known);
    EXPECT_LT(rail.set, 40.6);
    for (std::size_t i = 0; i < input_levels; ++i) {
        EXPECT_EQ(rail.set, rail.loaded[i]);
        EXPECT_EQ(rail.set, rail.idle[i]);
    }
}

TEST(TurnsPlan, OnAPrimaryVoltageOtherThan160) {
    const struct {
        float primary_count, secondary_count, volts, primary_volts;
        std::uint32_t primary, secondary, digits;
        int exponent, tenths;
    } cases[] = {
        // The push-pull above, and its 15 V winding: 3 x 15 / 9.27 = 4.85 -> 5, 15.45 V.
        {2.45655F, 10.6F, 40, 9.27000046F, 3, 13, 401700, -4, 4},
        {2.45655F, 3.975F, 15, 9.27000046F, 3, 5, 154500, -4, 30},
        // 320 V: 4 x 320 / 12 = 106.67 -> 107, 11.9626 V.
        {106.0F, 3.975F, 12, 320.0F, 107, 4, 119626, -4, -3},
    };
    for (const auto& c : cases) {
        const turns_plan plan =
            plan_turns(c.primary_count, c.secondary_count, c.volts, c.primary_volts);
        ASSERT_TRUE(plan.planned);
        EXPECT_EQ(c.primary, plan.windings[0].turns);
        EXPECT_EQ(c.secondary, plan.windings[1].turns);
        EXPECT_EQ(c.digits, plan.windings[1].voltage_digits);
        EXPECT_EQ(c.exponent, plan.windings[1].voltage_exponent);
        EXPECT_EQ(c.tenths, plan.windings[1].difference_tenths);
    }
    // Below 1 V the primary's voltage is refused.
    EXPECT_FALSE(plan_turns(2.0F, 1.0F, 12, 0.5F).planned);
}

// 200 W for +35 V and -35 V on a half-bridge, 12 and 55 turns, Schottky
// diodes, the typed area alone (no copper known), the bus's capacitor
// 100 uF: with no load 325.269 V / 2 x 12 / 55 - 0.6 = 34.884 V, at 253 V
// 38.432 V; at full load the bus's mean 295.153 V (valley^2 = 325.269^2 -
// 222.22 x 0.8 / (100 uF x 50 Hz)): 31.598 V, at 195.5 V 239.340 V: 25.510 V.
// Behind a choke with 1 us of dead time at 50 kHz, 0.9 of that: 31.336 V.
TEST(Rails, HalfBridgeFollowsTheMains) {
    design_input input = supply(200, 0.971F, 35, converter_kind::half_bridge);
    input.arrangement = secondary_arrangement::symmetric;
    transformer_design design = design_transformer(input);
    ASSERT_EQ(12U, design.design_point.plan.windings[1].turns);
    ASSERT_EQ(55U, design.design_point.plan.windings[0].turns);
    EXPECT_FALSE(design.rails_copper_known);
    const rails_estimate& rails = design.rails;
    ASSERT_EQ(rails_problem::none, rails.problem);
    EXPECT_EQ(100.0, rails.bus_capacitance_uf);
    const rail_voltages& rail = rails.outputs[0];
    // With no load at 195.5 V 29.561 V; at full load at 253 V the bus's mean
    // 346.087 V: 35.502 V.
    const double idle[] = {29.5613, 34.8839, 38.4323};
    const double loaded[] = {25.5098, 31.5985, 35.5021};
    for (std::size_t i = 0; i < input_levels; ++i) {
        EXPECT_NEAR(idle[i], rail.idle[i], 1e-4) << i;
        EXPECT_NEAR(loaded[i], rail.loaded[i], 1e-4) << i;
    }
    EXPECT_EQ(rail.idle[highest_input], rail.most);
    EXPECT_EQ(rail.loaded[lowest_input], rail.least);
    EXPECT_EQ(0.0, rail.set);
    EXPECT_EQ(0.0, rails.fuse_a);

    // Behind a choke the full load's figures are 0.9 of the winding's
    // (28.379 V at 230 V); with no load it rises to the peak all the same.
    input.rails.filter = output_filter::choke;
    design = design_transformer(input);
    EXPECT_NEAR(0.9, design.rails.passed_share, 1e-12);
    EXPECT_NEAR(28.3786, design.rails.outputs[0].loaded[nominal_input], 1e-4);
    EXPECT_NEAR(38.4323, design.rails.outputs[0].most, 1e-4);
}

// 300 W for +-40 V from 12 V, 3 and 12 turns on the typed area (no copper
// known), Schottky diodes: the feedback holds 10.3 V x 4 - 0.6 = 40.6 V;
// open loop at 90 % with no load at 14.4 V 14.2 V x 4 - 0.6 = 56.2 V, at
// full load at 12 V (11.8 V x 4 - 0.6) 46.6 V; the battery's 300 / (0.9 x
// 10.5 V) = 31.75 A, x 1.25 = 39.7 A: a 40 A fuse.
TEST(Rails, PushPullHeldByItsFeedbackAndOpenLoop) {
    design_input input = supply(300, 1.25F, 40, converter_kind::push_pull_12);
    input.arrangement = secondary_arrangement::symmetric;
    const transformer_design design = design_transformer(input);
    ASSERT_EQ(3U, design.design_point.plan.windings[0].turns);
    ASSERT_EQ(12U, design.design_point.plan.windings[1].turns);
    const rails_estimate& rails = design.rails;
    ASSERT_EQ(rails_problem::none, rails.problem);
    const rail_voltages& rail = rails.outputs[0];
    EXPECT_NEAR(40.6, rail.set, 1e-9);
    EXPECT_NEAR(40.6, rail.least, 1e-9);
    EXPECT_NEAR(56.2, rail.most, 1e-9);
    const double open_idle[] = {40.6, 46.6, 56.2};
    for (std::size_t i = 0; i < input_levels; ++i) {
        EXPECT_NEAR(40.6, rail.idle[i], 1e-9) << i;
        EXPECT_NEAR(40.6, rail.loaded[i], 1e-9) << i;
        EXPECT_NEAR(open_idle[i], rail.open_idle[i], 1e-9) << i;
        EXPECT_NEAR(open_idle[i], rail.open_loaded[i], 1e-9) << i;  // no copper known
    }
    EXPECT_NEAR(31.746, rails.battery_current_a, 1e-3);
    EXPECT_EQ(40.0, rails.fuse_a);
}

// The winding that gives a DC output: a +-35 V half's 36.05 V winding
// gives 32.1 V at full load through one Schottky diode: for 35 V,
// (35 + 0.6) x 36.05 / (32.1 + 0.6) = 39.2471 V; a bridge's two silicon
// diodes, 13 V from a 15.45 V winding, for a 7815's 17.5 V: (17.5 + 2) x
// 15.45 / (13 + 2) = 20.085 V.
TEST(Rails, TheWindingForADcOutput) {
    EXPECT_NEAR(39.2471, aimed_winding_v(35.0, 32.1, 36.05, 1, rectifier_diode::schottky), 1e-4);
    EXPECT_NEAR(20.085,
                aimed_winding_v(15.0 + linear_regulator_headroom_v, 13.0, 15.45, 2,
                                rectifier_diode::silicon),
                1e-9);
    EXPECT_EQ(0.0, aimed_winding_v(35.0, -0.6, 36.05, 1, rectifier_diode::schottky));
}

TEST(Rails, TheFuseForACurrent) {
    const struct {
        double current_a, fuse_a;
    } cases[] = {{0.4, 1.0},     {7.5, 7.5},     {7.6, 10.0}, {40.1, 50.0},
                 {121.0, 150.0}, {500.0, 500.0}, {501.0, 0.0}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.fuse_a, fuse_for(c.current_a)) << c.current_a;
    }
}

TEST(Rails, WhatStopsTheEstimate) {
    design_input input = supply(200, 0.971F, 35, converter_kind::full_bridge);
    // 2 uF for 222 W: the bus would fall to nothing between the peaks.
    input.rails.bus_capacitance_uf = 2.0;
    EXPECT_EQ(rails_problem::bus_collapses, design_transformer(input).rails.problem);
    // A dead time must leave at least half of each half period for power:
    // 2 t_d f at most 0.5, 5 us at 50 kHz, 1.57 us at 159 kHz.
    input.rails = {};
    input.rails.filter = output_filter::choke;
    const struct {
        double frequency_hz, dead_time_s;
        rails_problem problem;
    } dead_times[] = {
        {0.0, 10e-6, rails_problem::dead_time_too_long},  // the whole period at 50 kHz
        {0.0, 4.99e-6, rails_problem::none},
        {0.0, 5.01e-6, rails_problem::dead_time_too_long},
        {159000.0, 1.5e-6, rails_problem::none},
        {159000.0, 2.59e-6, rails_problem::dead_time_too_long},
    };
    for (const auto& c : dead_times) {
        input.frequency_hz = c.frequency_hz;
        input.rails.dead_time_s = c.dead_time_s;
        EXPECT_EQ(c.problem, design_transformer(input).rails.problem)
            << c.frequency_hz << " " << c.dead_time_s;
    }
    EXPECT_NEAR(1.572327e-6, longest_dead_time_s(159000.0), 1e-12);
    input.frequency_hz = 0.0;
    // No plan, no rails.
    input.rails = {};
    input.answers.power = 0.0F;
    EXPECT_EQ(rails_problem::unknown, design_transformer(input).rails.problem);
}

// With the core known, the copper takes its share at full load: the rail
// there is below the same without it by the losses over the outputs.
TEST(Rails, CopperDropAtFullLoad) {
    design_input input = supply(200, 0.971F, 35, converter_kind::full_bridge, "ETD34");
    const transformer_design design = design_transformer(input);
    ASSERT_TRUE(design.rails_copper_known);
    const heat_estimate& heat = design.design_point.heat;
    const double share =
        heat.windings[0].copper_loss_w / 200.0 + heat.windings[1].copper_loss_w / 200.0;
    EXPECT_GT(share, 0.005);
    const rails_estimate& rails = design.rails;
    const double ratio = 12.0 / design.design_point.plan.windings[0].turns;
    // A single winding's bridge: two diodes of 0.6 V.
    EXPECT_NEAR(rails.bus_full_load_v * ratio * (1.0 - share) - 1.2,
                rails.outputs[0].loaded[nominal_input], 1e-9);
    EXPECT_NEAR(rails.bus_no_load_v * ratio - 1.2, rails.outputs[0].idle[nominal_input], 1e-9);
}

}  // namespace
