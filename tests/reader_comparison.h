// Reads the same text with our reader and with the standard library's
// operator>>(float&), twice in a row as the dialogue does, and tells where the
// two differ: value bits, failed and end-of-input state, or the unread rest.
// Only meaningful with libstdc++, whose reading is the reference.
#ifndef READER_COMPARISON_H
#define READER_COMPARISON_H

#include <sstream>
#include <string>

#include "float_bits.h"
#include "number_reader.h"

// Returns an empty string when both readings agree.
inline std::string compare_with_library_reading(const std::string& input) {
    std::istringstream ours(input);
    std::istringstream library(input);
    for (int read = 1; read <= 2; ++read) {
        float our_value = 42.0F;
        float library_value = 42.0F;
        read_number(ours, our_value);
        library >> library_value;
        if (float_bits(our_value) != float_bits(library_value)) {
            return "read " + std::to_string(read) + ": value differs";
        }
        if (ours.rdstate() != library.rdstate()) {
            return "read " + std::to_string(read) + ": stream state differs";
        }
    }
    ours.clear();
    library.clear();
    if (std::string(std::istreambuf_iterator<char>(ours), {}) !=
        std::string(std::istreambuf_iterator<char>(library), {})) {
        return "unread rest differs";
    }
    return {};
}

#endif
