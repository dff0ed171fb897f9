#include "heating.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "core_table.h"
#include "thermal_resistance.h"

namespace {

// Copper of round wires, pi d^2 / 4: 0.560 mm -> 0.246301 mm2, 0.400 mm ->
// 0.125664 mm2.
constexpr double strand_mm2 = 0.24630086404143983;
constexpr double wire_0400_mm2 = 0.12566370614359174;

// A primary and one secondary of one winding each: U1, A, the turns, the
// currents, the copper, the mean turn, Ve and the makers' R_th.
heat_input two_windings(double volts, double area_mm2, std::uint32_t n1, std::uint32_t n2,
                        double i1, double i2, double copper1, double copper2, double mean_turn_mm,
                        double volume_mm3, double maker_rth) {
    heat_input input;
    input.primary_volts = volts;
    input.area_mm2 = area_mm2;
    input.mean_turn_mm = mean_turn_mm;
    input.volume_mm3 = volume_mm3;
    input.maker_thermal_resistance = maker_rth;
    input.winding_count = 2;
    input.windings[0] = {n1, 1, i1, copper1, 1.0};
    input.windings[1] = {n2, 1, i2, copper2, 1.0};
    return input;
}

// The Steinmetz law goes through Ferroxcube's three 3C90 values at 100 C.
TEST(Heating, TheLawGoesThroughTheDataSheetsValues) {
    const steinmetz_law law = power_ferrite_law();
    EXPECT_NEAR(1.2459265, law.alpha, 1e-6);  // ln 5.625 / ln 4
    EXPECT_NEAR(2.4918531, law.beta, 1e-6);   // ln 5.625 / ln 2
    EXPECT_NEAR(14.632224, law.k, 1e-5);
    const struct {
        double frequency_hz;
        double flux_density_t;
        double loss_w_per_m3;
    } points[] = {
        {25000.0, 0.2, 80000.0},
        {100000.0, 0.1, 80000.0},
        {100000.0, 0.2, 450000.0},
        {50000.0, 0.15, 92645.1},  // the calculator's design point
    };
    for (const auto& p : points) {
        EXPECT_NEAR(p.loss_w_per_m3, core_loss_density(law, p.frequency_hz, p.flux_density_t), 0.1)
            << p.frequency_hz << " Hz, " << p.flux_density_t << " T";
    }
}

// Worked by hand (Python), from datasheet values, each figure as
// rho100 = (1/58) (1 + 0.00393 * 80) = 0.0226621 ohm mm2/m; the core's loss
// at 100 C times c(T) at the temperature where the losses and the rise
// agree, 40 C around the transformer.
TEST(Heating, WorkedExamples) {
    const struct {
        const char* name;
        heat_input input;
        double r1, r2, loss1, loss2, flux, core_100, core, rth, rise;
        bool from_maker;
        heat_verdict verdict;
    } cases[] = {
        // ETD 34 (Ferroxcube: Ve 7640 mm3), a mean turn of 61 mm, 200 W,
        // 0.971 cm2, 35 V: 55 turns of 0.560 mm and 12 of 5 x 0.560 mm.
        // R1 = 0.0226621 * 55 * 0.061 / 0.246301; I1 = 1.125 A, I2 = 5.14286 A;
        // B = 160 / (4 * 50000 * 55 * 0.971e-4); P_core,100 = 92335.6 W/m3 *
        // 7.64e-6 m3; R_th = 53 * 7.64^-0.54; the core at 67.08 C, c 1.11295.
        {"ETD 34",
         two_windings(160.0, 0.971 * 100, 55, 12, 0.9 * 200.0 / 160, 0.9 * 200.0 / 35.0, strand_mm2,
                      5 * strand_mm2, 61.0, 7640.0, 0.0),
         0.3086925, 0.0134702, 0.3906890, 0.3562736, 0.1497987, 0.7054438, 0.7851254, 17.676874,
         27.082526, false, heat_verdict::cool},
        // E 42/21/15 (Ferroxcube: Ve 17300 mm3; the makers' 19 K/W), a mean
        // turn of 87 mm, 100 W, 1.78 cm2, 12 V: 40 turns of 0.400 mm and 3 of
        // 7 x 0.560 mm; the core at 64.32 C, c 1.13871.
        {"E 42/21/15",
         two_windings(160.0, 1.78 * 100, 40, 3, 0.9 * 100.0 / 160, 0.9 * 100.0 / 12.0,
                      wire_0400_mm2, 7 * strand_mm2, 87.0, 17300.0, 19.0),
         0.6275798, 0.0034306, 0.1985702, 0.1929739, 0.1123596, 0.7801669, 0.8883829, 19.0,
         24.318613, true, heat_verdict::cool},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const heat_estimate heat = estimate_heat(c.input);
        ASSERT_TRUE(heat.flux_known);
        ASSERT_TRUE(heat.copper_known);
        ASSERT_TRUE(heat.core_known);
        ASSERT_TRUE(heat.rise_known);
        EXPECT_NEAR(c.r1, heat.windings[0].resistance_ohm, 1e-7);
        EXPECT_NEAR(c.r2, heat.windings[1].resistance_ohm, 1e-7);
        EXPECT_NEAR(c.loss1, heat.windings[0].copper_loss_w, 1e-7);
        EXPECT_NEAR(c.loss2, heat.windings[1].copper_loss_w, 1e-7);
        EXPECT_NEAR(c.flux, heat.flux_density_t, 1e-7);
        EXPECT_NEAR(c.core_100, heat.core_loss_100_w, 1e-7);
        EXPECT_NEAR(c.core, heat.core_loss_w, 1e-7);
        EXPECT_NEAR(c.rth, heat.thermal_resistance, 1e-6);
        EXPECT_EQ(c.from_maker, heat.thermal_resistance_from_maker);
        EXPECT_NEAR(c.rise, heat.temperature_rise_k, 1e-5);
        EXPECT_NEAR(40.0 + c.rise, heat.core_celsius, 1e-5);
        EXPECT_FALSE(heat.runaway);
        EXPECT_EQ(c.verdict, heat.verdict);
    }
}

// Ferroxcube's c(T) for 3C90, ct0 - ct1 T + ct2 T^2 with 2.45, 0.031 and
// 0.000165: 1 at 100 C, more on either side.
TEST(Heating, FerritesLossAgainstItsTemperature) {
    const struct {
        double celsius, factor;
    } cases[] = {{25, 1.778125}, {40, 1.474}, {60, 1.184}, {80, 1.026}, {100, 1.0}, {120, 1.106}};
    for (const auto& c : cases) {
        EXPECT_NEAR(c.factor, ferrite_loss_factor(c.celsius), 1e-12) << c.celsius;
    }
}

// The ETD 34 above in a cooler and a hotter place, and on a core that
// cools worse: at 25 C around it the core, at 53.9 C, loses more; at 60
// K/W its losses outgrow the cooling before 120 C: runaway, hot, the rise
// that of the loss at 120 C (a lower bound).
TEST(Heating, TheCoresOwnTemperature) {
    const struct {
        const char* name;
        double ambient, rth;
        double core, rise;
        bool runaway;
        heat_verdict verdict;
    } cases[] = {
        {"25 C around it", 25.0, 0.0, 0.8877965, 28.897429, false, heat_verdict::cool},
        {"60 K/W", 40.0, 60.0, 0.7802208, 91.631004, true, heat_verdict::hot},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        heat_input input =
            two_windings(160.0, 0.971 * 100, 55, 12, 0.9 * 200.0 / 160, 0.9 * 200.0 / 35.0,
                         strand_mm2, 5 * strand_mm2, 61.0, 7640.0, c.rth);
        input.ambient_celsius = c.ambient;
        const heat_estimate heat = estimate_heat(input);
        ASSERT_TRUE(heat.rise_known);
        EXPECT_NEAR(c.core, heat.core_loss_w, 1e-7);
        EXPECT_NEAR(c.rise, heat.temperature_rise_k, 1e-5);
        EXPECT_NEAR(c.ambient + c.rise, heat.core_celsius, 1e-5);
        EXPECT_EQ(c.runaway, heat.runaway);
        EXPECT_EQ(c.verdict, heat.verdict);
    }
}

// The verdict is from the rise in whole kelvins.
TEST(Heating, VerdictFromWholeKelvins) {
    const struct {
        double rise;
        heat_verdict verdict;
    } cases[] = {
        {40.3, heat_verdict::cool}, {40.7, heat_verdict::warm}, {60.3, heat_verdict::warm},
        {60.7, heat_verdict::hot},  {5e9, heat_verdict::hot},   {-1.0, heat_verdict::hot},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.verdict, rise_verdict(c.rise)) << c.rise;
    }
    std::uint32_t kelvins = 0;
    EXPECT_TRUE(whole_kelvins(40.5, kelvins));
    EXPECT_EQ(41U, kelvins);
    EXPECT_FALSE(whole_kelvins(2e9, kelvins));
}

// Each part only with what it needs: without a mean turn no copper, without
// a volume no core loss, and the rise needs both.
TEST(Heating, WhatIsNotKnownIsLeftOut) {
    const heat_input full =
        two_windings(160.0, 0.971 * 100, 55, 12, 0.9 * 200.0 / 160, 0.9 * 200.0 / 35.0, strand_mm2,
                     5 * strand_mm2, 61.0, 7640.0, 0.0);
    const struct {
        const char* name;
        void (*change)(heat_input&);
        bool flux, copper, core, rise;
    } cases[] = {
        {"all known", [](heat_input&) {}, true, true, true, true},
        {"no core", [](heat_input& in) { in.mean_turn_mm = in.volume_mm3 = 0.0; }, true, false,
         false, false},
        {"no mean turn", [](heat_input& in) { in.mean_turn_mm = 0.0; }, true, false, true, false},
        {"no volume", [](heat_input& in) { in.volume_mm3 = 0.0; }, true, true, false, false},
        {"no plan", [](heat_input& in) { in.windings[0].turns = in.windings[1].turns = 0; }, false,
         false, false, false},
        {"no wire", [](heat_input& in) { in.windings[1].copper_mm2 = 0.0; }, true, false, true,
         false},
        {"no cross-section", [](heat_input& in) { in.area_mm2 = 0.0; }, false, true, false, false},
        {"a current beyond double", [](heat_input& in) { in.windings[0].current_a = 1e300; }, true,
         false, true, false},
    };
    for (const auto& c : cases) {
        heat_input input = full;
        c.change(input);
        const heat_estimate heat = estimate_heat(input);
        EXPECT_EQ(c.flux, heat.flux_known) << c.name;
        EXPECT_EQ(c.copper, heat.copper_known) << c.name;
        EXPECT_EQ(c.core, heat.core_known) << c.name;
        EXPECT_EQ(c.rise, heat.rise_known) << c.name;
    }
}

// The makers' figures by the data's names; the estimate otherwise, which
// for E 42/21/15 (Ve 17.3 cm3) gives 11.4 K/W against the makers' 19.
TEST(ThermalResistance, MakersFirstThenTheEstimate) {
    const struct {
        const char* core;
        double kelvin_per_watt;
    } makers[] = {
        {"E 42/21/15", 19.0},  {"E 25/13/7", 40.0}, {"EC 35", 18.5},
        {"EFD 20/10/7", 45.0}, {"ER 35", 17.5},     {"ER 28L", 22.0},
        {"ETD 34/17/11", 0.0}, {"T 40/24/16", 0.0}, {"ER 35/20/11", 0.0},
    };
    for (const auto& m : makers) {
        EXPECT_EQ(m.kelvin_per_watt, maker_thermal_resistance(m.core)) << m.core;
    }
    EXPECT_NEAR(17.676874, estimated_thermal_resistance(7640.0), 1e-6);
    EXPECT_NEAR(11.369228, estimated_thermal_resistance(17300.0), 1e-6);
    EXPECT_EQ(0.0, estimated_thermal_resistance(0.0));
    EXPECT_EQ(0.0, estimated_thermal_resistance(-1.0));
}

// Every core the makers' table names is a core of the data, by that name.
TEST(ThermalResistance, EveryMakersCoreIsInTheData) {
    int named = 0;
    for (std::size_t i = 0; i < core_table().size; ++i) {
        const char* name = core_table()[i].name;
        if (maker_thermal_resistance(name) > 0.0) {
            ++named;
        }
    }
    EXPECT_EQ(40, named);  // the table's rows, none lost to a misspelt name
}

}  // namespace
