#include "standard_cores.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <string>

namespace {

// The makers' effective parameters, Ae (mm2), le (mm), Ve (mm3), against
// those worked out from the data's nominal dimensions; Amin where the
// datasheet at hand gives it.
struct datasheet_case {
    const char* name;
    double area;
    double length;
    double volume;
    double tolerance;  // relative
    const char* source;
    double minimum_area = 0;  // 0: not checked
};

// Ferroxcube, "Soft Ferrites and Accessories" data handbook (2013), the core
// sets' "Effective core parameters"; TDK (EPCOS) "Ferrites and accessories"
// data book (2013), ring cores. Pot cores reach 3 % in Ae and le, not in Ve
// (standard_cores.h); PQ cores not at all (see below).
const datasheet_case datasheet_cases[] = {
    {"ETD 29/16/10", 76.0, 72.0, 5470, 0.03, "Ferroxcube ETD29/16/10 (2008-09-01)", 71.0},
    {"ETD 34/17/11", 97.1, 78.6, 7640, 0.03, "Ferroxcube ETD34/17/11"},
    {"ETD 39/20/13", 125, 92.2, 11500, 0.03, "Ferroxcube ETD39/20/13"},
    {"ETD 44/22/15", 173, 103, 17800, 0.03, "Ferroxcube ETD44/22/15"},
    {"ETD 49/25/16", 211, 114, 24000, 0.03, "Ferroxcube ETD49/25/16"},
    {"E 25/13/7", 52.5, 57.5, 3020, 0.03, "Ferroxcube E25/13/7"},
    {"E 30/15/7", 60.0, 67.0, 4000, 0.03, "Ferroxcube E30/15/7"},
    {"E 42/21/15", 178, 97.0, 17300, 0.03, "Ferroxcube E42/21/15"},
    {"E 55/28/21", 353, 124, 43700, 0.03, "Ferroxcube E55/28/21"},
    {"E 65/32/27", 540, 147, 79000, 0.03, "Ferroxcube E65/32/27"},
    {"EFD 20/10/7", 31.0, 47.0, 1460, 0.03, "Ferroxcube EFD20/10/7"},
    {"EFD 25/13/9", 58.0, 57.0, 3300, 0.03, "Ferroxcube EFD25/13/9"},
    {"EFD 30/15/9", 69.0, 68.0, 4690, 0.03, "Ferroxcube EFD30/15/9"},
    {"EC 35/17/10", 84.3, 77.4, 6530, 0.03, "Ferroxcube EC35/17/10"},
    {"EC 41/19/12", 121, 89.3, 10800, 0.03, "Ferroxcube EC41/19/12"},
    {"EC 70/34/17", 279, 144, 40100, 0.03, "Ferroxcube EC70/34/17"},
    {"EP 13", 19.5, 24.2, 472, 0.03, "Ferroxcube EP13"},
    {"PQ 26/25", 120, 54.3, 6530, 0.03, "Ferroxcube PQ26/25"},
    {"T 40/24/16", 125, 96.3, 12000, 0.03, "TDK (EPCOS) R 40.0 x 24.0 x 16.0"},
    {"T 25.3/14.8/10", 51.26, 60.07, 3079, 0.03, "TDK (EPCOS) R 25.3 x 14.8 x 10.0"},
    {"T 25/15/10", 48.9, 60.2, 2940, 0.03, "Ferroxcube TX25/15/10"},
    {"P 36/22", 202, 53.2, 10700, 0.05, "Ferroxcube P36/22"},
    {"P 26/16", 93.1, 37.5, 3530, 0.06, "Ferroxcube P26/16"},
};

class FromDatasheet : public testing::TestWithParam<datasheet_case> {};

TEST_P(FromDatasheet, EffectiveParametersWithinTolerance) {
    const datasheet_case& sheet = GetParam();
    const standard_core core = find_standard_core(sheet.name);
    ASSERT_NE(nullptr, core.entry) << sheet.name;
    const auto within = [&](double worked_out, double published) {
        return std::fabs(worked_out / published - 1) <= sheet.tolerance;
    };
    EXPECT_TRUE(within(core.effective_area_mm2, sheet.area))
        << sheet.source << ": Ae " << core.effective_area_mm2 << ", datasheet " << sheet.area;
    EXPECT_TRUE(within(core.effective_length_mm, sheet.length))
        << sheet.source << ": le " << core.effective_length_mm << ", datasheet " << sheet.length;
    EXPECT_TRUE(within(core.effective_volume_mm3, sheet.volume))
        << sheet.source << ": Ve " << core.effective_volume_mm3 << ", datasheet " << sheet.volume;
    EXPECT_LE(core.minimum_area_mm2, core.effective_area_mm2 * 1.03) << sheet.name;
    if (sheet.minimum_area != 0) {
        EXPECT_TRUE(within(core.minimum_area_mm2, sheet.minimum_area))
            << sheet.source << ": Amin " << core.minimum_area_mm2 << ", datasheet "
            << sheet.minimum_area;
    }
}

INSTANTIATE_TEST_SUITE_P(Makers, FromDatasheet, testing::ValuesIn(datasheet_cases));

// The PQ cores: IEC 60205's method falls 10-21 % short of the makers' Ae,
// le and Ve for the larger sizes, so the page takes the makers' own
// (data/core_errata.json); the EER cores, once their drawing is corrected,
// the same. TDK's figures, and Ferroxcube's where at hand.
const datasheet_case maker_cases[] = {
    {"PQ 20/16", 62.0, 37.3, 2310, 0.03, "TDK PC47PQ20/16Z-12"},
    {"PQ 26/25", 118, 55.3, 6530, 0.03, "TDK PC47PQ26/25Z-12"},
    {"PQ 32/20", 170, 55.4, 9420, 0.03, "TDK PC47PQ32/20Z-12"},
    {"PQ 35/35", 196, 88.3, 17300, 0.03, "TDK PC47PQ35/35Z-12"},
    {"PQ 35/35", 190, 87.9, 16700, 0.04, "Ferroxcube PQ35/35"},
    {"PQ 40/40", 201, 102, 20500, 0.03, "TDK PC47PQ40/40Z-12"},
    {"PQ 50/50", 328, 113, 37200, 0.03, "TDK PC47PQ50/50Z-12"},
    // TDK e141 (April 2011); their centre legs of 11.3 and 9.9 mm as Amin.
    {"EER 35", 107, 90.8, 9720, 0.03, "TDK PC47EER35-Z", 100.3},
    {"EER 28L", 81.4, 75.5, 6150, 0.03, "TDK PC47EER28L-Z", 77.0},
};
INSTANTIATE_TEST_SUITE_P(MakersOwn, FromDatasheet, testing::ValuesIn(maker_cases));

// The EI cores of PC power supplies, worked out by IEC 60205 from the
// dimensions of TDK's drawing (an E half and the I bar), against TDK's
// effective parameters: "Ferrite for Switching Power Supplies, E cores
// EI/EE/EF/EER/ETD series" (April 2011, e141), PC47EI...-Z; le = Ve / Ae.
const datasheet_case ei_cases[] = {
    {"EI 22", 42.0, 39.3, 1650, 0.03, "TDK PC47EI22-Z"},
    {"EI 22/19/6", 37.0, 41.9, 1550, 0.03, "TDK PC47EI22/19/6-Z"},
    {"EI 25", 41.0, 47.1, 1930, 0.03, "TDK PC47EI25-Z"},
    {"EI 28", 86.0, 48.3, 4150, 0.03, "TDK PC47EI28-Z"},
    {"EI 30", 111, 58.0, 6440, 0.03, "TDK PC47EI30-Z"},
    {"EI 33/29/13", 119, 67.5, 8030, 0.03, "TDK PC47EI33/29/13-Z"},
    {"EI 35", 101, 67.1, 6780, 0.03, "TDK PC47EI35-Z"},
    {"EI 40", 148, 77.0, 11400, 0.03, "TDK PC47EI40-Z"},
    {"EI 50", 230, 94.0, 21620, 0.03, "TDK PC47EI50-Z"},
    {"EI 60", 247, 108.9, 26900, 0.03, "TDK PC47EI60-Z"},
};
INSTANTIATE_TEST_SUITE_P(TdkEi, FromDatasheet, testing::ValuesIn(ei_cases));

// An EI core's one window is the E's cut-out, D high: EI 33/29/13, (24.1 -
// 9.7) / 2 x 19.25 mm; found as builders write it.
TEST(StandardCores, EiCoreByItsNamesWithOneWindow) {
    for (const char* typed : {"EI33", "EI 33/29/13", "ei 33", "EI33/29/13"}) {
        const standard_core core = find_standard_core(typed);
        ASSERT_NE(nullptr, core.entry) << typed;
        EXPECT_STREQ("EI 33/29/13", core.entry->name) << typed;
        EXPECT_NEAR(7.2 * 19.25, core.window_area_mm2, 1e-3);
    }
}

// The errata: the corrected cores' own figures, an alias that named two
// cores now naming one, a withdrawn core, and the bobbins that could not be
// read left for the estimate.
TEST(StandardCores, ErrataApplied) {
    EXPECT_STREQ("ER 35", find_standard_core("ER 35/21/11").entry->name);
    EXPECT_STREQ("ER 28L", find_standard_core("ER 28L").entry->name);
    EXPECT_EQ(nullptr, find_standard_core("EER 49").entry);
    EXPECT_TRUE(find_standard_core("ER 35").from_maker);
    EXPECT_FALSE(find_standard_core("ETD 34").from_maker);
    // ER 48: F and D exchanged, its leg of 15.2 mm within its depth of 15.2
    // mm; the narrowest section its yokes, 2 x 15.2 x (21.0 - 16.0) mm2.
    EXPECT_NEAR(2 * 15.2 * 5.0, find_standard_core("ER 48").minimum_area_mm2, 1e-3);
    for (const char* name : {"ER 35", "ER 40", "ER 54", "RM 6", "PQ 16/11"}) {
        EXPECT_FALSE(find_standard_core(name).has_bobbin) << name;
    }
}

TEST(StandardCores, FoundByTheirNamesAndTheUsualShortOnes) {
    const struct {
        const char* typed;
        const char* found;
    } cases[] = {
        {"ETD 34/17/11", "ETD 34/17/11"},
        {"ETD34", "ETD 34/17/11"},
        {"etd 34", "ETD 34/17/11"},
        {"E42/21/15", "E 42/21/15"},
        {"R40/24/16", "T 40/24/16"},
        {"T 40/24/16", "T 40/24/16"},
        {" RM 10 ", "RM 10"},
        {"PQ 32/20", "PQ 32/20"},
    };
    for (const auto& c : cases) {
        const standard_core core = find_standard_core(c.typed);
        ASSERT_NE(nullptr, core.entry) << c.typed;
        EXPECT_STREQ(c.found, core.entry->name) << c.typed;
    }
    for (const char* unknown : {"", "   ", "ETD 35", "ETD34/17/11x", "<img src=x>"}) {
        EXPECT_EQ(nullptr, find_standard_core(unknown).entry) << unknown;
    }
}

// ETD 34's bobbin: d1 25.2 mm at most, tube d2 13.6 mm, 20.9 mm between the
// flanges; its window 26.3 - 10.8 over 2, by 2 x 12.1 mm.
TEST(StandardCores, BobbinWindingAreaAndMeanTurn) {
    const standard_core core = find_standard_core("ETD 34");
    ASSERT_TRUE(core.has_bobbin);
    EXPECT_NEAR(5.8 * 20.9, core.winding_area_mm2, 1e-3);
    EXPECT_NEAR(3.14159265 * (13.6 + 5.8), core.mean_turn_mm, 1e-3);
    EXPECT_NEAR(7.75 * 24.2, core.window_area_mm2, 1e-3);
}

// Without a standard bobbin: a former 1 mm thick, the turn at half the rest.
// P 26/16: E 21.6, F 11.3, D 5.6 (means of the drawing's limits), so a
// window 5.15 x 11.2 mm. P 4.6/3.1 (E 3.575, F 1.95): a former 0.1625 mm.
TEST(StandardCores, WithoutABobbinEstimatedFromTheWindow) {
    const standard_core core = find_standard_core("P 26/16");
    ASSERT_NE(nullptr, core.entry);
    EXPECT_FALSE(core.has_bobbin);
    EXPECT_NEAR(5.15 * 11.2, core.window_area_mm2, 1e-3);
    EXPECT_NEAR(4.15 * 9.2, core.winding_area_mm2, 1e-3);
    EXPECT_NEAR(3.14159265 * (11.3 + 2 + 4.15), core.mean_turn_mm, 1e-3);
    const standard_core smallest = find_standard_core("P 4.6/3.1");
    EXPECT_NEAR((0.8125 - 0.1625) * (2.2 - 0.325), smallest.winding_area_mm2, 1e-3);
}

// A ring's window is its hole; its turn estimated at a build of a quarter
// of the hole.
TEST(StandardCores, RingWindowAndTurn) {
    const standard_core core = find_standard_core("R40/24/16");
    EXPECT_NEAR(3.14159265 * 24 * 24 / 4, core.window_area_mm2, 1e-3);
    EXPECT_NEAR(2 * 16 + 16 + 3.14159265 * 6, core.mean_turn_mm, 1e-3);
    EXPECT_NEAR(128.0, core.minimum_area_mm2, 1e-3);
}

// Every core of the table gives finite, positive figures, and each name
// finds its own core.
TEST(StandardCores, EveryCoreOfTheTable) {
    for (std::size_t i = 0; i < core_table().size; ++i) {
        const standard_core core = standard_core_at(i);
        const std::string name = core.entry->name;
        for (double value : {core.effective_area_mm2, core.effective_length_mm,
                             core.effective_volume_mm3, core.minimum_area_mm2, core.window_area_mm2,
                             core.winding_area_mm2, core.mean_turn_mm}) {
            EXPECT_TRUE(std::isfinite(value) && value > 0) << name;
        }
        EXPECT_LE(core.winding_area_mm2, core.window_area_mm2 * 1.0001) << name;
        EXPECT_EQ(core.entry, find_standard_core(name).entry) << name;
    }
}

// Every core of the table, as a check of the data: an alias names one core
// and no other core's name; a round centre leg is not wider than the core's
// depth; an E type's outer legs carry about what its centre leg does; a
// standard bobbin takes a plausible share of its window (RM, PQ and ETD
// bobbins: 45-85 %); every figure is a positive finite number and Amin is
// not above Ae (but in a ring, whose Ae is below its section).
double letter(const core_table_entry& entry, const char* wanted) {
    for (int i = 0; i < entry.core_count; ++i) {
        if (std::string(entry.dimensions[i].letter) == wanted) {
            return entry.dimensions[i].mm;
        }
    }
    return 0.0;
}

std::string squeezed(const std::string& name) {
    std::string out;
    for (const char c : name) {
        if (c != ' ') {
            out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
    }
    return out;
}

TEST(StandardCores, EveryCoreIsPlausible) {
    std::map<std::string, std::string> owner;  // a name or alias, squeezed: its core
    for (std::size_t i = 0; i < core_table().size; ++i) {
        const core_table_entry& entry = core_table()[i];
        ASSERT_TRUE(owner.emplace(squeezed(entry.name), entry.name).second) << entry.name;
    }
    for (std::size_t i = 0; i < core_table().size; ++i) {
        const core_table_entry& entry = core_table()[i];
        std::string aliases = entry.aliases;
        for (std::size_t start = 0; !aliases.empty() && start <= aliases.size();) {
            const std::size_t end = std::min(aliases.find('|', start), aliases.size());
            const std::string alias = aliases.substr(start, end - start);
            const auto [at, added] = owner.emplace(squeezed(alias), entry.name);
            EXPECT_TRUE(added || at->second == entry.name)
                << alias << " of " << entry.name << " also names " << at->second;
            start = end + 1;
        }
    }

    for (std::size_t i = 0; i < core_table().size; ++i) {
        const core_table_entry& entry = core_table()[i];
        SCOPED_TRACE(entry.name);
        const standard_core core = standard_core_at(i);
        for (const double figure :
             {core.effective_area_mm2, core.effective_length_mm, core.effective_volume_mm3,
              core.minimum_area_mm2, core.window_area_mm2, core.winding_area_mm2,
              core.mean_turn_mm}) {
            EXPECT_TRUE(figure > 0 && std::isfinite(figure));
        }
        if (entry.family != core_family::t) {  // a ring's Ae is below its section
            EXPECT_LE(core.minimum_area_mm2, core.effective_area_mm2 * 1.03);
        }
        const double depth = letter(entry, "C");
        const double leg = letter(entry, "F");
        switch (entry.family) {
            case core_family::etd:
            case core_family::er:
            case core_family::ec:
                EXPECT_LE(leg, depth * 1.02) << "a round leg " << leg << " mm in " << depth;
                break;
            case core_family::e:
            case core_family::ei: {
                const double outer = depth * (letter(entry, "A") - letter(entry, "E"));
                EXPECT_GE(outer / (depth * leg), 0.75);
                EXPECT_LE(outer / (depth * leg), 2.3);
                break;
            }
            default:
                break;
        }
        if (core.has_bobbin) {
            const double share = core.winding_area_mm2 / core.window_area_mm2;
            EXPECT_GE(share, 0.3) << "the bobbin's " << core.winding_area_mm2 << " mm2";
            EXPECT_LE(share, 1.0) << "the bobbin's " << core.winding_area_mm2 << " mm2";
        }
    }
}

}  // namespace
