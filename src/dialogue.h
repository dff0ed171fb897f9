// The calculator's dialogue: three prompts, three numbers read, four results.
//
// Writes each prompt and flushes it before reading its answer, computes the
// windings once, then writes a line end before each labelled result; every
// line end is flushed, and so is the last number, which has no line end after
// it, so that it stays on screen. A failed read is not reported: the remaining
// prompts are still written, their reads return at once, and every quantity
// not read keeps its starting value 0. Numbers are written with
// `min_exponent_digits` exponent digits (3 or 2). Whatever follows the last
// number read stays unread in `in`.
//
// Returns false as soon as writing to `out` fails: the dialogue stops there,
// reads nothing more, and the failed write is the last thing it did (so errno
// still tells why, for a stream on a file descriptor). Returns true otherwise.
#ifndef DIALOGUE_H
#define DIALOGUE_H

#include <cstdio>

bool run_dialogue(std::FILE* in, std::FILE* out, int min_exponent_digits);

#endif
