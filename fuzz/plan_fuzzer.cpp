// Fuzzes the whole turns to wind against the same rules in double precision.
// The input is two floats' bit patterns, a core cross-section and a
// secondary voltage, as the page would have them: both positive and finite.
// Whenever there is a plan, its counts lie in [1, 1 000 000], the leading
// winding's is its count rounded up, the other one is within half a turn
// of the voltage ratio (or the primary raised to its own count), the
// voltage is 160 x secondary / primary to six digits and the difference
// that voltage's from the one entered, to a tenth of a percent. With a
// second secondary of 0.3 times the voltage planned together: the primary
// from its count rounded up to 1.25 times the count, and neither
// secondary's voltage more than 1 % below its own.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "float_bits.h"
#include "number_writer.h"
#include "turns_plan.h"
#include "winding_formulas.h"

namespace {

[[noreturn]] void fail(const char* what, float core_area, float voltage) {
    (void)std::fprintf(stderr, "turns plan for %a cm2, %a V: %s\n", static_cast<double>(core_area),
                       static_cast<double>(voltage), what);
    std::abort();
}

// The count as printed, read back by the C library.
double printed(float value) { return std::strtod(format_number(value, 3).c_str(), nullptr); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size != 8) {
        return 0;
    }
    std::uint32_t bits[2];
    std::memcpy(bits, data, sizeof bits);
    const float core_area = float_from_bits(bits[0]);
    const float voltage = float_from_bits(bits[1]);
    if (!(core_area > 0.0F) || !(voltage > 0.0F) || !std::isfinite(core_area) ||
        !std::isfinite(voltage)) {
        return 0;
    }
    const winding_result result = compute_windings({100.0F, core_area, voltage});
    const turns_plan plan = plan_turns(result.primary_turns, result.secondary_turns, voltage);
    if (!plan.planned) {
        return 0;
    }
    const double primary = plan.windings[0].turns;
    const double secondary = plan.windings[1].turns;
    const double u = voltage;
    if (primary < 1 || secondary < 1 || primary > 1e6 || secondary > 1e6) {
        fail("a count outside 1 to 1 000 000", core_area, voltage);
    }
    const double primary_up = std::ceil(printed(result.primary_turns));
    if (primary < primary_up) {
        fail("fewer primary turns than computed", core_area, voltage);
    }
    if (u <= 160) {
        if (secondary != std::ceil(printed(result.secondary_turns))) {
            fail("the secondary is not its count rounded up", core_area, voltage);
        }
        const double ratio = secondary * 160 / u;
        if (primary != primary_up && std::fabs(primary - ratio) > 0.5 + 1e-9 * ratio) {
            fail("the primary is not the nearest to the ratio", core_area, voltage);
        }
    } else {
        if (primary != primary_up) {
            fail("the primary is not its count rounded up", core_area, voltage);
        }
        const double ratio = primary * u / 160;
        if (std::fabs(secondary - ratio) > 0.5 + 1e-9 * ratio && !(ratio < 0.5 && secondary == 1)) {
            fail("the secondary is not the nearest to the ratio", core_area, voltage);
        }
    }
    const double exact = 160 * secondary / primary;
    const double shown =
        plan.windings[1].voltage_digits * std::pow(10.0, plan.windings[1].voltage_exponent);
    if (plan.windings[1].voltage_digits >= 1000000 ||
        std::fabs(shown - exact) > 5.000001e-6 * exact) {
        fail("the voltage is not 160 x secondary / primary to six digits", core_area, voltage);
    }
    const double difference = (exact / u - 1) * 1000;
    if (std::fabs(plan.windings[1].difference_tenths - difference) > 0.5 + 1e-6) {
        fail("the difference is not the voltage's to a tenth of a percent", core_area, voltage);
    }

    const float second = voltage * 0.3F;
    if (!(second > 0.0F)) {
        return 0;
    }
    const turns_plan together =
        plan_turns_together(result.primary_turns, result.secondary_turns, voltage, &second, 1);
    if (!together.planned) {
        return 0;
    }
    const double n1 = together.windings[0].turns;
    const double most = std::floor(1.25 * static_cast<double>(result.primary_turns));
    if (n1 < primary_up || (n1 > primary_up && n1 > most)) {
        fail("a common primary outside its count to 1.25 times it", core_area, voltage);
    }
    const double volts[] = {u, second};
    const double turns[] = {static_cast<double>(together.windings[1].turns),
                            static_cast<double>(together.windings[2].turns)};
    for (std::size_t k = 0; k < 2; ++k) {
        if (turns[k] < 1 || 160 * turns[k] / n1 < 0.99 * volts[k] * (1 - 1e-12)) {
            fail("a secondary more than 1 % below its voltage", core_area, voltage);
        }
    }
    return 0;
}
