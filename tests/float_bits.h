// Exact comparison of floats for the tests: the same bits, or both NaN (the
// sign and payload of a NaN are not part of any result's contract).
#ifndef FLOAT_BITS_H
#define FLOAT_BITS_H

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

inline std::uint32_t float_bits(float value) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

inline ::testing::AssertionResult same_float(float expected, float actual) {
    if ((std::isnan(expected) && std::isnan(actual)) ||
        float_bits(expected) == float_bits(actual)) {
        return ::testing::AssertionSuccess();
    }
    char message[96];
    std::snprintf(message, sizeof message, "expected %a, got %a", static_cast<double>(expected),
                  static_cast<double>(actual));
    return ::testing::AssertionFailure() << message;
}

#endif
