// The standard ferrite cores the page knows by name, as the data gives them
// (data/openmagnetics-mas/, OpenMagnetics MAS, Apache License 2.0, with the
// corrections of data/core_errata.json; the EI cores from TDK's catalogue,
// data/ei_cores.json): each
// core's family and name, its other names, the nominal dimensions of the
// IEC drawing and those of its standard bobbin, by their letters, in mm.
// The table is generated (tools/make_core_table.py), as C++ and as text for
// the web page; standard_cores.h works out what a builder needs from it.
#ifndef CORE_TABLE_H
#define CORE_TABLE_H

#include <cstddef>

// In the order the page lists them.
enum class core_family { etd, e, ei, efd, er, ec, pq, rm, p, ep, t };
constexpr std::size_t core_family_count = 11;

// A maker's effective parameters, where IEC 60205's method from the drawing
// falls short of them (data/core_errata.json); all 0 where it does not.
struct maker_parameters {
    float area_mm2;    // Ae
    float length_mm;   // le
    float volume_mm3;  // Ve
};

struct core_dimension {
    const char* letter;  // "A", "F2", "d1", ... as on the drawing
    float mm;
};

struct core_table_entry {
    core_family family;
    maker_parameters maker;
    const char* name;                  // "ETD 34/17/11"
    const char* aliases;               // other names, separated by '|': "ETD 34"
    const char* subtype;               // the drawing's variant ("1".."4"), or ""
    const core_dimension* dimensions;  // the core's, then the bobbin's
    int core_count;
    int bobbin_count;
};

// The standard cores, in the page's order.
struct core_table_entries {
    const core_table_entry* first = nullptr;
    std::size_t size = 0;
    const core_table_entry& operator[](std::size_t index) const { return first[index]; }
};

// The table compiled in (core_table.cpp) for the console's build and the
// tests; the web page's module has instead the table the page fetched
// (web/core_table_file.cpp, from web/standard_cores.txt, read by
// core_table_text.h), and none until then.
core_table_entries core_table();

#endif
