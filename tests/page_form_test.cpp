#include "page_form.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct form_case {
    const char* form;
    const char* power;
    const char* core_area;
    core_shape shape;
    page_language language;
    const char* why;
};

// clang-format off
const form_case cases[] = {
    {"power=100&core_area=10",          "100",   "10",  core_shape::e,     page_language::polish,  "plain"},
    {"power=12%2C5&core_area=2.5",      "12,5",  "2.5", core_shape::e,     page_language::polish,  "a percent-encoded comma"},
    {"power=100+W&core_area=",          "100 W", "",    core_shape::e,     page_language::polish,  "'+' is a space; an empty value"},
    {"power=%2B100&core_area=1e3",      "+100",  "1e3", core_shape::e,     page_language::polish,  "a plus sign, encoded"},
    {"power=%C5%BC&core_area=%E2%88%92","\xC5\xBC", "\xE2\x88\x92", core_shape::e, page_language::polish, "UTF-8 bytes"},
    {"power=%3Cimg%3E&core_area=a%26b%3Dc", "<img>", "a&b=c", core_shape::e, page_language::polish, "'&' and '=' inside a value"},
    {"power=%4&core_area=%zz1",         "%4",    "%zz1", core_shape::e,    page_language::polish,  "malformed escapes stay"},
    {"power=1&power=2",                 "2",     "",    core_shape::e,     page_language::polish,  "the last one counts"},
    {"core_shape=ring&lang=en",         "",      "",    core_shape::ring,  page_language::english, "shape and language"},
    {"core_shape=round&lang=de",        "",      "",    core_shape::round, page_language::polish,  "an unknown language"},
    {"rectifier=silicon",               "",      "",    core_shape::e,     page_language::polish,  "a rectifier (checked below)"},
    {"core_shape=hexagon&speed=9&power","",      "",    core_shape::e,     page_language::polish,  "unknown names and shapes; no '='"},
    {"&&power=7&",                      "7",     "",    core_shape::e,     page_language::polish,  "empty pairs"},
    {"",                                "",      "",    core_shape::e,     page_language::polish,  "nothing at all"},
};
// clang-format on

TEST(PageForm, FieldsFromTheScriptsFormData) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        std::string form = c.form;
        const page_input input = read_page_form(form.data(), form.size());
        page_input copy = input;
        EXPECT_EQ(c.power, copy[page_field::power]);
        EXPECT_EQ(c.core_area, copy[page_field::core_area]);
        EXPECT_EQ(c.shape, input.shape);
        EXPECT_EQ(c.language, input.language);
    }
}

// The rectifier's diode and the secondary's arrangement.
TEST(PageForm, RectifierAndArrangement) {
    using arrangement = secondary_arrangement;
    const struct {
        const char* form;
        rectifier_diode diode;
        arrangement secondary;
    } readings[] = {
        {"power=1", rectifier_diode::schottky, arrangement::single},
        {"rectifier=silicon&secondary_arrangement=symmetric", rectifier_diode::silicon,
         arrangement::symmetric},
        {"secondary_arrangement=centre_tap&secondary_arrangement=ring", rectifier_diode::schottky,
         arrangement::centre_tap},
        {"rectifier=silicon&rectifier=diode", rectifier_diode::silicon, arrangement::single},
        {"secondary_arrangement=symmetric&secondary_arrangement=single&rectifier=bridge_silicon",
         rectifier_diode::schottky, arrangement::single},
    };
    for (const auto& c : readings) {
        SCOPED_TRACE(c.form);
        std::string form = c.form;
        const page_input input = read_page_form(form.data(), form.size());
        EXPECT_EQ(c.diode, input.diode);
        EXPECT_EQ(c.secondary, input.arrangement);
    }
}

TEST(PageForm, FurtherSecondaries) {
    std::string form =
        "secondary_voltage_2=15&secondary_current_5=0%2C5&secondary_arrangement_2=symmetric&"
        "secondary_arrangement_5=centre_tap&secondary_arrangement_6=symmetric&"
        "secondary_arrangement_1=symmetric&secondary_arrangement_=symmetric";
    page_input input = read_page_form(form.data(), form.size());
    EXPECT_EQ("15", input[page_field::secondary_voltage_2]);
    EXPECT_EQ("0,5", input[page_field::secondary_current_5]);
    using arrangement = secondary_arrangement;
    EXPECT_EQ(arrangement::symmetric, input.further_arrangements[0]);
    EXPECT_EQ(arrangement::single, input.further_arrangements[1]);
    EXPECT_EQ(arrangement::single, input.further_arrangements[2]);
    EXPECT_EQ(arrangement::centre_tap, input.further_arrangements[3]);
    EXPECT_EQ(arrangement::single, input.arrangement);  // no 1, 6 or bare name
}

TEST(PageForm, StandardCore) {
    std::string form = "core_shape=standard&standard_core=ETD+34%2F17%2F11";
    const page_input input = read_page_form(form.data(), form.size());
    EXPECT_EQ(core_shape::standard, input.shape);
    EXPECT_EQ("ETD 34/17/11", input.standard_core);
}

TEST(PageForm, TheFieldsAlone) {
    for (const auto& [form, alone] : {std::pair<std::string, bool>{"power=1&view=fields", true},
                                      {"power=1&view=whole", false},
                                      {"power=1", false}}) {
        std::string text = form;
        EXPECT_EQ(alone, read_page_form(text.data(), text.size()).fields_only) << form;
    }
}

TEST(PageForm, EveryFieldByItsName) {
    std::string form =
        "leg_width=1&core_depth=2&window_width=3&window_height=4&leg_diameter=5&"
        "outer_diameter=6&inner_diameter=7&ring_height=8&secondary_voltage=9&hole_diameter=10&"
        "dc_output_voltage=11";
    page_input input = read_page_form(form.data(), form.size());
    const page_field fields[] = {
        page_field::leg_width,      page_field::core_depth,   page_field::window_width,
        page_field::window_height,  page_field::leg_diameter, page_field::outer_diameter,
        page_field::inner_diameter, page_field::ring_height,  page_field::secondary_voltage};
    const char* expected[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9"};
    for (std::size_t i = 0; i < std::size(fields); ++i) {
        EXPECT_EQ(expected[i], input[fields[i]]) << page_field_name(fields[i]);
    }
}

}  // namespace
