// The module's standard cores: none until the page has fetched
// standard_cores.txt (core_table_text.h) and handed it over, which the page
// does when a core is first named, listed, measured or advised, so that
// the first load is the page and the module without the table.
//
// The page asks for room with core_table_buffer(length), writes the file's
// bytes there and calls core_table_load(length), which reads them in place
// and returns the number of cores (0: not a table, and none kept). The
// text's room holds the table's names from then on.
#include <cstddef>

#include "core_table.h"
#include "core_table_text.h"

#define PAGE_EXPORT(name) extern "C" __attribute__((export_name(name)))

namespace {

// Room for a table twice today's: 693 cores, 3794 dimensions, 53 kB.
constexpr std::size_t most_cores = 1024;
constexpr std::size_t most_dimensions = 8192;
constexpr std::size_t most_text = 131072;
core_table_entry entries[most_cores];
core_dimension dimensions[most_dimensions];
char text[most_text];
std::size_t loaded = 0;

}  // namespace

core_table_entries core_table() { return {entries, loaded}; }

PAGE_EXPORT("core_table_buffer") char* core_table_buffer(int length) {
    return length >= 0 && static_cast<std::size_t>(length) <= most_text ? text : nullptr;
}

PAGE_EXPORT("core_table_load") int core_table_load(int length) {
    loaded = 0;
    if (length < 0 || static_cast<std::size_t>(length) > most_text) {
        return 0;
    }
    loaded = read_core_table_text(text, static_cast<std::size_t>(length),
                                  {entries, most_cores, dimensions, most_dimensions});
    return static_cast<int>(loaded);
}
