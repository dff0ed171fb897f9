// compute_windings against the same formulas written with the hardware's
// x87 `long double`, where that model applies (x86-64): the same results, bit
// for bit, on every combination of the special values and on a million inputs.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "float_bits.h"
#include "hardware_windings.h"
#include "input_sets.h"
#include "same_float.h"

namespace {

::testing::AssertionResult same_results(const winding_input& input) {
    const winding_result expected = hardware_compute_windings(input);
    const winding_result actual = compute_windings(input);
    const float expected_values[] = {expected.primary_wire_diameter,
                                     expected.secondary_wire_diameter, expected.primary_turns,
                                     expected.secondary_turns};
    const float actual_values[] = {actual.primary_wire_diameter, actual.secondary_wire_diameter,
                                   actual.primary_turns, actual.secondary_turns};
    for (int i = 0; i < 4; ++i) {
        if (!same_float(expected_values[i], actual_values[i])) {
            return ::testing::AssertionFailure()
                   << "input " << hex_float(input.power) << " " << hex_float(input.core_area) << " "
                   << hex_float(input.secondary_voltage) << ", result " << i << ": "
                   << same_float(expected_values[i], actual_values[i]).message();
        }
    }
    return ::testing::AssertionSuccess();
}

TEST(HardwareModel, SameResultsAsX87LongDouble) {
    if (!hardware_model_applies()) {
        GTEST_SKIP() << "long double is not the x87 format rounded on assignment here";
    }
    int mismatches = 0;
    const auto check = [&mismatches](const winding_input& input) {
        const auto same = same_results(input);
        if (!same && ++mismatches <= 10) {
            ADD_FAILURE() << same.message();
        }
    };
    for_each_special_combination(check);
    repeatable_inputs inputs(1215);
    for (int i = 0; i < 1000000; ++i) {
        check(inputs.next());
    }
    EXPECT_EQ(0, mismatches);
}

}  // namespace
