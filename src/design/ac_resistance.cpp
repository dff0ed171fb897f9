#include "ac_resistance.h"

#include <cmath>
#include <complex>

#include "design_constants.h"
#include "heating.h"

namespace {

constexpr double vacuum_permeability = 4e-7 * pi;  // H/m

// The harmonics are added until the next two each change F_R by under this.
constexpr double settled_share = 0.01;

bool usable(double value) { return value > 0.0 && std::isfinite(value); }

// The side of the square of a round conductor's area.
double square_side(double diameter) { return diameter * std::sqrt(pi) / 2.0; }

// Far beyond the skin depth both ratios are 1 to within 1e-17, where the
// hyperbolic functions would overflow.
constexpr double deep = 20.0;

// sinh, cosh, sin and cos of Delta, from one expm1 and one sine and
// cosine; the ratios' double angles from them (sinh 2D = 2 sinh cosh,
// cosh 2D - cos 2D = 2 (sinh^2 + sin^2), which also spares the difference
// its cancellation near 0).
struct circular_and_hyperbolic {
    double sinh = 0.0;
    double cosh = 1.0;
    double sin = 0.0;
    double cos = 1.0;
};

circular_and_hyperbolic functions_of(double delta) {
    const double grown = std::expm1(delta);  // e^D - 1
    circular_and_hyperbolic f;
    f.sinh = (grown + grown / (grown + 1.0)) / 2.0;
    f.cosh = 1.0 + grown * grown / (2.0 * (grown + 1.0));
    f.sin = std::sin(delta);
    f.cos = std::cos(delta);
    return f;
}

// (sinh 2D + sin 2D) / (cosh 2D - cos 2D).
double skin_ratio_of(const circular_and_hyperbolic& f) {
    return (f.sinh * f.cosh + f.sin * f.cos) / (f.sinh * f.sinh + f.sin * f.sin);
}

// (sinh D - sin D) / (cosh D + cos D).
double proximity_ratio_of(const circular_and_hyperbolic& f) {
    return (f.sinh - f.sin) / (f.cosh + f.cos);
}

double skin_ratio(double delta) { return delta > deep ? 1.0 : skin_ratio_of(functions_of(delta)); }

double proximity_ratio(double delta) {
    return delta > deep ? 1.0 : proximity_ratio_of(functions_of(delta));
}

// One layer's two parts at Delta: the skin part S and the proximity part's
// factor 2 Delta psi2, to be multiplied by the mean field's square in the
// layer's own steps.
struct layer_parts {
    double skin = 1.0;
    double proximity = 0.0;
};

layer_parts parts_at(double delta) {
    if (delta > deep) {
        return {delta * 0.5, 2.0 * delta};  // both ratios 1
    }
    const circular_and_hyperbolic f = functions_of(delta);
    const double psi2 = proximity_ratio_of(f);
    return {delta * (skin_ratio_of(f) - psi2 / 2.0), 2.0 * delta * psi2};
}

// The porosity of `conductors` side by side in a layer, at most 1.
double porosity_of(double conductors, double side_mm, double breadth_mm) {
    return std::fmin(conductors * side_mm / breadth_mm, 1.0);
}

// The sum of the mean field's squares over `layers` full layers, the
// field at the first's inner face `start` and rising by `sign` a layer,
// in layers' worth: sum over k of (start + sign (k - 1/2))^2.
double mean_squares(double start, double sign, double layers) {
    return layers * start * start + sign * start * layers * layers +
           layers * (4.0 * layers * layers - 1.0) / 12.0;
}

// F_R over a current's spectrum: its DC part at its DC loss, then each
// harmonic n at `loss(n)` times its DC loss, weighted by the harmonic's
// share, until the next two each change F_R by under settled_share (or the
// last harmonic). 1 when it comes out no positive finite number.
template <typename harmonic_loss>
double over_spectrum(const current_spectrum& current, harmonic_loss loss) {
    double losses = current.shares[0];
    double weights = current.shares[0];
    double factor = 0.0;
    int settled = 0;
    for (std::size_t n = 1; n <= most_harmonics && settled < 2; ++n) {
        const double share = current.shares[n];
        if (!(share > 0.0)) {
            ++settled;
            continue;
        }
        const double before = weights > 0.0 ? losses / weights : 0.0;
        losses += share * loss(n);
        weights += share;
        factor = losses / weights;
        settled =
            before > 0.0 && std::fabs(factor - before) < settled_share * before ? settled + 1 : 0;
    }
    return usable(factor) && weights > 0.0 ? factor : 1.0;
}

}  // namespace

double hot_skin_depth_mm(double frequency_hz) {
    // copper_resistivity_100 (heating.h) in ohm m.
    return std::sqrt(copper_resistivity_100 * 1e-6 / (pi * frequency_hz * vacuum_permeability)) *
           1000.0;
}

double dowell_factor(double delta, double layers) {
    return delta *
           (skin_ratio(delta) + 2.0 * (layers * layers - 1.0) / 3.0 * proximity_ratio(delta));
}

double round_wire_skin_factor(double diameter_mm, double skin_depth_mm) {
    const double x = diameter_mm / 2.0 / skin_depth_mm;  // r / delta
    if (!usable(x)) {
        return 1.0;
    }
    if (x > 12.0) {
        return x / 2.0 + 0.25 + 3.0 / (32.0 * x);
    }
    const std::complex<double> z = std::complex<double>(1.0, -1.0) * x;  // k r
    // -(z^2) / 4 = i x^2 / 2: each term is the last times an imaginary
    // number, (a + i b) i c = -b c + i a c, worked in real parts (the same
    // roundings as the complex product, without its calls).
    const double q = x * x / 2.0;
    double j0_re = 1.0;
    double j0_im = 0.0;
    double j1_re = x / 2.0;
    double j1_im = -x / 2.0;
    double j0_term_re = j0_re;
    double j0_term_im = j0_im;
    double j1_term_re = j1_re;
    double j1_term_im = j1_im;
    for (int k = 1; k < 200; ++k) {
        const double c0 = q / static_cast<double>(k * k);
        const double c1 = q / static_cast<double>(k * (k + 1));
        const double re0 = -j0_term_im * c0;
        j0_term_im = j0_term_re * c0;
        j0_term_re = re0;
        const double re1 = -j1_term_im * c1;
        j1_term_im = j1_term_re * c1;
        j1_term_re = re1;
        j0_re += j0_term_re;
        j0_im += j0_term_im;
        j1_re += j1_term_re;
        j1_im += j1_term_im;
        // Squared magnitudes: 1e-34 of the sums' is 1e-17 of their size.
        const auto norm = [](double re, double im) { return re * re + im * im; };
        if (norm(j0_term_re, j0_term_im) <= 1e-34 * norm(j0_re, j0_im) &&
            norm(j1_term_re, j1_term_im) <= 1e-34 * norm(j1_re, j1_im)) {
            break;
        }
    }
    const std::complex<double> j0(j0_re, j0_im);
    const std::complex<double> j1(j1_re, j1_im);
    return std::real(z / 2.0 * j0 / j1);
}

double winding_ac_factor(const laid_winding& winding, const current_spectrum& current,
                         double frequency_hz) {
    if (!usable(winding.conductor_mm) || !usable(winding.breadth_mm) || winding.turns == 0 ||
        winding.turns_per_layer == 0 || !usable(winding.carrying) || !(winding.idle >= 0.0) ||
        !usable(frequency_hz) || !std::isfinite(winding.from) || !std::isfinite(winding.to) ||
        winding.from == winding.to) {
        return 1.0;
    }
    const double side = square_side(winding.conductor_mm);
    const double depth = hot_skin_depth_mm(frequency_hz);
    const double turns = winding.turns;
    const std::uint32_t per_layer =
        winding.turns_per_layer < winding.turns ? winding.turns_per_layer : winding.turns;
    // The full layers and the last one's turns (0: none part-filled).
    const std::uint32_t full_count = winding.turns / per_layer;
    const std::uint32_t last_count = winding.turns % per_layer;
    const double full_layers = full_count;
    const double last_turns = last_count;
    // The field in the winding's own ampere-turns; a full layer's step.
    const double sign = winding.to > winding.from ? 1.0 : -1.0;
    const double span = std::fabs(winding.to - winding.from);
    const double full_step = per_layer / turns * span;
    const double full_means = mean_squares(winding.from / full_step, sign, full_layers);
    const double last_step = last_turns / turns * span;
    const double last_start = winding.from + sign * full_layers * full_step;
    const double last_mean =
        last_turns > 0.0 ? (last_start + sign * last_step / 2.0) / last_step : 0.0;
    // Delta at the fundamental of the carrying copper and of all of it, in
    // a full layer and in the last.
    const double all = winding.carrying + winding.idle;
    const auto delta_of = [&](double conductors, double layer_turns) {
        return side / depth *
               std::sqrt(porosity_of(layer_turns * conductors, side, winding.breadth_mm));
    };
    const double own_full = delta_of(winding.carrying, per_layer);
    const double all_full = delta_of(all, per_layer);
    const double own_last = delta_of(winding.carrying, last_turns);
    const double all_last = delta_of(all, last_turns);
    const bool one_at_a_time = winding.idle > 0.0;

    return over_spectrum(current, [&](std::size_t n) {
        const double root = std::sqrt(static_cast<double>(n));
        const double floor = round_wire_skin_factor(winding.conductor_mm, depth / root);
        // The field: of halves one at a time, only the odd harmonics.
        const double field = one_at_a_time && n % 2 == 0 ? 0.0 : 1.0;
        const auto layer_loss = [&](double own, double every, double layers, double means) {
            const double skin = std::fmax(parts_at(own * root).skin, floor);
            return skin * layers + field * parts_at(every * root).proximity * means;
        };
        double loss = per_layer / turns * layer_loss(own_full, all_full, full_layers, full_means);
        if (last_turns > 0.0) {
            loss += last_turns / turns * layer_loss(own_last, all_last, 1.0, last_mean * last_mean);
        }
        return loss;
    });
}

namespace {

// Over foils whose face fields run F_0, F_1, ..., each foil's outer face
// the next one's inner: the sums of inner^2 + outer^2 and of inner outer.
struct face_sums {
    double squares = 0.0;
    double products = 0.0;
};

// `count` (n) foils, F_j = start + step j, step +-1: with S1 = n (n + 1) / 2
// and S2 = n (n + 1) (2n + 1) / 6, the sum of F_j^2 over j = 0..n is
// (n + 1) start^2 + 2 start step S1 + step^2 S2, and every face but the
// first and the last is two foils'; the sum of F_(k-1) F_k over k = 1..n
// is n start^2 + start step n^2 + step^2 (n^3 - n) / 3.
face_sums stepping_faces(double start, double step, double count) {
    const double n = count;
    const double s1 = n * (n + 1.0) / 2.0;
    const double s2 = n * (n + 1.0) * (2.0 * n + 1.0) / 6.0;
    const double all = (n + 1.0) * start * start + 2.0 * start * step * s1 + step * step * s2;
    const double last = start + step * n;
    return {2.0 * all - start * start - last * last,
            n * start * start + start * step * n * n + step * step * (n * n * n - n) / 3.0};
}

// `count` foils whose fields alternate between start and start + step.
face_sums alternating_faces(double start, double step, double count) {
    const double other = start + step;
    return {count * (start * start + other * other), count * start * other};
}

}  // namespace

double foil_ac_factor(const foil_winding& winding, const current_spectrum& current,
                      double frequency_hz) {
    if (!usable(winding.thickness_mm) || winding.turns == 0 || !usable(frequency_hz) ||
        !std::isfinite(winding.from) || !std::isfinite(winding.to) || winding.from == winding.to) {
        return 1.0;
    }
    const double depth = hot_skin_depth_mm(frequency_hz);
    const double sign = winding.to > winding.from ? 1.0 : -1.0;
    const double turns = winding.turns;
    const bool one_at_a_time = winding.halves && !winding.together;
    // The winding's own ampere-turns in one turn's: of halves together,
    // both halves' turns.
    const double own = winding.halves && winding.together ? 2.0 * turns : turns;
    // Dowell's G1 and G2 of one harmonic's Delta, the same for every foil.
    struct foil_terms {
        double delta = 0.0;
        double g1 = 1.0;  // far beyond the skin depth: G1 1, G2 0
        double g2 = 0.0;
    };
    const auto terms_at = [](double delta) {
        foil_terms terms;
        terms.delta = delta;
        if (delta <= deep) {
            // G2 = (sinh D cos D + cosh D sin D) / (cosh 2D - cos 2D).
            const circular_and_hyperbolic f = functions_of(delta);
            terms.g2 =
                (f.sinh * f.cos + f.cosh * f.sin) / (2.0 * (f.sinh * f.sinh + f.sin * f.sin));
            terms.g1 = skin_ratio_of(f);
        }
        return terms;
    };
    // The foils' loss of harmonic n over their DC loss of the same current:
    // over the foils, D ((inner^2 + outer^2) G1 - 4 inner outer G2) of the
    // fields at each one's faces (G1 1 and G2 0 far beyond the skin depth),
    // summed in closed form.
    const auto harmonic_loss = [&](std::size_t n) {
        const foil_terms terms =
            terms_at(winding.thickness_mm / (depth / std::sqrt(static_cast<double>(n))));
        const double outside =
            one_at_a_time ? (n % 2 == 0 ? 0.0 : 2.0 * own * winding.from) : own * winding.from;
        // The field: outside + sign (a - (-1)^n b) of halves one at a time,
        // outside + sign (a + b) of halves together, a and b the foils of
        // A and of B inside, the foils A, B, A, B, ... from the inside out.
        // It steps by sign at each foil, but for halves one at a time at an
        // even harmonic, where B's foil steps it back: then it alternates
        // between outside and outside + sign.
        const bool alternating = winding.halves && one_at_a_time && n % 2 == 0;
        const double foils = winding.halves ? 2.0 * turns : turns;
        const face_sums sums = alternating ? alternating_faces(outside, sign, foils)
                                           : stepping_faces(outside, sign, foils);
        const double loss =
            terms.delta * (sums.squares * terms.g1 - 4.0 * sums.products * terms.g2);
        // Per half: the halves' foils share it.
        return loss / (winding.halves ? 2.0 : 1.0) / turns;
    };
    return over_spectrum(current, harmonic_loss);
}

double optimum_conductor_mm(double layers, double porosity, double frequency_hz) {
    const double best = std::pow(15.0 / (5.0 * layers * layers - 1.0), 0.25);
    const double side = best * hot_skin_depth_mm(frequency_hz) / std::sqrt(porosity);
    return side * 2.0 / std::sqrt(pi);
}
