#include "mpfr_windings.h"

#include <mpfr.h>

namespace {

constexpr mpfr_prec_t extended_precision = 64;

// An MPFR number at extended precision that rounds like an x87 register,
// subnormals included.
class extended {
public:
    extended() { mpfr_init2(value_, extended_precision); }
    ~extended() { mpfr_clear(value_); }
    extended(const extended&) = delete;
    extended& operator=(const extended&) = delete;

    mpfr_ptr get() { return value_; }

    // Rounds an exact operation's ternary result into the extended format.
    void settle(int ternary) { mpfr_subnormalize(value_, ternary, MPFR_RNDN); }

private:
    mpfr_t value_;
};

void set_float(extended& x, float value) { x.settle(mpfr_set_flt(x.get(), value, MPFR_RNDN)); }
void set_double(extended& x, double value) { x.settle(mpfr_set_d(x.get(), value, MPFR_RNDN)); }
void multiply(extended& x, extended& y) {
    x.settle(mpfr_mul(x.get(), x.get(), y.get(), MPFR_RNDN));
}
void divide(extended& x, extended& y) { x.settle(mpfr_div(x.get(), x.get(), y.get(), MPFR_RNDN)); }

float wire(float power, float voltage, bool voltage_is_primary) {
    extended x;
    extended operand;
    set_float(x, power);
    set_double(operand, 0.9);
    multiply(x, operand);
    if (voltage_is_primary) {
        set_double(operand, 160.0);
    } else {
        set_float(operand, voltage);
    }
    divide(x, operand);
    set_double(operand, 5.0);
    divide(x, operand);
    set_double(operand, 4.0);
    multiply(x, operand);
    set_double(operand, 3.1415);
    divide(x, operand);
    const double argument = mpfr_get_d(x.get(), MPFR_RNDN);
    set_double(x, argument);
    x.settle(mpfr_sqrt(x.get(), x.get(), MPFR_RNDN));
    return mpfr_get_flt(x.get(), MPFR_RNDN);
}

}  // namespace

void mpfr_use_extended_format() {
    // x87 extended: normal numbers from 2^-16382, subnormals down to 2^-16445,
    // below 2^16384. MPFR counts exponents for a significand in [0.5, 1).
    mpfr_set_emin(-16444);
    mpfr_set_emax(16384);
}

winding_result mpfr_compute_windings(const winding_input& input) {
    winding_result result{};
    result.primary_wire_diameter = wire(input.power, 160.0F, true);
    result.secondary_wire_diameter = wire(input.power, input.secondary_voltage, false);

    extended turns;
    extended operand;
    set_float(turns, 53.0F);
    set_float(operand, input.core_area);
    divide(turns, operand);
    result.primary_turns = mpfr_get_flt(turns.get(), MPFR_RNDN);

    extended ratio;
    set_float(ratio, 160.0F);
    set_float(operand, input.secondary_voltage);
    divide(ratio, operand);
    set_float(turns, result.primary_turns);
    divide(turns, ratio);
    result.secondary_turns = mpfr_get_flt(turns.get(), MPFR_RNDN);
    return result;
}
