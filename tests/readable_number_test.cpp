#include "readable_number.h"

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
    {"397500",       ',', "397500"},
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

}  // namespace
