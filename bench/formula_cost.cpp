// Calls compute_windings `count` times on typical answers (powers of 1 W to
// 3 kW, cores of 0.5 to 50 cm^2, secondaries of 1 to 400 V; the first call
// is the worked example 100, 10, 12), so that bench/run can count the
// instructions spent inside it per call.
// Usage: formula_cost [count]   (1000 unless given)
#include <cstdio>
#include <cstdlib>
#include <random>

#include "winding_formulas.h"

int main(int argc, char** argv) {
    const long count = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 1000;
    std::mt19937 random(1216);
    std::uniform_real_distribution<float> power(1.0F, 3000.0F);
    std::uniform_real_distribution<float> core_area(0.5F, 50.0F);
    std::uniform_real_distribution<float> secondary_voltage(1.0F, 400.0F);
    winding_input input{100.0F, 10.0F, 12.0F};
    float sum = 0.0F;  // used, so that no call is left out
    for (long call = 0; call < count; ++call) {
        sum += compute_windings(input).secondary_turns;
        input = {power(random), core_area(random), secondary_voltage(random)};
    }
    std::printf("%g\n", static_cast<double>(sum));
    return 0;
}
