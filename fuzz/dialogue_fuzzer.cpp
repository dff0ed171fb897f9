// Fuzzes the whole dialogue on in-memory C streams and checks what must hold
// for any input: the three prompts in order, then the four labelled results,
// each after a line end, no line end after the last number, and every number
// in the writer's grammar. The first byte picks the exponent width.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "dialogue.h"
#include "dialogue_texts.h"

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// -?(0|[1-9]d*)(.d*[1-9])? with at most six significant digits, or
// -?[1-9](.d*[1-9])?e[+-]d{width,}, or nan, inf, -inf.
bool in_number_grammar(const std::string& text, std::size_t width) {
    if (text == "nan" || text == "inf" || text == "-inf") {
        return true;
    }
    std::size_t i = !text.empty() && text[0] == '-' ? 1 : 0;
    const std::size_t mantissa_start = i;
    while (i < text.size() && is_digit(text[i])) {
        ++i;
    }
    const std::size_t integer_digits = i - mantissa_start;
    if (integer_digits == 0 || (integer_digits > 1 && text[mantissa_start] == '0')) {
        return false;
    }
    std::size_t fraction_digits = 0;
    if (i < text.size() && text[i] == '.') {
        const std::size_t fraction_start = ++i;
        while (i < text.size() && is_digit(text[i])) {
            ++i;
        }
        fraction_digits = i - fraction_start;
        if (fraction_digits == 0 || text[i - 1] == '0') {
            return false;  // no bare point, no trailing zero
        }
    }
    if (i == text.size()) {
        // Leading zeros of a value below 1 are not significant.
        std::size_t significant = integer_digits + fraction_digits;
        if (text[mantissa_start] == '0') {
            significant = 0;
            bool leading = true;
            for (std::size_t k = mantissa_start + 2; k < text.size(); ++k) {
                leading = leading && text[k] == '0';
                significant += leading ? 0 : 1;
            }
        }
        return significant <= 6;
    }
    if (integer_digits != 1 || text[mantissa_start] == '0' || fraction_digits > 5) {
        return false;
    }
    if (text[i] != 'e' || i + 1 >= text.size() || (text[i + 1] != '+' && text[i + 1] != '-')) {
        return false;
    }
    const std::size_t exponent_start = i + 2;
    for (std::size_t k = exponent_start; k < text.size(); ++k) {
        if (!is_digit(text[k])) {
            return false;
        }
    }
    return text.size() - exponent_start >= width;
}

void require(bool condition, const char* what) {
    if (!condition) {
        (void)std::fprintf(stderr, "dialogue invariant broken: %s\n", what);
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const int width = size > 0 && (data[0] & 1) != 0 ? 2 : 3;
    // fmemopen cannot open an empty buffer: the input's end right away instead.
    std::FILE* in = size > 0 ? fmemopen(const_cast<std::uint8_t*>(data), size, "r")
                             : std::fopen("/dev/null", "r");
    char* written = nullptr;
    std::size_t written_size = 0;
    std::FILE* out = open_memstream(&written, &written_size);
    require(in != nullptr && out != nullptr, "in-memory streams open");
    require(run_dialogue(in, out, width), "writing to memory never fails");
    (void)std::fclose(in);
    require(std::fclose(out) == 0, "writing to memory never fails");
    const std::string text(written, written_size);
    std::free(written);

    const std::size_t prompts_length = std::strlen(expected_prompts);
    require(text.compare(0, prompts_length, expected_prompts) == 0, "the prompts, in order");
    std::size_t position = prompts_length;
    for (std::size_t n = 0; n < 4; ++n) {
        const std::string head = std::string("\n") + expected_labels[n];
        require(text.compare(position, head.size(), head) == 0, "a line end and the label");
        position += head.size();
        const std::size_t end = n < 3 ? text.find('\n', position) : text.size();
        require(end != std::string::npos, "a line end before the next label");
        require(in_number_grammar(text.substr(position, end - position),
                                  static_cast<std::size_t>(width)),
                "a number in the writer's grammar");
        position = end;
    }
    require(text.back() != '\n', "no line end after the last number");
    return 0;
}
