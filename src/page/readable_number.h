// A result number written for people, as the web page shows it: the
// console's text of the number (format_number: six significant digits,
// rounded once), with the decimal mark of the page's language and a power
// of ten written as one, in UTF-8. Only the notation changes, never a digit.
//
//   "0.378475", ','   -> "0,378475"
//   "5.3e+006", ','   -> "5,3 · 10⁶"        (a middle dot, superscript digits)
//   "3.975e-006", '.' -> "3.975 · 10⁻⁶"
//   "-0.3975", ','    -> "−0,3975"          (a minus sign, U+2212)
//   "inf", "-inf"     -> "∞", "−∞";   "nan" -> "nan"
#ifndef READABLE_NUMBER_H
#define READABLE_NUMBER_H

// Long enough for the longest, "−1,23457 · 10⁻⁴⁵", and a terminating zero.
struct readable_text {
    char characters[40];
    const char* c_str() const { return characters; }
};

readable_text readable_number(const char* console_text, char decimal_mark);

#endif
