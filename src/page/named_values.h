// Values a link names: a table of names (or of entries with a `name`) in
// the order of an enum, and the enum a name stands for.
#ifndef NAMED_VALUES_H
#define NAMED_VALUES_H

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <string_view>

inline const char* entry_name(const char* entry) { return entry; }

template <typename Entry>
const char* entry_name(const Entry& entry) {
    return entry.name;
}

// Sets `value` to the enum whose entry in `table` is named `name`, exactly;
// false, `value` untouched, when no entry is.
template <typename Enum, typename Entry, std::size_t N>
bool find_named(std::string_view name, const Entry (&table)[N], Enum& value) {
    const Entry* found =
        std::find_if(std::begin(table), std::end(table),
                     [name](const Entry& entry) { return name == entry_name(entry); });
    if (found == std::end(table)) {
        return false;
    }
    value = static_cast<Enum>(found - std::begin(table));
    return true;
}

#endif
