// Expected values are exact floats from an independent exact-arithmetic model
// of the formulas (rational arithmetic rounded to 64, 53 and 24 bits).
#include <cmath>
#include <limits>

#include "same_float.h"
#include "winding_formulas.h"

namespace {

constexpr float inf = std::numeric_limits<float>::infinity();
constexpr float nan = std::numeric_limits<float>::quiet_NaN();

struct formula_case {
    const char* why;
    winding_input input;
    winding_result expected;
};

const formula_case cases[] = {
    {"the worked example: 0.378475 1.382 5.3 0.3975",
     {100, 10, 12},
     {0x1.838f12p-2F, 0x1.61ca8ep+0F, 0x1.533334p+2F, 0x1.970a3ep-2F}},
    {"mains secondary: 0.846297 0.70586 2.65 3.80938",
     {500, 20, 230},
     {0x1.b14dd2p-1F, 0x1.696688p-1F, 0x1.533334p+1F, 0x1.e7999ap+1F}},
    {"secondary turns just below 0.2484375, not on it",
     {1000, 16, 12},
     {0x1.326466p+0F, 0x1.17b25p+2F, 0x1.a8p+1F, 0x1.fcccccp-3F}},
    // Cases where another order or width of the secondary turn formula rounds differently.
    {"turns divided by the ratio, not multiplied by U2 / 160",
     {100, 11, 59},
     {0x1.838f12p-2F, 0x1.3f1c66p-1F, 0x1.345d18p+2F, 0x1.c6d61ep+0F}},
    {"the voltage ratio is not rounded to float",
     {100, 4, 96},
     {0x1.838f12p-2F, 0x1.f4561cp-2F, 0x1.a8p+3F, 0x1.fcccccp+2F}},
    {"the voltage ratio is extended, not double",
     {100, 17, 308},
     {0x1.838f12p-2F, 0x1.175542p-2F, 0x1.8f0f1p+1F, 0x1.801818p+2F}},
    {"zero core area: infinite turns", {100, 0, 12}, {0x1.838f12p-2F, 0x1.61ca8ep+0F, inf, inf}},
    {"negative core area: negative turns",
     {100, -10, 12},
     {0x1.838f12p-2F, 0x1.61ca8ep+0F, -0x1.533334p+2F, -0x1.970a3ep-2F}},
    {"zero secondary voltage: infinite wire, turns over an infinite ratio",
     {100, 10, 0},
     {0x1.838f12p-2F, inf, 0x1.533334p+2F, 0.0F}},
    {"zero power and voltage: 0/0 in the secondary wire",
     {0, 10, 0},
     {0.0F, nan, 0x1.533334p+2F, 0.0F}},
    {"zero core area and voltage: inf/inf turns", {100, 0, 0}, {0x1.838f12p-2F, inf, inf, nan}},
    {"negative power: square roots of negatives",
     {-100, 10, 12},
     {nan, nan, 0x1.533334p+2F, 0x1.970a3ep-2F}},
    {"negative secondary voltage",
     {100, 10, -12},
     {0x1.838f12p-2F, nan, 0x1.533334p+2F, -0x1.970a3ep-2F}},
    {"negative zero power: roots of -0 are -0",
     {-0.0F, 10, 12},
     {-0.0F, -0.0F, 0x1.533334p+2F, 0x1.970a3ep-2F}},
    {"tiny core area: 5.3e+006 and 397500",
     {100, 0.00001F, 12},
     {0x1.838f12p-2F, 0x1.61ca8ep+0F, 0x1.437c8p+22F, 0x1.842fp+18F}},
    {"huge core area: 5.3e-005 and 3.975e-006",
     {100, 1000000, 12},
     {0x1.838f12p-2F, 0x1.61ca8ep+0F, 0x1.bc98a2p-15F, 0x1.0ac1fap-18F}},
    {"tiny core area and voltage: the primary turns are rounded to inf before the ratio",
     {100, 0x1p-149F, 0x1p-149F},
     {0x1.838f12p-2F, 0x1.b14dd2p+76F, inf, inf}},
    {"turns beyond the float range become infinite",
     {100, 0x1p-149F, 12},
     {0x1.838f12p-2F, 0x1.61ca8ep+0F, inf, inf}},
};

TEST(Formulas, ExactResultsForTheTableOfCases) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const winding_result r = compute_windings(c.input);
        EXPECT_TRUE(same_float(c.expected.primary_wire_diameter, r.primary_wire_diameter));
        EXPECT_TRUE(same_float(c.expected.secondary_wire_diameter, r.secondary_wire_diameter));
        EXPECT_TRUE(same_float(c.expected.primary_turns, r.primary_turns));
        EXPECT_TRUE(same_float(c.expected.secondary_turns, r.secondary_turns));
    }
}

}  // namespace
