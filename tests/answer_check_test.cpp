/*
 * Runs check_answer over a table of typed texts and compares both things it gives back: the
 * verdict it returns and the float it is handed to fill. Refused texts must leave that float as it
 * was before the call, so one loop checks accepted and refused rows alike.
 */
#include "answer_check.h"

#include <gtest/gtest.h>

#include <limits>

#include "same_float.h"

namespace {

// No accepted row expects 42, so a write made for a refused answer shows up.
constexpr float untouched = 42.0F;

struct answer_case {
    const char* text;
    // One verdict a row, though several could apply: 1e39x counts as extra characters and -1e39 as
    // not positive, neither as too large.
    answer_problem problem;
    float value;  // untouched unless the answer is usable
};

// clang-format off
const answer_case cases[] = {
    {"100",            answer_problem::none,             100},
    {" 12,5 \n",       answer_problem::none,             12.5F},   // comma, white space around
    {"12.5",           answer_problem::none,             12.5F},
    {"0,1",            answer_problem::none,             0x1.99999ap-4F},  // the console's float for 0.1
    {"1e-45",          answer_problem::none,             0x1p-149F},  // tiny, but not 0
    {"3.4028235e38",   answer_problem::none,             std::numeric_limits<float>::max()},
    {"",               answer_problem::empty,            untouched},
    {" \t ",           answer_problem::empty,            untouched},
    {"abc",            answer_problem::not_a_number,     untouched},
    {"1e",             answer_problem::not_a_number,     untouched},
    {".",              answer_problem::not_a_number,     untouched},
    {",",              answer_problem::not_a_number,     untouched},
    {"inf",            answer_problem::not_a_number,     untouched},
    {"+",              answer_problem::not_a_number,     untouched},
    {"0x10",           answer_problem::extra_characters, untouched},
    {"12,5,3",         answer_problem::extra_characters, untouched},
    {"100 W x",        answer_problem::extra_characters, untouched},
    {"100W",           answer_problem::extra_characters, untouched},
    {"1e39x",          answer_problem::extra_characters, untouched},
    {"0",              answer_problem::not_positive,     untouched},
    {"-0",             answer_problem::not_positive,     untouched},
    {"-5",             answer_problem::not_positive,     untouched},
    {"-1e39",          answer_problem::not_positive,     untouched},
    {"-1e-50",         answer_problem::not_positive,     untouched},
    {"1e39",           answer_problem::too_large,        untouched},
    {"1e-50",          answer_problem::too_small,        untouched},
};
// clang-format on

TEST(AnswerCheck, TableOfAnswers) {
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "answer \"" << c.text << '"');
        // Set again for each row; otherwise a number accepted earlier would still be there when a
        // refused row is compared.
        float value = untouched;
        EXPECT_EQ(static_cast<int>(c.problem), static_cast<int>(check_answer(c.text, value)));
        // An absolute tolerance such as 1e-6 would let 0 pass for the row that expects 0x1p-149.
        EXPECT_TRUE(same_float(c.value, value));
    }
}

}  // namespace
