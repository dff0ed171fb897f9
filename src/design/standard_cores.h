// A standard ferrite core by name: its effective parameters, its smallest
// cross-section, its window, and the winding area and mean turn of its
// standard bobbin, from the nominal dimensions in core_table.h (the mean of
// minimum and maximum where both are given).
//
// The effective parameters are IEC 60205's: the core is cut into parts of
// length l_i and cross-section A_i along the flux, and
//   C1 = sum l_i / A_i,  C2 = sum l_i / A_i^2,
//   Ae = C1 / C2,  le = C1^2 / C2,  Ve = Ae x le,  Amin = the smallest A_i
// (of a radial part, the base of a pot, RM, PQ or EP core, its section round
// the centre leg, where it is smallest).
// The sums below are for one half; the assembled pair has twice C1 and C2
// (the same Ae, twice le). Letters as on each family's IEC drawing
// (IEC 63093; IEC 62317 for RM, P, PQ and EP), all in mm:
//
// E (rectangular centre leg): A width, B height of a half, C depth,
//   D height of the window in a half, E between the outer legs,
//   F centre leg width; h = B - D, p = (A - E) / 2, s = F / 2, q = C:
//     outer legs  l1 = D            A1 = 2 q p
//     yokes       l2 = (E - F) / 2  A2 = 2 q h
//     centre leg  l3 = D            A3 = 2 s q
//     corners     l4 = pi/8 (p + h)  A4 = (A1 + A2) / 2
//                 l5 = pi/8 (s + h)  A5 = (A2 + A3) / 2
// ETD, ER, EC (round centre leg, F its diameter): as E, with the outer legs'
//   inside cut to the circle E: one leg's area
//     a = C (A/2 - E/2 cos t) - (E/2)^2 (2t - sin 2t) / 2, t = asin(C / E)
//   (for ER drawings with G, the opening between the legs: E/2 cos t = G/2;
//   EC less the clip hole, pi s^2 / 2), p = a / C, A3 = pi F^2 / 4, and the
//   inner corner l5 = pi/8 (2 x 0.5959 F/2 + h).
// EI (an E closed by an I bar, I its thickness; D the window's whole height,
//   the depth of the E's cut-out): the E half as above, and the I bar as a
//   half without legs, its yoke h = I; the sums of the two, not twice one.
// EFD (flat centre leg F x F2, its chamfer q, its offset K):
//     A1 = C (A - E) / 2 x 2, A2 = C (B - D) x 2, A3 = F F2 - 2 q^2;
//     l1 = l3 = D, l2 = (E - F) / 2, l4 = pi/8 ((A - E) / 2 + B - D),
//     l5 = pi/4 (F/4 + sqrt(((C - F2 - 2K) / 2)^2 + ((B - D) / 2)^2)).
// P (pot core; r4 = A/2, r3 = E/2, r2 = F/2, r1 = H/2 the hole, h = B - D,
//   slots of width G: n = 2 for drawings 1 and 2, else 0), the pair:
//     skirt  l = 2D, A = pi (r4^2 - r3^2) - n G (r4 - r3)
//     base   l/A = ln(r3 / r2) k2 / (pi h), l/A^2 = (r3 - r2) k2 / (2 (pi h)^2 r3 r2),
//            k2 = 1 / (1 - n G / (2 pi r3))
//     centre l = 2D, A = pi (r2^2 - r1^2)
//     corners l = pi/4 (2 s2 + h), A = pi/2 (r4^2 - r3^2 + 2 r3 h) (1 - n G / (pi (r3 + r4))),
//             s2 = sqrt((r3^2 + r4^2) / 2) - r3;
//             l = pi/4 (2 s1 + h), A = pi/2 (r2^2 - r1^2 + 2 r2 h),
//             s1 = r2 - sqrt((r1^2 + r2^2) / 2)
// RM (the pair; E the window's diameter, F the centre leg, H its hole, J
//   across the outer flats, G the opening between the legs, C the base's
//   width at the corners; h = B - D, p = sqrt(2) J - A, beta = pi/2 -
//   asin(G / E)):
//     legs    l = 2D, A = J^2/2 (1 + tan(beta - pi/4)) - beta E^2/2 - p^2/2
//     base    l/A = ln(E / F) f / (K pi h),  l/A^2 = (1/F - 1/E) f / (K pi h)^2
//     centre  l = 2D, A = pi/4 (F^2 - H^2)
//     corners l = pi/4 (h + J/2 - E/2), A = (A_legs + 2 beta E h) / 2;
//             l = pi/4 (F + h - sqrt((F^2 + H^2) / 2)), A = (A_centre + pi F h) / 2
//   K = a7 / a8 is the share of the base's ring (between F and E) under the
//   legs, a8 = pi/16 (E^2 - F^2), a7 by drawing 1 to 4; f = (lmin + lmax) /
//   (2 lmin) lengthens the base's path, lmin = (E - F) / 2.
// PQ (the pair; G the opening between the legs, J and L the centre leg's
//   flats, beta = acos(G / E), alpha = atan(L / J), I = E sin beta):
//     legs    l = 2D, A = C (A - G) - beta E^2/2 + G I/2
//     base    l = f E F / (E - F) ln^2(E / F), A = pi K E F (B - D) / (E - F) ln(E / F)
//     centre  l = 2D, A = pi F^2 / 4
//     corners l = pi/4 (B - D + A/2 - E/2), A = (A_legs + 2 beta E (B - D)) / 2;
//             l = pi/4 (B - D + (1 - 1/sqrt 2) F), A = (A_centre + 2 alpha F (B - D)) / 2
//   K = (beta E^2 - alpha F^2 + G L - J I) / 8 / (pi/16 (E^2 - F^2)), f as
//   for RM with lmax = sqrt(E^2 + F^2 - 2 E F cos(alpha - beta)) / 2.
// EP (the pair; the centre leg F, K off the back's centre; h1 = 2B,
//   h2 = 2D, r = F/2 + K, alpha = atan(E / (2K))):
//     legs    l = h2, A = A C - pi E^2/8 - E K
//     base    l/A = 2 ln(E / r) / ((pi - alpha)(h1 - h2)),
//             l/A^2 = 4 (E - r) / ((pi - alpha)^2 (h1 - h2)^2 E r)
//     centre  l = h2, A = pi F^2/4 + (K - F/2) F
//     corners l = pi/2 (g - E/2 + (h1 - h2)/4),
//             A = (A C - pi E^2/8 - E F/2 + (pi - alpha) E (h1 - h2)/2) / 2,
//             g = sqrt(((pi - alpha) E^2 + 2 A_legs) / (4 (pi - alpha)));
//             l = pi/2 (0.29289 r/2 + (h1 - h2)/4), A = pi/2 (r^2/4 + r (h1 - h2)/2)
// T (ring: A outer, B inner diameter, C height), the whole core:
//     C1 = 2 pi / (C ln(A / B)),  C2 = 2 pi (2/B - 2/A) / (C^2 ln^3(A / B))
//
// Against the makers' datasheets (standard_cores_test.cpp): E, EI, ETD, EFD,
// EC, EP and ring cores within 3 % in Ae, le and Ve. Not so:
//   PQ  the larger sizes come out 10-21 % low in Ae, le and Ve (PQ 35/35:
//       171 mm2 and 79.7 mm against Ferroxcube's 190 and 87.9), though C1
//       agrees within 1 %: the makers spread the same C1 differently, over
//       the base between the legs, which the method reduces to one share K
//       of a ring. The table gives TDK's Ae, le and Ve for them instead
//       (core_table.h's maker_parameters, from data/core_errata.json), as
//       for EER 28L and EER 35, 5-8 % over by the method. Where the drawing
//       omits J and L (24 sizes), F/2 and F + (C - F)/3 stand in for them.
//   P   Ae and le within about 4 %, Ve up to 8 % high (P 26/16: C1 0.400
//       as Ferroxcube's, Ae 96.3 against 93.1); the method's slot factors
//       are the likely cause.
//
// The window: for E types one side of the assembled core,
// (E - F) / 2 x 2D (an EI core's x D); for pot, RM, PQ and EP cores the same (the space around
// the centre leg, on one side); for rings the hole, pi B^2 / 4.
//
// The bobbin's winding area is its width times its height: for a round tube
// (ETD, EC, PQ, RM, EP) (D1 - D2) / 2 x H (H: between the flanges); for a
// rectangular tube (E, ER, EFD) (e - f - 2 s1) / 2 x (l2 - 2 s2) or the
// like. The mean turn is the turn at half the winding's build w:
// pi (D2 + w) round, 2 (a + b) + pi w round a tube a x b.
// Without a standard bobbin, both are estimated from the window: a former
// t = 1 mm thick all round (in the smallest cores a fifth of the window's
// width), so (W - t) x (H - 2t) of the window's W x H, the turn at half the
// rest round the centre leg and the former. A ring's winding has the hole; its
// mean turn is estimated at a build of a quarter of the hole:
// 2 C + (A - B) + pi B / 4.
#ifndef STANDARD_CORES_H
#define STANDARD_CORES_H

#include <cstddef>
#include <string_view>

#include "core_size.h"
#include "core_table.h"

struct standard_core {
    const core_table_entry* entry = nullptr;  // nullptr: no such core
    double effective_area_mm2 = 0.0;          // Ae
    double effective_length_mm = 0.0;         // le
    double effective_volume_mm3 = 0.0;        // Ve
    double minimum_area_mm2 = 0.0;            // Amin
    double window_area_mm2 = 0.0;             // the bare window
    bool has_bobbin = false;
    double winding_area_mm2 = 0.0;    // the bobbin's, or estimated
    double winding_breadth_mm = 0.0;  // of that area: along the leg, between the flanges
    double winding_depth_mm = 0.0;    // and the room for the layers
    double mean_turn_mm = 0.0;        // at half the winding's build
    double ring_edge_ratio = 0.0;     // a ring's le / (pi B) (core_figures.h); else 0
    bool from_maker = false;          // Ae, le, Ve the maker's (core_table.h), not the method's
    // What a caliper reads on it, as the page's drawings ask (core_size.h),
    // from the drawing's nominal dimensions: E, EI and EFD (its flat leg F
    // by F2) as e; ETD, ER, EC, PQ, RM, P and EP as round (the hole H of P
    // and RM cores); rings as ring. The window (E - F) / 2 wide and 2 D
    // high (an EI core's D); the whole core A across.
    core_size caliper;
};

// The core of that name: the data's ("ETD 34/17/11"), one of its aliases
// ("ETD 34"), or either without its spaces and in any case ("etd34",
// "E42/21/15", "R40/24/16").
standard_core find_standard_core(std::string_view name);

// The core in the table's order (index below core_table().size).
standard_core standard_core_at(std::size_t index);

// What a caliper reads on the core in the table's order (its `caliper`
// above, without working out the rest).
core_size standard_caliper_at(std::size_t index);

// "ETD", "E", "EI", "EFD", "ER", "EC", "PQ", "RM", "P", "EP", "T".
const char* core_family_name(core_family family);

#endif
