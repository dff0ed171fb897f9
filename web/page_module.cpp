// The web page's bridge to the calculator, exported from the WebAssembly
// module. The page's script passes everything typed in and reads back all
// the page shows, in one call per change; every number and rule is in the
// C++ behind it (page_view.h).
//
// A change: the script writes its fields as a form's data (page_form.h,
// what URLSearchParams writes) into input_buffer() and calls
// compute_view(length), which returns the length of the view's JSON
// (view_json.h), held at view_json() until the next call (0: the input
// was longer than input_capacity() or the view did not fit). Of each
// field, at most longest_answer() + 1 characters need to cross: enough for
// the view to refuse it as too long.
//
// The standard cores to choose from: standard_core_list() gives them as
// JSON (view_json.h), for the page to build its list once the table is
// loaded (core_table_file.cpp).
//
// For the check against the console's build: console_results(b0, b1, b2)
// gives the results of three answers given as bit patterns (a float passed
// through the script may lose a NaN's bits) as formula_dump writes them,
// "3ec1c8a4 ... -> ... | 0.378475 1.382 5.3 0.3975" without the inputs.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "core_table.h"
#include "number_writer.h"
#include "page_form.h"
#include "page_view.h"
#include "view_json.h"
#include "winding_formulas.h"

#define PAGE_EXPORT(name) extern "C" __attribute__((export_name(name)))

namespace {

// Room for every field at its longest, each character percent-encoded
// UTF-8 (up to 9 bytes for one of the script's characters), with its name.
constexpr std::size_t form_capacity = page_field_count * ((longest_answer + 1) * 9 + 32) + 64;
char form[form_capacity];
char view_text[32768];
char console_line[128];

void append(char*& out, const char* text) {
    const std::size_t length = std::strlen(text);
    std::memcpy(out, text, length);
    out += length;
}

void append_bits(char*& out, float value) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    constexpr const char* hex = "0123456789abcdef";
    for (int shift = 28; shift >= 0; shift -= 4) {
        *out++ = hex[(bits >> static_cast<unsigned>(shift)) & 15U];
    }
}

}  // namespace

PAGE_EXPORT("input_buffer") char* input_buffer() { return form; }

PAGE_EXPORT("input_capacity") int input_capacity() { return static_cast<int>(form_capacity); }

PAGE_EXPORT("longest_answer") int longest_answer_length() {
    return static_cast<int>(longest_answer);
}

PAGE_EXPORT("compute_view") int compute_page_view(int length) {
    view_text[0] = '\0';
    if (length < 0 || static_cast<std::size_t>(length) > form_capacity) {
        return 0;
    }
    const page_view view = compute_view(read_page_form(form, static_cast<std::size_t>(length)));
    return static_cast<int>(write_view_json(view, view_text, sizeof view_text));
}

PAGE_EXPORT("view_json") const char* view_json() { return view_text; }

PAGE_EXPORT("standard_core_list") const char* standard_core_list() {
    static char list[32768];
    static std::size_t listed = 0;  // the table's size when the list was written
    if (list[0] == '\0' || listed != core_table().size) {
        listed = core_table().size;
        write_core_list_json(list, sizeof list);
    }
    return list;
}

PAGE_EXPORT("console_results")
const char* console_results(std::uint32_t power, std::uint32_t core_area,
                            std::uint32_t secondary_voltage) {
    winding_input input{};
    std::memcpy(&input.power, &power, sizeof power);
    std::memcpy(&input.core_area, &core_area, sizeof core_area);
    std::memcpy(&input.secondary_voltage, &secondary_voltage, sizeof secondary_voltage);
    const winding_result result = compute_windings(input);
    const float values[] = {result.primary_wire_diameter, result.secondary_wire_diameter,
                            result.primary_turns, result.secondary_turns};
    char* out = console_line;
    for (const float value : values) {
        append_bits(out, value);
        *out++ = ' ';
    }
    *out++ = '|';
    for (const float value : values) {
        *out++ = ' ';
        append(out, format_number(value, 3).c_str());
    }
    *out = '\0';
    return console_line;
}
