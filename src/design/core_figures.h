// The core a design is for, in one unit (mm, in double) whatever it is known
// from: the cross-section typed alone, a caliper's measurements
// (core_geometry.h) or a standard core by name (standard_cores.h).
//
// Typed alone, only the cross-section is known (Ae = Amin = the typed
// cm2 x 100); the rest is 0. Measured, Amin is Ae (a caliper finds one
// cross-section); le, Ve, the mean turn and the room to wind are estimates
// (the room as a standard core's without a bobbin: a former 1 mm thick). A standard core
// has its IEC 60205 figures, its smallest cross-section, its window and its
// bobbin's winding area (or the estimate without a bobbin), and the makers'
// thermal resistance where thermal_resistance.h has one.
//
// A ring's flux density is highest at its inner edge: B(r) falls as 1 / r,
// and with Ae and le by IEC 60205 (Ae / le = h ln(D / d) / 2 pi), B there
// is the effective B times r_e / r_inner = le / (pi d), r_e = le / 2 pi:
// 1.277 for a ring 40 x 24 x 16 (le 96.29 mm).
#ifndef CORE_FIGURES_H
#define CORE_FIGURES_H

#include "standard_cores.h"

enum class core_source { typed, measured, standard };

struct core_figures {
    core_source source = core_source::typed;
    const core_table_entry* standard_entry = nullptr;  // the standard core's data
    double area_mm2 = 0.0;                             // Ae
    double min_area_mm2 = 0.0;                         // Amin
    double path_length_mm = 0.0;                       // le
    double volume_mm3 = 0.0;                           // Ve
    double mean_turn_mm = 0.0;
    double window_mm2 = 0.0;  // the bare window
    bool has_bobbin = false;
    double winding_area_mm2 = 0.0;          // the bobbin's (standard cores)
    double winding_breadth_mm = 0.0;        // the room to wind: along the leg
    double winding_depth_mm = 0.0;          // and for the layers (winding_build.h)
    double maker_thermal_resistance = 0.0;  // K/W; 0: none
    double ring_edge_ratio = 0.0;           // a ring's le / (pi d); 0: not a ring
    bool from_maker = false;                // Ae, le, Ve the maker's (standard_cores.h)

    // Measured or standard: more than the cross-section.
    bool known() const { return source != core_source::typed; }
};

// Only the cross-section, typed in cm2.
core_figures typed_core(float area_cm2);

// A standard core as standard_cores.h describes it; typed_core(0) for none.
core_figures standard_core_figures(const standard_core& core);

#endif
