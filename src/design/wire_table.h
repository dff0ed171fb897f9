// The winding wires' outer diameters and the insulating tape, as the data
// gives them (data/openmagnetics-mas/, OpenMagnetics MAS, Apache License
// 2.0; NOTICE.md there). Generated: tools/make_wire_table.py.
//
// Enamelled round copper wire by IEC 60317-0-1: for each metric size of
// standard_wire.h, the largest outer diameter grades 1 and 2 allow. For the
// R20 sizes the data leaves out above 0.500 mm (0.530, 0.600 ... 4.750 mm)
// the increase over the copper is interpolated between the neighbouring
// sizes: `interpolated`.
//
// Triple-insulated wire: Rubadue's ETFE series, three extruded layers of
// 0.0508 mm (9 kV breakdown), each wire its copper plus the same wall.
//
// Tape: Royal Diamond's 371F polyester film, 0.060 mm, 83.3 kV/mm.
#ifndef WIRE_TABLE_H
#define WIRE_TABLE_H

#include <cstddef>

struct enamelled_wire {
    int copper_um;
    int grade_1_outer_um;  // the largest outer diameter of grade 1
    int grade_2_outer_um;
    bool interpolated;
};

extern const enamelled_wire enamelled_wire_table[];  // by copper, ascending
extern const std::size_t enamelled_wire_count;

struct triple_insulated_series {
    int wall_um;      // outer diameter less the copper's: both sides
    int thinnest_um;  // the copper of its thinnest wire
    int thickest_um;  // and of its thickest
    float layer_um;   // one layer's thickness
};

extern const triple_insulated_series triple_insulated_wire;

struct insulating_tape {
    int thickness_um;
    int breakdown_volts;  // of one layer
};

extern const insulating_tape polyester_tape;

#endif
