#include "standard_cores.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <iterator>

#include "design_constants.h"

namespace {

constexpr const char* family_names[] = {"ETD", "E",  "EI", "EFD", "ER", "EC",
                                        "PQ",  "RM", "P",  "EP",  "T"};
static_assert(std::size(family_names) == core_family_count, "a name for every family");

// One entry's dimensions by letter, 0 when the drawing does not give one.
class dimensions {
public:
    dimensions(const core_dimension* first, int count) : first_(first), count_(count) {}
    double operator()(const char* letter) const {
        for (int i = 0; i < count_; ++i) {
            if (std::strcmp(first_[i].letter, letter) == 0) {
                return first_[i].mm;
            }
        }
        return 0.0;
    }
    bool has(const char* letter) const { return (*this)(letter) != 0.0; }

private:
    const core_dimension* first_;
    int count_;
};

// The sums of IEC 60205, part by part.
struct shape_sums {
    double c1 = 0.0;
    double c2 = 0.0;
    double minimum_area = 0.0;

    void add(double length, double area) {
        add_ratios(length / area, length / (area * area), area);
    }
    void add_ratios(double length_over_area, double length_over_area_squared, double area) {
        c1 += length_over_area;
        c2 += length_over_area_squared;
        if (minimum_area == 0.0 || area < minimum_area) {
            minimum_area = area;
        }
    }
};

// E types, one half with legs of `leg_height` and a yoke `h` thick: the area
// of both outer legs, the centre leg's, and the inner corner's s (the centre
// leg's half width, or its stand-in). An I bar is such a half without legs.
shape_sums e_half(const dimensions& d, double leg_height, double h, double outer_legs,
                  double centre_leg, double inner_corner) {
    const double q = d("C");
    const double p = outer_legs / (2 * q);
    const double yokes = 2 * q * h;
    shape_sums half;
    if (leg_height > 0) {
        half.add(leg_height, outer_legs);
    }
    half.add((d("E") - d("F")) / 2, yokes);
    if (leg_height > 0) {
        half.add(leg_height, centre_leg);
    }
    half.add(pi / 8 * (p + h), (outer_legs + yokes) / 2);
    half.add(pi / 8 * (inner_corner + h), (yokes + centre_leg) / 2);
    return half;
}

shape_sums e_type(const dimensions& d, double outer_legs, double centre_leg, double inner_corner) {
    return e_half(d, d("D"), d("B") - d("D"), outer_legs, centre_leg, inner_corner);
}

// E + I: the E half, its legs the whole window's height D, and the I bar.
shape_sums e_and_i(const dimensions& d) {
    const double outer_legs = d("C") * (d("A") - d("E"));
    const double centre_leg = d("C") * d("F");
    shape_sums pair = e_type(d, outer_legs, centre_leg, d("F") / 2);
    const shape_sums bar = e_half(d, 0.0, d("I"), outer_legs, centre_leg, d("F") / 2);
    pair.add_ratios(bar.c1, bar.c2, bar.minimum_area);
    return pair;
}

// One outer leg of an E type with a round centre leg: its inside cut to the
// circle of diameter E (ER drawings with G: from the opening G).
double round_type_leg(const dimensions& d) {
    const double radius = d("E") / 2;
    double t = std::asin(d("C") / d("E"));
    double opening = radius * std::cos(t);
    if (d.has("G")) {
        opening = d("G") / 2;
        t = std::acos(opening / radius);
    }
    const double segment = radius * radius / 2 * (2 * t - std::sin(2 * t));
    return d("C") * (d("A") / 2 - opening) - segment;
}

shape_sums round_type(const dimensions& d, double clip_hole) {
    const double leg = round_type_leg(d) - clip_hole;
    const double s = d("F") / 2;
    return e_type(d, 2 * leg, pi * s * s, 2 * 0.5959 * s);
}

shape_sums efd(const dimensions& d) {
    const double a = d("A");
    const double b = d("B");
    const double c = d("C");
    const double dd = d("D");
    const double e = d("E");
    const double f = d("F");
    const double f2 = d("F2");
    const double k = d("K");
    const double q = d("q");
    const double outer_legs = c * (a - e);
    const double yokes = 2 * c * (b - dd);
    const double centre = f * f2 - 2 * q * q;
    shape_sums half;
    half.add(dd, outer_legs);
    half.add((e - f) / 2, yokes);
    half.add(dd, centre);
    half.add(pi / 8 * ((a - e) / 2 + b - dd), (outer_legs + yokes) / 2);
    half.add(pi / 4 * (f / 4 + std::hypot((c - f2 - 2 * k) / 2, (b - dd) / 2)),
             (yokes + centre) / 2);
    return half;
}

// Pot cores, the pair.
shape_sums pot(const dimensions& d, const char* subtype) {
    const double r4 = d("A") / 2;
    const double r3 = d("E") / 2;
    const double r2 = d("F") / 2;
    const double r1 = d("H") / 2;
    const double h = d("B") - d("D");
    const double slot = d("G");
    const double n = (std::strcmp(subtype, "1") == 0 || std::strcmp(subtype, "2") == 0) ? 2 : 0;
    const double k2 = 1 / (1 - n * slot / (2 * pi * r3));
    const double k3 = 1 - n * slot / (pi * (r3 + r4));
    const double s1 = r2 - std::sqrt((r1 * r1 + r2 * r2) / 2);
    const double s2 = std::sqrt((r3 * r3 + r4 * r4) / 2) - r3;
    shape_sums pair;
    pair.add(2 * d("D"), pi * (r4 - r3) * (r4 + r3) - n * slot * (r4 - r3));
    // The base, radial: its smallest section round the centre leg.
    pair.add_ratios(std::log(r3 / r2) * k2 / (pi * h),
                    (r3 - r2) / (r3 * r2) * k2 / (2 * (pi * h) * (pi * h)), 2 * pi * r2 * h);
    pair.add(2 * d("D"), pi * (r2 - r1) * (r2 + r1));
    pair.add(pi / 4 * (2 * s2 + h), pi / 2 * (r4 * r4 - r3 * r3 + 2 * r3 * h) * k3);
    pair.add(pi / 4 * (2 * s1 + h), pi / 2 * (r2 * r2 - r1 * r1 + 2 * r2 * h));
    return pair;
}

// RM cores, the pair: J across the outer flats, G the opening between the
// legs, H the centre leg's hole (0: none); drawings 1 to 4 differ in how the
// base is cut (C: its width at the corners).
shape_sums rm(const dimensions& d, const char* subtype) {
    const double d2 = d("E");
    const double d3 = d("F");
    const double d4 = d("H");
    const double a = d("J");
    const double c = d("C");
    const double e = d("G");
    const double h = d("B") - d("D");
    const double p = std::sqrt(2.0) * a - d("A");
    const double alpha = pi / 2;
    const double gamma = pi / 2;
    const double beta = alpha - std::asin(e / d2);
    const double lmin = (d2 - d3) / 2;
    const double lmax_sides =
        std::sqrt((d2 * d2 + d3 * d3) / 4 - d2 * d3 / 2 * std::cos(alpha - beta));
    double lmax = lmax_sides;
    double a7 = 0.0;
    if (std::strcmp(subtype, "3") == 0) {
        lmax = e / 2 + (1 - std::sin(gamma / 2)) * (d2 - c) / 2;
        a7 = (beta / 2 * d2 * d2 - pi / 4 * d3 * d3 + c * c / 2 * std::tan(alpha - beta)) / 4;
    } else if (std::strcmp(subtype, "4") == 0) {
        a7 = (beta / 2 * d2 * d2 + d2 * d3 / 2 * std::sin(alpha - beta) +
              (c - d3) * (c - d3) / 2 * std::tan(gamma / 2) - pi / 4 * d3 * d3) /
             4;
    } else {  // 1 and 2 (2 with no chamfer given)
        a7 = (beta / 2 * d2 * d2 + e * e / 2 * std::tan(beta) -
              e * e / 2 * std::tan(alpha - gamma / 2) - pi / 4 * d3 * d3) /
             4;
    }
    const double a8 = alpha / 8 * (d2 * d2 - d3 * d3);
    const double f = (lmin + lmax) / (2 * lmin);
    const double share = a7 / a8;  // of the base's ring the legs cover
    const double legs = a * a / 2 * (1 + std::tan(beta - pi / 4)) - beta / 2 * d2 * d2 - p * p / 2;
    const double centre = pi / 4 * (d3 * d3 - d4 * d4);
    shape_sums pair;
    pair.add(2 * d("D"), legs);
    pair.add_ratios(std::log(d2 / d3) * f / (share * pi * h),
                    (1 / d3 - 1 / d2) * f / ((share * pi * h) * (share * pi * h)),
                    pi * d3 * h);  // the base round the centre leg
    pair.add(2 * d("D"), centre);
    pair.add(pi / 4 * (h + a / 2 - d2 / 2), (legs + 2 * beta * d2 * h) / 2);
    pair.add(pi / 4 * (d3 + h - std::sqrt((d3 * d3 + d4 * d4) / 2)),
             (centre + 2 * alpha * d3 * h) / 2);
    return pair;
}

// PQ cores, the pair: G the opening between the outer legs, J and L the
// centre leg's flats (where the drawing omits them: F/2 and F + (C - F)/3).
shape_sums pq(const dimensions& d) {
    const double a = d("A");
    const double b = d("B");
    const double c = d("C");
    const double dd = d("D");
    const double e = d("E");
    const double f = d("F");
    const double g = d("G");
    const double j = d.has("J") ? d("J") : f / 2;
    const double l = d.has("L") ? d("L") : f + (c - f) / 3;
    const double beta = std::acos(g / e);
    const double alpha = std::atan(l / j);
    const double i = e * std::sin(beta);
    const double a7 = (beta * e * e - alpha * f * f + g * l - j * i) / 8;
    const double a8 = pi / 16 * (e * e - f * f);
    const double lmin = (e - f) / 2;
    const double lmax = std::sqrt(e * e + f * f - 2 * e * f * std::cos(alpha - beta)) / 2;
    const double ratio = (lmin + lmax) / (2 * lmin);
    const double share = a7 / a8;
    const double legs = c * (a - g) - beta * e * e / 2 + g * i / 2;
    const double base = pi * share * e * f * (b - dd) / (e - f) * std::log(e / f);
    const double base_length = ratio * e * f / (e - f) * std::log(e / f) * std::log(e / f);
    const double centre = pi / 4 * f * f;
    shape_sums pair;
    pair.add(2 * dd, legs);
    pair.add_ratios(base_length / base, base_length / (base * base),
                    pi * f * (b - dd));  // the base round the centre leg
    pair.add(2 * dd, centre);
    pair.add(pi / 4 * ((b - dd) + a / 2 - e / 2), (legs + 2 * beta * e * (b - dd)) / 2);
    pair.add(pi / 4 * ((b - dd) + (1 - 1 / std::sqrt(2.0)) * f),
             (centre + 2 * alpha * f * (b - dd)) / 2);
    return pair;
}

// EP cores, the pair: the centre leg (diameter F) K off the back's centre.
shape_sums ep(const dimensions& d) {
    const double h1 = 2 * d("B");
    const double h2 = 2 * d("D");
    const double d1 = d("E");
    const double d2 = d("F");
    const double a = d("A");
    const double b = d("C");
    const double k = d.has("K") ? d("K") : d2 / 2;
    const double legs = a * b - pi * d1 * d1 / 8 - d1 * k;
    const double centre = pi * d2 * d2 / 4 + (k - d2 / 2) * d2;
    const double alpha = std::atan(d1 / 2 / k);
    const double gamma = std::sqrt(((pi - alpha) * d1 * d1 + 2 * legs) / (4 * (pi - alpha)));
    const double r = d2 / 2 + k;
    shape_sums pair;
    pair.add(h2, legs);
    pair.add_ratios(
        2 / (pi - alpha) / (h1 - h2) * std::log(d1 / r),
        4 * (d1 - r) / ((pi - alpha) * (pi - alpha) * (h1 - h2) * (h1 - h2) * d1 * r),
        (pi - alpha) * (h1 - h2) / 2 * r);  // the base at the centre leg, open on one side
    pair.add(h2, centre);
    pair.add(pi / 2 * (gamma - d1 / 2 + (h1 - h2) / 4),
             (a * b - pi / 8 * d1 * d1 - d1 * d2 / 2 + (pi - alpha) * d1 * (h1 - h2) / 2) / 2);
    pair.add(pi / 2 * (0.29289 * r / 2 + (h1 - h2) / 4), pi / 2 * (r * r / 4 + r / 2 * (h1 - h2)));
    return pair;
}

shape_sums ring(const dimensions& d) {
    const double outer = d("A");
    const double inner = d("B");
    const double height = d("C");
    const double log_ratio = std::log(outer / inner);
    shape_sums whole;
    whole.add_ratios(2 * pi / (height * log_ratio),
                     2 * pi * (2 / inner - 2 / outer) / (height * height * std::pow(log_ratio, 3)),
                     (outer - inner) / 2 * height);
    return whole;
}

// The assembled pair of two equal halves: the same Ae, twice le.
shape_sums both_halves(const shape_sums& half) {
    return {2 * half.c1, 2 * half.c2, half.minimum_area};
}

shape_sums pair_sums(const core_table_entry& entry, const dimensions& d) {
    switch (entry.family) {
        case core_family::e:
            return both_halves(e_type(d, d("C") * (d("A") - d("E")), d("C") * d("F"), d("F") / 2));
        case core_family::ei:
            return e_and_i(d);
        case core_family::etd:
        case core_family::er:
        case core_family::ec: {
            const double clip = entry.family == core_family::ec ? pi * d("s") * d("s") / 2 : 0.0;
            return both_halves(round_type(d, clip));
        }
        case core_family::efd:
            return both_halves(efd(d));
        case core_family::p:
            return pot(d, entry.subtype);
        case core_family::rm:
            return rm(d, entry.subtype);
        case core_family::pq:
            return pq(d);
        case core_family::ep:
            return ep(d);
        case core_family::t:
            return ring(d);
    }
    return {};
}

// The bobbin's winding width, height and the tube it is wound on.
struct winding_space {
    bool known = false;
    double width = 0.0;
    double height = 0.0;
    double tube_a = 0.0;  // a round tube: its diameter, tube_b 0
    double tube_b = 0.0;
};

// The letters as each family's bobbin drawing has them.
winding_space bobbin_space(core_family family, const dimensions& b) {
    winding_space s;
    if (b.has("f") && b.has("c") && b.has("l2")) {  // a rectangular tube: E, ER, some ETD
        const double a = b("f") + 2 * b("s1");
        const double depth = b("c") + 2 * b("s1");
        s = {true, (b("e") - a) / 2, b("l2") - 2 * b("s2"), a, depth};
    } else if (family == core_family::efd) {  // a flat tube
        const double a = b("f1") + 2 * b("S1");
        const double depth = b("f3") + 2 * b("S1");
        s = {true, (b("e") - a) / 2, b("d") - 2 * b("S2"), a, depth};
    } else if (family == core_family::rm) {  // H2 over both flanges, H4 and H5
        s = {true, (b("D1") - b("D2")) / 2, b("H2") - b("H4") - b("H5"), b("D2"), 0.0};
    } else if (family == core_family::ec || family == core_family::pq) {  // H2 between the flanges
        s = {true, (b("D1") - b("D2")) / 2, b("H2"), b("D2"), 0.0};
    } else if (family == core_family::ep) {  // h over both flanges, s each
        s = {true, (b("d1") - b("d2")) / 2, b("h") - 2 * b("s"), b("d2"), 0.0};
    } else if (b.has("d1") && b.has("h2")) {  // ETD, ER: h2 between the flanges
        s = {true, (b("d1") - b("d2")) / 2, b("h2"), b("d2"), 0.0};
    }
    s.known = s.known && s.width > 0 && s.height > 0 && s.tube_a > 0;
    return s;
}

double mean_turn(const winding_space& s) {
    if (s.tube_b == 0.0) {
        return pi * (s.tube_a + s.width);
    }
    return 2 * (s.tube_a + s.tube_b) + pi * s.width;
}

// The centre leg a turn goes round: its width and depth (a round leg: its
// diameter and 0).
winding_space bare_leg(const core_table_entry& entry, const dimensions& d) {
    switch (entry.family) {
        case core_family::e:
        case core_family::ei:
            return {true, 0, 0, d("F"), d("C")};
        case core_family::efd:
            return {true, 0, 0, d("F"), d("F2")};
        default:
            return {true, 0, 0, d("F"), 0.0};
    }
}

core_size caliper_of(const core_table_entry& entry, const dimensions& d) {
    core_size size;
    switch (entry.family) {
        case core_family::t:
            size.shape = core_shape::ring;
            size.outer_diameter = static_cast<float>(d("A"));
            size.inner_diameter = static_cast<float>(d("B"));
            size.ring_height = static_cast<float>(d("C"));
            return size;
        case core_family::e:
        case core_family::ei:
        case core_family::efd:
            size.shape = core_shape::e;
            size.leg_width = static_cast<float>(d("F"));
            size.core_depth =
                static_cast<float>(entry.family == core_family::efd ? d("F2") : d("C"));
            break;
        case core_family::p:
        case core_family::rm:
            size.hole_diameter = static_cast<float>(d("H"));
            [[fallthrough]];
        default:
            size.shape = core_shape::round;
            size.leg_diameter = static_cast<float>(d("F"));
            break;
    }
    size.core_width = static_cast<float>(d("A"));
    size.window_width = static_cast<float>((d("E") - d("F")) / 2);
    size.window_height = static_cast<float>((entry.family == core_family::ei ? 1 : 2) * d("D"));
    return size;
}

standard_core describe(const core_table_entry& entry) {
    const dimensions core(entry.dimensions, entry.core_count);
    const dimensions bobbin(entry.dimensions + entry.core_count, entry.bobbin_count);
    standard_core out;
    out.entry = &entry;
    const shape_sums sums = pair_sums(entry, core);
    out.effective_area_mm2 = sums.c1 / sums.c2;
    out.effective_length_mm = sums.c1 * sums.c1 / sums.c2;
    out.effective_volume_mm3 = out.effective_area_mm2 * out.effective_length_mm;
    out.minimum_area_mm2 = sums.minimum_area;
    out.caliper = caliper_of(entry, core);
    if (entry.maker.area_mm2 > 0) {
        out.from_maker = true;
        out.effective_area_mm2 = entry.maker.area_mm2;
        out.effective_length_mm = entry.maker.length_mm;
        out.effective_volume_mm3 = entry.maker.volume_mm3;
    }
    if (entry.family == core_family::t) {
        const double outer = core("A");
        const double inner = core("B");
        const double height = core("C");
        out.window_area_mm2 = pi * inner * inner / 4;
        out.winding_area_mm2 = out.window_area_mm2;
        out.mean_turn_mm = 2 * height + (outer - inner) + pi * inner / 4;
        out.winding_breadth_mm = pi * inner;
        out.winding_depth_mm = inner / 4;
        out.ring_edge_ratio = out.effective_length_mm / (pi * inner);
        return out;
    }
    // One window of the E's depth D for E + I, of 2 D for a pair.
    const double window_width = (core("E") - core("F")) / 2;
    const double window_height = (entry.family == core_family::ei ? 1 : 2) * core("D");
    out.window_area_mm2 = window_width * window_height;
    const winding_space space = bobbin_space(entry.family, bobbin);
    if (space.known) {
        out.has_bobbin = true;
        out.winding_area_mm2 = space.width * space.height;
        out.winding_breadth_mm = space.height;
        out.winding_depth_mm = space.width;
        out.mean_turn_mm = mean_turn(space);
        return out;
    }
    // A former 1 mm thick, in the smallest cores a fifth of the window.
    const double wall = std::min(1.0, window_width / 5);
    winding_space estimate = bare_leg(entry, core);
    estimate.width = window_width - wall;
    estimate.height = window_height - 2 * wall;
    estimate.tube_a += 2 * wall;
    estimate.tube_b += estimate.tube_b == 0.0 ? 0.0 : 2 * wall;
    out.winding_area_mm2 = estimate.width * estimate.height;
    out.winding_breadth_mm = estimate.height;
    out.winding_depth_mm = estimate.width;
    out.mean_turn_mm = mean_turn(estimate);
    return out;
}

// Upper case, without spaces.
bool same_name(std::string_view typed, std::string_view name) {
    auto next = [](std::string_view text, std::size_t& at) {
        while (at < text.size() && text[at] == ' ') {
            ++at;
        }
        return at < text.size() ? std::toupper(static_cast<unsigned char>(text[at++])) : -1;
    };
    std::size_t i = 0;
    std::size_t j = 0;
    for (;;) {
        const int a = next(typed, i);
        const int b = next(name, j);
        if (a != b) {
            return false;
        }
        if (a == -1) {
            return true;
        }
    }
}

// One of the entry's aliases, separated by '|' (no substr: nothing here may
// throw).
bool has_alias(const core_table_entry& entry, std::string_view typed) {
    const char* alias = entry.aliases;
    while (*alias != '\0') {
        const char* end = std::strchr(alias, '|');
        const std::size_t length =
            end != nullptr ? static_cast<std::size_t>(end - alias) : std::strlen(alias);
        if (same_name(typed, std::string_view(alias, length))) {
            return true;
        }
        alias += length + (end != nullptr ? 1 : 0);
    }
    return false;
}

}  // namespace

standard_core find_standard_core(std::string_view name) {
    // The data's own names first: an alias of one core may be another's
    // name.
    const core_table_entries table = core_table();
    for (std::size_t i = 0; i < table.size; ++i) {
        if (same_name(name, table[i].name)) {
            return describe(table[i]);
        }
    }
    for (std::size_t i = 0; i < table.size; ++i) {
        if (has_alias(table[i], name)) {
            return describe(table[i]);
        }
    }
    return {};
}

standard_core standard_core_at(std::size_t index) {
    const core_table_entries table = core_table();
    return index < table.size ? describe(table[index]) : standard_core{};
}

core_size standard_caliper_at(std::size_t index) {
    const core_table_entries table = core_table();
    if (index >= table.size) {
        return {};
    }
    const core_table_entry& entry = table[index];
    return caliper_of(entry, dimensions(entry.dimensions, entry.core_count));
}

const char* core_family_name(core_family family) {
    return family_names[static_cast<std::size_t>(family)];
}
