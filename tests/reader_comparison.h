// Reads the same text with our reader and with the standard library's
// operator>>(float&), twice in a row as the dialogue does, and tells where the
// two differ: value bits, failed and end-of-input state (the stream's failbit
// and eofbit), or the unread rest.
// Only meaningful with libstdc++, whose reading is the reference.
#ifndef READER_COMPARISON_H
#define READER_COMPARISON_H

#include <sstream>
#include <string>

#include "float_bits.h"
#include "number_reader.h"

// Returns an empty string when both readings agree.
inline std::string compare_with_library_reading(const std::string& input) {
    text_source ours(input);
    reading_state state;
    std::istringstream library(input);
    for (int read = 1; read <= 2; ++read) {
        float our_value = 42.0F;
        float library_value = 42.0F;
        read_number(ours, state, our_value);
        library >> library_value;
        if (float_bits(our_value) != float_bits(library_value)) {
            return "read " + std::to_string(read) + ": value differs";
        }
        if (state.failed != library.fail() || state.at_end != library.eof()) {
            return "read " + std::to_string(read) + ": state differs";
        }
    }
    library.clear();
    if (std::string(ours.rest()) != std::string(std::istreambuf_iterator<char>(library), {})) {
        return "unread rest differs";
    }
    return {};
}

#endif
