// Reading one entered number from a text stream, in the classic decimal notation.
//
// Our own reader rather than operator>>(float&): standard libraries disagree on
// that operator (one accepts "inf", "nan" and "0x10", fails on "100A" and on
// underflow), and the calculator must read the same on every platform.
//
// Grammar, taken greedily after skipping leading white space:
//   [+|-] digits-with-at-most-one-"." [ (e|E) [+|-] digits ]
// where the exponent mark is taken only after at least one mantissa digit.
// The first character that does not fit stays in the stream. No locale is used.
//
// Outcomes (the stream's failbit and eofbit carry the state):
//   "100W"    -> 100, good, "W" left unread
//   "12,5"    -> 12, good, ",5" left unread
//   "1e3"     -> 1000;  "2.5E-1" -> 0.25;  "+100" -> 100
//   "1e", "-", ".", "abc", "inf" -> value 0, failbit
//   "1e39"    -> FLT_MAX with failbit; "-1e39" -> -FLT_MAX with failbit
//   "1e-50"   -> 0 (a tiny value rounds to 0 or a subnormal), good
//   "7" then end of input -> 7, eofbit (the next read fails)
//   only white space, or a stream that is already failed -> failbit, value untouched
// Before reading, the stream tied to `in` (the prompt's output) is flushed.
//
// Numbers of any length are read in constant memory and never allocate: only
// the digits that can change the float are kept (see number_reader.cpp), and
// the result is still the correctly rounded one.
#ifndef NUMBER_READER_H
#define NUMBER_READER_H

#include <istream>

std::istream& read_number(std::istream& in, float& value);

#endif
