// Exact comparison of floats for the tests: the same bits, or both NaN (the
// sign and payload of a NaN are not part of any result's contract).
#ifndef FLOAT_BITS_H
#define FLOAT_BITS_H

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

inline std::uint32_t float_bits(float value) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// The exact value in C's hexadecimal notation, e.g. 0x1.838f12p-2.
inline std::string hex_float(float value) {
    char text[32];
    (void)std::snprintf(text, sizeof text, "%a", static_cast<double>(value));
    return text;
}

inline ::testing::AssertionResult same_float(float expected, float actual) {
    if ((std::isnan(expected) && std::isnan(actual)) ||
        float_bits(expected) == float_bits(actual)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "expected " << hex_float(expected) << ", got " << hex_float(actual);
}

#endif
