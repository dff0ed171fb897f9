// The plan to wind: one point for the plan, its build, its rise and the
// rails, whatever the converter, the frequency and the arrangement; and
// the conductors and reasons of the plans the page has got wrong before.
#include "winding_plan.h"

#include <gtest/gtest.h>

#include "rails.h"
#include "standard_cores.h"
#include "transformer_design.h"

namespace {

design_input supply(float power, float typed_cm2, float volts, const char* core = nullptr) {
    design_input input;
    input.answers = {power, typed_cm2, volts};
    input.core =
        core != nullptr ? standard_core_figures(find_standard_core(core)) : typed_core(typed_cm2);
    return input;
}

// The build's turns of one design index, over all its steps.
std::uint32_t built_turns(const winding_build& build, std::uint32_t number) {
    std::uint32_t turns = 0;
    for (std::size_t s = 0; s < build.step_count; ++s) {
        const build_step& step = build.steps[s];
        if (step.kind == step_kind::winding && step.number == number) {
            turns += step.turns;
        }
    }
    return turns;
}

TEST(WindingPlan, OnePointForThePlanTheBuildTheRiseAndTheRails) {
    const converter_kind converters[] = {converter_kind::half_bridge, converter_kind::full_bridge,
                                         converter_kind::push_pull_12,
                                         converter_kind::push_pull_24};
    // None typed (50 kHz), below, at and above 50 kHz.
    const double frequencies[] = {0.0, 30000.0, 50000.0, 100000.0};
    const secondary_arrangement arrangements[] = {secondary_arrangement::single,
                                                  secondary_arrangement::centre_tap,
                                                  secondary_arrangement::symmetric};
    for (const converter_kind converter : converters) {
        for (const double frequency : frequencies) {
            for (const secondary_arrangement arrangement : arrangements) {
                design_input input = supply(300.0F, 1.25F, 40.0F, "ETD 39/20/13");
                input.converter = converter;
                input.frequency_hz = frequency;
                input.arrangement = arrangement;
                input.further[0] = {15.0F, 0.5, secondary_arrangement::symmetric};
                input.further_count = 1;
                const transformer_design design = design_transformer(input);
                const winding_plan plan = plan_windings(design);
                const operating_point& point = planned_point(design);
                SCOPED_TRACE(testing::Message() << static_cast<int>(converter) << " " << frequency
                                                << " " << static_cast<int>(arrangement));
                ASSERT_TRUE(plan.planned);
                EXPECT_EQ(plan.frequency_hz, frequency == 0.0 ? 50000.0 : frequency);
                EXPECT_EQ(point.frequency_hz, plan.frequency_hz);
                EXPECT_EQ(plan.at_builder_frequency, frequency != 0.0);
                ASSERT_EQ(plan.count, 3U);
                // The build winds the plan's turns and conductors.
                ASSERT_TRUE(point.build.known);
                for (std::uint32_t i = 0; i < plan.count; ++i) {
                    const planned_winding& winding = plan.windings[i];
                    EXPECT_EQ(winding.number, i);
                    if (point.build.reason == build_reason::none ||
                        point.build.reason == build_reason::height) {
                        EXPECT_EQ(built_turns(point.build, i), winding.turns) << i;
                        EXPECT_EQ(winding.source, conductor_source::build) << i;
                    }
                    EXPECT_EQ(winding.conductors, point.windings[i].conductors) << i;
                }
                EXPECT_EQ(plan.windings[0].halves, converter == converter_kind::push_pull_12 ||
                                                           converter == converter_kind::push_pull_24
                                                       ? 2U
                                                       : 1U);
                // The rise is the point's.
                EXPECT_EQ(plan.rise_k, point.heat.temperature_rise_k);
                // The rails are of the plan's turns at the plan's frequency,
                // with that point's copper (the push-pull holds the output
                // at full load).
                ASSERT_EQ(design.rails.problem, rails_problem::none);
                const heat_estimate& heat = point.heat;
                const rail_output first = {
                    static_cast<double>(plan.windings[1].turns) / plan.windings[0].turns,
                    diodes_in_path(arrangement),
                    heat.windings[0].copper_loss_w / 300.0 +
                        heat.windings[1].copper_loss_w / design.windings[1].output_w};
                const rails_estimate alone = estimate_rails(design.converter, input.rails, 300.0,
                                                            plan.frequency_hz, &first, 1);
                EXPECT_DOUBLE_EQ(design.rails.outputs[0].idle[nominal_input],
                                 alone.outputs[0].idle[nominal_input]);
                EXPECT_DOUBLE_EQ(design.rails.outputs[0].loaded[nominal_input],
                                 alone.outputs[0].loaded[nominal_input]);
            }
        }
    }
}

// 100 W, 10 cm2, 12 V and no core: at 50 kHz the 1.382 mm secondary is
// wound of the strands the page names, 7 x 0.560 mm, not one 1.400 mm wire.
TEST(WindingPlan, StrandsWithoutACore) {
    const winding_plan plan = plan_windings(design_transformer(supply(100.0F, 10.0F, 12.0F)));
    ASSERT_TRUE(plan.planned);
    EXPECT_EQ(plan.frequency_hz, 50000.0);
    EXPECT_EQ(plan.windings[0].turns, 13U);
    EXPECT_EQ(plan.windings[0].conductor_um, 400);
    EXPECT_EQ(plan.windings[0].conductors, 1U);
    EXPECT_EQ(plan.windings[1].turns, 1U);
    EXPECT_EQ(plan.windings[1].conductor_um, 560);
    EXPECT_EQ(plan.windings[1].conductors, 7U);
    EXPECT_EQ(plan.windings[1].source, conductor_source::point);
    EXPECT_FALSE(plan.build_known);
    EXPECT_FALSE(plan.heat_known);
}

// 300 W at 12 V on an EFD 10 typed as 1 cm2, at 250 kHz: the plan and its
// build at 250 kHz. A turn of 7 strands of 0.250 mm (0.297 mm over the
// enamel) is 2.079 mm, and the EFD 10's 6.5 mm between the flanges leaves
// 1.5 mm between two margins of 2.5 mm: the steps stop before the primary.
// The core saturates (27 turns on its 7.2 mm2): the rise is not shown.
TEST(WindingPlan, AtTheBuildersFrequencyEvenWhenNothingFits) {
    design_input input = supply(300.0F, 1.0F, 12.0F, "EFD10");
    input.frequency_hz = 250000.0;
    const transformer_design design = design_transformer(input);
    const winding_plan plan = plan_windings(design);
    ASSERT_TRUE(plan.planned);
    EXPECT_EQ(plan.frequency_hz, 250000.0);
    EXPECT_EQ(plan.windings[0].turns, 27U);
    EXPECT_EQ(plan.windings[0].conductor_um, 250);
    EXPECT_EQ(plan.windings[0].conductors, 7U);
    ASSERT_TRUE(plan.build_known);
    EXPECT_EQ(plan.build, build_verdict::no);
    EXPECT_EQ(plan.build_why, build_reason::turn_wider_than_layer);
    const winding_build& build = planned_point(design).build;
    EXPECT_EQ(build.step_count, 0U);
    EXPECT_EQ(build.stopped.winding, step_winding::primary_half);
    EXPECT_NEAR(build.band_mm, 2.079, 1e-12);
    EXPECT_NEAR(build.layer_mm, 1.5, 1e-6);  // the bobbin's 6.5 mm, a float
    EXPECT_EQ(plan.flux, flux_verdict::saturates);
    EXPECT_FALSE(plan.rise_known);
}

}  // namespace
