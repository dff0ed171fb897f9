// Exact comparison of floats and of the formulas' results for the tests: the
// same bits, or both NaN (the sign and payload of a NaN are not part of any
// result's contract).
#ifndef SAME_FLOAT_H
#define SAME_FLOAT_H

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "float_bits.h"
#include "winding_formulas.h"

inline ::testing::AssertionResult same_float(float expected, float actual) {
    if ((std::isnan(expected) && std::isnan(actual)) ||
        float_bits(expected) == float_bits(actual)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "expected " << hex_float(expected) << ", got " << hex_float(actual);
}

inline std::string describe(const winding_input& in) {
    return "input " + hex_float(in.power) + " " + hex_float(in.core_area) + " " +
           hex_float(in.secondary_voltage);
}

inline std::string describe(const winding_result& r) {
    return hex_float(r.primary_wire_diameter) + " " + hex_float(r.secondary_wire_diameter) + " " +
           hex_float(r.primary_turns) + " " + hex_float(r.secondary_turns);
}

// All four results the same, each as by same_float.
inline ::testing::AssertionResult same_results(const winding_result& expected,
                                               const winding_result& actual) {
    if (same_float(expected.primary_wire_diameter, actual.primary_wire_diameter) &&
        same_float(expected.secondary_wire_diameter, actual.secondary_wire_diameter) &&
        same_float(expected.primary_turns, actual.primary_turns) &&
        same_float(expected.secondary_turns, actual.secondary_turns)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "\n  expected " << describe(expected) << "\n  actual   " << describe(actual);
}

#endif
