// The calculator's dialogue: three prompts, three numbers read, four results.
//
// Writes each prompt and flushes it before reading its answer, computes the
// windings once, then writes a line end before each labelled result; no line
// end follows the last number, which is flushed so that it stays on screen.
// A failed read is not reported: the remaining prompts are still written, their
// reads return at once, and every quantity not read keeps its starting value 0.
// Numbers are written with `min_exponent_digits` exponent digits (3 or 2).
//
// Returns false as soon as writing to `out` fails: the dialogue stops there,
// reads nothing more, and the failed write is the last thing it did (so errno
// still tells why, for a stream on a file descriptor). Returns true otherwise.
#ifndef DIALOGUE_H
#define DIALOGUE_H

#include <istream>
#include <ostream>

bool run_dialogue(std::istream& in, std::ostream& out, int min_exponent_digits);

#endif
