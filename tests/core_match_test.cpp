// A measured core against the standard cores: which it may be, and whether
// its dimensions could be a ferrite core's. The expected cores are read off
// the makers' drawings (TDK's EI 33: leg 9.7 x 12.7 mm, window (24.1 - 9.7)
// / 2 = 7.2 mm wide and 19.25 mm high; Ferroxcube's T 40/24/16).
#include "core_match.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "core_sizes.h"
#include "standard_cores.h"

namespace {

core_size with_width(core_size size, float width) {
    size.core_width = width;
    return size;
}

bool names(const core_matches& found, const char* name) {
    for (std::size_t i = 0; i < found.count; ++i) {
        if (std::strcmp(found.cores[i].entry->name, name) == 0) {
            return true;
        }
    }
    return false;
}

}  // namespace

TEST(CoreMatch, EveryStandardCoreFindsItselfAndIsPlausible) {
    for (std::size_t i = 0; i < core_table().size; ++i) {
        SCOPED_TRACE(core_table()[i].name);
        const core_size own = standard_caliper_at(i);
        const core_matches found = match_standard_cores(own);
        ASSERT_GT(found.count, 0U);
        // Itself, or a full list of cores with the very same dimensions.
        EXPECT_TRUE(
            names(found, core_table()[i].name) ||
            (found.count == most_core_matches && found.cores[most_core_matches - 1].off_mm < 1e-5));
        EXPECT_LT(found.cores[0].off_mm, 1e-5);
        EXPECT_EQ(check_plausibility(own).dimension, caliper_dimension::none);
    }
}

// Every dimension of every standard core read 90 % of the tolerance over
// its own still finds it, unless three cores are as close (the smallest
// rings, a few tenths of a mm apart); the leg read 10 % beyond the
// tolerance no longer does.
TEST(CoreMatch, EveryStandardCoreWithinAndBeyondTheTolerance) {
    for (std::size_t i = 0; i < core_table().size; ++i) {
        SCOPED_TRACE(core_table()[i].name);
        const core_size own = standard_caliper_at(i);
        core_size near = own;
        double own_off = 0.0;
        for (float core_size::*mm :
             {&core_size::leg_width, &core_size::core_depth, &core_size::window_width,
              &core_size::window_height, &core_size::leg_diameter, &core_size::outer_diameter,
              &core_size::inner_diameter, &core_size::ring_height}) {
            if (near.*mm > 0.0F) {
                const double shift =
                    0.9 * std::max(caliper_tolerance_mm, caliper_tolerance_share * (own.*mm));
                near.*mm = static_cast<float>(own.*mm + shift);
                own_off = std::max(own_off, shift);
            }
        }
        const core_matches found = match_standard_cores(near);
        EXPECT_TRUE(names(found, core_table()[i].name) ||
                    (found.count == most_core_matches &&
                     found.cores[most_core_matches - 1].off_mm <= own_off + 1e-5));
        float core_size::*const leg = own.shape == core_shape::e       ? &core_size::leg_width
                                      : own.shape == core_shape::round ? &core_size::leg_diameter
                                                                       : &core_size::outer_diameter;
        core_size wide = own;
        wide.*leg = static_cast<float>(
            own.*leg + 1.1 * std::max(caliper_tolerance_mm, caliper_tolerance_share * (own.*leg)));
        EXPECT_FALSE(names(match_standard_cores(wide), core_table()[i].name));
    }
}

TEST(CoreMatch, WithinACalipersToleranceBestFirst) {
    const struct {
        const char* why;
        core_size measured;
        const char* first;  // "" none
        double off_mm;
    } cases[] = {
        {"EI 33 as its drawing asks", e_core(9.7F, 12.7F, 7.2F, 19.25F), "EI 33/29/13", 0.0},
        {"EI 33 off by up to 0.25 mm", e_core(9.9F, 12.9F, 7.0F, 19.0F), "EI 33/29/13", 0.25},
        // 0.35 mm over its 9.7 mm leg: more than 0.3 mm and 3 %.
        {"EI 33's leg 0.35 mm wide of it", e_core(10.05F, 12.7F, 7.2F, 19.25F), "", 0.0},
        // 3 % of 40 mm is 1.2 mm: a ring's outer diameter 0.5 mm over.
        {"T 40/24/16 0.5 mm wider", ring_core(40.5F, 24.0F, 16.0F), "T 40/24/16", 0.5},
        {"a ring no maker makes", ring_core(47.0F, 13.0F, 3.0F), "", 0.0},
        // TDK's EI 33 is 33 mm across; 35 mm is 2 mm off.
        {"EI 33 with its width", with_width(e_core(9.7F, 12.7F, 7.2F, 19.25F), 33.0F),
         "EI 33/29/13", 0.0},
        {"EI 33's leg and window, 35 mm across",
         with_width(e_core(9.7F, 12.7F, 7.2F, 19.25F), 35.0F), "", 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const core_matches found = match_standard_cores(c.measured);
        if (c.first[0] == '\0') {
            EXPECT_FALSE(names(found, "EI 33/29/13"));
            EXPECT_FALSE(names(found, "T 40/24/16"));
            continue;
        }
        ASSERT_GT(found.count, 0U);
        EXPECT_STREQ(found.cores[0].entry->name, c.first);
        EXPECT_NEAR(found.cores[0].off_mm, c.off_mm, 1e-5);
        for (std::size_t i = 1; i < found.count; ++i) {
            EXPECT_LE(found.cores[i - 1].off_mm, found.cores[i].off_mm);
        }
    }
}

TEST(CoreMatch, NamesTheDimensionToMeasureAgain) {
    const struct {
        const char* why;
        core_size measured;
        caliper_dimension dimension;
        bool by_a_standard_core;
    } cases[] = {
        // A window a third of the catalogue's beside EI 33's leg.
        {"EI 33's leg, a 9.7 x 4.9 mm window", e_core(9.7F, 12.7F, 9.7F, 4.9F),
         caliper_dimension::window_height, true},
        {"EI 33's leg, a window four times as wide", e_core(9.7F, 12.7F, 29.0F, 19.25F),
         caliper_dimension::window_width, true},
        // No standard core has a leg 10 x 60 mm: its depth six times its width.
        {"a leg six times deeper than wide", e_core(10.0F, 60.0F, 7.0F, 20.0F),
         caliper_dimension::core_depth, false},
        {"a ring ten times as high as wide", ring_core(40.0F, 24.0F, 400.0F),
         caliper_dimension::ring_height, false},
        {"EI 33 read within the tolerance", e_core(9.9F, 12.9F, 7.0F, 19.0F),
         caliper_dimension::none, false},
        // Outer legs of (33 - 9.7) / 2 - 7.2 = 4.45 mm: as TDK draws it.
        {"EI 33 with its width", with_width(e_core(9.7F, 12.7F, 7.2F, 19.25F), 33.0F),
         caliper_dimension::none, false},
        // 24 mm across leaves no outer legs beside a 9.7 mm leg and two
        // 7.2 mm windows; 25 mm leaves 0.45 mm, 0.046 of the leg.
        {"a core narrower than its leg and windows",
         with_width(e_core(9.7F, 12.7F, 7.2F, 19.25F), 24.0F), caliper_dimension::core_width,
         false},
        {"outer legs a twentieth of the leg", with_width(e_core(9.7F, 12.7F, 7.2F, 19.25F), 25.0F),
         caliper_dimension::core_width, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const core_plausibility verdict = check_plausibility(c.measured);
        EXPECT_EQ(verdict.dimension, c.dimension);
        EXPECT_EQ(verdict.like != nullptr, c.by_a_standard_core);
    }
    // What the core with that leg has there: more than twice the window.
    const core_plausibility low = check_plausibility(e_core(9.7F, 12.7F, 9.7F, 4.9F));
    EXPECT_GT(low.typical_mm, 2 * 4.9);
}

TEST(CoreMatch, NothingForDimensionsNotAllUsable) {
    core_size size = e_core(9.7F, 12.7F, 7.2F, 0.0F);
    EXPECT_EQ(match_standard_cores(size).count, 0U);
    EXPECT_EQ(check_plausibility(size).dimension, caliper_dimension::none);
    size.shape = core_shape::standard;
    EXPECT_EQ(match_standard_cores(size).count, 0U);
}
