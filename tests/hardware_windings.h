// The winding formulas written with the hardware's `long double`, as a second,
// independent model of the arithmetic. Meaningful only where `long double` is
// the x87 extended format and is rounded on every assignment (x86-64 with GCC,
// Clang or MinGW): see hardware_model_applies().
#ifndef HARDWARE_WINDINGS_H
#define HARDWARE_WINDINGS_H

#include "winding_formulas.h"

bool hardware_model_applies();
winding_result hardware_compute_windings(const winding_input& input);

#endif
