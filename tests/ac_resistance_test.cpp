#include "ac_resistance.h"

#include <gtest/gtest.h>

namespace {

// Worked outside the code: Python with the same formulas (the header's),
// rho100 = (1/58)(1 + 0.00393 x 80) ohm mm2/m, mu0 = 4e-7 pi.
TEST(AcResistance, SkinDepthOfHotCopper) {
    EXPECT_NEAR(0.239591, hot_skin_depth_mm(100e3), 1e-6);
    EXPECT_NEAR(0.338832, hot_skin_depth_mm(50e3), 1e-6);
}

TEST(AcResistance, DowellsFactor) {
    const struct {
        double delta, layers, factor;
    } cases[] = {
        {1.0, 1, 1.0856357},  // one layer: the skin effect alone
        {1.0, 3, 1.9399647}, {2.0, 2, 5.1464894},
        {0.01, 1, 1.0},    // far thinner than delta: its DC resistance
        {40.0, 2, 120.0},  // far thicker: Delta (1 + 2 (m^2 - 1) / 3) = 40 x 3
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(c.factor, dowell_factor(c.delta, c.layers), 1e-6) << c.delta << " " << c.layers;
    }
}

// The square wave's harmonics up to the 7th: one layer of 0.56 mm at
// 50 kHz loses 1.43 times its DC loss, two 2.93, three of 0.4 mm at 100 kHz
// 5.55 (porosity 0.8 throughout).
TEST(AcResistance, SquareWaveCurrent) {
    const struct {
        winding_portion portion;
        double frequency_hz;
        double factor;
    } cases[] = {
        {{0.56, 1, 0.8}, 50e3, 1.4254073}, {{0.56, 2, 0.8}, 50e3, 2.9295079},
        {{0.4, 3, 0.8}, 100e3, 5.5526413}, {{0.0, 3, 0.8}, 100e3, 1.0},  // nothing to go by
        {{0.4, 3, 0.8}, 0.0, 1.0},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(c.factor, square_wave_ac_factor(c.portion, c.frequency_hz), 1e-6)
            << c.portion.conductor_mm << " mm, " << c.portion.layers << " layers";
    }
}

// A portion whose field does not start at zero, against Ferreira's form of
// each layer's loss summed layer by layer (Python with mpmath): three
// layers of 0.4 mm at 100 kHz from 1 to 4 layers' worth lose 11.726 times
// their DC loss; from 0 to 3 (or 3 to 0) the portion of three layers; two
// layers of 0.56 mm at 50 kHz from +1 to -1, one layer's 1.4254.
TEST(AcResistance, FieldBetweenTwoValues) {
    const struct {
        winding_portion portion;
        double from;
        double to;
        double frequency_hz;
        double factor;
    } cases[] = {
        {{0.4, 3, 0.8}, 1, 4, 100e3, 11.7260490},   {{0.4, 3, 0.8}, 4, 1, 100e3, 11.7260490},
        {{0.4, 3, 0.8}, -1, -4, 100e3, 11.7260490}, {{0.4, 3, 0.8}, 0, 3, 100e3, 5.5526413},
        {{0.4, 3, 0.8}, 3, 0, 100e3, 5.5526413},    {{0.56, 2, 0.8}, 1, -1, 50e3, 1.4254073},
        {{0.56, 2, 0.8}, 1, -1, 0.0, 1.0},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(c.factor,
                    square_wave_ac_factor_between(c.portion, c.from, c.to, c.frequency_hz), 1e-6)
            << c.from << " to " << c.to;
    }
}

// Hurley's optimum for three layers at 100 kHz, porosity 0.8: Delta_opt =
// (15 / 44)^(1/4); the square's side Delta_opt delta / sqrt 0.8.
TEST(AcResistance, HurleysOptimumStrand) {
    EXPECT_NEAR(0.2309615, optimum_conductor_mm(3, 0.8, 100e3), 1e-6);
    EXPECT_NEAR(0.4206179, optimum_conductor_mm(1, 0.8, 100e3), 1e-6);
    // Thinner strands than the optimum lose less than 0.4 mm ones in three
    // layers, and about as little as any.
    const double best = square_wave_ac_factor({0.231, 3, 0.8}, 100e3);
    EXPECT_LT(best, square_wave_ac_factor({0.4, 3, 0.8}, 100e3));
}

}  // namespace
