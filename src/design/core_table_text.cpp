#include "core_table_text.h"

#include <cstring>
#include <string_view>

#include "byte_source.h"
#include "number_reader.h"
#include "standard_cores.h"

namespace {

// The text between `at` and the next `separator` (or `end`), ended with
// '\0' in place; `at` moves past it. Null when nothing is left.
char* take_field(char*& at, const char* end, char separator) {
    if (at >= end) {
        return nullptr;
    }
    char* field = at;
    while (at < end && *at != separator) {
        ++at;
    }
    if (at < end) {
        *at++ = '\0';
    } else {
        *at = '\0';  // the line's break (or a field's own '\0')
    }
    return field;
}

// A whole field read as a number.
bool read_field(const char* field, float& value) {
    if (field == nullptr) {
        return false;
    }
    const std::string_view text(field);
    text_source source(text);
    reading_state state;
    return read_number(source, state, value) && !state.out_of_range && source.rest().empty();
}

bool read_count(const char* field, int& count) {
    float value = 0.0F;
    if (!read_field(field, value) || value < 0.0F || value > 64.0F ||
        value != static_cast<float>(static_cast<int>(value))) {
        return false;
    }
    count = static_cast<int>(value);
    return true;
}

bool read_family(const char* field, core_family& family) {
    if (field == nullptr) {
        return false;
    }
    for (std::size_t i = 0; i < core_family_count; ++i) {
        if (std::strcmp(field, core_family_name(static_cast<core_family>(i))) == 0) {
            family = static_cast<core_family>(i);
            return true;
        }
    }
    return false;
}

// One core's line (without its break), into `entry` and the dimensions
// from `dimensions` on; the number of dimensions used, or -1.
int read_line(char* line, char* end, core_table_entry& entry, core_dimension* dimensions,
              std::size_t room) {
    char* at = line;
    if (!read_family(take_field(at, end, '\t'), entry.family) ||
        !read_field(take_field(at, end, '\t'), entry.maker.area_mm2) ||
        !read_field(take_field(at, end, '\t'), entry.maker.length_mm) ||
        !read_field(take_field(at, end, '\t'), entry.maker.volume_mm3)) {
        return -1;
    }
    entry.name = take_field(at, end, '\t');
    entry.aliases = take_field(at, end, '\t');
    entry.subtype = take_field(at, end, '\t');
    if (entry.name == nullptr || entry.aliases == nullptr || entry.subtype == nullptr ||
        *entry.name == '\0' || !read_count(take_field(at, end, '\t'), entry.core_count) ||
        !read_count(take_field(at, end, '\t'), entry.bobbin_count)) {
        return -1;
    }
    const std::size_t count =
        static_cast<std::size_t>(entry.core_count) + static_cast<std::size_t>(entry.bobbin_count);
    if (count > room) {
        return -1;
    }
    for (std::size_t i = 0; i < count; ++i) {
        char* pair = take_field(at, end, '\t');
        char* letter = pair == nullptr ? nullptr : take_field(pair, pair + std::strlen(pair), ' ');
        if (letter == nullptr || *letter == '\0' || !read_field(pair, dimensions[i].mm)) {
            return -1;
        }
        dimensions[i].letter = letter;
    }
    entry.dimensions = dimensions;
    return at < end ? -1 : static_cast<int>(count);  // nothing after the dimensions
}

}  // namespace

std::size_t read_core_table_text(char* text, std::size_t length, const core_table_store& store) {
    if (length == 0 || text[length - 1] != '\n') {
        return 0;  // cut short: every line ends with its break
    }
    std::size_t cores = 0;
    std::size_t used = 0;
    char* at = text;
    char* const end = text + length;
    while (at < end) {
        char* line = at;
        while (at < end && *at != '\n') {
            ++at;
        }
        char* const line_end = at;
        if (at < end) {
            ++at;  // past the break
        }
        if (line == line_end || *line == '#') {
            continue;
        }
        if (cores == store.entry_capacity) {
            return 0;
        }
        *line_end = '\0';
        const int dimensions = read_line(line, line_end, store.entries[cores],
                                         store.dimensions + used, store.dimension_capacity - used);
        if (dimensions < 0) {
            return 0;
        }
        used += static_cast<std::size_t>(dimensions);
        ++cores;
    }
    return cores;
}
