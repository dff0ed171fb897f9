// Reading one entered number from a byte source, in the classic decimal notation.
//
// Our own reader rather than operator>>(float&): standard libraries disagree on
// that operator (one accepts "inf", "nan" and "0x10", fails on "100A" and on
// underflow), and the calculator must read the same on every platform.
//
// Grammar, taken greedily after skipping leading white space:
//   [+|-] digits-with-at-most-one-"." [ (e|E) [+|-] digits ]
// where the exponent mark is taken only after at least one mantissa digit.
// The first character that does not fit stays in the source. No locale is used.
// With decimal_mark::point_or_comma a "," is taken in place of the "." too.
//
// Outcomes (`reading_state` keeps failed and at_end between reads, as a
// stream keeps its failbit and eofbit; the return value is !failed):
//   "100W"    -> 100, good, "W" left unread
//   "12,5"    -> 12, good, ",5" left unread
//   "1e3"     -> 1000;  "2.5E-1" -> 0.25;  "+100" -> 100
//   "12,5" with point_or_comma -> 12.5
//   "1e", "-", ".", "abc", "inf" -> value 0, failed
//   "1e39"    -> FLT_MAX, failed, out_of_range; "-1e39" -> -FLT_MAX, the same
//   "1e-50"   -> 0, good, out_of_range; "1e-45" -> the smallest subnormal, good
//   "7" then end of input -> 7, at_end (the next read fails)
//   only white space, or a state already failed or at the end -> failed, value untouched
// White space is " ", "\t", "\n", "\v", "\f" and "\r".
//
// Numbers of any length are read in constant memory and never allocate: only
// the digits that can change the float are kept (see number_reader.cpp), and
// the result is still the correctly rounded one.
#ifndef NUMBER_READER_H
#define NUMBER_READER_H

#include "byte_source.h"

struct reading_state {
    bool failed = false;  // a read failed: every later read fails at once and takes nothing
    bool at_end = false;  // the source's end was reached: the next read fails
    // The last number read lay beyond the float range: too large (and the
    // read failed) or so small that it became 0 (and the read did not fail).
    bool out_of_range = false;
};

enum class decimal_mark { point, point_or_comma };

bool read_number(byte_source& source, reading_state& state, float& value,
                 decimal_mark mark = decimal_mark::point);

#endif
