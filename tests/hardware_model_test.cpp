// compute_windings against the same formulas written with the hardware's
// x87 `long double`, where that model applies (x86-64): the same results, bit
// for bit, on every combination of the special values and on a million inputs.
#include <gtest/gtest.h>

#include "hardware_windings.h"
#include "input_sets.h"
#include "same_float.h"

namespace {

TEST(HardwareModel, SameResultsAsX87LongDouble) {
    if (!hardware_model_applies()) {
        GTEST_SKIP() << "long double is not the x87 format rounded on assignment here";
    }
    int mismatches = 0;
    const auto check = [&mismatches](const winding_input& input) {
        const auto same = same_results(hardware_compute_windings(input), compute_windings(input));
        if (!same && ++mismatches <= 10) {
            ADD_FAILURE() << describe(input) << same.message();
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
