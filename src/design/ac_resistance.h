// A winding's resistance to the converter's current, by Dowell's method:
// how much more a portion of layers loses than its DC resistance, from the
// skin and proximity effects, at the fundamental and the odd harmonics of a
// square-wave current.
//
// P. L. Dowell, "Effects of eddy currents in transformer windings",
// Proc. IEE 113 (8), 1966, pp. 1387-1394: for a portion of m layers of
// conductors h thick, Delta = h / delta * sqrt(eta),
//   F(Delta, m) = Delta * [ (sinh 2D + sin 2D) / (cosh 2D - cos 2D)
//                         + 2 (m^2 - 1) / 3 * (sinh D - sin D) / (cosh D + cos D) ]
// (D = Delta), the portion's AC resistance over its DC resistance. A round
// wire of diameter d counts as the square of the same area, h = d sqrt(pi) / 2,
// and eta, the porosity, is the share of a layer's width its conductors
// take: eta = n h / w for n conductors side by side in the width w. m may be
// fractional: in an interleaved winding (half the primary, the secondary,
// the other half) the secondary's field swings between +F/2 and -F/2 and
// its layers count as two portions of m / 2.
//
// delta, copper's skin depth, at 100 C: sqrt(rho100 / (pi f mu0)), rho100 =
// (1/58) (1 + 0.00393 x 80) ohm mm2/m as heating.h (0.2396 mm at 100 kHz).
//
// A square-wave current of amplitude I has odd harmonics of I 4 / (n pi):
// each loses F(Delta sqrt n, m) times its DC loss. Of the harmonics up to
// the 7th (95 % of the square wave's power is at 1, 3, 5 and 7):
//   F_R = sum_n F(Delta sqrt n, m) / n^2  /  sum_n 1 / n^2,   n = 1, 3, 5, 7.
//
// W. G. Hurley, E. Gath and J. G. Breslin, "Optimizing the AC resistance of
// multilayer transformer windings with arbitrary current waveforms", IEEE
// Trans. Power Electronics 15 (2), 2000, pp. 369-376: for a sinusoidal
// current the loss of a portion of m layers is least at
//   Delta_opt = (15 / (5 m^2 - 1))^(1/4),
// so the conductor h = Delta_opt delta / sqrt(eta) (about delta for 2 or 3
// layers); with the harmonics, a little thinner.
//
// Worked outside the code (Python, the same formulas): one layer of 0.56 mm
// copper at 50 kHz, eta 0.8: F_R 1.4254; two layers: 2.9295; three layers
// of 0.4 mm at 100 kHz, eta 0.8: 5.5526 (Hurley's optimum there: 0.231 mm).
#ifndef AC_RESISTANCE_H
#define AC_RESISTANCE_H

// Copper's skin depth at 100 C in mm, for f in Hz (positive).
double hot_skin_depth_mm(double frequency_hz);

// Dowell's F for Delta and m layers (m >= 0.5; Delta > 0).
double dowell_factor(double delta, double layers);

// A portion of a winding: its round conductors (a wire, or one strand of
// several), how many layers of them, and its porosity.
struct winding_portion {
    double conductor_mm = 0.0;  // the copper's diameter
    double layers = 1.0;        // m
    double porosity = 1.0;      // eta, 0 < eta <= 1
};

// F_R for a square-wave current of fundamental f (Hz): 1 when what it
// needs is not a positive finite number.
double square_wave_ac_factor(const winding_portion& portion, double frequency_hz);

// The same for a portion whose field does not fall to zero at its inner
// face: several secondaries between a primary's halves share the field's
// swing from +F/2 to -F/2. `from` and `to` are the field at its two faces
// in layers' worth of the portion's own ampere-turns (|to - from| = m):
// its layers lose what the layers of a portion from zero out to |to| lose
// less those out to |from| (the same sign), or those out to |from| and out
// to |to| added (the field crossing zero inside it). Dowell's loss out to x
// layers, x F(Delta, x), is a polynomial in x: it holds between whole
// layers. From 0 to m it is the portion of m layers; from m/2 to -m/2, the
// two portions of m/2.
double square_wave_ac_factor_between(const winding_portion& portion, double from, double to,
                                     double frequency_hz);

// Hurley's optimum copper diameter in mm for m layers at f, with the
// porosity eta, for a sinusoidal current.
double optimum_conductor_mm(double layers, double porosity, double frequency_hz);

#endif
