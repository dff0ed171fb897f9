// A number as the page shows it, and the one object that writes them in a
// language's notation (notation.h): made once for a view with the decimal
// mark, then asked for every number, as a converter configured once.
//
//   page_notation polish(',');
//   polish.show(0.378475F)          -> "0.378475" / "0,378475"
//   polish.significant(17.4951)     -> "17.4951" / "17,5"    (three digits)
//   polish.figure(12060.4F)         -> "12060.4" / "12 060"  (a datasheet's)
//   polish.tenths(38.432)           -> "38.432" / "38,4"     (a rail's)
//   polish.rise(25.674)             -> "25.674" / "26"       (whole kelvins)
//   polish.size_mm(0.56)            -> "0.560" / "0,560"     (a wire's size)
#ifndef SHOWN_NUMBERS_H
#define SHOWN_NUMBERS_H

#include <cstdint>

#include "notation.h"
#include "number_writer.h"
#include "standard_wire.h"

struct shown_number {
    number_text value{};   // the console's text ("0.378475"), for data-value
    readable_text text{};  // for people ("0,378475"), in the page's notation
};

struct result_view {
    shown_number number;
    bool outside_range = false;  // infinite or zero: the answers lie outside
};

// The standard wire for a diameter (standard_wire.h). A count of 0: none;
// 1: one wire of the size; more: that many of the largest size in parallel.
struct wire_view {
    std::uint32_t metric_count = 0;
    size_text metric{};           // "0.400", for data-value
    readable_text metric_text{};  // "0,400"
    std::uint32_t awg_count = 0;
    size_text awg{};            // "26"
    bool awg_thinnest = false;  // the diameter lies below AWG 40
};

// Thin strands in parallel for a diameter above 0.560 mm (count 0: none).
struct strands_view {
    std::uint32_t count = 0;
    size_text size{};            // "0.560"
    readable_text size_shown{};  // "0,560"
    std::uint32_t awg_count = 0;
    size_text awg{};  // "23"
};

// A size in mm as wire tables write it ("0.560", for data-value) and for
// people ("0,560").
struct size_view {
    size_text value{};
    readable_text text{};
};

// Whether a figure of an estimate can be shown as the page's other numbers
// are, as a float (normal, not rounded away to 0 or infinity): only
// nonsense dimensions or answers give one that cannot.
bool shown_as_float(double value);

class page_notation {
public:
    explicit page_notation(char decimal_mark) : decimal_mark_(decimal_mark) {}

    // The console's text as it stands, for people in this notation.
    readable_text readable(const char* console_text) const;
    readable_text signed_text(const char* console_text) const;  // "+2,6"
    readable_text typeable(const char* console_text) const;     // for a field

    shown_number show(const number_text& console_text) const;
    shown_number show(float value) const;
    // A core's figure as datasheets give it: in tenths below 1000 (mm, mm2,
    // mm3), whole from there; the value keeps the six digits.
    shown_number figure(float value) const;
    // An estimate's figure: three significant digits for people (rounded
    // once, from the double), six in the value. For one shown_as_float.
    shown_number significant(double value) const;
    // Tenths for people below 10^5 (a voltage, a margin), six digits in the
    // value.
    shown_number tenths(double value) const;
    // The rise: three digits in the value, whole kelvins for people.
    shown_number rise(double rise_k) const;
    result_view result(float value) const;
    wire_view wire(const standard_wire& wire) const;
    strands_view strands(const wire_strands& strands) const;
    // A wire's size in mm as the tables write it, from the nearest micrometre.
    size_view size_mm(double mm) const;

private:
    char decimal_mark_;
};

#endif
