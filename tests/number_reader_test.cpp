#include "number_reader.h"

#include <limits>
#include <sstream>
#include <string>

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
        std::istringstream in(c.input);
        float value = untouched;
        read_number(in, value);
        EXPECT_TRUE(same_float(c.value, value));
        EXPECT_EQ(c.failed, in.fail());
        EXPECT_EQ(c.at_end, in.eof());
        in.clear();
        EXPECT_EQ(c.remaining, std::string(std::istreambuf_iterator<char>(in), {}));
    }
}

TEST(NumberReader, FailedStreamStaysFailedAndTakesNothing) {
    std::istringstream in("12,5 10 12");
    float values[3] = {untouched, untouched, untouched};
    for (float& value : values) {
        read_number(in, value);
    }
    EXPECT_TRUE(same_float(12, values[0]));
    EXPECT_TRUE(same_float(0, values[1]));  // the failing read sets 0
    EXPECT_TRUE(same_float(untouched, values[2]));
    EXPECT_TRUE(in.fail());
    in.clear();
    EXPECT_EQ(",5 10 12", std::string(std::istreambuf_iterator<char>(in), {}));
}

TEST(NumberReader, EndRightAfterANumberFailsTheNextRead) {
    std::istringstream in("7");
    float first = untouched;
    float second = untouched;
    read_number(in, first);
    EXPECT_FALSE(in.fail());
    read_number(in, second);
    EXPECT_TRUE(same_float(7, first));
    EXPECT_TRUE(same_float(untouched, second));
    EXPECT_TRUE(in.fail());
}

}  // namespace
