#include "number_reader.h"

#include <cstdio>
#include <limits>
#include <string>
#include <utility>

#include "same_float.h"

namespace {

constexpr float untouched = 42.0F;  // the value before the read
constexpr float largest = std::numeric_limits<float>::max();

struct read_case {
    const char* input;
    float value;
    bool failed;
    bool at_end;
    const char* remaining;
};

// clang-format off
const read_case cases[] = {
    // input                 value          failed  at_end  remaining
    {"100\n",                100,           false,  false,  "\n"},
    {" \n\t\n 12",           12,            false,  true,   ""},       // blanks and empty lines first
    {"100 10 12\n",          100,           false,  false,  " 10 12\n"},
    {"12,5\n",               12,            false,  false,  ",5\n"},   // no decimal comma
    {",5\n",                 0,             true,   false,  ",5\n"},
    {"100W\n",               100,           false,  false,  "W\n"},
    {"1e3",                  1000,          false,  true,   ""},
    {"2.5E-1 ",              0.25F,         false,  false,  " "},
    {"+100",                 100,           false,  true,   ""},
    {"-7.5x",                -7.5F,         false,  false,  "x"},
    {".5",                   0.5F,          false,  true,   ""},
    {"5.",                   5,             false,  true,   ""},
    {"0.1",                  0x1.99999ap-4F, false, true,   ""},       // nearest float
    {"16777217",             16777216,      false,  true,   ""},       // tie to even
    {"0000000000001.5",      1.5F,          false,  true,   ""},
    {"1.2.3",                1.2F,          false,  false,  ".3"},
    {"1e5.3",                100000,        false,  false,  ".3"},     // no point after the exponent
    {"1e5e3",                100000,        false,  false,  "e3"},
    {"1e+2x",                100,           false,  false,  "x"},
    {"0x10",                 0,             false,  false,  "x10"},    // no hexadecimal
    {"1e",                   0,             true,   true,   ""},
    {"1e\n",                 0,             true,   false,  "\n"},
    {"1ex",                  0,             true,   false,  "x"},
    {"1e+",                  0,             true,   true,   ""},
    {"-",                    0,             true,   true,   ""},
    {"+x",                   0,             true,   false,  "x"},
    {".",                    0,             true,   true,   ""},
    {"..5",                  0,             true,   false,  ".5"},
    {".e5",                  0,             true,   false,  "e5"},     // no mantissa digit, no exponent
    {"inf",                  0,             true,   false,  "inf"},
    {"nan",                  0,             true,   false,  "nan"},
    {"-nan",                 0,             true,   false,  "nan"},
    {"1e39",                 largest,       true,   true,   ""},       // overflow keeps the sign
    {"-1e39\n",              -largest,      true,   false,  "\n"},
    {"1000000000000000000000000000000000000000", largest, true, true, ""},
    {"3.4028235e38",         largest,       false,  true,   ""},       // rounds down to the largest
    {"1e-45",                0x1p-149F,     false,  true,   ""},       // nearest subnormal
    {"1e-50",                0,             false,  true,   ""},       // underflow is not a failure
    {"-1e-50",               -0.0F,         false,  true,   ""},
    {"",                     untouched,     true,   true,   ""},
    {" \n ",                 untouched,     true,   true,   ""},
};
// clang-format on

TEST(NumberReader, TableOfInputs) {
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "input \"" << c.input << '"');
        text_source in(c.input);
        reading_state state;
        float value = untouched;
        EXPECT_EQ(!c.failed, read_number(in, state, value));
        EXPECT_TRUE(same_float(c.value, value));
        EXPECT_EQ(c.failed, state.failed);
        EXPECT_EQ(c.at_end, state.at_end);
        EXPECT_EQ(c.remaining, in.rest());
    }
}

TEST(NumberReader, FailedStateStaysFailedAndTakesNothing) {
    text_source in("12,5 10 12");
    reading_state state;
    float values[3] = {untouched, untouched, untouched};
    for (float& value : values) {
        read_number(in, state, value);
    }
    EXPECT_TRUE(same_float(12, values[0]));
    EXPECT_TRUE(same_float(0, values[1]));  // the failing read sets 0
    EXPECT_TRUE(same_float(untouched, values[2]));
    EXPECT_TRUE(state.failed);
    EXPECT_EQ(",5 10 12", in.rest());
}

TEST(NumberReader, EndRightAfterANumberFailsTheNextRead) {
    text_source in("7");
    reading_state state;
    float first = untouched;
    float second = untouched;
    EXPECT_TRUE(read_number(in, state, first));
    EXPECT_FALSE(read_number(in, state, second));
    EXPECT_TRUE(same_float(7, first));
    EXPECT_TRUE(same_float(untouched, second));
    EXPECT_TRUE(state.failed);
}

TEST(NumberReader, OutOfRangeTellsTooLargeAndTooSmall) {
    const std::pair<const char*, bool> cases_out_of_range[] = {
        {"1e39", true},          {"-1e39", true}, {"1e-50", true},     {"-1e-50", true},
        {"1e-45", false},        {"0", false},    {"0e999999", false}, {"100", false},
        {"3.4028235e38", false},  // rounds down to the largest float
    };
    for (const auto& [input, out_of_range] : cases_out_of_range) {
        SCOPED_TRACE(input);
        text_source in(input);
        reading_state state;
        float value = untouched;
        read_number(in, state, value);
        EXPECT_EQ(out_of_range, state.out_of_range);
    }
}

TEST(NumberReader, DecimalCommaWhenAskedFor) {
    struct comma_case {
        const char* input;
        float value;
        bool failed;
        const char* remaining;
    };
    // clang-format off
    const comma_case comma_cases[] = {
        {"12,5",     12.5F,  false, ""},
        {"0,1",      0x1.99999ap-4F, false, ""},
        {",5 ",      0.5F,   false, " "},
        {"12.5",     12.5F,  false, ""},     // the point still works
        {"12,5,3",   12.5F,  false, ",3"},   // one decimal mark only
        {"1,5.3",    1.5F,   false, ".3"},
        {",",        0,      true,  ""},
        {"1,5e2",    150,    false, ""},
    };
    // clang-format on
    for (const auto& c : comma_cases) {
        SCOPED_TRACE(testing::Message() << "input \"" << c.input << '"');
        text_source in(c.input);
        reading_state state;
        float value = untouched;
        read_number(in, state, value, decimal_mark::point_or_comma);
        EXPECT_TRUE(same_float(c.value, value));
        EXPECT_EQ(c.failed, state.failed);
        EXPECT_EQ(c.remaining, in.rest());
    }
}

// A C stream keeps the byte after the number, for whatever reads it next.
TEST(NumberReader, FromAFileTheNextByteStaysInTheFile) {
    std::FILE* file = std::tmpfile();
    ASSERT_NE(nullptr, file);
    ASSERT_NE(EOF, std::fputs("  100W\n7", file));
    std::rewind(file);
    float value = untouched;
    {
        file_source in(file);
        reading_state state;
        EXPECT_TRUE(read_number(in, state, value));
        EXPECT_FALSE(read_number(in, state, value));  // fails at the W
    }
    EXPECT_TRUE(same_float(0, value));
    EXPECT_EQ('W', std::getc(file));
    {
        file_source in(file);
        reading_state state;
        EXPECT_TRUE(read_number(in, state, value));
        EXPECT_TRUE(state.at_end);
    }
    EXPECT_TRUE(same_float(7, value));
    EXPECT_EQ(EOF, std::getc(file));
    (void)std::fclose(file);
}

}  // namespace
