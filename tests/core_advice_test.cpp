#include "core_advice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>

#include "page_view.h"
#include "standard_cores.h"

namespace {

design_input supply(float power, float volts, secondary_arrangement arrangement,
                    double frequency_hz) {
    design_input input;
    input.answers = {power, 0.0F, volts};  // the cross-section is the adviser's
    input.arrangement = arrangement;
    input.frequency_hz = frequency_hz;
    return input;
}

// The three supplies builders ask about most, with the page's defaults
// (margins, sandwich, grade 2).
const design_input amplifier_200w = supply(200, 35, secondary_arrangement::symmetric, 0.0);
const design_input amplifier_300w = supply(300, 40, secondary_arrangement::symmetric, 70000.0);
const design_input charger_100w = supply(100, 12, secondary_arrangement::single, 100000.0);

// The first core of a family that suits, each designed for its least loss
// (least_loss.h), and the next smaller one of the family, which does not,
// with the limit that stops it. The copper's currents are those the
// rectifiers draw (behind the page's default bus capacitor; output_stage.h)
// at the layers' AC resistance, so the cores that run cool are a size above
// those the load's figures at DC would pass. The whole primary turns are
// the least-loss design's: B on its ladder (from the flux limit down in
// steps of 10 %), the plan's whole turns from that count.
//   ETD 44, 200 W +-35 V at 50 kHz: 37 turns of 3 x 0.56 mm, B 0.125 T
//   ETD 44, 300 W +-40 V at 70 kHz: 32 turns of 0.05 mm copper foil, the
//            secondary of 0.08 mm foil, B 0.103 T
//   E 30/15/7, 100 W 12 V at 100 kHz: 53 turns
TEST(CoreAdvice, SmallestOfAFamilyThatSuits) {
    const struct {
        const char* why;
        const design_input& input;
        core_family family;
        const char* first;
        std::uint32_t primary_turns;
        const char* smaller;
        bool smaller_fits, smaller_flux_ok, smaller_cool;
    } cases[] = {
        {"200 W +-35 V at 50 kHz", amplifier_200w, core_family::etd, "ETD 44/22/15", 37,
         "ETD 39/20/13", true, true, false},
        {"300 W +-40 V at 70 kHz", amplifier_300w, core_family::etd, "ETD 44/22/15", 32,
         "ETD 39/20/13", true, true, false},
        {"100 W 12 V at 100 kHz", charger_100w, core_family::e, "E 30/15/7", 53, "E 25/13/7", true,
         true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const core_advice advice = advise_cores(c.input, c.family);
        ASSERT_GT(advice.count, 0U);
        EXPECT_STREQ(c.first, advice.cores[0].entry->name);
        EXPECT_EQ(c.primary_turns, advice.cores[0].primary_turns);
        EXPECT_EQ(nullptr, advice.largest.entry);

        const standard_core smaller = find_standard_core(c.smaller);
        ASSERT_NE(nullptr, smaller.entry);
        const core_trial trial =
            try_core(c.input, static_cast<std::size_t>(smaller.entry - core_table().first));
        EXPECT_EQ(c.smaller_fits, trial.build_fits());
        EXPECT_EQ(c.smaller_flux_ok, trial.flux_ok());
        EXPECT_EQ(c.smaller_cool, trial.runs_cool());
    }
    // Neither larger cores nor the near misses are what stops the list: the
    // near misses are the ones just below the first listed, largest first,
    // each with its reason.
    const core_advice etd = advise_cores(amplifier_300w, core_family::etd);
    ASSERT_EQ(3U, etd.near_count);
    const char* near[] = {"ETD 39/20/13", "ETD 34/17/11", "ETD 29/16/10"};
    for (std::size_t i = 0; i < etd.near_count; ++i) {
        EXPECT_STREQ(near[i], etd.near[i].entry->name);
        EXPECT_EQ(near_reason::rise, near_miss_reason(etd.near[i]));
        EXPECT_FALSE(etd.near[i].runs_cool());
    }
}

// The four supplies builders weigh most, the first core of every family and
// of the ETDs, each designed for its least loss (none of the ETDs for the
// car's push-pull: ETD 59 at 1 turn a half runs at 88 K at the currents a
// capacitor input draws).
TEST(CoreAdvice, FirstOfEveryFamilyAndOfTheEtds) {
    design_input full_bridge = supply(800, 60, secondary_arrangement::symmetric, 60000.0);
    full_bridge.converter = converter_kind::full_bridge;
    design_input push_pull = supply(400, 35, secondary_arrangement::symmetric, 40000.0);
    push_pull.converter = converter_kind::push_pull_12;
    const struct {
        const char* why;
        const design_input& input;
        const char* first;
        const char* first_etd;  // "": none
        std::uint32_t turns;
        std::uint32_t etd_turns;
    } cases[] = {
        {"200 W +-35 V at 50 kHz", amplifier_200w, "RM 14A", "ETD 44/22/15", 27, 37},
        {"300 W +-40 V at 70 kHz", amplifier_300w, "ER 39", "ETD 44/22/15", 32, 32},
        {"800 W +-60 V full bridge at 60 kHz", full_bridge, "ER 54", "ETD 54/28/19", 48, 43},
        {"400 W +-35 V 12 V push-pull at 40 kHz", push_pull, "EC 120", "", 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const core_advice all = advise_cores(c.input, std::nullopt);
        ASSERT_GT(all.count, 0U);
        EXPECT_STREQ(c.first, all.cores[0].entry->name);
        EXPECT_EQ(c.turns, all.cores[0].primary_turns);
        const core_advice etd = advise_cores(c.input, core_family::etd);
        if (*c.first_etd == '\0') {
            EXPECT_EQ(0U, etd.count);
            EXPECT_STREQ("ETD 59/31/22", etd.largest.entry->name);
            EXPECT_EQ(near_reason::rise, near_miss_reason(etd.largest));
            continue;
        }
        ASSERT_GT(etd.count, 0U);
        EXPECT_STREQ(c.first_etd, etd.cores[0].entry->name);
        EXPECT_EQ(c.etd_turns, etd.cores[0].primary_turns);
        EXPECT_EQ(turns_rule::least_loss, etd.cores[0].rule);
    }
}

// Whatever the supply and family: at most ten, each suits, in Ve order,
// and no core of the family below the last one listed was passed over.
TEST(CoreAdvice, ListedCoresSuitAndNoneSmallerIsMissed) {
    const design_input* supplies[] = {&amplifier_200w, &amplifier_300w, &charger_100w};
    const std::optional<core_family> families[] = {std::nullopt, core_family::etd, core_family::e,
                                                   core_family::pq, core_family::t};
    for (const design_input* input : supplies) {
        for (const std::optional<core_family>& family : families) {
            SCOPED_TRACE(std::to_string(input->answers.power) + " W, family " +
                         (family ? core_family_name(*family) : "all"));
            const core_advice advice = advise_cores(*input, family);
            ASSERT_GT(advice.count, 0U);
            ASSERT_LE(advice.count, most_advised_cores);
            for (std::size_t i = 0; i < advice.count; ++i) {
                const core_trial& core = advice.cores[i];
                EXPECT_TRUE(core.suits()) << core.entry->name;
                EXPECT_TRUE(!family || core.entry->family == *family) << core.entry->name;
                if (i > 0) {
                    EXPECT_LE(advice.cores[i - 1].volume_mm3, core.volume_mm3) << core.entry->name;
                }
            }
            const double last = advice.cores[advice.count - 1].volume_mm3;
            EXPECT_EQ(!family, advice.rings_left_out);
            for (std::size_t index = 0; index < core_table().size; ++index) {
                const standard_core core = standard_core_at(index);
                if ((family && core.entry->family != *family) ||
                    (!family && core.entry->family == core_family::t) ||
                    !(core.effective_volume_mm3 < last)) {
                    continue;
                }
                const bool listed = std::any_of(
                    advice.cores, advice.cores + advice.count,
                    [&core](const core_trial& trial) { return trial.entry == core.entry; });
                EXPECT_TRUE(listed || !try_core(*input, index).suits()) << core.entry->name;
            }
        }
    }
}

// Rings are wound by hand: listed when asked for, or when no mains
// insulation is wound; with the mains' margins and every family, left out.
TEST(CoreAdvice, RingsAreWoundByHand) {
    const core_advice rings = advise_cores(amplifier_200w, core_family::t);
    ASSERT_GT(rings.count, 0U);
    EXPECT_TRUE(rings.cores[0].by_hand());
    EXPECT_FALSE(rings.rings_left_out);
    const core_advice es = advise_cores(amplifier_200w, core_family::e);
    ASSERT_GT(es.count, 0U);
    EXPECT_FALSE(es.cores[0].by_hand());

    const core_advice mains = advise_cores(amplifier_200w, std::nullopt);
    EXPECT_TRUE(mains.rings_left_out);
    design_input bare = amplifier_200w;
    for (const insulation_kind insulation : {insulation_kind::tiw, insulation_kind::none}) {
        bare.insulation = insulation;
        const core_advice any = advise_cores(bare, std::nullopt);
        EXPECT_FALSE(any.rings_left_out);
        EXPECT_GT(any.tried, mains.tried);  // the rings among them
    }
}

// No core suits: every one tried (the order by Ve has room for them all;
// rings left out of a mains design), and the largest (E 210/125/64, the
// table's largest Ve, 2.27 x 10^6 mm3; of the ETDs, ETD 59/31/22) says why.
TEST(CoreAdvice, NoneSuitsTheLargestSaysWhy) {
    const design_input huge = supply(100000, 40, secondary_arrangement::single, 0.0);
    const core_advice all = advise_cores(huge, std::nullopt);
    EXPECT_EQ(0U, all.count);
    ASSERT_LE(core_table().size, most_standard_cores);
    const auto rings = static_cast<std::size_t>(std::count_if(
        core_table().first, core_table().first + core_table().size,
        [](const core_table_entry& entry) { return entry.family == core_family::t; }));
    EXPECT_EQ(core_table().size - rings, all.tried);
    ASSERT_EQ(most_near_misses, all.near_count);
    EXPECT_EQ(all.largest.entry, all.near[0].entry);
    ASSERT_NE(nullptr, all.largest.entry);
    EXPECT_STREQ("E 210/125/64", all.largest.entry->name);
    EXPECT_FALSE(all.largest.suits());
    EXPECT_FALSE(all.largest.runs_cool());  // 100 kW through one core

    const core_advice etd = advise_cores(huge, core_family::etd);
    EXPECT_EQ(0U, etd.count);
    EXPECT_EQ(9U, etd.tried);  // ETD 19 to ETD 59
    ASSERT_NE(nullptr, etd.largest.entry);
    EXPECT_STREQ("ETD 59/31/22", etd.largest.entry->name);
}

// Further windings that take all of the power leave nothing to advise.
TEST(CoreAdvice, FurtherWindingsTakingAllThePower) {
    design_input input = amplifier_200w;
    input.further[0] = {15.0F, 20.0, secondary_arrangement::single};  // 300 W of 200
    input.further_count = 1;
    const core_advice advice = advise_cores(input, std::nullopt);
    EXPECT_TRUE(advice.further_too_much);
    EXPECT_EQ(0U, advice.count);
    EXPECT_EQ(nullptr, advice.largest.entry);
}

// The cross-section as the page writes it and reads it back: six digits.
TEST(CoreAdvice, WrittenCoreArea) {
    const struct {
        const char* core;
        float cm2;
    } cases[] = {
        {"ETD 34/17/11", 0.972585F},  // 97.2584607 mm2
        {"ETD 39/20/13", 1.24979F},   // 124.979046 mm2
        {"E 210/125/64", 40.9743F},   // 4097.43262 mm2
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.core);
        EXPECT_EQ(c.cm2, written_core_area_cm2(standard_core_figures(find_standard_core(c.core))));
    }
}

// The page's fields for a supply, with "Which core?" open.
page_input asking(const char* power, const char* volts, const char* frequency) {
    page_input input;
    input[page_field::power] = power;
    input[page_field::secondary_voltage] = volts;
    input[page_field::switching_frequency] = frequency;
    input.advice_open = true;
    return input;
}

// Each core listed, then chosen as the page's "use this core" does (the
// standard core by its name, its cross-section as written), shows the very
// figures the list gave: the same code.
TEST(CoreAdvice, AListedCoreChosenShowsTheListsFigures) {
    const struct {
        const char* why;
        const char* power;
        const char* volts;
        const char* frequency;
        secondary_arrangement arrangement;
        page_language language;
    } cases[] = {
        {"200 W +-35 V", "200", "35", "", secondary_arrangement::symmetric, page_language::polish},
        {"300 W +-40 V at 70 kHz", "300", "40", "70", secondary_arrangement::symmetric,
         page_language::english},
        {"100 W 12 V at 100 kHz", "100", "12", "100", secondary_arrangement::single,
         page_language::polish},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        page_input input = asking(c.power, c.volts, c.frequency);
        input.arrangement = c.arrangement;
        input.language = c.language;
        const page_view asked = compute_view(input);  // no cross-section typed yet
        ASSERT_TRUE(asked.advice.answered);
        ASSERT_GT(asked.advice.count, 0U);
        EXPECT_FALSE(asked.answered);

        for (std::size_t i = 0; i < asked.advice.count; ++i) {
            const advised_core_view& listed = asked.advice.cores[i];
            SCOPED_TRACE(listed.name);
            page_input chosen = input;
            chosen.advice_open = false;
            chosen.shape = core_shape::standard;
            chosen.standard_core = listed.name;
            chosen[page_field::core_area] = listed.core_area_answer.c_str();
            chosen.rule = turns_rule::least_loss;
            const page_view view = compute_view(chosen);
            ASSERT_TRUE(view.answered);
            EXPECT_STREQ(listed.name, view.standard_core_name);
            EXPECT_FALSE(view.core_mismatch);
            const point_view& point = *c.frequency != '\0' ? view.frequency : view.design_point;
            ASSERT_TRUE(point.heat_known);
            ASSERT_TRUE(point.build_known);
            EXPECT_EQ(listed.primary_turns, point.windings[0].turns);
            EXPECT_STREQ(listed.rise.value.c_str(), point.temperature_rise.value.c_str());
            EXPECT_EQ(heat_verdict::cool, point.heat);
            EXPECT_EQ(flux_verdict::ok, point.flux);
            EXPECT_STREQ(listed.high_line_flux.value.c_str(), point.flux_high_line.value.c_str());
            EXPECT_EQ(build_verdict::fits, point.build.verdict);
            EXPECT_STREQ(listed.volume.value.c_str(), view.core_volume.value.c_str());
            // The plan winds what the list said, by the rule it said.
            EXPECT_EQ(listed.rule, view.plan.rule);
            EXPECT_STREQ(listed.flux_density.value.c_str(), view.plan.flux_density.value.c_str());
            const advised_winding_view* listed_windings[] = {&listed.primary, &listed.secondary};
            for (std::size_t w = 0; w < 2; ++w) {
                const planned_winding_view& planned = view.plan.windings[w];
                EXPECT_EQ(listed_windings[w]->turns, planned.turns);
                EXPECT_EQ(listed_windings[w]->halves, planned.halves);
                EXPECT_EQ(listed_windings[w]->conductors, planned.conductors);
                EXPECT_STREQ(listed_windings[w]->conductor.value.c_str(),
                             planned.conductor.value.c_str());
                EXPECT_EQ(listed_windings[w]->foil, planned.foil);
            }
        }
    }
}

// What the page asks before it advises: the power and the secondary
// voltage, and nothing else of the design wrong.
TEST(CoreAdvice, AdvisedOnceThePowerAndVoltageAreUsable) {
    const struct {
        const char* why;
        const char* power;
        const char* volts;
        const char* frequency;
        bool answered;
    } cases[] = {
        {"both typed", "200", "35", "", true},
        {"no power", "", "35", "", false},
        {"a voltage that is no number", "200", "abc", "", false},
        {"a frequency out of range", "200", "35", "5", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        page_input input = asking(c.power, c.volts, c.frequency);
        const page_view view = compute_view(input);
        EXPECT_TRUE(view.advice.asked);
        EXPECT_EQ(c.answered, view.advice.answered);
        EXPECT_EQ(c.answered, view.advice.count > 0);
        input.advice_open = false;
        EXPECT_FALSE(compute_view(input).advice.asked);  // the list closed: not run
    }
}

}  // namespace
