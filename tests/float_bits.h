// A float's bit pattern and back, and its exact value as text, for tests and
// tools that compare results bit for bit.
#ifndef FLOAT_BITS_H
#define FLOAT_BITS_H

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

inline std::uint32_t float_bits(float value) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

inline float float_from_bits(std::uint32_t bits) {
    float value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// The exact value in C's hexadecimal notation, e.g. 0x1.838f12p-2.
inline std::string hex_float(float value) {
    char text[32];
    (void)std::snprintf(text, sizeof text, "%a", static_cast<double>(value));
    return text;
}

#endif
