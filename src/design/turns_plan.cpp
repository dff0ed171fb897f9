#include "turns_plan.h"

#include <cmath>

#include "extended.h"
#include "printed_number.h"
#include "winding_formulas.h"

namespace {

// A positive finite float as significand x 2^exponent, the significand odd.
struct binary_value {
    std::uint64_t significand = 0;
    int exponent = 0;
};

binary_value unpack(float value) {
    // Widened exactly: value = significand x 2^(exponent - 63).
    const extended wide = to_extended(value);
    binary_value result{wide.significand, wide.exponent - 63};
    while (result.significand % 2 == 0) {
        result.significand /= 2;
        ++result.exponent;
    }
    return result;
}

// numerator x 2^shift / denominator, exactly, as whole + remainder / divisor.
// `beyond` when the whole part would exceed `limit` or the divisor would not
// fit in 53 bits (then nothing else is set). The numerator stays below 2^62
// and the denominator is not zero.
struct quotient {
    std::uint64_t whole = 0;
    std::uint64_t remainder = 0;
    std::uint64_t divisor = 1;
    bool beyond = false;
};

quotient divide(std::uint64_t numerator, int shift, std::uint64_t denominator,
                std::uint64_t limit) {
    constexpr std::uint64_t widest_divisor = std::uint64_t{1} << 53;
    quotient result;
    for (; shift < 0; ++shift) {
        denominator *= 2;
        if (denominator >= widest_divisor) {
            result.beyond = true;
            return result;
        }
    }
    if (denominator >= widest_divisor) {
        result.beyond = true;
        return result;
    }
    // Long division, one bit of the shift at a time: the remainder stays
    // below the divisor, so doubling it never overflows.
    std::uint64_t whole = numerator / denominator;
    std::uint64_t remainder = numerator % denominator;
    for (; whole <= limit && shift > 0; --shift) {
        whole *= 2;
        remainder *= 2;
        if (remainder >= denominator) {
            remainder -= denominator;
            ++whole;
        }
    }
    if (whole > limit) {
        result.beyond = true;
        return result;
    }
    result.whole = whole;
    result.remainder = remainder;
    result.divisor = denominator;
    return result;
}

// The nearest whole number, a half up; 0 when beyond the limit.
std::uint64_t nearest(const quotient& q, std::uint64_t limit) {
    if (q.beyond) {
        return 0;
    }
    const std::uint64_t rounded = q.whole + (2 * q.remainder >= q.divisor ? 1 : 0);
    return rounded <= limit ? rounded : 0;
}

// The whole number at or above, unlimited; 0 when beyond the limit.
std::uint64_t rounded_up(const quotient& q) {
    return q.beyond ? 0 : q.whole + (q.remainder != 0 ? 1 : 0);
}

// (q - 1) x 1000, rounded to nearest, a half away from zero.
int tenths_of_percent_above_one(const quotient& q) {
    const std::uint64_t scaled = 1000 * q.remainder;  // remainder < 2^53 / 1000 here
    const auto fraction = static_cast<std::int64_t>(scaled / q.divisor);
    const std::uint64_t rest = scaled % q.divisor;
    const std::int64_t below = 1000 * static_cast<std::int64_t>(q.whole) - 1000 + fraction;
    std::int64_t rounded = below;
    if (rest != 0) {
        if (below >= 0) {
            rounded = below + (2 * rest >= q.divisor ? 1 : 0);
        } else {
            rounded = below + 1 - (2 * (q.divisor - rest) >= q.divisor ? 1 : 0);
        }
    }
    return static_cast<int>(rounded);
}

// The voltage U1 secondary / primary gives, against U = volts; turns 0
// when the difference cannot be worked out within the limits.
planned_turns describe_voltage(std::uint64_t primary, std::uint64_t secondary,
                               const binary_value& volts, const binary_value& primary_binary) {
    planned_turns result;
    // U1 secondary / primary to six significant digits: scaled by powers
    // of ten into [10^5, 10^6). U1 below 2^10 V and at least 1 V keeps the
    // numerator below 2^30 before scaling and the denominator below 2^43,
    // so that both stay below 2^63 as they are scaled.
    std::uint64_t numerator = primary_binary.significand * secondary;
    std::uint64_t denominator = primary;
    if (primary_binary.exponent >= 0) {
        numerator <<= primary_binary.exponent;
    } else {
        denominator <<= -primary_binary.exponent;
    }
    int exponent = 0;
    while (numerator < 100000 * denominator) {
        numerator *= 10;
        --exponent;
    }
    while (numerator >= 1000000 * denominator) {
        denominator *= 10;
        ++exponent;
    }
    std::uint64_t digits = numerator / denominator;
    const std::uint64_t remainder = numerator % denominator;
    if (2 * remainder > denominator || (2 * remainder == denominator && digits % 2 != 0)) {
        ++digits;
    }
    if (digits == 1000000) {
        digits = 100000;
        ++exponent;
    }

    // voltage / U = m1 secondary x 2^(e1 - e) / (primary m), exactly.
    const quotient ratio =
        divide(primary_binary.significand * secondary, primary_binary.exponent - volts.exponent,
               primary * volts.significand, most_turns);
    if (ratio.beyond) {
        return result;
    }
    result.turns = static_cast<std::uint32_t>(secondary);
    result.voltage_digits = static_cast<std::uint32_t>(digits);
    result.voltage_exponent = exponent;
    result.difference_tenths = tenths_of_percent_above_one(ratio);
    return result;
}

// Of the whole turns for `volts` on `primary` turns, the nearest to it of
// those whose voltage is no more than 1 % below it (at_least: not below it
// at all), at least one; 0 beyond the limit. Every product here is exact in double: the float
// voltages have 24 significant bits and the turns at most 20, so U N1 and U1 Nk have 44 and 99 U N1
// and 100 U1 Nk 51. Their quotient U N1 / U1, a fraction whose denominator has 24 bits, is never
// within 2^-44 of a whole number it is not, so its rounding to double cannot cross one.
std::uint64_t nearest_not_below(std::uint64_t primary, double volts, double primary_voltage,
                                turns_rounding rounding) {
    const double product = volts * static_cast<double>(primary);  // U N1
    const double exact = product / primary_voltage;
    const double lower = std::floor(exact);
    const double upper = std::ceil(exact) < 1.0 ? 1.0 : std::ceil(exact);
    // U1 lower / N1 >= 0.99 U, as 100 U1 lower >= 99 U N1 (at least: >= U N1).
    const double least_share = rounding == turns_rounding::at_least ? 100.0 : 99.0;
    const bool lower_allowed =
        lower >= 1.0 && 100.0 * primary_voltage * lower >= least_share * product;
    const double below = product - primary_voltage * lower;
    const double above = primary_voltage * upper - product;
    const double chosen = lower_allowed && below < above ? lower : upper;
    return chosen <= static_cast<double>(most_turns) ? static_cast<std::uint64_t>(chosen) : 0;
}

// U1 as the plan takes it: a float from 1 V to below 2^10 V.
bool usable_primary_volts(float primary_voltage) {
    return primary_voltage >= 1.0F && primary_voltage < 1024.0F;
}

}  // namespace

turns_plan plan_turns(float primary_turns, float secondary_turns, float secondary_voltage,
                      float primary_voltage, turns_rounding rounding) {
    printed_number primary_printed;
    printed_number secondary_printed;
    if (!read_printed(primary_turns, primary_printed) ||
        !read_printed(secondary_turns, secondary_printed) || !(secondary_voltage > 0.0F) ||
        !std::isfinite(secondary_voltage) || !usable_primary_volts(primary_voltage)) {
        return {};
    }
    // Never fewer primary turns than computed: the flux density stays.
    const std::uint64_t primary_least = printed_ceiling(primary_printed, most_turns);
    if (primary_least == 0) {
        return {};
    }
    const binary_value volts = unpack(secondary_voltage);
    const binary_value primary_binary = unpack(primary_voltage);
    const bool at_least = rounding == turns_rounding::at_least;
    // primary x U / U1 = primary m x 2^(e - e1) / m1
    const auto secondary_for = [&](std::uint64_t primary_turns_whole) {
        return divide(primary_turns_whole * volts.significand,
                      volts.exponent - primary_binary.exponent, primary_binary.significand,
                      most_turns);
    };
    std::uint64_t primary = 0;
    std::uint64_t secondary = 0;
    if (secondary_voltage <= primary_voltage) {
        secondary = printed_ceiling(secondary_printed, most_turns);
        // secondary x U1 / U = m1 secondary x 2^(e1 - e) / m
        const quotient exact =
            divide(primary_binary.significand * secondary, primary_binary.exponent - volts.exponent,
                   volts.significand, most_turns);
        // At least U: the primary rounded down (never above the exact).
        primary = at_least ? (exact.beyond ? 0 : exact.whole) : nearest(exact, most_turns);
        if (secondary == 0 || primary == 0) {
            return {};
        }
        if (primary < primary_least) {
            primary = primary_least;
            if (at_least) {
                // The secondary up to its voltage on the primary's least.
                secondary = rounded_up(secondary_for(primary));
                if (secondary == 0 || secondary > most_turns) {
                    return {};
                }
            }
        }
    } else {
        primary = primary_least;
        // At least one turn.
        const quotient exact = secondary_for(primary);
        secondary = at_least ? rounded_up(exact) : nearest(exact, most_turns);
        secondary = secondary > most_turns ? 0 : secondary;
        if (exact.beyond || (secondary == 0 && exact.whole != 0)) {
            return {};
        }
        secondary = secondary == 0 ? 1 : secondary;
    }

    turns_plan plan;
    plan.planned = true;
    plan.count = 2;
    plan.windings[0].turns = static_cast<std::uint32_t>(primary);
    plan.windings[1] = describe_voltage(primary, secondary, volts, primary_binary);
    if (plan.windings[1].turns == 0) {
        return {};
    }
    return plan;
}

turns_plan plan_turns_together(float primary_turns, float secondary_turns, float secondary_voltage,
                               const float* further_voltages, std::size_t further_count,
                               float primary_voltage, turns_rounding rounding) {
    if (further_count == 0) {
        return plan_turns(primary_turns, secondary_turns, secondary_voltage, primary_voltage,
                          rounding);
    }
    printed_number primary_printed;
    printed_number secondary_printed;
    if (further_count > most_further_windings || !read_printed(primary_turns, primary_printed) ||
        !read_printed(secondary_turns, secondary_printed) ||
        !usable_primary_volts(primary_voltage)) {
        return {};
    }
    const double u1 = primary_voltage;
    float volts[1 + most_further_windings] = {secondary_voltage};
    const std::size_t count = 1 + further_count;
    for (std::size_t k = 0; k < count; ++k) {
        volts[k] = k == 0 ? secondary_voltage : further_voltages[k - 1];
        if (!(volts[k] > 0.0F) || !std::isfinite(volts[k])) {
            return {};
        }
    }
    const std::uint64_t least = printed_ceiling(primary_printed, most_turns);
    if (least == 0) {
        return {};
    }
    const double most_wide = std::floor(1.25 * static_cast<double>(primary_turns));
    const std::uint64_t most = most_wide <= static_cast<double>(least) ? least
                               : most_wide >= static_cast<double>(most_turns)
                                   ? most_turns
                                   : static_cast<std::uint64_t>(most_wide);

    // Errors within a part in 10^9 of each other count as equal: the fewer
    // turns, whatever the processor's rounding of the last digit.
    constexpr double equal_share = 1e-9;
    std::uint64_t best_primary = 0;
    std::uint64_t best_turns[1 + most_further_windings] = {};
    double best_worst = 0.0;
    for (std::uint64_t primary = least; primary <= most; ++primary) {
        std::uint64_t turns[1 + most_further_windings] = {};
        double worst = 0.0;
        bool within = true;
        for (std::size_t k = 0; k < count && within; ++k) {
            const double u = volts[k];
            turns[k] = nearest_not_below(primary, u, u1, rounding);
            within = turns[k] != 0;
            const double product = u * static_cast<double>(primary);
            const double error = std::fabs(u1 * static_cast<double>(turns[k]) - product) / product;
            worst = error > worst ? error : worst;
        }
        if (within && (best_primary == 0 || worst < best_worst * (1.0 - equal_share))) {
            best_primary = primary;
            best_worst = worst;
            for (std::size_t k = 0; k < count; ++k) {
                best_turns[k] = turns[k];
            }
        }
    }
    if (best_primary == 0) {
        return {};
    }

    turns_plan plan;
    plan.planned = true;
    plan.count = 1 + count;
    plan.windings[0].turns = static_cast<std::uint32_t>(best_primary);
    for (std::size_t k = 0; k < count; ++k) {
        plan.windings[1 + k] = describe_voltage(best_primary, best_turns[k], unpack(volts[k]),
                                                unpack(primary_voltage));
        if (plan.windings[1 + k].turns == 0) {
            return {};
        }
    }
    return plan;
}
