// Your converter's frequency: the turns, the flux density and the strands
// for a switching frequency f other than the design's 50 kHz.
//
// At a higher frequency the same flux density loses more in the core, so
// the turns do not simply scale with 50 kHz / f. The peak flux density that
// keeps the core's loss per volume at the design point's (50 kHz, 0.15 T)
// by the Steinmetz law of heating.h, k f^alpha B^beta, is
//   B_f = 0.15 T * (50 kHz / f)^(alpha / beta),
// never above 0.15 T (below 50 kHz it stays at 0.15 T, where ferrite
// saturates sooner than it heats). The law's alpha / beta is 1/2, so
// B_f = 0.15 T * sqrt(50 kHz / f). The computed counts at f are
//   N1,f = U1 / (4 f B_f A),  N2,f = N1,f * U / U1  (U1 = 160 V, converter.h)
// with A the typed cross-section (in m2) and U the typed voltage, in double,
// each rounded once to float; the whole turns follow from them as from the
// calculator's counts (turns_plan.h). At 50 kHz, N1,f = 53.33 / A where the
// calculator's constant is 53.
//
// The strands: the skin depth of copper at 20 C, delta = 66.1 mm / sqrt(f in
// Hz), and the largest IEC 60317-0-1 size at or below 2 delta.
//
// Worked by hand, A 1 cm2, U 12 V:
//   30 kHz   B_f 0.15 T       N1,f 88.8889  N2,f 6.66667
//   100 kHz  B_f 0.106066 T   N1,f 37.7124  N2,f 2.82843   delta 0.209 mm,
//            strands 0.400 mm (2 delta = 0.418 mm)
#ifndef SWITCHING_FREQUENCY_H
#define SWITCHING_FREQUENCY_H

// The frequencies the page takes, in kHz: half-bridge drivers set by their
// RT and CT parts run between these.
constexpr double lowest_switching_khz = 10.0;
constexpr double highest_switching_khz = 500.0;

constexpr double design_flux_density_t = 0.15;

// B_f in T for f in Hz (positive).
double frequency_flux_density(double frequency_hz);

// delta in mm for f in Hz (positive).
double skin_depth_mm(double frequency_hz);

// The strand's size in micrometres: the largest metric size at or below
// 2 delta.
int frequency_strand_micrometres(double frequency_hz);

struct frequency_counts {
    float primary_turns = 0.0F;
    float secondary_turns = 0.0F;
};

// N1,f and N2,f for f in Hz, the primary's U1 (160 V) and the secondary's U
// in V, and A in cm2.
frequency_counts counts_at(double frequency_hz, double primary_voltage, float core_area_cm2,
                           float secondary_voltage_v);

#endif
