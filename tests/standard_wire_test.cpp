#include "standard_wire.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

// What the page shows of a choice: "", "0.400", "2 x 5.000"; "", "26", "2 x 0000".
std::string shown(wire_choice choice, size_text (*text)(int)) {
    if (choice.count == 0) {
        return "";
    }
    const std::string size = text(choice.size).c_str();
    return choice.count == 1 ? size : std::to_string(choice.count) + " x " + size;
}

struct wire_case {
    float diameter_mm;
    const char* metric;
    const char* awg;
    const char* why;
};

const float infinity = std::numeric_limits<float>::infinity();

// clang-format off
const wire_case cases[] = {
    {0.378475F,  "0.400",     "26",       "the worked example's primary"},
    {1.382F,     "1.400",     "15",       "the worked example's secondary"},
    {0.4F,       "0.400",     "26",       "printed 0.4: the size itself"},
    {0.400001F,  "0.425",     "26",       "one digit above: the next size"},
    {0.405F,     "0.425",     "26",       "AWG 26 itself"},
    {0.405001F,  "0.425",     "25",       "one digit above AWG 26"},
    {0.001F,     "0.020",     "40",       "below both tables: the thinnest"},
    {0.02F,      "0.020",     "40",       "the first R20 size"},
    {0.0200001F, "0.022",     "40",       "just above it"},
    {0.09F,      "0.090",     "39",       "the last R20 size; AWG 39 is 0.0897 at 0.001 mm"},
    {0.0900001F, "0.100",     "38",       "R20 to R40 at 0.100"},
    {0.1F,       "0.100",     "38",       "the first R40 size"},
    {0.100001F,  "0.106",     "38",       "just above it"},
    {0.08F,      "0.080",     "40",       "AWG 40 itself (0.0799 at 0.001 mm)"},
    {0.0800001F, "0.090",     "39",       "just above AWG 40"},
    {1e-05F,     "0.020",     "40",       "printed 1e-005"},
    {5.0F,       "5.000",     "4",        "the largest metric size"},
    {5.00001F,   "2 x 5.000", "4",        "above it: two in parallel"},
    {6.18048F,   "2 x 5.000", "2",        "2 kW at 12 V: no metric size, AWG 2"},
    {7.07106F,   "2 x 5.000", "1",        "49.9999 mm2: two 5 mm wires reach it"},
    {7.07107F,   "3 x 5.000", "1",        "50.00003 mm2: two do not"},
    {10.0F,      "4 x 5.000", "000",      "exactly four cross-sections"},
    {10.0001F,   "5 x 5.000", "000",      "a little more than four"},
    {11.684F,    "6 x 5.000", "0000",     "AWG 0000 itself"},
    {11.6841F,   "6 x 5.000", "2 x 0000", "above AWG 0000: two in parallel"},
    {100000.0F,  "400000000 x 5.000", "73251565 x 0000", "100 m: the last with a suggestion"},
    {1e+06F,     "",          "",         "beyond 100 m: none"},
    {0.0F,       "",          "",         "zero"},
    {-0.0F,      "",          "",         "negative zero"},
    {-1.0F,      "",          "",         "negative"},
    {infinity,   "",          "",         "infinity"},
    {std::numeric_limits<float>::quiet_NaN(), "", "", "not a number"},
};
// clang-format on

TEST(StandardWire, NextSizeUpAsPrinted) {
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.diameter_mm << ": " << c.why);
        const standard_wire wire = choose_standard_wire(c.diameter_mm);
        EXPECT_EQ(c.metric, shown(wire.metric, metric_size_text));
        EXPECT_EQ(c.awg, shown(wire.awg, awg_text));
    }
}

TEST(StandardWire, BelowTheThinnestSizeOfATable) {
    struct below_case {
        float diameter_mm;
        bool metric_below;  // under 0.020 mm
        bool awg_below;     // under AWG 40, 0.080 mm
    };
    const below_case below_cases[] = {{0.001F, true, true},   {0.02F, false, true},
                                      {0.0799F, false, true}, {0.08F, false, false},
                                      {0.1F, false, false},   {6.18048F, false, false}};
    for (const auto& c : below_cases) {
        SCOPED_TRACE(c.diameter_mm);
        const standard_wire wire = choose_standard_wire(c.diameter_mm);
        EXPECT_EQ(c.metric_below, wire.metric.below_table);
        EXPECT_EQ(c.awg_below, wire.awg.below_table);
    }
}

struct strands_case {
    float diameter_mm;
    std::uint32_t metric;  // of 0.560 mm
    std::uint32_t awg;     // of AWG 23
    const char* why;
};

// Counts worked out with exact fractions: ceil(d^2 / 0.560^2), ceil(d^2 / 0.573^2).
// clang-format off
const strands_case strands_cases[] = {
    {0.56F,      0,     0,    "0.560 itself: a single wire"},
    {0.560001F,  2,     1,    "one digit above it"},
    {1.382F,     7,     6,    "the worked example's secondary"},
    {6.18048F,   122,   117,  "2 kW at 12 V"},
    {56.0F,      10000, 9552, "exactly 10 000 strands"},
    {56.0001F,   0,     0,    "10 001: too many to suggest"},
    {0.0F,       0,     0,    "no diameter"},
    {infinity,   0,     0,    "infinity"},
};
// clang-format on

TEST(StandardWire, ThinStrandsInParallel) {
    for (const auto& c : strands_cases) {
        SCOPED_TRACE(testing::Message() << c.diameter_mm << ": " << c.why);
        const wire_strands strands = choose_strands(c.diameter_mm);
        EXPECT_EQ(c.metric, strands.metric_count);
        EXPECT_EQ(c.awg, strands.awg_count);
    }
}

// The strand for a frequency: the largest size at or below twice the skin
// depth, and how many of it reach a diameter (ceil(d^2 / s^2) by hand).
TEST(StandardWire, WiresOfAGivenSize) {
    const struct {
        double limit_mm;
        int size;
    } sizes[] = {{0.418053, 400}, {0.591216, 560}, {0.4, 400},
                 {0.019, 0},      {7.0, 5000},     {std::nan(""), 0}};
    for (const auto& c : sizes) {
        EXPECT_EQ(c.size, metric_size_at_most(c.limit_mm)) << c.limit_mm;
    }
    const struct {
        float diameter_mm;
        int size;
        std::uint32_t count;
    } counts[] = {
        {1.382F, 400, 12},                                       // 1.909924 / 0.16 = 11.94
        {0.378475F, 400, 1},                                     // thinner than the strand
        {0.4F, 400, 1},                                          // the strand itself
        {0.400001F, 400, 2},                                     // one digit above it
        {6.18048F, 280, 488},                                    // 38.198333 / 0.0784 = 487.2
        {28.0F, 280, 10000},                                     // exactly 10 000
        {28.0001F, 280, 0},                                      // too many
        {0.0F, 400, 0},       {infinity, 400, 0}, {1.0F, 0, 0},  // no strand
    };
    for (const auto& c : counts) {
        EXPECT_EQ(c.count, wires_of_size(c.diameter_mm, c.size))
            << c.diameter_mm << " of " << c.size;
    }
}

TEST(StandardWire, SizesWrittenAsInWireTables) {
    EXPECT_STREQ("0.020", metric_size_text(20).c_str());
    EXPECT_STREQ("1.060", metric_size_text(1060).c_str());
    EXPECT_STREQ("11.684", metric_size_text(11684).c_str());
    EXPECT_STREQ("0000", awg_text(-3).c_str());
    EXPECT_STREQ("00", awg_text(-1).c_str());
    EXPECT_STREQ("0", awg_text(0).c_str());
    EXPECT_STREQ("7", awg_text(7).c_str());
    EXPECT_STREQ("40", awg_text(40).c_str());
}

}  // namespace
