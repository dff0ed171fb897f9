// Exact comparison of floats for the tests: the same bits, or both NaN (the
// sign and payload of a NaN are not part of any result's contract).
#ifndef SAME_FLOAT_H
#define SAME_FLOAT_H

#include <gtest/gtest.h>

#include <cmath>

#include "float_bits.h"

inline ::testing::AssertionResult same_float(float expected, float actual) {
    if ((std::isnan(expected) && std::isnan(actual)) ||
        float_bits(expected) == float_bits(actual)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "expected " << hex_float(expected) << ", got " << hex_float(actual);
}

#endif
