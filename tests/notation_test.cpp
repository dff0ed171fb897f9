#include "notation.h"

#include <gtest/gtest.h>

namespace {

struct readable_case {
    const char* console_text;
    char decimal_mark;
    const char* expected;  // UTF-8
};

// clang-format off
const readable_case cases[] = {
    {"0.378475",     ',', "0,378475"},
    {"0.378475",     '.', "0.378475"},
    {"397500",       ',', "397\u00a0500"},                     // groups of three
    {"12629",        '.', "12\u00a0629"},
    {"7788",         ',', "7788"},                             // four digits together
    {"123456.5",     ',', "123\u00a0456,5"},
    {"5.3e+006",     ',', "5,3 \u00b7 10\u2076"},
    {"5.3e+06",      ',', "5,3 \u00b7 10\u2076"},            // two exponent digits
    {"3.975e-006",   '.', "3.975 \u00b7 10\u207b\u2076"},
    {"1e+010",       ',', "1 \u00b7 10\u00b9\u2070"},        // no zero dropped inside
    {"1.23457e+038", ',', "1,23457 \u00b7 10\u00b3\u2078"},
    {"1.4013e-045",  ',', "1,4013 \u00b7 10\u207b\u2074\u2075"},
    {"1e+100",       ',', "1 \u00b7 10\u00b9\u2070\u2070"},
    {"-0.3975",      ',', "\u22120,3975"},
    {"-0",           ',', "\u22120"},
    {"inf",          ',', "\u221e"},
    {"-inf",         '.', "\u2212\u221e"},
    {"nan",          ',', "nan"},
    {"-1.23457e-045", ',', "\u22121,23457 \u00b7 10\u207b\u2074\u2075"},  // the longest
};
// clang-format on

TEST(ReadableNumber, TableOfConsoleTexts) {
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.console_text << " with '" << c.decimal_mark << "'");
        EXPECT_STREQ(c.expected, readable_number(c.console_text, c.decimal_mark).c_str());
    }
}

// A difference in percent: a plus sign only above zero, the minus sign
// below, none for a zero however it is written.
// clang-format off
const readable_case signed_cases[] = {
    {"2.6",      ',', "+2,6"},
    {"0.1",      '.', "+0.1"},
    {"-0.5",     ',', "\u22120,5"},
    {"0.0",      ',', "0,0"},
    {"-0.0",     ',', "\u22120,0"},  // never made by tenths_text, kept as written
    {"400.0",    '.', "+400.0"},
    {"1e+006",   ',', "+1 \u00b7 10\u2076"},
    {"inf",      ',', "+\u221e"},
    {"nan",      ',', "nan"},
};
// clang-format on

TEST(ReadableNumber, ExplicitPlusForADifference) {
    for (const auto& c : signed_cases) {
        SCOPED_TRACE(c.console_text);
        EXPECT_STREQ(c.expected, signed_readable(c.console_text, c.decimal_mark).c_str());
    }
}

// To type into a field: the page reads a decimal comma, and an exponent as
// the console does, so only the mark changes.
// clang-format off
const readable_case typeable_cases[] = {
    {"1.28",       ',', "1,28"},
    {"1.28",       '.', "1.28"},
    {"452.389",    ',', "452,389"},
    {"5.3e-005",   ',', "5,3e-005"},
    {"397500",     ',', "397500"},
};
// clang-format on

TEST(TypeableNumber, OnlyTheDecimalMarkChanges) {
    for (const auto& c : typeable_cases) {
        SCOPED_TRACE(c.console_text);
        EXPECT_STREQ(c.expected, typeable_number(c.console_text, c.decimal_mark).c_str());
    }
}

TEST(TenthsText, OneDecimalInTheConsolesNotation) {
    const struct {
        int tenths;
        const char* expected;
    } tenths_cases[] = {
        {26, "2.6"},
        {-5, "-0.5"},
        {0, "0.0"},
        {4, "0.4"},
        {400, "40.0"},
        {4000, "400.0"},
        {-26, "-2.6"},
        {2147483647, "214748364.7"},
        {-2147483647 - 1, "-214748364.8"},  // the most negative int has a magnitude too
    };
    for (const auto& c : tenths_cases) {
        SCOPED_TRACE(c.tenths);
        EXPECT_STREQ(c.expected, tenths_text(c.tenths).c_str());
    }
}

// Rounded once, a half up, on every platform: 0.5625 and 1.125 are exact
// doubles lying on a half, which a scaling by an inexact 10^-3 would round
// down.
TEST(ThreeDigitsText, AnEstimatesFigure) {
    const struct {
        double value;
        const char* expected;
    } figures[] = {
        {0.5625, "0.563"},    {1.125, "1.13"},       {17.4951, "17.5"},    {0.149799, "0.15"},
        {25.6371, "25.6"},    {0.0134585, "0.0135"}, {999.5, "1000"},      {999.4, "999"},
        {1000.0, "1000"},     {100.0, "100"},        {123456.0, "123000"}, {3e-5, "3e-005"},
        {2.5e30, "2.5e+030"}, {1.2e-37, "1.2e-037"}, {0.0, "?"},           {-1.0, "?"},
        {1e39, "?"},
    };
    for (const auto& c : figures) {
        SCOPED_TRACE(c.value);
        EXPECT_STREQ(c.expected, three_digits_text(c.value).c_str());
    }
}

TEST(WholeNumberText, Counts) {
    EXPECT_STREQ("0", whole_number_text(0).c_str());
    EXPECT_STREQ("13", whole_number_text(13).c_str());
    EXPECT_STREQ("4294967295", whole_number_text(4294967295U).c_str());
}

}  // namespace
