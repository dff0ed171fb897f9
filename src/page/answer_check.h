// Checking one answer typed into a field of the web page.
//
// The text is read by the console's number reader (number_reader.h), with a
// decimal comma taken as well as the point, so that the same number gives
// the same float as in the console; white space around it is fine. Unlike
// the console, nothing silently becomes 0: an answer that the calculator
// cannot use is named, and only a positive float in range is accepted.
//
//   " 12,5 "  -> none, 12.5          "100"      -> none, 100
//   "", "  "  -> empty               "abc", "1e", ".", "inf" -> not_a_number
//   "12,5,3", "100 W", "0x10"        -> extra_characters
//   "0", "-5", "-0", "-1e39"         -> not_positive
//   "1e39"    -> too_large           "1e-50"    -> too_small (it would be 0)
// `value` is set only when the answer is usable (none).
#ifndef ANSWER_CHECK_H
#define ANSWER_CHECK_H

#include <string_view>

enum class answer_problem {
    none,
    empty,
    not_a_number,
    extra_characters,
    not_positive,
    too_large,
    too_small,
};

answer_problem check_answer(std::string_view text, float& value);

#endif
