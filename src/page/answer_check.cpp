#include "answer_check.h"

#include <cmath>

#include "byte_source.h"
#include "number_reader.h"

namespace {

bool only_white_space(std::string_view text) {
    return text.find_first_not_of(" \t\n\v\f\r") == std::string_view::npos;
}

}  // namespace

answer_problem check_answer(std::string_view text, float& value) {
    if (only_white_space(text)) {
        return answer_problem::empty;
    }
    text_source source(text);
    reading_state state;
    float read = 0.0F;
    read_number(source, state, read, decimal_mark::point_or_comma);
    // A number beyond the range fails with the largest float of its sign.
    if (state.failed && !state.out_of_range) {
        return answer_problem::not_a_number;
    }
    if (!only_white_space(source.rest())) {
        return answer_problem::extra_characters;
    }
    // Negative numbers, -0 and a tiny negative number that became -0 included.
    if (std::signbit(read) || (read == 0.0F && !state.out_of_range)) {
        return answer_problem::not_positive;
    }
    if (state.out_of_range) {
        return state.failed ? answer_problem::too_large : answer_problem::too_small;
    }
    value = read;
    return answer_problem::none;
}
