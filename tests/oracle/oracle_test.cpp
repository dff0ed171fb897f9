// compute_windings against the MPFR model, bit for bit.
//
// Usage: oracle_test [gtest options] [--count=N]
// N random inputs (default 1000000) are checked besides every combination of
// the special values. Half of them are random bit patterns, so log-uniform over
// the whole float range with both signs; half are log-uniform over the values
// a transformer winder types, where the wire formulas' roundings matter.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "../input_sets.h"
#include "../same_float.h"
#include "mpfr_windings.h"
#include "winding_formulas.h"

namespace {

std::uint64_t random_count = 1000000;

class oracle {
public:
    oracle() { mpfr_use_extended_format(); }

    void check(const winding_input& input) {
        const winding_result expected = mpfr_compute_windings(input);
        const winding_result actual = compute_windings(input);
        ++checked_;
        const auto same = same_results(expected, actual);
        if (!same && ++mismatches_ <= 10) {
            ADD_FAILURE() << describe(input) << same.message();
        }
    }

    std::uint64_t checked() const { return checked_; }
    std::uint64_t mismatches() const { return mismatches_; }

private:
    std::uint64_t checked_ = 0;
    std::uint64_t mismatches_ = 0;
};

TEST(Oracle, EveryCombinationOfSpecialValues) {
    oracle check;
    for_each_special_combination([&check](const winding_input& input) { check.check(input); });
    EXPECT_EQ(0U, check.mismatches()) << "of " << check.checked();
}

TEST(Oracle, RandomInputs) {
    oracle check;
    std::mt19937_64 random(20261215);
    std::uniform_int_distribution<std::uint32_t> any_bits;
    // log10 ranges of what is typed: power 0.1 W..1 MW, core 0.01..10^4 cm^2, 0.1..10^5 V
    std::uniform_real_distribution<double> power_exponent(-1, 6);
    std::uniform_real_distribution<double> area_exponent(-2, 4);
    std::uniform_real_distribution<double> voltage_exponent(-1, 5);
    const auto typed = [&random](std::uniform_real_distribution<double>& exponent) {
        return static_cast<float>(std::pow(10.0, exponent(random)));
    };
    for (std::uint64_t i = 0; i < random_count; ++i) {
        if (i % 2 == 0) {
            check.check({float_from_bits(any_bits(random)), float_from_bits(any_bits(random)),
                         float_from_bits(any_bits(random))});
        } else {
            check.check({typed(power_exponent), typed(area_exponent), typed(voltage_exponent)});
        }
    }
    EXPECT_EQ(0U, check.mismatches()) << "of " << check.checked();
    std::printf("checked %llu random inputs, %llu mismatches\n",
                static_cast<unsigned long long>(check.checked()),
                static_cast<unsigned long long>(check.mismatches()));
}

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument.rfind("--count=", 0) == 0) {
            random_count = std::stoull(argument.substr(8));
        }
    }
    return RUN_ALL_TESTS();
}
