#include "turns_plan.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "number_writer.h"

namespace {

struct plan_case {
    float primary_count;
    float secondary_count;
    float secondary_voltage;
    int primary;  // 0: no plan
    int secondary;
    int difference_tenths;
    const char* voltage;
    const char* why;
};

const float infinity = std::numeric_limits<float>::infinity();
const float nan = std::numeric_limits<float>::quiet_NaN();

// Expected counts, voltages and differences worked out with exact fractions.
// clang-format off
const plan_case cases[] = {
    {5.3F,        0.3975F,      12.0F,      13,       1,        26,    "12.3077", "worked example: 13.33 to the nearest, not below 6"},
    {54.5829F,    4.09372F,     12.0F,      67,       5,        -5,    "11.9403", "0.971 cm2: 4.09372 up, 66.67 to the nearest"},
    {5.3F,        7.61875F,     230.0F,     6,        9,        43,    "240", "above 160 V the primary leads: 5.3 up, 8.625"},
    {26.6667F,    2.0F,         12.0F,      27,       2,        -12,   "11.8519", "a count whole as printed is not raised"},
    {26.6667F,    2.00001F,     12.0F,      40,       3,        0,     "12", "one digit above whole: the next turn"},
    {1.25F,       0.5F,         64.0F,      3,        1,        -167,  "53.3333", "follower exactly 2.5: a half goes up"},
    {1.0F,        1.5F,         240.0F,     1,        2,        333,   "320", "follower exactly 1.5 above 160 V"},
    {5.3F,        5.3F,         160.0F,     6,        6,        0,     "160", "U exactly 160: the secondary leads"},
    {13.3333F,    1.0F,         12.0F,      14,       1,        -48,   "11.4286", "13 would be fewer than 13.3333: raised to 14"},
    {5.3F,        3.3125e-05F,  0.001F,     160000,   1,        0,     "0.001", "U as its float (0.00100000005): 160000"},
    {5.3F,        33125.0F,     1e6F,       6,        37500,    0,     "1e+006", "a voltage written with an exponent"},
    {128.0F,      8000.78F,     10001.25F,  128,      8001,     0,     "10001.2", "10001.25 V: six digits, a tie to even"},
    {1e6F,        1e6F,         160.0F,     1000000,  1000000,  0,     "160", "the limit itself"},
    {1e6F,        6250.0F,      1.0F,       1000000,  6250,     0,     "1", "a follower at the limit"},
    {1e6F,        6250.01F,     1.0F,       0,        0,        0,     "", "a follower beyond the limit (1000160)"},
    {1.00001e6F,  1.00001e6F,   160.0F,     0,        0,        0,     "", "a leader beyond the limit"},
    {0.0F,        0.0F,         12.0F,      0,        0,        0,     "", "zero counts"},
    {-5.3F,       -0.3975F,     12.0F,      0,        0,        0,     "", "negative counts"},
    {infinity,    infinity,     12.0F,      0,        0,        0,     "", "infinite counts"},
    {nan,         nan,          12.0F,      0,        0,        0,     "", "NaN counts"},
    {5.3F,        nan,          12.0F,      0,        0,        0,     "", "one count NaN"},
};
// clang-format on

TEST(TurnsPlan, WholeTurnsAndTheVoltageTheyGive) {
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.primary_count << ", " << c.secondary_count << ", "
                                        << c.secondary_voltage << " V: " << c.why);
        const turns_plan plan = plan_turns(c.primary_count, c.secondary_count, c.secondary_voltage);
        if (c.primary == 0) {
            EXPECT_FALSE(plan.planned);
            continue;
        }
        ASSERT_TRUE(plan.planned);
        EXPECT_EQ(static_cast<std::uint32_t>(c.primary), plan.windings[0].turns);
        EXPECT_EQ(static_cast<std::uint32_t>(c.secondary), plan.windings[1].turns);
        EXPECT_STREQ(c.voltage, format_decimal(plan.windings[1].voltage_digits,
                                               plan.windings[1].voltage_exponent, 3)
                                    .c_str());
        EXPECT_EQ(c.difference_tenths, plan.windings[1].difference_tenths);
    }
}

// Several secondaries on one primary: the expected turns, voltages and
// differences from a search over every N1 with exact fractions (Python's
// Fraction), outside this code.
struct together_case {
    float primary_count;
    int primary;               // 0: no plan
    std::vector<float> volts;  // the first secondary's, then the others'
    std::vector<int> turns;
    std::vector<const char*> voltages;
    std::vector<int> tenths;
    const char* why;
};

TEST(TurnsPlan, OnePrimaryForSeveralSecondaries) {
    // clang-format off
    const together_case together_cases[] = {
        {42.4F, 43, {40, 15, 15}, {11, 4, 4}, {"40.9302", "14.8837", "14.8837"}, {23, -8, -8},
         "ETD 39 at 50 kHz, +-40 V, +-15 V and 15 V: 43 to 53, the least is best"},
        {30.2857F, 32, {40, 15, 15}, {8, 3, 3}, {"40", "15", "15"}, {0, 0, 0},
         "the same at 70 kHz: 32 gives every voltage exactly"},
        {53.0F, 64, {12, 5}, {5, 2}, {"12.5", "5"}, {42, 0},
         "12 V and 5 V on 1 cm2: above the formula's 53"},
        {40.0F, 40, {40, 20}, {10, 5}, {"40", "20"}, {0, 0},
         "exact at 40 and at 48: the fewer turns"},
        {100.0F, 120, {230, 12}, {173, 9}, {"230.667", "12"}, {3, 0},
         "a secondary above 160 V"},
        {5.3F, 6, {12, 5}, {1, 1}, {"26.6667", "26.6667"}, {1222, 4333},
         "6.625: one primary to choose from, a turn at least"},
        {26.6667F, 33, {12, 12, 12, 12, 12}, {3, 3, 3, 3, 3},
         {"14.5455", "14.5455", "14.5455", "14.5455", "14.5455"}, {212, 212, 212, 212, 212},
         "five secondaries; 2 turns would be more than 1 % below"},
        {42.4F, 0, {40, nan}, {}, {}, {}, "a voltage not a number"},
        {42.4F, 0, {40, 0}, {}, {}, {}, "a voltage of zero"},
        {0.0F, 0, {40, 15}, {}, {}, {}, "no count"},
    };
    // clang-format on
    for (const auto& c : together_cases) {
        SCOPED_TRACE(c.why);
        const turns_plan plan = plan_turns_together(c.primary_count, 1.0F, c.volts[0],
                                                    c.volts.data() + 1, c.volts.size() - 1);
        if (c.primary == 0) {
            EXPECT_FALSE(plan.planned);
            continue;
        }
        ASSERT_TRUE(plan.planned);
        EXPECT_EQ(static_cast<std::uint32_t>(c.primary), plan.windings[0].turns);
        ASSERT_EQ(1 + c.volts.size(), plan.count);
        for (std::size_t k = 0; k < c.volts.size(); ++k) {
            const planned_turns& got = plan.windings[1 + k];
            EXPECT_EQ(static_cast<std::uint32_t>(c.turns[k]), got.turns) << "winding " << k + 1;
            EXPECT_STREQ(c.voltages[k],
                         format_decimal(got.voltage_digits, got.voltage_exponent, 3).c_str());
            EXPECT_EQ(c.tenths[k], got.difference_tenths) << "winding " << k + 1;
        }
    }
}

// A regulated converter's secondaries never below their voltage; worked
// with exact fractions (U1 9.27 V as its float, 9.27000045776...).
TEST(TurnsPlan, AtLeastTheVoltageForARegulatedConverter) {
    struct at_least_case {
        float primary_count, secondary_count, volts, primary_volts;
        std::uint32_t nearest_secondary, primary, secondary;
        const char* voltage;
        int tenths;
        const char* why;
    };
    // clang-format off
    const at_least_case at_least_cases[] = {
        {2.45655F, 10.6F, 38.0F, 9.27F, 12, 3, 13, "40.17", 57, "12.297 turns: up to 13, not 12 (37.08 V, -2.4 %)"},
        {5.3F, 0.3975F, 11.5F, 160.0F, 1, 13, 1, "12.3077", 70, "the secondary leads: 13.91 primary turns down to 13, not 14"},
        {13.3333F, 1.0F, 12.0F, 160.0F, 1, 14, 2, "22.8571", 905, "13 below the primary's least: 14, and the secondary up to 2"},
    };
    // clang-format on
    for (const auto& c : at_least_cases) {
        SCOPED_TRACE(c.why);
        const turns_plan nearest =
            plan_turns(c.primary_count, c.secondary_count, c.volts, c.primary_volts);
        const turns_plan plan = plan_turns(c.primary_count, c.secondary_count, c.volts,
                                           c.primary_volts, turns_rounding::at_least);
        ASSERT_TRUE(plan.planned);
        EXPECT_EQ(c.nearest_secondary, nearest.windings[1].turns);
        EXPECT_EQ(c.primary, plan.windings[0].turns);
        EXPECT_EQ(c.secondary, plan.windings[1].turns);
        EXPECT_STREQ(c.voltage, format_decimal(plan.windings[1].voltage_digits,
                                               plan.windings[1].voltage_exponent, 3)
                                    .c_str());
        EXPECT_EQ(c.tenths, plan.windings[1].difference_tenths);
    }
    // Together: none may fall even 1 % below (with 1 %: 43, and 11, 4, 4
    // turns, 14.8837 V); N1 from 43 to 53, the least worst error at 52.
    const float further[] = {15.0F, 15.0F};
    const turns_plan together =
        plan_turns_together(42.4F, 1.0F, 40.0F, further, 2, 160.0F, turns_rounding::at_least);
    ASSERT_TRUE(together.planned);
    EXPECT_EQ(52U, together.windings[0].turns);
    const std::uint32_t turns[] = {13, 5, 5};
    const int tenths[] = {0, 26, 26};
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(turns[k], together.windings[1 + k].turns) << k;
        EXPECT_EQ(tenths[k], together.windings[1 + k].difference_tenths) << k;
    }
}

TEST(TurnsPlan, OneSecondaryKeepsItsOwnRule) {
    const turns_plan alone = plan_turns(54.5829F, 4.09372F, 12.0F);
    const turns_plan together = plan_turns_together(54.5829F, 4.09372F, 12.0F, nullptr, 0);
    EXPECT_EQ(67U, together.windings[0].turns);
    EXPECT_EQ(alone.windings[1].turns, together.windings[1].turns);
    EXPECT_EQ(2U, together.count);
}

}  // namespace
