// How the web page writes numbers: the one place for its decimal mark, its
// minus and plus signs and its powers of ten. Every number starts as the
// console's text of it (format_number: six significant digits, rounded
// once, or a text in the same notation) and only the notation changes,
// never a digit. Texts are UTF-8.
//
//   readable_number  for people:
//     "0.378475", ','   -> "0,378475"
//     "5.3e+006", ','   -> "5,3 · 10⁶"        (a middle dot, superscript digits)
//     "3.975e-006", '.' -> "3.975 · 10⁻⁶"
//     "-0.3975", ','    -> "−0,3975"          (a minus sign, U+2212)
//     "12629", ','      -> "12 629"           (five digits or more grouped by a
//                                            no-break space, U+00A0)
//     "inf", "-inf"     -> "∞", "−∞";   "nan" -> "nan"
//   signed_readable  the same with a plus sign before a number above zero,
//                    for a difference: "2.6" -> "+2,6", "-0.5" -> "−0,5",
//                    "0.0" -> "0,0"
//   typeable_number  for a field, as a person would type it: only the
//                    decimal mark changes: "1.28", ',' -> "1,28",
//                    "5.3e-005", ',' -> "5,3e-005"
//   tenths_text      whole tenths in the console's notation, for a share or
//                    a difference in percent: 26 -> "2.6", -5 -> "-0.5",
//                    0 -> "0.0", 4000 -> "400.0"
//   whole_number_text  a count: 13 -> "13", 0 -> "0", 4294967295 -> "4294967295"
//   three_digits_text  a double rounded once to three significant digits (a
//                    half up) in the console's notation, for an estimate:
//                    0.5625 -> "0.563", 17.4951 -> "17.5", 0.149799 -> "0.15",
//                    999.5 -> "1000", 3e-5 -> "3e-005"; "?" unless the value
//                    lies in a float's normal range (1.2e-38 to 3.4e38)
#ifndef NOTATION_H
#define NOTATION_H

#include <cstdint>

#include "number_writer.h"

// The console's default exponent width (no PRINTF_EXPONENT_DIGITS), which
// the page writes its numbers with.
constexpr int console_exponent_digits = 3;

// Long enough for the longest, "−1,23457 · 10⁻⁴⁵" with a sign, and a
// terminating zero.
struct readable_text {
    char characters[40];
    const char* c_str() const { return characters; }
};

readable_text readable_number(const char* console_text, char decimal_mark);
readable_text signed_readable(const char* console_text, char decimal_mark);
readable_text typeable_number(const char* console_text, char decimal_mark);
number_text tenths_text(int tenths);
number_text whole_number_text(std::uint32_t number);
number_text three_digits_text(double value);

#endif
