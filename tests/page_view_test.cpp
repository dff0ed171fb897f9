#include "page_view.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

#include "page_form.h"
#include "view_json.h"

namespace {

using typed = std::initializer_list<std::pair<page_field, const char*>>;

page_input input_of(typed fields, core_shape shape = core_shape::e,
                    page_language language = page_language::polish) {
    page_input input;
    for (const auto& [field, text] : fields) {
        input[field] = text;
    }
    input.shape = shape;
    input.language = language;
    return input;
}

const typed worked_example = {{page_field::power, "100"},
                              {page_field::core_area, "10"},
                              {page_field::secondary_voltage, "12"}};

void expect_shown(const char* value, const char* text, const shown_number& shown) {
    EXPECT_STREQ(value, shown.value.c_str());
    EXPECT_STREQ(text, shown.text.c_str());
}

// A figure worked by hand at the load's current, as shown at the current
// the rectifier draws: times the view's ratio (squared for a loss). The
// ratios themselves are checked against a circuit simulation
// (output_stage_circuit_test.cpp); here they are bounded to the range it
// gives for these stages.
double ratio_of(const winding_heat_view& heating) {
    const double ratio = std::stod(heating.current_ratio.value.c_str());
    EXPECT_GT(ratio, 1.2);
    EXPECT_LT(ratio, 1.8);
    return ratio;
}
void expect_drawn(double at_load, double ratio, const shown_number& shown, double within = 1e-5) {
    EXPECT_NEAR(at_load * ratio, std::stod(shown.value.c_str()), within * at_load * ratio);
}

// A winding's F_R as the build's steps show it: its portions' factors
// weighted by their turns. The factors themselves are worked layer by layer
// outside the code in ac_resistance_test.cpp and winding_build_test.cpp;
// here the copper's loss is checked to be the DC loss times them.
double shown_factor(const point_view& point, std::uint32_t number) {
    double weighted = 0.0;
    double turns = 0.0;
    for (std::size_t i = 0; i < point.build.step_count; ++i) {
        const step_view& step = point.build.steps[i];
        if (step.kind == step_kind::winding && step.number == number) {
            weighted += step.turns * std::stod(step.ac_factor.value.c_str());
            turns += step.turns;
        }
    }
    EXPECT_GT(turns, 0.0) << "winding " << number;
    const double factor = turns > 0.0 ? weighted / turns : 0.0;
    EXPECT_GT(factor, 1.0) << "winding " << number;
    EXPECT_LT(factor, 10.0) << "winding " << number;
    return factor;
}

// 100 W, 10 cm2, 12 V in both languages: the console's texts, the readable
// ones, the wires to buy and the whole turns, as worked out by hand in
// standard_wire_test.cpp and turns_plan_test.cpp.
TEST(PageView, WorkedExampleInBothLanguages) {
    const struct {
        page_language language;
        const char* texts[4];
        const char* wire_texts[2];
        const char* strand_text;
        const char* voltage_text;
        const char* difference;
    } cases[] = {
        {page_language::polish,
         {"0,378475", "1,382", "5,3", "0,3975"},
         {"0,400", "1,400"},
         "0,560",
         "12,3077",
         "+2,6"},
        {page_language::english,
         {"0.378475", "1.382", "5.3", "0.3975"},
         {"0.400", "1.400"},
         "0.560",
         "12.3077",
         "+2.6"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.texts[0]);
        const page_view view = compute_view(input_of(worked_example, core_shape::e, c.language));
        ASSERT_TRUE(view.answered);
        expect_shown("0.378475", c.texts[0], view.calculator[0].wire_diameter.number);
        expect_shown("1.382", c.texts[1], view.calculator[1].wire_diameter.number);
        expect_shown("5.3", c.texts[2], view.calculator[0].turns.number);
        expect_shown("0.3975", c.texts[3], view.calculator[1].turns.number);
        EXPECT_FALSE(view.calculator[0].turns.outside_range);

        EXPECT_EQ(1U, view.calculator[0].wire.metric_count);
        EXPECT_STREQ("0.400", view.calculator[0].wire.metric.c_str());
        EXPECT_STREQ(c.wire_texts[0], view.calculator[0].wire.metric_text.c_str());
        EXPECT_STREQ("26", view.calculator[0].wire.awg.c_str());
        EXPECT_STREQ("1.400", view.calculator[1].wire.metric.c_str());
        EXPECT_STREQ(c.wire_texts[1], view.calculator[1].wire.metric_text.c_str());
        EXPECT_STREQ("15", view.calculator[1].wire.awg.c_str());
        EXPECT_FALSE(view.calculator[1].wire.awg_thinnest);

        EXPECT_EQ(0U, view.calculator[0].strands.count);  // 0.378475 mm needs none
        EXPECT_EQ(7U, view.calculator[1].strands.count);
        EXPECT_STREQ("0.560", view.calculator[1].strands.size.c_str());
        EXPECT_STREQ(c.strand_text, view.calculator[1].strands.size_shown.c_str());
        EXPECT_EQ(6U, view.calculator[1].strands.awg_count);
        EXPECT_STREQ("23", view.calculator[1].strands.awg.c_str());

        ASSERT_TRUE(view.design_point.planned);
        EXPECT_EQ(13U, view.design_point.windings[0].turns);
        EXPECT_EQ(1U, view.design_point.windings[1].turns);
        expect_shown("12.3077", c.voltage_text, view.design_point.windings[1].voltage);
        EXPECT_STREQ(c.difference, view.design_point.windings[1].difference.c_str());

        EXPECT_FALSE(view.measured);  // no dimension typed
        EXPECT_FALSE(view.fill_known);
    }
}

// Each answer's problems; an answer of any kind that is not usable leaves
// the results out. The bound on length is in bytes.
TEST(PageView, FieldProblems) {
    const std::string longest = std::string(longest_answer - 3, '0') + "100";
    const std::string too_long = "0" + longest;
    const struct {
        std::string text;
        page_field field;
        field_problem problem;
    } cases[] = {
        // clang-format off
        {"",       page_field::power,             field_problem::empty},
        {"abc",    page_field::power,             field_problem::not_a_number},
        {"100 W",  page_field::power,             field_problem::extra_characters},
        {"0",      page_field::core_area,         field_problem::not_positive},
        {"-5",     page_field::core_area,         field_problem::not_positive},
        {"1e39",   page_field::secondary_voltage, field_problem::too_large},
        {"1e-50",  page_field::secondary_voltage, field_problem::too_small},
        {too_long, page_field::power,             field_problem::too_long},
        {longest,  page_field::power,             field_problem::none},  // 100, at the bound
        {" 12,5 ", page_field::core_area,         field_problem::none},
        // clang-format on
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(page_field_name(c.field) + (" " + c.text.substr(0, 20)));
        page_input input = input_of(worked_example);
        input[c.field] = c.text;
        const page_view view = compute_view(input);
        EXPECT_EQ(c.problem, view.problem(c.field));
        EXPECT_EQ(c.problem == field_problem::none, view.answered);
        EXPECT_FALSE(c.problem != field_problem::none && view.design_point.planned);
    }
}

// A keystroke's view, the fields' checks alone: the same problems and uses
// as the whole view's, the core's figures, and no design.
TEST(PageView, TheFieldsAloneAsTheWholeViewHasThem) {
    const std::pair<const char*, page_input> cases[] = {
        {"the worked example", input_of(worked_example)},
        {"a bad power", input_of({{page_field::power, "1e"},
                                  {page_field::core_area, "10"},
                                  {page_field::secondary_voltage, "12"}})},
        {"a dimension typed in cm", input_of({{page_field::power, "100"},
                                              {page_field::core_area, "1,8"},
                                              {page_field::secondary_voltage, "12"},
                                              {page_field::leg_width, "1,2"},
                                              {page_field::core_depth, "1,5"}})},
    };
    for (const auto& [what, asked] : cases) {
        SCOPED_TRACE(what);
        page_input input = asked;
        const page_view whole = compute_view(input);
        input.fields_only = true;
        const page_view checks = compute_view(input);
        for (std::size_t i = 0; i < page_field_count; ++i) {
            EXPECT_EQ(whole.problems[i], checks.problems[i])
                << page_field_name(static_cast<page_field>(i));
            EXPECT_EQ(whole.used[i], checks.used[i]) << page_field_name(static_cast<page_field>(i));
        }
        EXPECT_STREQ(whole.core_area.value.c_str(), checks.core_area.value.c_str());
        EXPECT_EQ(whole.dimensions_suspect, checks.dimensions_suspect);
        EXPECT_FALSE(checks.answered || checks.design_point.planned);
    }
}

// Each shape: the dimensions it uses, the cross-section (cm2, and as text to
// type), the window (mm2), and the windings' share of it for the worked
// example (copper 13 x 0.1257 + 1 x 1.5394 = 3.17301 mm2, worked by hand).
TEST(PageView, CoreShapes) {
    const page_field e_used[] = {page_field::leg_width, page_field::core_depth,
                                 page_field::window_width, page_field::window_height};
    const struct {
        const char* why;
        const char* area;    // cm2, as the console prints it
        const char* answer;  // the same to type into the core's field
        const char* window;  // mm2
        const char* share;   // percent, as shown
        typed dimensions;
        std::initializer_list<page_field> used;
        core_shape shape;
        window_verdict verdict;
    } cases[] = {
        // clang-format off
        {"E42/21/15: 3.846 %", "1.8", "1,8", "82.5", "3,8",
         {{page_field::leg_width, "12"}, {page_field::core_depth, "15"},
          {page_field::window_width, "5,5"}, {page_field::window_height, "15"}},
         {e_used[0], e_used[1], e_used[2], e_used[3]}, core_shape::e, window_verdict::fits},
        {"a round leg of 12 mm", "1.13097", "1,13097", "82.5", "3,8",
         {{page_field::leg_diameter, "12"}, {page_field::window_width, "5,5"},
          {page_field::window_height, "15"},
          {page_field::leg_width, "junk"}},  // another shape's: not looked at
         {page_field::leg_diameter, page_field::hole_diameter, page_field::window_width,
          page_field::window_height},
         core_shape::round, window_verdict::fits},
        {"a round leg of 12 mm with a 5.4 mm hole: 90.1951 mm2", "0.901951", "0,901951", "82.5", "3,8",
         {{page_field::leg_diameter, "12"}, {page_field::hole_diameter, "5,4"},
          {page_field::window_width, "5,5"}, {page_field::window_height, "15"}},
         {page_field::leg_diameter, page_field::hole_diameter, page_field::window_width,
          page_field::window_height},
         core_shape::round, window_verdict::fits},
        {"a ring 40 x 24 x 16: 0.701 %", "1.28", "1,28", "452.389", "0,7",
         {{page_field::outer_diameter, "40"}, {page_field::inner_diameter, "24"},
          {page_field::ring_height, "16"}},
         {page_field::outer_diameter, page_field::inner_diameter, page_field::ring_height},
         core_shape::ring, window_verdict::fits},
        {"a 3.5 x 3 mm window: 30.22 %, tight", "1.8", "1,8", "10.5", "30,2",
         {{page_field::leg_width, "12"}, {page_field::core_depth, "15"},
          {page_field::window_width, "3,5"}, {page_field::window_height, "3"}},
         {e_used[0], e_used[1], e_used[2], e_used[3]}, core_shape::e, window_verdict::tight},
        {"a 2 x 3 mm window: 52.88 %, too full", "1.8", "1,8", "6", "52,9",
         {{page_field::leg_width, "12"}, {page_field::core_depth, "15"},
          {page_field::window_width, "2"}, {page_field::window_height, "3"}},
         {e_used[0], e_used[1], e_used[2], e_used[3]}, core_shape::e, window_verdict::too_full},
        // clang-format on
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        page_input input = input_of(c.dimensions, c.shape);
        for (const auto& [field, text] : worked_example) {
            input[field] = text;
        }
        const page_view view = compute_view(input);
        for (auto i = static_cast<std::size_t>(page_field::leg_width);
             i <= static_cast<std::size_t>(page_field::ring_height); ++i) {
            const auto field = static_cast<page_field>(i);
            bool used = false;
            for (const page_field u : c.used) {
                used = used || u == field;
            }
            EXPECT_EQ(used, view.uses(field)) << page_field_name(field);
            EXPECT_EQ(field_problem::none, view.problem(field)) << page_field_name(field);
        }
        ASSERT_TRUE(view.measured);
        EXPECT_STREQ(c.area, view.core_area.value.c_str());
        EXPECT_STREQ(c.answer, view.core_area_answer.c_str());
        EXPECT_STREQ(c.window, view.window_area.value.c_str());
        ASSERT_TRUE(view.fill_known);
        EXPECT_STREQ(c.share, view.window_fill.text.c_str());
        EXPECT_EQ(c.verdict, view.verdict);
        EXPECT_TRUE(view.core_differs);  // 10 cm2 typed, the aid's differs
    }
}

TEST(PageView, BadDimensionsLeaveTheCoreUnknown) {
    page_input input = input_of({{page_field::outer_diameter, "24"},
                                 {page_field::inner_diameter, "40"},
                                 {page_field::ring_height, "<img src=x>"}},
                                core_shape::ring);
    page_view view = compute_view(input);
    EXPECT_EQ(field_problem::inner_not_below_outer, view.problem(page_field::inner_diameter));
    EXPECT_EQ(field_problem::not_a_number, view.problem(page_field::ring_height));
    EXPECT_FALSE(view.measured);
    EXPECT_FALSE(view.answered);  // nothing typed in the answers
    EXPECT_EQ(field_problem::empty, view.problem(page_field::power));

    // Equal diameters: no ring either; the outer one alone is fine.
    input[page_field::inner_diameter] = "24";
    input[page_field::ring_height] = "16";
    view = compute_view(input);
    EXPECT_EQ(field_problem::inner_not_below_outer, view.problem(page_field::inner_diameter));
    EXPECT_EQ(field_problem::none, view.problem(page_field::outer_diameter));
    EXPECT_FALSE(view.measured);

    // A dimension out of the float's range.
    input[page_field::inner_diameter] = "1e39";
    view = compute_view(input);
    EXPECT_EQ(field_problem::too_large, view.problem(page_field::inner_diameter));

    // A hole as wide as its leg, or wider; a hole that is not a number.
    input = input_of({{page_field::leg_diameter, "12"},
                      {page_field::hole_diameter, "12"},
                      {page_field::window_width, "5"},
                      {page_field::window_height, "15"}},
                     core_shape::round);
    for (const char* hole : {"12", "12,5"}) {
        input[page_field::hole_diameter] = hole;
        view = compute_view(input);
        EXPECT_EQ(field_problem::hole_not_below_leg, view.problem(page_field::hole_diameter))
            << hole;
        EXPECT_FALSE(view.measured) << hole;
    }
    input[page_field::hole_diameter] = "x";
    EXPECT_EQ(field_problem::not_a_number, compute_view(input).problem(page_field::hole_diameter));
    input[page_field::hole_diameter] = " ";
    view = compute_view(input);
    EXPECT_EQ(field_problem::none, view.problem(page_field::hole_diameter));  // no hole
    EXPECT_TRUE(view.measured);
}

// The typed cross-section against the measured one, as shown: 1,80 and 1.8
// are the same core, 1,81 another.
TEST(PageView, TheShareSaysWhenTheCoreTypedIsAnother) {
    for (const auto& [area, differs] : {std::pair{"1,80", false}, std::pair{"1,81", true}}) {
        page_input input = input_of({{page_field::leg_width, "12"},
                                     {page_field::core_depth, "15"},
                                     {page_field::window_width, "5,5"},
                                     {page_field::window_height, "15"}});
        for (const auto& [field, text] : worked_example) {
            input[field] = text;
        }
        input[page_field::core_area] = area;
        const page_view view = compute_view(input);
        ASSERT_TRUE(view.fill_known) << area;
        EXPECT_EQ(differs, view.core_differs) << area;
    }
}

// A standard core by name: its Ae as the cross-section, its figures, and
// the share of its bobbin's winding area (ETD 34: 5.8 x 20.9 mm).
TEST(PageView, StandardCoreByName) {
    page_input input = input_of(worked_example, core_shape::standard);
    input[page_field::core_area] = "0,972585";
    input[page_field::leg_width] = "junk";  // the caliper's: not looked at
    input.standard_core = "etd34";
    const page_view view = compute_view(input);
    EXPECT_EQ(field_problem::none, view.standard_core_problem);
    EXPECT_EQ(field_problem::none, view.problem(page_field::leg_width));
    EXPECT_FALSE(view.uses(page_field::leg_width));
    ASSERT_TRUE(view.measured);
    EXPECT_STREQ("ETD 34/17/11", view.standard_core_name);
    EXPECT_STREQ("0,972585", view.core_area_answer.c_str());  // Ae 97.2585 mm2
    EXPECT_TRUE(view.has_bobbin);
    expect_shown("121.22", "121,2", view.bobbin_area);
    ASSERT_TRUE(view.fill_known);
    EXPECT_TRUE(view.fill_of_bobbin);
    EXPECT_FALSE(view.core_differs);

    for (const auto& [name, problem] :
         {std::pair{"", field_problem::empty}, std::pair{"ETD 35", field_problem::unknown_core}}) {
        input.standard_core = name;
        const page_view unknown = compute_view(input);
        EXPECT_EQ(problem, unknown.standard_core_problem) << name;
        EXPECT_FALSE(unknown.measured) << name;
        EXPECT_FALSE(unknown.fill_known) << name;
    }
}

// Will it run cool: the flux density from the whole turns alone; the rest
// with a core known. ETD 34 at 200 W as heating_test.cpp works it, with the
// bobbin's mean turn (60.9469 mm), Ae (97.2585 mm2) and Ve (7787.64 mm3)
// of the view, at the load's currents: I1 = 200 / (0.9 x 160) = 1.38889 A,
// I2 = 200 / 35 = 5.71429 A; B = 160 / (4 x 50 kHz x 55 x 97.2585 mm2) =
// 0.149555 T, P_core 0.716160 W; the makers' 19 K/W for E 42/21/15; an
// EFD 20 far beyond its power. The rise at the load's currents (58, 25 and
// 316 K) is the least the drawn currents can give: the ETD 34 hot at them.
TEST(PageView, WillItRunCool) {
    const struct {
        const char* name;
        const char* power;
        const char* area;
        const char* voltage;
        double least_rise;  // at the load's currents
        core_shape shape;
        heat_verdict verdict;
        bool heat_known;
        bool from_maker;
    } cases[] = {
        {"ETD34", "200", "0,971", "35", 57.9038, core_shape::standard, heat_verdict::hot, true,
         false},
        {"E42/21/15", "100", "1,78", "12", 25.0, core_shape::standard, heat_verdict::cool, true,
         true},
        {"EFD 20/10/7", "1000", "0,5", "12", 316.0, core_shape::standard, heat_verdict::hot, true,
         true},
        {"", "100", "10", "12", 0.0, core_shape::e, heat_verdict::hot, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        page_input input = input_of({{page_field::power, c.power},
                                     {page_field::core_area, c.area},
                                     {page_field::secondary_voltage, c.voltage}},
                                    c.shape);
        input.standard_core = c.name;
        const page_view view = compute_view(input);
        EXPECT_TRUE(view.design_point.flux_known);
        ASSERT_EQ(c.heat_known, view.design_point.heat_known);
        if (view.design_point.heat_known) {
            EXPECT_GT(std::stod(view.design_point.temperature_rise.value.c_str()), c.least_rise);
            EXPECT_EQ(c.from_maker, view.design_point.thermal_resistance_from_maker);
            EXPECT_EQ(c.verdict, view.design_point.heat);
        }
    }

    page_input input = input_of({{page_field::power, "200"},
                                 {page_field::core_area, "0,971"},
                                 {page_field::secondary_voltage, "35"}},
                                core_shape::standard);
    input.standard_core = "ETD34";
    const page_view view = compute_view(input);
    expect_shown("0.149555", "0,15", view.design_point.flux_density);
    expect_shown("0.308424", "0,308", view.design_point.heating[0].resistance);
    expect_shown("0.0134585", "0,0135", view.design_point.heating[1].resistance);
    expect_shown("0.246301", "0,246", view.design_point.heating[0].copper);  // one 0.560 mm wire
    expect_shown("1.2315", "1,23",
                 view.design_point.heating[1].copper);  // its 5 strands, not 1.180 mm
    const point_view& point = view.design_point;
    expect_shown("1.38889", "1,39", point.heating[0].load_current);
    expect_shown("5.71429", "5,71", point.heating[1].load_current);
    const double primary = ratio_of(point.heating[0]);
    const double secondary = ratio_of(point.heating[1]);
    expect_drawn(1.38889, primary, point.heating[0].current);
    expect_drawn(0.594953, primary * primary, point.heating[0].dc_loss);
    expect_drawn(0.439461, secondary * secondary, point.heating[1].dc_loss);
    // Wound as a sandwich between 2.5 mm margins: each winding's DC loss
    // times its F_R.
    const double primary_factor = shown_factor(point, 0);
    const double secondary_factor = shown_factor(point, 1);
    expect_drawn(0.594953 * primary_factor, primary * primary, point.heating[0].copper_loss, 2e-5);
    expect_drawn(0.439461 * secondary_factor, secondary * secondary, point.heating[1].copper_loss,
                 2e-5);
    // The core's loss at 100 C, and at its own temperature (heating.h):
    // the air at 40 C and the rise, c(T) of Ferroxcube's 3C90 fit.
    expect_shown("0.71616", "0,716", point.core_loss_100);
    const double core = std::stod(point.core_temperature.value.c_str());
    EXPECT_NEAR(40.0 + std::stod(point.temperature_rise.value.c_str()), core, 1e-3);
    const double factor = 2.45 - 0.031 * core + 0.000165 * core * core;
    expect_drawn(0.71616, factor, point.core_loss, 2e-5);
    expect_shown("17.4951", "17,5", point.thermal_resistance);
    expect_drawn(1.0,
                 17.4951 * (0.594953 * primary_factor * primary * primary +
                            0.439461 * secondary_factor * secondary * secondary + 0.71616 * factor),
                 point.temperature_rise, 2e-5);
    // The estimate's band, a quarter either way.
    expect_drawn(0.75, std::stod(point.temperature_rise.value.c_str()), point.rise_low, 2e-5);
    expect_drawn(1.25, std::stod(point.temperature_rise.value.c_str()), point.rise_high, 2e-5);
    EXPECT_STREQ("14.6322", view.steinmetz_k.c_str());

    // 3e38 W at 1 mV: a secondary current beyond what a float holds, so no
    // heating is shown, only the flux density.
    input[page_field::power] = "3e38";
    input[page_field::secondary_voltage] = "0,001";
    const page_view beyond = compute_view(input);
    EXPECT_TRUE(beyond.design_point.planned);
    EXPECT_TRUE(beyond.design_point.flux_known);
    EXPECT_FALSE(beyond.design_point.heat_known);

    // Measured with a caliper: the estimates of the mean turn and Ve serve.
    input = input_of({{page_field::leg_width, "12"},
                      {page_field::core_depth, "15"},
                      {page_field::window_width, "5,5"},
                      {page_field::window_height, "15"}});
    for (const auto& [field, text] : worked_example) {
        input[field] = text;
    }
    const page_view measured = compute_view(input);
    EXPECT_TRUE(measured.design_point.heat_known);
    EXPECT_FALSE(measured.design_point.thermal_resistance_from_maker);
}

// A centre-tapped secondary for ETD 34 at 200 W, 0,971 cm2, 35 V: d2 the
// float 1.14440227 (0x1.24f78cp+0, printed "1.1444"), N2 12, and the
// bobbin's 121.22 mm2 and mean turn 60.9469 mm. Worked by hand from the
// console's d2 (rho100 = (1/58)(1 + 0.00393 x 80)):
//   centre tap  d2 x 2^(-1/4) = 0.962324 -> 1.000 mm, 3 x 0.560 mm
//               (0.926 / 0.3136 = 2.95), I_half 5.714286 / sqrt 2 = 4.04061 A
//   symmetric   d2 / sqrt 2 = 0.809215 -> 0.850 mm, 3 x 0.560 mm,
//               I_half 5.714286 / 2 = 2.857143 A
// Both: R_half = rho100 x 12 x 0.0609469 m / 0.738903 mm2 = 0.0224308 ohm;
// the share 55 x 0.2463 + 24 x A_half over 121.22 mm2; the rise 17.4951
// K/W x (F_1 x 0.594954 + F_2 x 2 I_half^2 R_half + 0.716160) W, the
// AC factors the sandwich's build shows, the halves bifilar: the
// secondary's DC loss 0.732 and 0.366 W (the single winding's 0.439 W).
TEST(PageView, CentreTappedSecondary) {
    using arrangement = secondary_arrangement;
    const struct {
        arrangement secondary;
        const char* diameter;
        const char* wire;
        const char* awg;
        std::uint32_t strands;
        std::uint32_t awg_strands;
        const char* current;  // the load's figure
        double loss;          // at DC, both halves, at the load's current (to 3 digits)
        const char* share;
        double least_rise;  // at the load's currents
    } cases[] = {
        {arrangement::single, "", "", "", 0, 0, "5,71", 0.439, "22,0", 58},
        {arrangement::centre_tap, "0.962324", "1.000", "18", 3, 3, "4,04", 0.732, "26,7", 60},
        {arrangement::symmetric, "0.809215", "0.850", "20", 3, 2, "2,86", 0.366, "22,4", 51},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.diameter);
        page_input input = input_of({{page_field::power, "200"},
                                     {page_field::core_area, "0,971"},
                                     {page_field::secondary_voltage, "35"}},
                                    core_shape::standard);
        input.standard_core = "ETD34";
        input.arrangement = c.secondary;
        const page_view view = compute_view(input);
        // The four results and the whole turns stay the calculator's.
        EXPECT_STREQ("1.1444", view.calculator[1].wire_diameter.number.value.c_str());
        EXPECT_STREQ("1.180", view.calculator[1].wire.metric.c_str());
        EXPECT_EQ(5U, view.calculator[1].strands.count);
        EXPECT_EQ(12U, view.design_point.windings[1].turns);
        EXPECT_EQ(c.secondary != arrangement::single, view.halves);
        EXPECT_EQ(view.halves ? 24U : 12U, view.secondary_turns_total);
        if (view.halves) {
            EXPECT_STREQ(c.diameter, view.secondary_half_wire_diameter.number.value.c_str());
            EXPECT_STREQ(c.wire, view.secondary_half_wire.metric.c_str());
            EXPECT_STREQ(c.awg, view.secondary_half_wire.awg.c_str());
            EXPECT_EQ(c.strands, view.secondary_half_strands.count);
            EXPECT_EQ(c.awg_strands, view.secondary_half_strands.awg_count);
            expect_shown("0.0224308", "0,0224", view.design_point.heating[1].resistance);
            expect_shown("0.738903", "0,739", view.design_point.heating[1].copper);
        }
        const winding_heat_view& heating = view.design_point.heating[1];
        EXPECT_STREQ(c.current, heating.load_current.text.c_str());
        const double ratio = ratio_of(heating);
        expect_drawn(c.loss * shown_factor(view.design_point, 1), ratio * ratio,
                     heating.copper_loss, 0.006);
        EXPECT_STREQ(c.share, view.window_fill.text.c_str());
        EXPECT_GT(std::stod(view.design_point.temperature_rise.value.c_str()), c.least_rise);
    }

    // Without answers there are no halves; without a plan, no turns.
    page_input input = input_of({{page_field::power, "100"}});
    input.arrangement = arrangement::centre_tap;
    EXPECT_FALSE(compute_view(input).halves);
}

// The switching frequency: read as the answers are, from 10 to 500 kHz.
// ETD 34 at 200 W, 0,971 cm2, 35 V at 100 kHz as switching_frequency_test.cpp
// works it: 41 and 9 turns, 160 x 9 / 41 = 35.122 V; strands of 0.400 mm,
// 2 for 0.535245 mm (0.2865 / 0.16) and 9 for 1.1444 mm (1.3097 / 0.16).
// Its heating worked by hand as in heating_test.cpp, with the strands'
// copper (0.251327 and 1.130973 mm2) at the load's currents (1.38889 A and
// 5.71429 A): P_cu 0.435 W + 0.359 W, B 0.100311 T on the core's 97.2585
// mm2, P_core 0.628 W; the copper's at the drawn currents, times their
// ratios squared.
TEST(PageView, SwitchingFrequency) {
    const struct {
        const char* typed;
        field_problem problem;
    } fields[] = {
        {"100", field_problem::none},           {"10", field_problem::none},
        {"500", field_problem::none},           {"9,99", field_problem::out_of_range},
        {"500,1", field_problem::out_of_range}, {"100 kHz", field_problem::extra_characters},
        {"-50", field_problem::not_positive},   {"", field_problem::none},
    };
    for (const auto& c : fields) {
        SCOPED_TRACE(c.typed);
        page_input input = input_of(worked_example);
        input[page_field::switching_frequency] = c.typed;
        const page_view view = compute_view(input);
        EXPECT_TRUE(view.uses(page_field::switching_frequency));
        EXPECT_EQ(c.problem, view.problem(page_field::switching_frequency));
        // Empty: about 50 kHz, as the formulas, and nothing to say.
        EXPECT_EQ(c.problem == field_problem::none && *c.typed != '\0', view.frequency_known);
        // The calculator's results stay as they are.
        EXPECT_STREQ("5.3", view.calculator[0].turns.number.value.c_str());
    }

    page_input input = input_of({{page_field::power, "200"},
                                 {page_field::core_area, "0,971"},
                                 {page_field::secondary_voltage, "35"},
                                 {page_field::switching_frequency, "100"}},
                                core_shape::standard);
    input.standard_core = "ETD34";
    page_view view = compute_view(input);
    ASSERT_TRUE(view.frequency_known);
    const point_view& at = view.frequency;
    expect_shown("0.106066", "0,106", at.design_flux);
    expect_shown("38.8387", "38,8387", at.counts[0].number);
    EXPECT_EQ(41U, at.windings[0].turns);
    EXPECT_EQ(9U, at.windings[1].turns);
    expect_shown("35.122", "35,122", at.windings[1].voltage);
    EXPECT_STREQ("+0,3", at.windings[1].difference.c_str());
    expect_shown("0.209027", "0,209", at.skin_depth);
    EXPECT_STREQ("0.400", at.strand.c_str());
    EXPECT_STREQ("0,400", at.strand_text.c_str());
    EXPECT_EQ(2U, at.windings[0].strands);
    EXPECT_EQ(9U, at.windings[1].strands);
    ASSERT_TRUE(at.heat_known);
    expect_shown("0.100311", "0,1", at.flux_density);
    const double primary = ratio_of(at.heating[0]);
    const double secondary = ratio_of(at.heating[1]);
    expect_drawn(0.435, primary * primary, at.heating[0].dc_loss, 0.006);
    expect_drawn(0.359, secondary * secondary, at.heating[1].dc_loss, 0.006);
    // The strands in a sandwich (halves of 21 and 20 turns of 2 x 0.400
    // mm, 9 turns of 9 strands): their DC losses times their F_R.
    expect_drawn(0.435 * shown_factor(at, 0), primary * primary, at.heating[0].copper_loss, 0.006);
    expect_drawn(0.359 * shown_factor(at, 1), secondary * secondary, at.heating[1].copper_loss,
                 0.006);
    EXPECT_STREQ("0,628", at.core_loss_100.text.c_str());
    // 44 K at the load's currents: hot at those the rectifier draws.
    EXPECT_GT(std::stod(at.temperature_rise.value.c_str()), 44.0);
    EXPECT_EQ(heat_verdict::hot, at.heat);
    EXPECT_EQ(55U, view.design_point.windings[0].turns);  // at 50 kHz, as before

    // Symmetric rails: the strands of one half's wire, 0.809215 mm: 5
    // (0.6548 / 0.16); the turns of one half.
    input.arrangement = secondary_arrangement::symmetric;
    view = compute_view(input);
    EXPECT_EQ(5U, view.frequency.windings[1].strands);
    EXPECT_EQ(9U, view.frequency.windings[1].turns);
}

// U = U_out + n x V_f, worked by hand: a single winding's bridge has two
// diodes in the current's path, a centre tap one (also with a bridge for
// +U and -U); 0.6 V a Schottky diode, 1.0 V silicon.
TEST(PageView, SecondaryVoltageFromADcOutput) {
    using arrangement = secondary_arrangement;
    const struct {
        const char* output;
        arrangement secondary;
        rectifier_diode diode;
        const char* value;  // "" when there is none
        const char* answer;
    } cases[] = {
        {"12", arrangement::single, rectifier_diode::schottky, "13.2", "13,2"},
        {"12", arrangement::single, rectifier_diode::silicon, "14", "14"},
        {"35", arrangement::centre_tap, rectifier_diode::schottky, "35.6", "35,6"},
        {"35", arrangement::centre_tap, rectifier_diode::silicon, "36", "36"},
        {"35", arrangement::symmetric, rectifier_diode::silicon, "36", "36"},
        {"13,8", arrangement::single, rectifier_diode::schottky, "15", "15"},
        {"0,5", arrangement::centre_tap, rectifier_diode::silicon, "1.5", "1,5"},
        {"", arrangement::single, rectifier_diode::schottky, "", ""},
        {"-12", arrangement::single, rectifier_diode::schottky, "", ""},
        {"12 V", arrangement::single, rectifier_diode::schottky, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.output);
        page_input input = input_of({{page_field::dc_output_voltage, c.output}});
        input.arrangement = c.secondary;
        input.diode = c.diode;
        const page_view view = compute_view(input);
        EXPECT_TRUE(view.uses(page_field::dc_output_voltage));
        EXPECT_EQ(*c.value != '\0', view.voltage_known);
        EXPECT_EQ(*c.value != '\0',
                  view.problem(page_field::dc_output_voltage) == field_problem::none);
        if (view.voltage_known) {
            EXPECT_STREQ(c.value, view.secondary_voltage_from_output.value.c_str());
            EXPECT_STREQ(c.answer, view.secondary_voltage_answer.c_str());
        }
    }
}

// A datasheet's Ae in mm2 typed as cm2: from 20 cm2 up a warning, with the
// value over 100 to type instead (an ETD 34: 97.1 mm2).
TEST(PageView, CoreAreaThatLooksLikeSquareMillimetres) {
    const struct {
        const char* typed;
        const char* converted;  // "" when there is no warning
        const char* answer;
    } cases[] = {
        {"97,1", "0.971", "0,971"},   {"20", "0.2", "0,2"}, {"19,99", "", ""}, {"10", "", ""},
        {"1e30", "1e+028", "1e+028"}, {"abc", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const page_view view = compute_view(input_of({{page_field::core_area, c.typed}}));
        EXPECT_EQ(*c.converted != '\0', view.core_area_suspect);
        if (view.core_area_suspect) {
            EXPECT_STREQ(c.converted, view.core_area_converted.value.c_str());
            EXPECT_STREQ(c.answer, view.core_area_converted_answer.c_str());
        }
    }
    const page_view view = compute_view(input_of({{page_field::core_area, "97,1"}}));
    expect_shown("97.1", "97,1", view.core_area_typed);
    EXPECT_FALSE(view.answered);  // the other answers are still missing
}

// The secondary voltage typed as a symmetric supply's, "±40": read as one
// rail's 40 V, the ±U arrangement to offer; 200 V or more, perhaps the
// mains typed for the secondary.
TEST(PageView, SecondaryVoltageGuards) {
    const struct {
        const char* typed;
        bool plus_minus;
        bool suspect;
        field_problem problem;
    } cases[] = {
        {"\u00b140", true, false, field_problem::none},
        {"\u00b1", false, false, field_problem::empty},
        {"\u00b1x", false, false, field_problem::not_a_number},
        {"40\u00b1", false, false, field_problem::extra_characters},
        {"199,9", false, false, field_problem::none},
        {"200", false, true, field_problem::none},
        {"\u00b1230", true, true, field_problem::none},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const page_view view = compute_view(input_of({{page_field::power, "100"},
                                                      {page_field::core_area, "10"},
                                                      {page_field::secondary_voltage, c.typed}}));
        EXPECT_EQ(c.problem, view.problem(page_field::secondary_voltage));
        EXPECT_EQ(c.plus_minus, view.secondary_plus_minus);
        EXPECT_EQ(c.suspect, view.secondary_voltage_suspect);
    }
    // "±40" gives what 40 gives, to the last digit.
    const page_view plus_minus =
        compute_view(input_of({{page_field::power, "300"},
                               {page_field::core_area, "1,25"},
                               {page_field::secondary_voltage, "\u00b140"}}));
    const page_view plain = compute_view(input_of({{page_field::power, "300"},
                                                   {page_field::core_area, "1,25"},
                                                   {page_field::secondary_voltage, "40"}}));
    expect_shown("40", "40", plus_minus.secondary_voltage_typed);
    EXPECT_STREQ(plain.calculator[1].turns.number.value.c_str(),
                 plus_minus.calculator[1].turns.number.value.c_str());
    EXPECT_STREQ(plain.calculator[1].wire_diameter.number.value.c_str(),
                 plus_minus.calculator[1].wire_diameter.number.value.c_str());
}

// Caliper dimensions that all look like centimetres for the shape chosen:
// the largest, and each ten times over to type instead; a hole left empty
// has none.
TEST(PageView, DimensionsThatLookLikeCentimetres) {
    const page_view e_core = compute_view(input_of({{page_field::leg_width, "1,2"},
                                                    {page_field::core_depth, "1,5"},
                                                    {page_field::window_width, "0,55"},
                                                    {page_field::window_height, "1,5"}}));
    ASSERT_TRUE(e_core.dimensions_suspect);
    expect_shown("1.5", "1,5", e_core.largest_dimension);
    EXPECT_STREQ("12", e_core.dimension_answers[static_cast<int>(page_field::leg_width)].c_str());
    EXPECT_STREQ("15", e_core.dimension_answers[static_cast<int>(page_field::core_depth)].c_str());
    EXPECT_STREQ("5,5",
                 e_core.dimension_answers[static_cast<int>(page_field::window_width)].c_str());
    const page_view round = compute_view(input_of({{page_field::leg_diameter, "1,2"},
                                                   {page_field::window_width, "0,55"},
                                                   {page_field::window_height, "1,5"}},
                                                  core_shape::round));
    ASSERT_TRUE(round.dimensions_suspect);
    EXPECT_STREQ("", round.dimension_answers[static_cast<int>(page_field::hole_diameter)].c_str());
    // One dimension of 5 mm, or one not yet usable: no warning.
    for (const typed& fields :
         {typed{{page_field::outer_diameter, "5"},
                {page_field::inner_diameter, "3"},
                {page_field::ring_height, "2"}},
          typed{{page_field::outer_diameter, "4"}, {page_field::inner_diameter, "3"}}}) {
        EXPECT_FALSE(compute_view(input_of(fields, core_shape::ring)).dimensions_suspect);
    }
}

// A core of 1e-45 cm2: the turns are beyond the float range, so there are
// results (with their note) but no whole turns and no share of a window.
TEST(PageView, APlanThatCannotBeMade) {
    const page_view view = compute_view(input_of({{page_field::power, "100"},
                                                  {page_field::core_area, "1e-45"},
                                                  {page_field::secondary_voltage, "12"},
                                                  {page_field::outer_diameter, "40"},
                                                  {page_field::inner_diameter, "24"},
                                                  {page_field::ring_height, "16"}},
                                                 core_shape::ring));
    ASSERT_TRUE(view.answered);
    expect_shown("inf", "\u221e", view.calculator[0].turns.number);
    EXPECT_TRUE(view.calculator[0].turns.outside_range);
    EXPECT_FALSE(view.calculator[0].wire_diameter.outside_range);
    EXPECT_FALSE(view.design_point.planned);
    EXPECT_TRUE(view.measured);
    EXPECT_FALSE(view.fill_known);
}

// Each rail's capacitor: 4700 uF when empty; a larger one draws the same
// DC in narrower pulses, a higher RMS (the ratios checked against ngspice
// in output_stage_circuit_test.cpp); not a number, said at its field.
TEST(PageView, OutputCapacitance) {
    page_input input = input_of({{page_field::power, "200"},
                                 {page_field::core_area, "0,971"},
                                 {page_field::secondary_voltage, "35"}},
                                core_shape::standard);
    input.standard_core = "ETD34";
    const auto ratio = [&input](const char* capacitance) {
        input[page_field::output_capacitance] = capacitance;
        const page_view view = compute_view(input);
        EXPECT_TRUE(view.uses(page_field::output_capacitance));
        EXPECT_EQ(field_problem::none, view.problem(page_field::output_capacitance));
        return std::stod(view.design_point.heating[1].current_ratio.value.c_str());
    };
    const double by_default = ratio("");
    EXPECT_DOUBLE_EQ(by_default, ratio("4700"));
    EXPECT_LT(ratio("470"), by_default);
    EXPECT_GT(ratio("22000"), by_default);
    input[page_field::output_capacitance] = "dużo";
    EXPECT_EQ(field_problem::not_a_number,
              compute_view(input).problem(page_field::output_capacitance));
}

// Copper foil as the builder chooses it: 400 W for +-35 V from a 12 V
// push-pull at 40 kHz on ETD 54, 2 x 2 turns of 17 strands a turn, which
// the plan offers to wind of foil; chosen, each turn one foil across the
// layer between the margins (the build's width), two foils a turn for the
// halves, its copper the thickness times the width; on a ring, refused.
TEST(PageView, CopperFoil) {
    page_input input = input_of({{page_field::power, "400"},
                                 {page_field::core_area, "2,8"},
                                 {page_field::secondary_voltage, "35"},
                                 {page_field::switching_frequency, "40"}},
                                core_shape::standard);
    input.standard_core = "ETD54";
    input.arrangement = secondary_arrangement::symmetric;
    input.converter = converter_kind::push_pull_12;
    page_view view = compute_view(input);
    ASSERT_TRUE(view.plan.planned);
    EXPECT_EQ(17U, view.plan.windings[0].conductors);
    EXPECT_TRUE(view.plan.windings[0].foil_offered);
    EXPECT_FALSE(view.plan.windings[1].foil_offered);  // 4 strands

    input.conductors[0] = conductor_kind::foil;
    view = compute_view(input);
    const planned_winding_view& primary = view.plan.windings[0];
    EXPECT_TRUE(primary.foil);
    EXPECT_FALSE(primary.foil_offered);
    EXPECT_EQ(1U, primary.conductors);
    const point_view& point = view.frequency;
    ASSERT_TRUE(point.build_known);
    const step_view& halves = point.build.steps[0];
    EXPECT_TRUE(halves.foil);
    EXPECT_EQ(1U, halves.turns_per_layer);
    EXPECT_EQ(4U, halves.layers);
    EXPECT_STREQ(point.build.width.value.c_str(), primary.foil_width.value.c_str());
    EXPECT_STREQ(point.build.width.value.c_str(), halves.foil_width.value.c_str());
    const double thickness = std::stod(primary.conductor.value.c_str());
    EXPECT_NEAR(thickness * std::stod(point.build.width.value.c_str()),
                std::stod(point.heating[0].copper.value.c_str()), 1e-4);
    EXPECT_FALSE(view.plan.windings[1].foil);  // the secondary stays wire

    // On a ring, foil is not wound: the plan says so and winds wire.
    page_input ring = input_of({{page_field::power, "100"},
                                {page_field::core_area, "1,28"},
                                {page_field::secondary_voltage, "12"},
                                {page_field::outer_diameter, "40"},
                                {page_field::inner_diameter, "24"},
                                {page_field::ring_height, "16"}},
                               core_shape::ring);
    ring.conductors[0] = conductor_kind::foil;
    view = compute_view(ring);
    EXPECT_TRUE(view.plan.windings[0].foil_refused);
    EXPECT_FALSE(view.plan.windings[0].foil);
}

// The air around the transformer: 40 C when empty; the core then at that
// plus the rise; above 85 C or not above 0 said at its field.
TEST(PageView, AmbientTemperature) {
    page_input input = input_of({{page_field::power, "200"},
                                 {page_field::core_area, "0,971"},
                                 {page_field::secondary_voltage, "35"}},
                                core_shape::standard);
    input.standard_core = "ETD34";
    const struct {
        const char* typed;
        field_problem problem;
        double ambient;
    } cases[] = {
        {"", field_problem::none, 40.0},
        {"25", field_problem::none, 25.0},
        {"85", field_problem::none, 85.0},
        {"85,5", field_problem::out_of_range, 40.0},
        {"0", field_problem::not_positive, 40.0},
        {"-10", field_problem::not_positive, 40.0},
        {"ciepło", field_problem::not_a_number, 40.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        input[page_field::ambient_temperature] = c.typed;
        const page_view view = compute_view(input);
        EXPECT_TRUE(view.uses(page_field::ambient_temperature));
        EXPECT_EQ(c.problem, view.problem(page_field::ambient_temperature));
        const point_view& point = view.design_point;
        ASSERT_TRUE(point.heat_known);
        EXPECT_NEAR(c.ambient, std::stod(point.ambient.value.c_str()), 1e-9);
        EXPECT_NEAR(c.ambient + std::stod(point.temperature_rise.value.c_str()),
                    std::stod(point.core_temperature.value.c_str()), 1e-3);
    }
}

// The rails' own limits, said in the page's words: a dead time too long for
// the frequency at its field with the longest there (0.25 / 159 kHz =
// 1.57233 us), and a 1 V output behind two silicon diodes (2 x 1.0 V)
// that no load can hold, in tenths like the other rails.
TEST(PageView, RailsThatCannotBe) {
    page_input dead = input_of({{page_field::power, "200"},
                                {page_field::core_area, "1"},
                                {page_field::secondary_voltage, "35"},
                                {page_field::switching_frequency, "159"},
                                {page_field::dead_time, "2,59"}});
    dead.filter = output_filter::choke;
    const page_view too_long = compute_view(dead);
    EXPECT_EQ(field_problem::too_long_for_frequency, too_long.problem(page_field::dead_time));
    expect_shown("1.57233", "1,57", too_long.dead_time_most);
    expect_shown("159", "159", too_long.dead_time_frequency);
    EXPECT_FALSE(too_long.rails.known);
    dead[page_field::dead_time] = "1,5";
    EXPECT_EQ(field_problem::none, compute_view(dead).problem(page_field::dead_time));

    page_input low = input_of({{page_field::power, "300"},
                               {page_field::core_area, "1"},
                               {page_field::secondary_voltage, "1"}});
    low.diode = rectifier_diode::silicon;
    const page_view view = compute_view(low);
    ASSERT_TRUE(view.rails.known);
    ASSERT_EQ(1U, view.rails.count);
    const rail_view& rail = view.rails.outputs[0];
    EXPECT_FALSE(rail.held);
    // 1 turn on 160: 325.269 V / 2 / 160 = 1.017 V with no load, less the
    // 2.0 V of the bridge's two diodes: -0.98 V, in tenths.
    EXPECT_STREQ("\u22121,0", rail.idle[nominal_input].text.c_str());
}

// Nothing carries over from one call to the next.
// 300 W at +-40 V on an ETD 39 (1.25 typed), with +-15 V at 1 A a rail as
// winding 2 and 15 V at 0.5 A as winding 4 (3 left empty): the first
// carries 300 - 30 - 7.5 W; one primary of 43 turns, 11, 4 and 4 turns
// (turns_plan_test.cpp's worked table); the wires at 5 A/mm2 (2 sqrt(1 /
// 5 pi) = 0.504627 mm: 0.530 mm; 0.356825 mm: 0.375 mm, the next sizes up).
TEST(PageView, FurtherSecondaries) {
    std::string form =
        "power=300&core_area=1%2C25&secondary_voltage=40&secondary_arrangement=symmetric&"
        "core_shape=standard&standard_core=ETD39&secondary_voltage_2=15&secondary_current_2=1&"
        "secondary_arrangement_2=symmetric&secondary_voltage_4=15&secondary_current_4=0%2C5";
    // Read from a copy: the form is decoded in place.
    const auto view_of = [](const std::string& text) {
        std::string copy = text;
        return compute_view(read_page_form(copy.data(), copy.size()));
    };
    const page_view view = view_of(form);
    ASSERT_TRUE(view.answered);
    ASSERT_EQ(2U, view.further_count);
    EXPECT_STREQ("262.5", view.first_output.value.c_str());
    const struct {
        std::uint32_t number;
        const char* output;
        const char* diameter;
        const char* wire;
        std::uint32_t turns;
        const char* voltage;
        const char* difference;
    } expected[] = {{2, "30", "0.504627", "0.530", 4, "14,8837", "−0,8"},
                    {4, "7.5", "0.356825", "0.375", 4, "14,8837", "−0,8"}};
    for (std::size_t k = 0; k < 2; ++k) {
        SCOPED_TRACE(expected[k].number);
        EXPECT_EQ(expected[k].number, view.further[k].number);
        EXPECT_STREQ(expected[k].output, view.further[k].output.value.c_str());
        EXPECT_STREQ(expected[k].diameter, view.further[k].wire_diameter.number.value.c_str());
        EXPECT_STREQ(expected[k].wire, view.further[k].wire.metric.c_str());
        EXPECT_EQ(expected[k].turns, view.design_point.windings[2 + k].turns);
        EXPECT_STREQ(expected[k].voltage, view.design_point.windings[2 + k].voltage.text.c_str());
        EXPECT_STREQ(expected[k].difference, view.design_point.windings[2 + k].difference.c_str());
    }
    EXPECT_EQ(43U, view.design_point.windings[0].turns);
    EXPECT_EQ(11U, view.design_point.windings[1].turns);
    ASSERT_TRUE(view.design_point.build_known);
    EXPECT_EQ(4U, view.design_point.build.steps[8].number);  // the page's number, not the order

    // Winding 3 half typed; winding 2 taking all of P: each said at its field.
    form += "&secondary_voltage_3=12&secondary_current_2=10";
    const page_view wrong = view_of(form);
    EXPECT_EQ(field_problem::empty, wrong.problem(page_field::secondary_current_3));
    EXPECT_EQ(field_problem::none, wrong.problem(page_field::secondary_voltage_3));
    EXPECT_EQ(field_problem::more_than_power, wrong.problem(page_field::secondary_current_2));
    EXPECT_EQ(field_problem::more_than_power, wrong.problem(page_field::secondary_current_4));
    EXPECT_EQ(0U, wrong.further_count);
    EXPECT_EQ(11U, wrong.design_point.windings[1].turns);  // +-40 V alone: 43 and 11
}

TEST(PageView, TheSameInputGivesTheSameView) {
    const auto json = [](const page_input& input) {
        char text[16384];
        EXPECT_NE(0U, write_view_json(compute_view(input), text, sizeof text));
        return std::string(text);
    };
    const page_input ring = input_of({{page_field::power, "100"},
                                      {page_field::core_area, "10"},
                                      {page_field::secondary_voltage, "12"},
                                      {page_field::outer_diameter, "40"},
                                      {page_field::inner_diameter, "24"},
                                      {page_field::ring_height, "16"}},
                                     core_shape::ring);
    const std::string first = json(ring);
    json(input_of({{page_field::power, "2000"}, {page_field::core_area, "1e-45"}}, core_shape::e,
                  page_language::english));
    EXPECT_EQ(first, json(ring));
}

}  // namespace

// The test winding as typed: 10 turns when the field is empty; A_L alone
// without a core's figures; a reading next to no core at all; a bad field
// marked there and no reading. EI 33 measured as TDK draws it (leg 9.7 x
// 12.7 mm: Ae 123.19 mm2, le 2 (7.2 + 19.25) + pi 9.7 / 2 = 68.1367 mm):
// 443 uH on 10 turns, mu_e = 4.43e-6 x 0.0681367 / (4 pi 1e-7 x
// 123.19e-6) = 1949.8; 0.5 uH, 2.2.
TEST(PageView, TheTestWindingAsTyped) {
    const struct {
        const char* why;
        const char* turns_typed;
        const char* inductance_typed;
        const char* turns;  // "" no reading
        const char* al;
        const char* mu;
        material_doubt doubt;
    } cases[] = {
        {"10 turns when left empty", "", "443", "10", "4430", "1950", material_doubt::none},
        {"20 turns typed", "20", "1772", "20", "4430", "1950", material_doubt::none},
        {"next to no core", "", "0,5", "10", "5", "2", material_doubt::too_low},
        {"turns that are no number", "x", "443", "", "", "", material_doubt::none},
        {"no inductance", "10", "", "", "", "", material_doubt::none},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        page_input input = input_of({{page_field::leg_width, "9,7"},
                                     {page_field::core_depth, "12,7"},
                                     {page_field::window_width, "7,2"},
                                     {page_field::window_height, "19,25"},
                                     {page_field::power, "200"},
                                     {page_field::core_area, "1,23"},
                                     {page_field::secondary_voltage, "35"}});
        input[page_field::test_turns] = c.turns_typed;
        input[page_field::test_inductance] = c.inductance_typed;
        const page_view view = compute_view(input);
        const material_view& material = view.material;
        EXPECT_EQ(material.known, c.turns[0] != '\0');
        if (!material.known) {
            continue;
        }
        EXPECT_STREQ(c.turns, material.turns.value.c_str());
        EXPECT_STREQ(c.al, material.al.value.c_str());
        EXPECT_STREQ(c.mu, material.mu.value.c_str());
        EXPECT_EQ(c.doubt, material.doubt);
    }
    EXPECT_EQ(
        compute_view(input_of({{page_field::test_turns, "x"}})).problem(page_field::test_turns),
        field_problem::not_a_number);
    // Only the cross-section typed: A_L, and no permeability.
    const page_view typed_only =
        compute_view(input_of({{page_field::test_inductance, "443"}}, core_shape::standard));
    EXPECT_TRUE(typed_only.material.known);
    EXPECT_FALSE(typed_only.material.mu_known);
    EXPECT_EQ(typed_only.material.doubt, material_doubt::no_core);
}

namespace {

// A further output through a 7815 on a 300 W +-40 V half-bridge (ETD 39):
// its aid asks for 15 + 2.5 V at full load and the lowest mains. Before
// its winding is typed it takes the first output's drops; typed with the
// aid's answer, the design's own rails; and typed again with that, the
// regulator's input at full load and 195.5 V stays within a turn of 17.5 V
// (the whole turns' step) while its most, with no load at 253 V, is what
// the 7815's 35 V input must stand.
TEST(PageView, AFurtherOutputsAidThroughARegulator) {
    page_input input = input_of({{page_field::power, "300"},
                                 {page_field::secondary_voltage, "40"},
                                 {page_field::secondary_current_2, "1"},
                                 {page_field::dc_output_voltage_2, "15"}});
    input.shape = core_shape::standard;
    input.standard_core = "ETD39";
    input[page_field::core_area] = "1,24979";
    input.arrangement = secondary_arrangement::symmetric;
    input.further_arrangements[0] = secondary_arrangement::symmetric;
    input.regulators[0] = output_regulator::linear;
    page_view view = compute_view(input);
    const further_aid_view* aid = &view.further_aids[0];
    ASSERT_TRUE(aid->known);
    EXPECT_FALSE(aid->from_design);
    EXPECT_STREQ("17,5", aid->target.text.c_str());
    // More than with no load: (17.5 + 0.6) V raised by the first output's drops.
    EXPECT_GT(std::stod(aid->voltage.value.c_str()), 18.1 * 1.1);
    std::string answer = aid->answer.c_str();
    std::string again;
    for (int round = 0; round < 2; ++round) {
        input[page_field::secondary_voltage_2] = answer;
        view = compute_view(input);
        aid = &view.further_aids[0];
        ASSERT_TRUE(aid->known && aid->from_design) << round;
        again = aid->answer.c_str();
        answer = again;
    }
    ASSERT_EQ(2U, view.rails.count);
    const rail_view& regulated = view.rails.outputs[1];
    const double least = std::stod(regulated.least.value.c_str());
    const double turn =
        std::stod(view.plan.windings[2].voltage.value.c_str()) / view.plan.windings[2].turns;
    EXPECT_NEAR(17.5, least, turn) << "the regulator's input at full load and 195.5 V";
    EXPECT_GT(std::stod(regulated.most.value.c_str()), least * 1.25);
    EXPECT_LT(std::stod(regulated.most.value.c_str()), 35.0) << "within a 7815's input";
}

// Each secondary's whole turns against its voltage: ok within 2 %, off
// within 5 %, far beyond (worked: 13 and 1 turns for 12 V, +2.6 %: off;
// 67 and 5 for 12 V on 0.971 cm2, -0.5 %: ok; 100 cm2 typed, 1 turn for
// 0.53 and 2 for 240 V, 320 V, +33 %: far).
TEST(PageView, TheVoltageErrorsVerdict) {
    const struct {
        const char* area;
        const char* volts;
        voltage_verdict verdict;
    } cases[] = {{"10", "12", voltage_verdict::off},
                 {"0,971", "12", voltage_verdict::ok},
                 {"100", "240", voltage_verdict::far}};
    for (const auto& c : cases) {
        const page_view view = compute_view(input_of({{page_field::power, "100"},
                                                      {page_field::core_area, c.area},
                                                      {page_field::secondary_voltage, c.volts}}));
        ASSERT_TRUE(view.design_point.planned) << c.area;
        EXPECT_EQ(c.verdict, view.design_point.windings[1].verdict) << c.area << " " << c.volts;
    }
}

}  // namespace
