// How the windings are insulated from each other: what separates the mains
// (the primary, and the core, which counts as primary) from the secondary,
// which the builder may touch.
//
//   margins  (the default) reinforced insulation by IEC 62368-1:2018 for a
//            working voltage of 250 V rms, pollution degree 2, material
//            group IIIb: creepage 2 x 2.5 mm = 5.0 mm (Table 17 gives basic
//            insulation 2.5 mm; 5.4.3: reinforced is twice it), clearance
//            3.0 mm (Table 14, 2.5 kV withstand for mains of overvoltage
//            category II). A margin tape at both flanges for every winding,
//            each half the creepage rounded up to 0.5 mm: 2.5 mm, so that the
//            path round the end of the tape from one winding to the other is
//            5.0 mm. Between primary and secondary and over the last winding
//            three layers of polyester tape: thin sheet material, reinforced
//            when it is of three layers of which any two pass the electric
//            strength test (5.4.4.6.2); one layer of 371F, 0.060 mm, holds
//            5 kV (wire_table.h), two 10 kV against the test's 3 kV.
//            (A CB report of a 240 V supply with a 64 kHz transformer asks
//            the same: 5.0 mm creepage and 3.0 mm clearance primary to
//            secondary, reinforced.)
//   tiw      triple-insulated wire on the secondary (its three layers are
//            the reinforced insulation, each two of them passing the test):
//            no margins; one layer of tape between the windings and over the
//            last, to hold them.
//   none     enamel only: for a supply not connected to the mains (a
//            battery's, or behind a mains transformer); one layer of tape
//            between the windings and over the last.
// A ring has no flanges: no margins, the tape wound round the ring.
#ifndef INSULATION_H
#define INSULATION_H

#include <cstdint>

enum class insulation_kind { margins, tiw, none };

constexpr double reinforced_creepage_mm = 5.0;
constexpr double reinforced_clearance_mm = 3.0;

struct insulation_rule {
    double margin_mm = 0.0;         // at each flange, for every winding
    std::uint32_t tape_layers = 1;  // between windings, and over the last
    bool secondary_triple_insulated = false;
};

insulation_rule insulation_rule_for(insulation_kind kind);

// Half the creepage, rounded up to 0.5 mm: 5.0 -> 2.5, 5.5 -> 3.0.
double margin_for_creepage(double creepage_mm);

#endif
