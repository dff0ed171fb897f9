// An independent model of the winding formulas on GNU MPFR, for checking
// compute_windings bit for bit: every extended-precision step is an MPFR
// operation at 64 bits, round to nearest, in the exponent range of the x87
// extended format; the wire argument is rounded to double (mpfr_get_d) and
// each result to float (mpfr_get_flt).
#ifndef MPFR_WINDINGS_H
#define MPFR_WINDINGS_H

#include "winding_formulas.h"

// Sets MPFR's exponent range; call once before mpfr_compute_windings.
void mpfr_use_extended_format();

winding_result mpfr_compute_windings(const winding_input& input);

#endif
