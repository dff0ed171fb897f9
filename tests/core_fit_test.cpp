/*
 * Checks two steps of fitting a winding to a core: measure_core turns caliper dimensions into a
 * cross-section and a window area, and fill_window turns a turns plan, two wires and a window area
 * into the share that copper takes. Each step has its own table, and the window areas in the
 * second are typed in, so a fault in the first cannot spread to it. Both tables mix worked figures
 * with input that must come back as not known.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "core_geometry.h"
#include "number_writer.h"
#include "window_fill.h"

namespace {

const float infinity = std::numeric_limits<float>::infinity();
// NaN compares false with everything, so a test for "zero or less" alone would let it through; it
// needs a row of its own.
const float nan = std::numeric_limits<float>::quiet_NaN();

struct geometry_case {
    core_size size;
    const char* area_cm2;  // as the console prints it; "" when unknown
    const char* window_mm2;
    const char* why;
};

// Leaves shape at core_size's default, which the E rows rely on being the rectangular leg: 12 x 15
// mm gives 180 mm2, 1.8 cm2.
core_size e_core(float leg, float depth, float width, float height) {
    core_size size;
    size.leg_width = leg;
    size.core_depth = depth;
    size.window_width = width;
    size.window_height = height;
    return size;
}

core_size round_core(float diameter, float width, float height) {
    core_size size;
    size.shape = core_shape::round;
    size.leg_diameter = diameter;
    size.window_width = width;
    size.window_height = height;
    return size;
}

// The ring's section is half the difference of the diameters times the height, (40 - 24) / 2 x 16
// = 128 mm2, and its window is the whole hole, pi/4 x 24^2 = 452.389 mm2. Equal diameters leave no
// section at all.
core_size ring_core(float outer, float inner, float height) {
    core_size size;
    size.shape = core_shape::ring;
    size.outer_diameter = outer;
    size.inner_diameter = inner;
    size.ring_height = height;
    return size;
}

// Expected values worked out by hand (pi to 12 digits where it enters).
// clang-format off
const geometry_case geometry_cases[] = {
    {e_core(12, 15, 5.5F, 15),   "1.8",     "82.5",    "E42/21/15: 12 x 15 mm leg"},
    {round_core(12, 5.5F, 15),   "1.13097", "82.5",    "round leg of 12 mm: 113.097 mm2"},
    {ring_core(40, 24, 16),      "1.28",    "452.389", "ring 40 x 24 x 16"},
    {ring_core(24, 24, 16),      "",        "",        "inner diameter equal to the outer"},
    {ring_core(24, 40, 16),      "",        "",        "inner diameter above the outer"},
    {e_core(0, 15, 5.5F, 15),    "",        "",        "a zero dimension"},
    {e_core(12, 15, -5.5F, 15),  "",        "",        "a negative window"},
    {round_core(infinity, 5.5F, 15), "",    "",        "an infinite diameter"},
    {ring_core(40, nan, 16),     "",        "",        "NaN"},
    {e_core(12, 15, 3e38F, 3e38F), "",      "",        "a window beyond the float range"},
};
// clang-format on

TEST(CoreGeometry, CrossSectionAndWindowFromTheCaliper) {
    for (const auto& c : geometry_cases) {
        SCOPED_TRACE(c.why);
        const core_geometry geometry = measure_core(c.size);
        // An empty area marks a row that must be refused; only the flag is checked there, not the
        // numbers beside it.
        if (*c.area_cm2 == '\0') {
            EXPECT_FALSE(geometry.known);
            continue;
        }
        // A row wrongly refused ends the whole test here, so the rows after it do not run.
        ASSERT_TRUE(geometry.known);
        EXPECT_STREQ(c.area_cm2, format_number(geometry.area_cm2, 3).c_str());
        EXPECT_STREQ(c.window_mm2, format_number(geometry.window_mm2, 3).c_str());
    }
}

struct fill_case {
    int primary_turns;  // 0: no plan
    int primary_wire_um;
    int secondary_wire_um;
    unsigned secondary_wires;  // in parallel; 0: no wire
    float window_mm2;
    // Tenths of a percent, rounded to nearest: 3.17301 / 82.5 is 3.846 %, so 38, and 40.16 %
    // becomes 402.
    int tenths;  // -1: unknown
    // Follows the rounded tenths, not the exact share: 40.003 % rounds to 400 and fits, 402 does
    // not.
    bool fits;
    const char* why;
};

// Copper worked out by hand: 13 x pi/4 x 0.4^2 + 1 x pi/4 x 1.4^2 = 3.17301 mm2.
// clang-format off
const fill_case fill_cases[] = {
    {13, 400, 1400, 1, 82.5F,    38,  true,  "the worked example in an E42/21/15: 3.846 %"},
    {13, 400, 1400, 1, 7.94F,    400, true,  "39.96 %: shown 40.0, fits"},
    {13, 400, 1400, 1, 7.932F,   400, true,  "40.003 %: shown 40.0, still fits as shown"},
    {13, 400, 1400, 1, 7.9F,     402, false, "40.16 %: just above 40"},
    {13, 400, 5000, 2, 452.389F, 90,  true,  "2 x 5.000 mm count twice: 40.90 mm2, 9.04 %"},
    {13, 400, 1400, 1, 0.0F,     -1,  false, "no window"},
    {13, 400, 1400, 1, infinity, -1,  false, "an infinite window"},
    {0,  400, 1400, 1, 82.5F,    -1,  false, "no plan"},
    {13, 400, 1400, 0, 82.5F,    -1,  false, "no wire for the secondary"},
};
// clang-format on

TEST(WindowFill, ShareOfTheWindowAndTheVerdict) {
    for (const auto& c : fill_cases) {
        SCOPED_TRACE(c.why);
        turns_plan plan;
        plan.planned = c.primary_turns != 0;
        plan.primary_turns = static_cast<std::uint32_t>(c.primary_turns);
        // One turn in every row, so the secondary's copper is just its parallel wires' area: 1.539
        // mm2 for one of 1.4 mm, beside 1.634 mm2 for the 13 primary turns.
        plan.secondary_turns = 1;
        standard_wire primary;
        primary.metric = {c.primary_wire_um, 1};
        standard_wire secondary;
        // Diameter in micrometres, then the number of wires; a count of 0 stands for no wire found
        // and must make the fill unknown.
        secondary.metric = {c.secondary_wire_um, c.secondary_wires};
        const window_fill fill = fill_window(plan, primary, secondary, c.window_mm2);
        if (c.tenths < 0) {
            EXPECT_FALSE(fill.known);
            continue;
        }
        ASSERT_TRUE(fill.known);
        EXPECT_EQ(c.tenths, fill.tenths_percent);
        EXPECT_EQ(c.fits, fill.fits);
    }
}

}  // namespace
