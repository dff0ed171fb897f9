// The web page's interface to the calculator's numbers, exported from the
// WebAssembly module. The page passes text in and gets text out: reading,
// the formulas and writing numbers all stay here, in the console's code.
//
// The page writes a field's text (UTF-8) into answer_buffer() and calls
// check_answer_text(field, length); once all three are usable it calls
// compute_results() and reads each result's console text (the exact text the
// console prints, for data-value) and its readable text (for people), and for
// the two wire diameters, the standard wire to buy (wire_*).
// Fields: 0 power, 1 core_area, 2 secondary_voltage. Results: 0
// primary_wire_diameter, 1 secondary_wire_diameter, 2 primary_turns,
// 3 secondary_turns. Strings returned are zero-terminated and stay valid
// until the next call.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <string_view>

#include "answer_check.h"
#include "core_geometry.h"
#include "number_writer.h"
#include "readable_number.h"
#include "standard_wire.h"
#include "turns_plan.h"
#include "winding_formulas.h"
#include "window_fill.h"

#define PAGE_EXPORT(name) extern "C" __attribute__((export_name(name)))

namespace {

constexpr int field_count = 3;
constexpr int result_count = 4;
// The console's default exponent width (no PRINTF_EXPONENT_DIGITS).
constexpr int console_exponent_digits = 3;
// Longer answers get too_long: no number needs that many characters.
constexpr std::size_t answer_capacity = 4096;

char answer_text[answer_capacity];
float answers[field_count];
float results[result_count];
number_text console_text;
readable_text shown_text;
size_text wire_text;
turns_plan plan;
constexpr int dimension_count = 8;
// What check_dimension returns for an inner diameter not below the outer.
constexpr int inner_not_below_outer = 100;
// Each dimension as checked: 0 when its text is not usable, so that the
// core is not known while any of its shape's dimensions is not.
float dimensions[dimension_count];
core_shape shape = core_shape::e;
core_geometry geometry;
window_fill fill;

bool valid_field(int field) { return field >= 0 && field < field_count; }
bool valid_result(int index) { return index >= 0 && index < result_count; }

float result_value(int index) { return valid_result(index) ? results[index] : 0.0F; }

// Results 0 and 1 are wire diameters; the others have no wire.
standard_wire wire_for(int index) {
    return index == 0 || index == 1 ? choose_standard_wire(results[index]) : standard_wire{};
}

wire_strands strands_for(int index) {
    return index == 0 || index == 1 ? choose_strands(results[index]) : wire_strands{};
}

// The console's text of a float, and the same for people, held until the
// next call.
const char* console(float value) {
    console_text = format_number(value, console_exponent_digits);
    return console_text.c_str();
}

const char* readable(const number_text& text, int decimal_comma) {
    shown_text = readable_number(text.c_str(), decimal_comma != 0 ? ',' : '.');
    return shown_text.c_str();
}

const char* readable(float value, int decimal_comma) {
    return readable(format_number(value, console_exponent_digits), decimal_comma);
}

bool valid_dimension(int dimension) { return dimension >= 0 && dimension < dimension_count; }

number_text with_mark(const number_text& text, int decimal_comma) {
    number_text marked = text;
    if (decimal_comma != 0) {
        std::replace(std::begin(marked.characters), std::end(marked.characters), '.', ',');
    }
    return marked;
}

number_text plan_voltage() {
    return format_decimal(plan.voltage_digits, plan.voltage_exponent, console_exponent_digits);
}

// The difference in percent from tenths, in the console's notation: "2.6",
// "-0.5", "0.0" (no sign for zero).
number_text percent_text(int tenths) {
    number_text text{};
    std::size_t n = 0;
    unsigned magnitude = static_cast<unsigned>(tenths < 0 ? -tenths : tenths);
    if (tenths < 0) {
        text.characters[n++] = '-';
    }
    char whole[12];
    std::size_t digits = 0;
    for (unsigned rest = magnitude / 10;; rest /= 10) {
        whole[digits++] = static_cast<char>('0' + rest % 10);
        if (rest < 10) {
            break;
        }
    }
    while (digits > 0 && n < sizeof text.characters - 3) {
        text.characters[n++] = whole[--digits];
    }
    text.characters[n++] = '.';
    text.characters[n++] = static_cast<char>('0' + magnitude % 10);
    return text;
}

}  // namespace

PAGE_EXPORT("answer_buffer") char* answer_buffer() { return answer_text; }

PAGE_EXPORT("answer_capacity") int answer_buffer_capacity() {
    return static_cast<int>(answer_capacity);
}

// Returns an answer_problem; the answer is kept only when it is usable.
PAGE_EXPORT("check_answer") int check_answer_text(int field, int length) {
    if (!valid_field(field) || length < 0 || static_cast<std::size_t>(length) > answer_capacity) {
        return -1;
    }
    float value = 0.0F;
    const answer_problem problem =
        check_answer(std::string_view(answer_text, static_cast<std::size_t>(length)), value);
    if (problem == answer_problem::none) {
        answers[field] = value;
    }
    return static_cast<int>(problem);
}

// An answer given by its bit pattern (for comparing with the console's
// results bit for bit: a float passed through the page's script may lose a
// NaN's bits).
PAGE_EXPORT("set_answer_bits") void set_answer_bits(int field, std::uint32_t bits) {
    if (valid_field(field)) {
        std::memcpy(&answers[field], &bits, sizeof bits);
    }
}

PAGE_EXPORT("compute_results") void compute_results() {
    const winding_result result = compute_windings({answers[0], answers[1], answers[2]});
    results[0] = result.primary_wire_diameter;
    results[1] = result.secondary_wire_diameter;
    results[2] = result.primary_turns;
    results[3] = result.secondary_turns;
}

PAGE_EXPORT("result_bits") std::uint32_t result_bits(int index) {
    const float value = result_value(index);
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// The text that the console prints for the result.
PAGE_EXPORT("result_text") const char* result_text(int index) {
    return console(result_value(index));
}

// The same number for people: a decimal comma (Polish) or point (English).
PAGE_EXPORT("result_readable_text") const char* result_readable_text(int index, int decimal_comma) {
    return readable(result_value(index), decimal_comma);
}

// Infinite or zero: the answers lie outside what the calculator can size.
PAGE_EXPORT("result_outside_range") int result_outside_range(int index) {
    const float value = result_value(index);
    return std::isinf(value) || value == 0.0F ? 1 : 0;
}

// The standard wire for a wire diameter: how many wires (0: no suggestion;
// 1: one of the size; more: that many of the largest size in parallel) and
// the size as wire tables write it ("0.400" mm, gauge "26" or "0000"; empty
// when there is no suggestion). Counts stay below 2^31.
PAGE_EXPORT("wire_metric_count") int wire_metric_count(int index) {
    return static_cast<int>(wire_for(index).metric.count);
}

PAGE_EXPORT("wire_metric_text") const char* wire_metric_text(int index) {
    const wire_choice metric = wire_for(index).metric;
    wire_text = metric.count == 0 ? size_text{} : metric_size_text(metric.size);
    return wire_text.c_str();
}

PAGE_EXPORT("wire_awg_count") int wire_awg_count(int index) {
    return static_cast<int>(wire_for(index).awg.count);
}

// 1 when the diameter is below AWG 40, the table's thinnest gauge.
PAGE_EXPORT("wire_awg_below_table") int wire_awg_below_table(int index) {
    return wire_for(index).awg.below_table ? 1 : 0;
}

PAGE_EXPORT("wire_awg_text") const char* wire_awg_text(int index) {
    const wire_choice awg = wire_for(index).awg;
    wire_text = awg.count == 0 ? size_text{} : awg_text(awg.size);
    return wire_text.c_str();
}

// Strands for a wire diameter: how many 0.560 mm wires, and how many of
// AWG 23, in parallel (0: none suggested), and the two sizes' texts.
PAGE_EXPORT("strands_metric_count") int strands_metric_count(int index) {
    return static_cast<int>(strands_for(index).metric_count);
}

PAGE_EXPORT("strands_awg_count") int strands_awg_count(int index) {
    return static_cast<int>(strands_for(index).awg_count);
}

PAGE_EXPORT("strands_metric_text") const char* strands_metric_text() {
    wire_text = metric_size_text(strand_micrometres);
    return wire_text.c_str();
}

PAGE_EXPORT("strands_awg_text") const char* strands_awg_text() {
    wire_text = awg_text(strand_gauge);
    return wire_text.c_str();
}

// The whole turns to wind for the last results: 1 when there is a plan.
PAGE_EXPORT("plan_turns") int plan_whole_turns() {
    plan = plan_turns(results[2], results[3], answers[2]);
    return plan.planned ? 1 : 0;
}

PAGE_EXPORT("plan_primary_turns") int plan_primary_turns() {
    return static_cast<int>(plan.primary_turns);
}

PAGE_EXPORT("plan_secondary_turns") int plan_secondary_turns() {
    return static_cast<int>(plan.secondary_turns);
}

// The voltage the whole turns give, as the console would print it ("12.3077").
PAGE_EXPORT("plan_voltage_text") const char* plan_voltage_text() {
    console_text = plan_voltage();
    return console_text.c_str();
}

// The same for people, and its difference from the typed voltage in percent
// with one decimal and a sign ("+2,6", "−0,5", "0,0").
PAGE_EXPORT("plan_voltage_readable") const char* plan_voltage_readable(int decimal_comma) {
    return readable(plan_voltage(), decimal_comma);
}

PAGE_EXPORT("plan_difference_text") const char* plan_difference_text(int decimal_comma) {
    const number_text text = percent_text(plan.difference_tenths);
    const readable_text shown = readable_number(text.c_str(), decimal_comma != 0 ? ',' : '.');
    // "+" and the readable text, which is far shorter than the buffer.
    shown_text = {};
    shown_text.characters[0] = '+';
    const std::size_t start = plan.difference_tenths > 0 ? 1 : 0;
    std::memcpy(shown_text.characters + start, shown.characters, sizeof shown.characters - 1);
    return shown_text.c_str();
}

// Returns an answer_problem, or inner_not_below_outer for a ring's inner
// diameter (checked after the outer one) that is not below the outer.
PAGE_EXPORT("check_dimension") int check_dimension_text(int dimension, int length) {
    if (!valid_dimension(dimension) || length < 0 ||
        static_cast<std::size_t>(length) > answer_capacity) {
        return -1;
    }
    float value = 0.0F;
    const answer_problem problem =
        check_answer(std::string_view(answer_text, static_cast<std::size_t>(length)), value);
    dimensions[dimension] = 0.0F;
    if (problem != answer_problem::none) {
        return static_cast<int>(problem);
    }
    constexpr int outer = 5;
    constexpr int inner = 6;
    if (dimension == inner && dimensions[outer] > 0.0F &&
        !ring_possible(dimensions[outer], value)) {
        return inner_not_below_outer;
    }
    dimensions[dimension] = value;
    return 0;
}

PAGE_EXPORT("set_core_shape") void set_core_shape(int shape_index) {
    shape = shape_index == 1   ? core_shape::round
            : shape_index == 2 ? core_shape::ring
                               : core_shape::e;
}

// The cross-section and window of the core as measured: 1 when known (every
// dimension of the shape usable).
PAGE_EXPORT("measure_core") int measure_core_size() {
    core_size size;
    size.shape = shape;
    size.leg_width = dimensions[0];
    size.core_depth = dimensions[1];
    size.window_width = dimensions[2];
    size.window_height = dimensions[3];
    size.leg_diameter = dimensions[4];
    size.outer_diameter = dimensions[5];
    size.inner_diameter = dimensions[6];
    size.ring_height = dimensions[7];
    geometry = measure_core(size);
    return geometry.known ? 1 : 0;
}

// The cross-section in cm^2 and the window in mm^2: as the console would
// print them, for people, and (the cross-section) as text to type into the
// core field, with the page's decimal mark ("1,28").
PAGE_EXPORT("core_area_text") const char* core_area_text() { return console(geometry.area_cm2); }

PAGE_EXPORT("core_area_readable") const char* core_area_readable(int decimal_comma) {
    return readable(geometry.area_cm2, decimal_comma);
}

PAGE_EXPORT("core_area_answer") const char* core_area_answer(int decimal_comma) {
    console_text =
        with_mark(format_number(geometry.area_cm2, console_exponent_digits), decimal_comma);
    return console_text.c_str();
}

PAGE_EXPORT("window_area_text") const char* window_area_text() {
    return console(geometry.window_mm2);
}

PAGE_EXPORT("window_area_readable") const char* window_area_readable(int decimal_comma) {
    return readable(geometry.window_mm2, decimal_comma);
}

// The windings' share of the window, for the last results, plan and core:
// 1 when known. Then its tenths of a percent as "9.4" (or "9,4") and
// whether they fit.
PAGE_EXPORT("fill_window") int fill_window_share() {
    fill = geometry.known ? fill_window(plan, wire_for(0), wire_for(1), geometry.window_mm2)
                          : window_fill{};
    return fill.known ? 1 : 0;
}

PAGE_EXPORT("window_fill_text") const char* window_fill_text(int decimal_comma) {
    return readable(percent_text(fill.tenths_percent), decimal_comma);
}

PAGE_EXPORT("window_fill_fits") int window_fill_fits() { return fill.fits ? 1 : 0; }
