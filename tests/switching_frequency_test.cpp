#include "switching_frequency.h"

#include <gtest/gtest.h>

#include <cmath>

#include "number_writer.h"
#include "turns_plan.h"

namespace {

// ETD 34 at 200 W and 35 V, 0,971 cm2 typed, worked by hand with
// B_f = 0.15 T * sqrt(50 kHz / f) (the law's alpha / beta is
// ln 5.625 / ln 4 over ln 5.625 / ln 2, one half), N1,f = 160 / (4 f B_f A)
// and N2,f = N1,f * 35 / 160; the whole turns by the calculator's rule: the
// secondary rounded up, the primary 160 / 35 times it to nearest.
TEST(SwitchingFrequency, FluxDensityAndTurns) {
    const struct {
        double khz;
        double flux;
        const char* primary;
        const char* secondary;
        std::uint32_t primary_wound;
        std::uint32_t secondary_wound;
    } cases[] = {
        {30.0, 0.15, "91.5437", "20.0252", 96, 21},      // below 50 kHz: 0.15 T, 5/3 the turns
        {50.0, 0.15, "54.9262", "12.0151", 59, 13},      // 53.33 / A, not the console's 53 / A
        {65.0, 0.131559, "48.1735", "10.5379", 50, 11},  // 0.15 * sqrt(50 / 65)
        {100.0, 0.106066, "38.8387", "8.49596", 41, 9},  // 0.15 / sqrt 2: 0.707 x the turns
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.khz);
        const double hz = c.khz * 1000.0;
        EXPECT_NEAR(c.flux, frequency_flux_density(hz), 5e-7);
        const frequency_counts counts = counts_at(hz, 160.0, 0.971F, 35.0F);
        EXPECT_STREQ(c.primary, format_number(counts.primary_turns, 3).c_str());
        EXPECT_STREQ(c.secondary, format_number(counts.secondary_turns, 3).c_str());
        const turns_plan plan = plan_turns(counts.primary_turns, counts.secondary_turns, 35.0F);
        EXPECT_EQ(c.primary_wound, plan.windings[0].turns);
        EXPECT_EQ(c.secondary_wound, plan.windings[1].turns);
    }
    // Never above 0.15 T; at the range's top 0.15 * sqrt(0.1).
    EXPECT_EQ(0.15, frequency_flux_density(10000.0));
    EXPECT_NEAR(0.0474342, frequency_flux_density(500000.0), 5e-8);
}

// delta = 66.1 mm / sqrt(f): 0.418, 0.296, 0.209 and 0.148 mm; the largest
// IEC size at or below twice that.
TEST(SwitchingFrequency, StrandsAtOrBelowTwiceTheSkinDepth) {
    const struct {
        double khz;
        double delta;
        int strand;
    } cases[] = {
        {25.0, 0.418053, 800},   // 2 delta 0.836
        {50.0, 0.295608, 560},   // 0.591: the page's strand at 50 kHz
        {100.0, 0.209027, 400},  // 0.418
        {200.0, 0.147804, 280},  // 0.296
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.khz);
        EXPECT_NEAR(c.delta, skin_depth_mm(c.khz * 1000.0), 5e-7);
        EXPECT_EQ(c.strand, frequency_strand_micrometres(c.khz * 1000.0));
    }
}

}  // namespace
