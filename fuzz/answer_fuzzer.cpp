// Fuzzes the web page's answer check against the console's reader. Whenever
// an answer is usable, the console reads the same text (its decimal commas
// written as points) to the same float bits with nothing after it but white
// space; and an answer is never usable when the console's reading is zero,
// negative, beyond the float range, not a number or followed by anything
// else. An unusable answer leaves the value untouched.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "answer_check.h"
#include "byte_source.h"
#include "float_bits.h"
#include "number_reader.h"

namespace {

bool only_white_space(std::string_view text) {
    return text.find_first_not_of(" \t\n\v\f\r") == std::string_view::npos;
}

[[noreturn]] void fail(const char* what) {
    (void)std::fprintf(stderr, "answer check differs from the console's reader: %s\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view answer(reinterpret_cast<const char*>(data), size);
    constexpr float untouched = 42.0F;
    float checked = untouched;
    const answer_problem problem = check_answer(answer, checked);

    std::string console_text(answer);
    std::replace(console_text.begin(), console_text.end(), ',', '.');
    text_source source(console_text);
    reading_state state;
    float read = 0.0F;
    read_number(source, state, read, decimal_mark::point);
    const bool usable = !state.failed && !state.out_of_range && only_white_space(source.rest()) &&
                        read > 0.0F && std::isfinite(read);

    if (problem == answer_problem::none) {
        if (!usable) {
            fail("usable, but not a whole positive number in range for the console");
        }
        if (float_bits(checked) != float_bits(read)) {
            fail("usable, with other float bits than the console reads");
        }
    } else {
        if (usable) {
            fail("not usable, but a whole positive number in range for the console");
        }
        if (float_bits(checked) != float_bits(untouched)) {
            fail("not usable, yet the value was changed");
        }
    }
    return 0;
}
