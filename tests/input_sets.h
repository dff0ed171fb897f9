// Inputs for checking the formulas: special values to combine, and a
// repeatable sequence that is the same on every platform (raw mt19937_64
// output and correctly rounded decimal reading only; no distribution or
// floating-point computation whose result a platform may choose).
#ifndef INPUT_SETS_H
#define INPUT_SETS_H

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <vector>

#include "float_bits.h"
#include "winding_formulas.h"

// Zeros, infinities, NaN, subnormals, the range's ends, values from the
// dialogue and the neighbours of 160, each with both signs.
inline std::vector<float> special_values() {
    using limits = std::numeric_limits<float>;
    std::vector<float> values = {0.0F,
                                 limits::infinity(),
                                 limits::quiet_NaN(),
                                 limits::denorm_min(),
                                 float_from_bits(0x007fffff),  // largest subnormal
                                 limits::min(),
                                 limits::max(),
                                 1.0F,
                                 5.0F,
                                 12.0F,
                                 53.0F,
                                 100.0F,
                                 1e-5F,
                                 1e6F,
                                 160.0F,
                                 float_from_bits(0x431fffff),   // just below 160
                                 float_from_bits(0x43200001)};  // just above 160
    const std::size_t positive = values.size();
    for (std::size_t i = 0; i < positive; ++i) {
        values.push_back(-values[i]);
    }
    return values;
}

// Calls visit(input) for every combination of three special values.
template <typename visitor>
void for_each_special_combination(visitor visit) {
    const std::vector<float> values = special_values();
    for (const float power : values) {
        for (const float core_area : values) {
            for (const float voltage : values) {
                visit(winding_input{power, core_area, voltage});
            }
        }
    }
}

// A positive value as a winder types it: five significant digits, with a
// decimal exponent from `lowest` up to `highest` - 1.
inline float typed_value(std::mt19937_64& random, int lowest, int highest) {
    const auto digits = 10000 + random() % 90000;
    const auto span = static_cast<std::uint64_t>(highest - lowest);
    const int exponent = lowest + static_cast<int>(random() % span) - 4;
    char text[32];
    (void)std::snprintf(text, sizeof text, "%llue%d", static_cast<unsigned long long>(digits),
                        exponent);
    return std::strtof(text, nullptr);
}

// The inputs of a repeatable sequence: even calls give three random bit
// patterns (the whole float range, both signs, NaN included), odd calls typed
// values: power 0.1 W to 1 MW, core 0.01 to 10^4 cm^2, voltage 0.1 V to 100 kV.
class repeatable_inputs {
public:
    explicit repeatable_inputs(std::uint64_t seed) : random_(seed) {}

    winding_input next() {
        typed_ = !typed_;
        if (!typed_) {
            return {bits(), bits(), bits()};
        }
        const float power = typed_value(random_, -1, 6);
        const float core_area = typed_value(random_, -2, 4);
        return {power, core_area, typed_value(random_, -1, 5)};
    }

private:
    // Signalling NaNs are made quiet: 32-bit x86 quiets a float as soon as it
    // loads one into a register, and the dialogue never reads one anyway.
    float bits() {
        auto pattern = static_cast<std::uint32_t>(random_() >> 32);
        if ((pattern & 0x7f800000) == 0x7f800000 && (pattern & 0x007fffff) != 0) {
            pattern |= 0x00400000;
        }
        return float_from_bits(pattern);
    }

    std::mt19937_64 random_;
    bool typed_ = true;
};

#endif
