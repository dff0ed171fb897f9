// The standard cores' table read from its text, web/standard_cores.txt,
// which tools/make_core_table.py writes beside the C++ table: the web page
// fetches it when a core is first named, listed, measured or advised,
// instead of carrying it in its module.
//
// A line a core, its fields separated by tabs: the family ("ETD", as
// core_family_name spells it), the maker's Ae, le and Ve (0 where the method
// holds), the name, the aliases ('|' between them), the subtype, the counts
// of the core's and of the bobbin's dimensions, then each dimension as its
// letter, a space and its value in mm. The numbers in the decimal notation,
// read as the console reads an answer (correctly rounded to float, as the
// compiler rounds the C++ table's). Lines that start with '#' are comments.
//
// The text is read in place: its separators become '\0' and the entries'
// names and letters point into it, so it must outlive what is read.
#ifndef CORE_TABLE_TEXT_H
#define CORE_TABLE_TEXT_H

#include <cstddef>

#include "core_table.h"

// Where the entries and their dimensions go.
struct core_table_store {
    core_table_entry* entries;
    std::size_t entry_capacity;
    core_dimension* dimensions;
    std::size_t dimension_capacity;
};

// The number of cores read into `store`, in the text's order; 0 when the
// text is not such a table (a field missing, a number that does not read, a
// family not known, a count that does not match its dimensions, more than
// the store holds, a last line without its break, or no core at all).
std::size_t read_core_table_text(char* text, std::size_t length, const core_table_store& store);

#endif
