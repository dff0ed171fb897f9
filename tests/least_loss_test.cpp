#include "least_loss.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "core_advice.h"
#include "standard_cores.h"
#include "winding_plan.h"

namespace {

struct supply {
    const char* why;
    double frequency_hz;
    const char* core;
    float power;
    float volts;
    secondary_arrangement arrangement;
    converter_kind converter;
};

// The supplies builders ask about, each on a core it suits or nearly does.
const supply supplies[] = {
    {"200 W +-35 V, 50 kHz, ETD 44", 0.0, "ETD 44/22/15", 200, 35, secondary_arrangement::symmetric,
     converter_kind::half_bridge},
    {"300 W +-40 V, 70 kHz, ETD 49", 70000.0, "ETD 49/25/16", 300, 40,
     secondary_arrangement::symmetric, converter_kind::half_bridge},
    {"800 W +-60 V full bridge, 60 kHz, ETD 59", 60000.0, "ETD 59/31/22", 800, 60,
     secondary_arrangement::symmetric, converter_kind::full_bridge},
    {"100 W 12 V, 100 kHz, E 30/15/7", 100000.0, "E 30/15/7", 100, 12,
     secondary_arrangement::single, converter_kind::half_bridge},
};

design_input on_core(const supply& s) {
    design_input input;
    input.answers = {s.power, 0.0F, s.volts};
    input.arrangement = s.arrangement;
    input.frequency_hz = s.frequency_hz;
    input.converter = s.converter;
    input.core = standard_core_figures(find_standard_core(s.core));
    input.answers.core_area = written_core_area_cm2(input.core);
    return input;
}

double total_loss_w(const operating_point& point) {
    double loss = point.heat.core_loss_w;
    for (std::size_t i = 0; i < point.heat.winding_count; ++i) {
        loss += point.heat.windings[i].copper_loss_w;
    }
    return loss;
}

int worst_error(const turns_plan& plan) {
    int worst = 0;
    for (std::size_t i = 1; i < plan.count; ++i) {
        worst = std::max(worst, std::abs(plan.windings[i].difference_tenths));
    }
    return worst;
}

// Within the limits the search keeps to, judged here from the point's own
// figures.
bool within_limits(const operating_point& point, int allowed_error) {
    return point.plan.planned && point.build.known && point.build.verdict == build_verdict::fits &&
           point.flux_known && point.flux == flux_verdict::ok && point.heat.rise_known &&
           worst_error(point.plan) <= allowed_error;
}

}  // namespace

// Against every whole primary from the flux limit's to four times as many
// turns, and the copper in steps of 2^(1/4) from half to 32 times the
// calculator's, each of wire and with foil for the windings of more than
// ten wires: the bounded search (B in steps of 10 %, the copper in steps of
// sqrt 2) finds a design within 5 % of the least loss of all of them,
// within the same limits.
TEST(LeastLoss, NearTheLeastOfEveryTurnsAndCopper) {
    for (const supply& s : supplies) {
        SCOPED_TRACE(s.why);
        const design_input input = on_core(s);
        const transformer_design reference = design_with_choice(input, turns_choice{});
        const operating_point& planned = planned_point(reference);
        ASSERT_TRUE(planned.plan.planned);
        const int allowed = std::max(worst_error(planned.plan), least_loss_worst_error_tenths);
        const turns_choice chosen = least_loss_choice(input);
        ASSERT_GT(chosen.primary_count, 0.0);
        const operating_point found = trial_point(reference, input, chosen, planned);
        ASSERT_TRUE(within_limits(found, allowed));

        // Every whole count: the flux limit's (0.20 T at the highest input
        // and the narrowest section) and up.
        const double top_flux = highest_ok_flux_t * planned.flux_t / planned.high_line_flux_t;
        const double fewest =
            reference.converter.primary_volts /
            (4.0 * planned.frequency_hz * top_flux * reference.core.area_mm2 / 1e6);
        double least = 0.0;
        const auto first = static_cast<int>(std::ceil(fewest));
        for (int whole = first; whole <= static_cast<int>(4.0 * fewest); ++whole) {
            const double count = whole;
            for (int k = -4; k <= 20; ++k) {
                const double scale = std::pow(2.0, k / 4.0);
                const operating_point trial =
                    trial_point(reference, input, turns_choice{count, scale, 0}, planned);
                // And foil for every winding of more than ten wires side by side.
                std::uint32_t many = 0;
                for (std::size_t i = 0; i < reference.winding_count; ++i) {
                    many |= trial.windings[i].conductors > 10 ? 1U << i : 0U;
                }
                const operating_point foil =
                    trial_point(reference, input, turns_choice{count, scale, many}, planned);
                for (const operating_point* point : {&trial, &foil}) {
                    if (within_limits(*point, allowed) &&
                        (least == 0.0 || total_loss_w(*point) < least)) {
                        least = total_loss_w(*point);
                    }
                }
            }
        }
        ASSERT_GT(least, 0.0);
        EXPECT_LE(total_loss_w(found), 1.05 * least);
        EXPECT_GE(total_loss_w(found), least * (1.0 - 1e-12));
    }
}

// The design by the rule: the calculator's turns and copper, or the
// least-loss ones, which lose no more on the same core (each with its own
// currents) and keep to the limits.
TEST(LeastLoss, LosesNoMoreThanTheCalculatorsRule) {
    for (const supply& s : supplies) {
        SCOPED_TRACE(s.why);
        design_input input = on_core(s);
        const transformer_design calculator = design_transformer(input);
        EXPECT_EQ(turns_rule::calculator, calculator.rule);
        input.rule = turns_rule::least_loss;
        const transformer_design least = design_transformer(input);
        EXPECT_EQ(turns_rule::least_loss, least.rule);
        const operating_point& by_rule = planned_point(calculator);
        const operating_point& by_loss = planned_point(least);
        EXPECT_LT(total_loss_w(by_loss), total_loss_w(by_rule));
        EXPECT_LT(by_loss.heat.temperature_rise_k, by_rule.heat.temperature_rise_k);
        EXPECT_TRUE(within_limits(
            by_loss, std::max(worst_error(by_rule.plan), least_loss_worst_error_tenths)));
        // The console's four results stay the calculator's.
        EXPECT_EQ(calculator.console.primary_turns, least.console.primary_turns);
        EXPECT_EQ(calculator.console.secondary_wire_diameter,
                  least.console.secondary_wire_diameter);
    }
}

// At its own currents a choice may lose more than the trials said (here
// the currents of five windings, a 2 V 2 A one among them, wound
// one after the other): the least-loss rule then keeps the calculator's
// turns and copper, and never loses more than they do.
TEST(LeastLoss, NeverLosesMoreThanTheCalculatorsRule) {
    design_input input =
        on_core({"300 W +-40 V, 70 kHz, ETD 39, five windings", 70000.0, "ETD 39/20/13", 300, 40,
                 secondary_arrangement::symmetric, converter_kind::half_bridge});
    input.order = winding_order::simple;
    input.further[0] = {15.0F, 0.1, secondary_arrangement::single};
    input.further[1] = {2.0F, 2.0, secondary_arrangement::single};
    input.further_count = 2;
    const transformer_design calculator = design_transformer(input);
    input.rule = turns_rule::least_loss;
    const transformer_design least = design_transformer(input);
    EXPECT_EQ(turns_rule::least_loss, least.rule);
    const operating_point& by_rule = planned_point(calculator);
    ASSERT_TRUE(within_limits(by_rule, worst_error(by_rule.plan)));
    // (To a rounding: i386's x87 keeps some sums in 80 bits.)
    EXPECT_LE(total_loss_w(planned_point(least)), total_loss_w(by_rule) * (1.0 + 1e-12));
}

// Without the core's room (a typed cross-section alone) there is nothing to
// fit the copper to: the calculator's rule.
TEST(LeastLoss, TypedCrossSectionKeepsTheCalculatorsRule) {
    design_input input;
    input.answers = {200.0F, 1.25F, 35.0F};
    input.core = typed_core(input.answers.core_area);
    input.rule = turns_rule::least_loss;
    EXPECT_EQ(0.0, least_loss_choice(input).primary_count);
    const transformer_design design = design_transformer(input);
    EXPECT_EQ(turns_rule::calculator, design.rule);
    input.rule = turns_rule::calculator;
    EXPECT_EQ(planned_point(design_transformer(input)).windings[0].turns,
              planned_point(design).windings[0].turns);
}
