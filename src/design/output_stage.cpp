#include "output_stage.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <iterator>

#include "design_constants.h"

namespace {

bool usable(double value) { return value > 0.0 && std::isfinite(value); }

constexpr double microfarad = 1e-6;
constexpr std::size_t steps_per_half_cycle = 50;  // of the mains: 200 us each
constexpr int most_half_cycles = 40;
constexpr double settled = 1e-3;  // of the rail's voltage, from one half cycle to the next

// One rail's loop, as its pulse needs it.
struct loop {
    double resistance = 0.0;  // ohm: winding, diodes, the primary's referred
    double leakage = 0.0;     // H, referred
    double drop = 0.0;        // V: its diodes' V_f
};

// One half period's pulse: from `start` to the half period's end it is
//   i(t) = a - b exp(-(t - start) / tau)
// (b = a for a pulse rising from zero), then its tail falls linearly to
// zero in the next half period.
struct pulse {
    double a = 0.0;
    double b = 0.0;
    double tau = 0.0;    // s
    double start = 0.0;  // s into the half period
    double end_a = 0.0;  // the current when the EMF ends
    double tail = 0.0;   // s
    double rise_charge = 0.0;
    double tail_charge = 0.0;
    double square = 0.0;  // the integral of i^2 over rise and tail

    double charge() const { return rise_charge + tail_charge; }

    // The rise's end, charge and square's integral from `start` to `half`.
    void rise(double half) {
        const double u = half - start;
        if (tau > 0.0) {
            const double e1 = -std::expm1(-u / tau);
            const double e2 = -std::expm1(-2.0 * u / tau);
            end_a = a - b * (1.0 - e1);
            rise_charge = a * u - b * tau * e1;
            square = a * a * u - 2.0 * a * b * tau * e1 + b * b * tau / 2.0 * e2;
        } else {
            end_a = a;
            rise_charge = a * u;
            square = a * a * u;
        }
    }
};

// The pulse of a capacitor input: EMF E on for `window` at the end of each
// half period `half`, the rail at `rail` V.
pulse capacitor_pulse(const loop& l, double emf, double rail, double window, double half,
                      double tail_guess) {
    pulse p;
    const double push = emf - rail - l.drop;
    if (!(push > 0.0)) {
        return p;
    }
    p.a = p.b = push / l.resistance;
    p.tau = l.leakage / l.resistance;
    const double fall_rate = l.leakage > 0.0 ? (emf + rail + l.drop) / l.leakage : 0.0;
    // The tail of the last pulse delays this one's start: solved by a few
    // passes from the last step's (the tail is short against the half
    // period).
    double tail = tail_guess;
    for (int pass = 0; pass < 8; ++pass) {
        p.start = std::fmax(half - window, std::fmin(tail, half));
        p.rise(half);
        const double next = fall_rate > 0.0 ? p.end_a / fall_rate : 0.0;
        const bool same = std::fabs(next - tail) <= 1e-4 * half;
        tail = next;
        if (same) {
            break;
        }
    }
    p.start = std::fmax(half - window, std::fmin(tail, half));
    p.rise(half);
    p.tail = tail;
    p.tail_charge = p.end_a * p.tail / 2.0;
    p.square += p.end_a * p.end_a * p.tail / 3.0;
    return p;
}

// A further output's pulse while the main output conducts: the core's
// voltage is then held by the main's rail, (V_m + drop_m + R_m i_m) / n_m
// (R_m its own winding's and diodes'), so the further winding's EMF follows
// the main's pulse: i = (alpha - beta exp(-u / tau)) / R from where it is
// positive, u from the main's start. Without the main conducting, none.
pulse clamped_pulse(const pulse& main, double main_ratio, double main_rail, double main_drop,
                    double main_own_ohm, double ratio, double rail, const loop& own, double half) {
    pulse p;
    if (!(main.a > 0.0)) {
        return p;
    }
    const double scale = ratio / main_ratio;
    const double alpha = scale * (main_rail + main_drop + main_own_ohm * main.a) - rail - own.drop;
    const double beta = scale * main_own_ohm * main.b;
    if (!(alpha > 0.0)) {
        return p;
    }
    const double onset = main.tau > 0.0 && beta > alpha ? main.tau * std::log(beta / alpha) : 0.0;
    p.start = main.start + onset;
    if (!(p.start < half)) {
        return p;
    }
    p.tau = main.tau;
    p.a = alpha / own.resistance;
    p.b = main.tau > 0.0 ? beta * std::exp(-onset / main.tau) / own.resistance : 0.0;
    p.rise(half);
    return p;
}

// A choke input's: the choke's current the whole half period.
pulse choke_pulse(double current, double half) {
    pulse p;
    p.a = p.b = current;
    p.end_a = current;
    p.rise_charge = current * half;
    p.square = current * current * half;
    return p;
}

// One rail of an output and what a half cycle of the mains gathers of it.
struct rail_state {
    const stage_output* output = nullptr;
    double rails = 1.0;             // of the output (secondary_arrangement.h)
    loop l;                         // its own and the primary's referred parts
    loop own;                       // its own winding and diodes only
    double volts = 0.0;             // its capacitor's, now
    double tail = 0.0;              // s: its last pulse's tail
    double choke_a = 0.0;           // behind a choke input, its current
    double share = 0.0;             // of the power, for the primary's referred parts
    double charge = 0.0;            // into the rail, A s
    double load_charge = 0.0;       // out of it
    double square = 0.0;            // the pulses' i^2 over time, A^2 s
    double volt_time = 0.0;         // V s
    double conductance_time = 0.0;  // the pulses' dI / dV over time, A s / V
};

// The primary's voltage for the bus (the battery's less the switch's drop).
double primary_volts_of(const converter_figures& converter, double bus_v) {
    switch (converter.kind) {
        case converter_kind::half_bridge:
            return bus_v / 2.0;
        case converter_kind::full_bridge:
            return bus_v;
        case converter_kind::push_pull_12:
        case converter_kind::push_pull_24:
            break;
    }
    return bus_v - converter.switch_drop_v;
}

// A pulse's Fourier coefficient of harmonic n (n >= 1) over one switching
// period 2 h, the pulse rising in [0, h) and its tail in [h, h + tail):
//   c_n = 1 / (2 h) x integral of i(t) e^(-j k t),  k = n pi / h,
// in closed form: a over [start, h), -b e^(-(t - start) / tau) over it,
// the tail's line from end_a to zero. The same pulse half a period later
// has (-1)^n times it: a winding carrying both (a bridge's, +-U's) has
// 2 c_n at the odd harmonics and nothing at the even ones, a one-way half
// c_n at every one.
std::complex<double> coefficient(const pulse& p, double half, std::size_t n) {
    const double k = static_cast<double>(n) * pi / half;
    const std::complex<double> jk(0.0, k);
    const std::complex<double> at_start = std::exp(-jk * p.start);
    const std::complex<double> at_end = std::exp(-jk * half);
    std::complex<double> sum = 0.0;
    if (p.start < half && (p.a != 0.0 || p.b != 0.0)) {
        sum += p.a * (at_start - at_end) / jk;
        if (p.tau > 0.0) {
            const double decayed = std::exp(-(half - p.start) / p.tau);
            sum -= p.b * (at_start - decayed * at_end) / (1.0 / p.tau + jk);
        }
    }
    if (p.tail > 0.0 && p.end_a != 0.0) {
        sum += p.end_a * at_end * (1.0 / jk - (1.0 - std::exp(-jk * p.tail)) / (jk * jk * p.tail));
    }
    return sum / (2.0 * half);
}

// The shares of a current's square in its DC part and harmonics, from its
// coefficients: the DC part's square, twice each harmonic's squared size.
current_spectrum spectrum_of(const std::complex<double> (&coefficients)[most_harmonics + 1]) {
    current_spectrum spectrum;
    double sum = 0.0;
    for (std::size_t n = 0; n <= most_harmonics; ++n) {
        spectrum.shares[n] = (n == 0 ? 1.0 : 2.0) * std::norm(coefficients[n]);
        sum += spectrum.shares[n];
    }
    std::transform(std::begin(spectrum.shares), std::end(spectrum.shares),
                   std::begin(spectrum.shares),
                   [sum](double share) { return sum > 0.0 ? share / sum : 0.0; });
    return spectrum;
}

struct stage {
    const stage_input* in = nullptr;
    rail_state rails[most_windings - 1];
    std::size_t count = 0;
    double half = 0.0;            // s: the switching frequency's half period
    double window = 0.0;          // s of it the EMF is on
    double primary_square = 0.0;  // (sum of n i)^2 over time
    std::size_t main = 0;         // the output of the largest share: it holds the core's voltage

    // Each rail's loop, the primary's parts referred by its share.
    void refer_primary() {
        double total = 0.0;
        for (std::size_t k = 0; k < count; ++k) {
            total += rails[k].rails * rails[k].share;
            if (rails[k].rails * rails[k].share > rails[main].rails * rails[main].share) {
                main = k;
            }
        }
        for (std::size_t k = 0; k < count; ++k) {
            rail_state& r = rails[k];
            const stage_output& o = *r.output;
            const double share = total > 0.0 ? r.share / total : 1.0;
            const double referred = o.turns_ratio * o.turns_ratio / share;
            const double diodes = diodes_in_path(o.arrangement);
            r.own.resistance = o.winding_ohm + diodes * in->diode_ohm;
            r.own.drop = diodes * in->diode_drop_v;
            r.l.resistance = r.own.resistance + in->primary_ohm * referred;
            r.l.leakage = in->leakage_h * referred;
            r.l.drop = r.own.drop;
        }
    }

    // The outputs in the order they are worked: the main one first.
    std::size_t order(std::size_t i) const { return i == 0 ? main : i <= main ? i - 1 : i; }

    // A rail's pulse; a further output's follows the main one's pulse
    // `held` (the main output's at its present voltage) while it conducts.
    pulse pulse_of(const rail_state& r, double primary_v, const pulse& held) const {
        if (in->filter == output_filter::choke) {
            return choke_pulse(r.choke_a, half);
        }
        const rail_state& m = rails[main];
        if (&r != &m && held.a > 0.0) {
            return clamped_pulse(held, m.output->turns_ratio, m.volts, m.own.drop, m.own.resistance,
                                 r.output->turns_ratio, r.volts, r.own, half);
        }
        return capacitor_pulse(r.l, r.output->turns_ratio * primary_v, r.volts, window, half,
                               r.tail);
    }
    pulse main_pulse(double primary_v) const {
        const pulse none;
        return pulse_of(rails[main], primary_v, none);
    }

    // The fall of a rail's mean current per volt of the rail: the main
    // one's through zero at E - drop, a further one's through its own
    // resistance while it conducts.
    double conductance(const rail_state& r, const pulse& p, double primary_v) const {
        if (&r == &rails[main] || in->filter == output_filter::choke) {
            const double push = r.output->turns_ratio * primary_v - r.volts - r.l.drop;
            return push > 0.0 ? p.charge() / half / push : 0.0;
        }
        return p.a > 0.0 && p.start < half ? (half - p.start) / (r.own.resistance * half) : 0.0;
    }

    // A choke input's EMF behind the rectifier: its mean over the half
    // period less the diodes' drop.
    double choke_emf(const rail_state& r, double primary_v) const {
        return r.output->turns_ratio * primary_v * window / half - r.l.drop;
    }

    // Its filter one step of dt on (backward Euler; the diodes keep the
    // choke's current from reversing).
    void filter_step(rail_state& r, double primary_v, double dt) const {
        const double cap = r.output->capacitance_uf * microfarad / dt;
        const double load = 1.0 / r.output->load_ohm;
        const double choke = r.output->choke_h / dt + r.l.resistance;
        const double charged = cap * r.volts;
        const double next =
            (r.output->choke_h / dt * r.choke_a + choke_emf(r, primary_v) + choke * charged) /
            (choke * (cap + load) + 1.0);
        r.choke_a = (cap + load) * next - charged;
        r.volts = next;
        if (!(r.choke_a > 0.0)) {
            r.choke_a = 0.0;
            r.volts = charged / (cap + load);
        }
    }

    // Every rail's steady state at a steady primary voltage.
    void steady(double primary_v) {
        for (std::size_t i = 0; i < count; ++i) {
            rail_state& r = rails[order(i)];
            if (in->filter == output_filter::choke) {
                const double emf = std::fmax(choke_emf(r, primary_v), 0.0);
                r.volts = emf / (1.0 + r.l.resistance / r.output->load_ohm);
                r.choke_a = r.volts / r.output->load_ohm;
                continue;
            }
            // Where the pulses' mean is the load's current.
            const pulse held = main_pulse(primary_v);
            double low = 0.0;
            double high = r.output->turns_ratio * primary_v;
            for (int halving = 0; halving < 50; ++halving) {
                r.volts = (low + high) / 2.0;
                const double mean = pulse_of(r, primary_v, held).charge() / half;
                (mean > r.volts / r.output->load_ohm ? low : high) = r.volts;
            }
            r.volts = (low + high) / 2.0;
        }
    }

    void reset() {
        primary_square = 0.0;
        for (std::size_t k = 0; k < count; ++k) {
            rail_state& r = rails[k];
            r.charge = r.load_charge = r.square = r.volt_time = r.conductance_time = 0.0;
        }
    }

    // One step of dt: each rail by the backward Euler method (when
    // `advance`), its pulses' mean linear in its voltage about where it is;
    // then what it gathers. Returns the power drawn.
    double step(double primary_v, double dt, bool advance) {
        double drawn = 0.0;
        double primary = 0.0;
        pulse held;
        for (std::size_t i = 0; i < count; ++i) {
            rail_state& r = rails[order(i)];
            const double load = 1.0 / r.output->load_ohm;
            const double emf = r.output->turns_ratio * primary_v;
            if (in->filter == output_filter::choke) {
                if (advance) {
                    filter_step(r, primary_v, dt);
                }
            } else if (advance) {
                const double cap = r.output->capacitance_uf * microfarad / dt;
                const pulse now = pulse_of(r, primary_v, held);
                const double g = conductance(r, now, primary_v);
                r.volts = std::fmax(
                    (cap * r.volts + now.charge() / half + g * r.volts) / (cap + g + load), 0.0);
                r.conductance_time += g * dt;
            }
            const pulse p = pulse_of(r, primary_v, held);
            r.tail = p.tail;
            if (i == 0) {
                held = p;
            }
            r.charge += p.charge() / half * dt;
            r.square += p.square / half * dt;
            r.load_charge += r.volts * load * dt;
            r.volt_time += r.volts * dt;
            primary += r.output->turns_ratio * r.rails * std::sqrt(p.square / half);
            // Behind a choke the EMF drives the current only while it is on.
            const double driven = in->filter == output_filter::choke
                                      ? p.charge() * window / half
                                      : p.rise_charge - p.tail_charge;
            drawn += r.rails * emf * driven / half;
        }
        primary_square += primary * primary * dt;
        return drawn;
    }

    // The spectrum of each winding and of the primary, from the pulses at
    // the half cycle's mean voltages.
    void spectra(double primary_v, double cycle, stage_result& result) {
        std::complex<double> primary[most_harmonics + 1] = {};
        const bool one_way_primary = in->converter.primary_halves == 2;
        double kept[most_windings - 1] = {};
        for (std::size_t k = 0; k < count; ++k) {
            kept[k] = rails[k].volts;
            rails[k].volts = rails[k].volt_time / cycle;
        }
        const pulse held = main_pulse(primary_v);
        for (std::size_t k = 0; k < count; ++k) {
            const rail_state& r = rails[k];
            const pulse p = pulse_of(r, primary_v, held);
            const bool one_way = r.output->arrangement == secondary_arrangement::centre_tap;
            const double reflected = r.output->turns_ratio * r.rails;
            std::complex<double> own[most_harmonics + 1] = {};
            for (std::size_t n = 0; n <= most_harmonics; ++n) {
                // The pulse, and of a two-way current the opposite one half
                // a period later: (1 - (-1)^n) times it.
                const std::complex<double> c = n == 0
                                                   ? std::complex<double>(p.charge() / (2.0 * half))
                                                   : coefficient(p, half, n);
                const double both = n % 2 == 0 ? 0.0 : 2.0;
                own[n] = one_way ? c : both * c;
                primary[n] += reflected * (one_way_primary ? c : both * c);
            }
            result.winding_spectra[k] = spectrum_of(own);
        }
        for (std::size_t k = 0; k < count; ++k) {
            rails[k].volts = kept[k];
        }
        result.primary_spectrum = spectrum_of(primary);
    }
};

}  // namespace

stage_result simulate_output_stage(const stage_input& input) {
    stage_result result;
    const converter_figures& converter = input.converter;
    const std::size_t count = std::min(input.output_count, std::size(input.outputs));
    if (count == 0 || !usable(input.frequency_hz) || !usable(input.input_v) ||
        !(input.primary_ohm >= 0.0) || !(input.leakage_h >= 0.0) || !(input.diode_ohm >= 0.0) ||
        !(input.diode_drop_v >= 0.0) || !usable(input.line_ohm) ||
        (converter.mains && !usable(input.bus_capacitance_uf))) {
        return result;
    }
    stage s;
    s.in = &input;
    s.count = count;
    s.half = 0.5 / input.frequency_hz;
    s.window = converter.regulated ? converter.largest_duty * s.half
                                   : s.half - std::fmax(input.dead_time_s, 0.0);
    if (!usable(s.window)) {
        return result;
    }
    const double peak = converter.mains ? std::sqrt(2.0) * input.input_v : input.input_v;
    for (std::size_t k = 0; k < count; ++k) {
        const stage_output& o = input.outputs[k];
        if (!usable(o.turns_ratio) || !usable(o.load_ohm) || !usable(o.capacitance_uf) ||
            !(o.winding_ohm >= 0.0) ||
            (input.filter == output_filter::choke && !usable(o.choke_h))) {
            return result;
        }
        rail_state& r = s.rails[k];
        r.output = &o;
        r.rails = output_rails(o.arrangement);
        const double emf = o.turns_ratio * primary_volts_of(converter, peak);
        r.share = emf * emf / o.load_ohm;
    }
    s.refer_primary();

    double cycle = 1.0;      // s the figures are gathered over
    double primary_v = 0.0;  // the primary's mean voltage over it
    if (!converter.mains) {
        // A battery: one steady state; the push-pull's duty regulated to
        // hold the first output at its lowest input's voltage.
        primary_v = primary_volts_of(converter, input.input_v);
        const double lowest_v = primary_volts_of(converter, converter.lowest_input_volts);
        if (converter.regulated && !input.open_loop && primary_v > lowest_v) {
            s.steady(lowest_v);
            const double target = s.rails[0].volts;
            // The duty where the first rail is the target (the rail rises
            // with the duty, from nothing at none): regula falsi, Illinois'
            // way, from the bracket of none and the largest, to a part in
            // 10^12 of the largest (in far fewer steady states than the 40
            // of halving).
            const auto excess = [&](double duty) {
                s.window = duty * s.half;
                s.steady(primary_v);
                return s.rails[0].volts - target;
            };
            double low = 0.0;
            double high = converter.largest_duty;
            double low_excess = -target;
            double high_excess = excess(high);
            int kept = 0;  // the end kept last: -1 low, 1 high
            for (int i = 0; i < 40 && high - low > 1e-12 * converter.largest_duty; ++i) {
                double duty = (low * high_excess - high * low_excess) / (high_excess - low_excess);
                if (!(duty > low && duty < high)) {
                    duty = (low + high) / 2.0;
                }
                const double off = excess(duty);
                if (off > 0.0) {
                    high = duty;
                    high_excess = off;
                    low_excess = kept == 1 ? low_excess / 2.0 : low_excess;
                    kept = 1;
                } else if (off < 0.0) {
                    low = duty;
                    low_excess = off;
                    high_excess = kept == -1 ? high_excess / 2.0 : high_excess;
                    kept = -1;
                } else {
                    low = high = duty;
                }
            }
            s.window = (low + high) / 2.0 * s.half;
        }
        s.steady(primary_v);
        s.reset();
        s.step(primary_v, cycle, false);
    } else {
        // The mains: half cycles until the rails repeat.
        cycle = 0.5 / mains_frequency_hz;
        const double dt = cycle / static_cast<double>(steps_per_half_cycle);
        const double bus_cap = input.bus_capacitance_uf * microfarad / dt;
        const double source_drop = 2.0 * bridge_diode_drop_v;
        double bus = peak - source_drop;
        s.steady(primary_volts_of(converter, bus));
        for (int half_cycles = 0; half_cycles < most_half_cycles; ++half_cycles) {
            s.reset();
            const double bus_start = bus;
            double started[most_windings - 1] = {};
            for (std::size_t k = 0; k < count; ++k) {
                started[k] = s.rails[k].volts;
            }
            double primary_time = 0.0;
            for (std::size_t step = 0; step < steps_per_half_cycle; ++step) {
                const double t = (static_cast<double>(step) + 1.0) * dt;
                primary_time += primary_volts_of(converter, bus) * dt;
                const double drawn = s.step(primary_volts_of(converter, bus), dt, true);
                // The bus: charged through the line while the mains is above
                // it (backward Euler), drained by what the primary draws.
                const double mains =
                    peak * std::fabs(std::sin(2.0 * pi * mains_frequency_hz * t)) - source_drop;
                const double drain = drawn / bus;
                double next = (bus_cap * bus + mains / input.line_ohm - drain) /
                              (bus_cap + 1.0 / input.line_ohm);
                if (!(mains > next)) {
                    next = bus - drain / bus_cap;
                }
                if (!(next > 0.0)) {
                    return result;  // the bus collapses
                }
                bus = next;
            }
            primary_v = primary_time / cycle;
            // Each rail's start corrected by the charge it gained or lost.
            bool repeats = std::fabs(bus - bus_start) <= settled * bus;
            for (std::size_t k = 0; k < count; ++k) {
                rail_state& r = s.rails[k];
                if (input.filter == output_filter::choke) {
                    repeats = repeats && std::fabs(r.volts - started[k]) <= settled * r.volts;
                    continue;
                }
                const double slope = r.conductance_time + cycle / r.output->load_ohm;
                const double shift = slope > 0.0 ? (r.charge - r.load_charge) / slope : 0.0;
                repeats = repeats && std::fabs(shift) <= settled * r.volt_time / cycle;
                r.volts += shift;
            }
            if (repeats) {
                break;
            }
        }
    }
    for (std::size_t k = 0; k < count; ++k) {
        const rail_state& r = s.rails[k];
        // A centre-tapped half carries every other pulse.
        const double share = r.output->arrangement == secondary_arrangement::centre_tap ? 0.5 : 1.0;
        result.winding_rms_a[k] = std::sqrt(r.square / cycle * share);
        result.rail_v[k] = r.volt_time / cycle;
        result.rail_a[k] = r.load_charge / cycle;
    }
    const double primary_share = converter.primary_halves == 2 ? 0.5 : 1.0;
    result.primary_rms_a = std::sqrt(s.primary_square / cycle * primary_share);
    result.duty = s.window / s.half;
    s.spectra(primary_v, cycle, result);
    result.known = std::isfinite(result.primary_rms_a);
    return result;
}
