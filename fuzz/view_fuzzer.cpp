// Fuzzes the web page's view from what its script passes in: any bytes as
// the form's data. The view is always made and always fits the module's
// buffer for it, its JSON is an object, and the same input gives the same
// text again (nothing carries over from one call to the next). Its verdicts
// never contradict each other or the core: a saturating core is never
// "cool", the flux density's verdict is the one its figures give, and the
// flux density is for the whole turns shown on the known core's Ae (the
// typed area only when no core is known) at the converter's own U1. The
// plan, its bench card and the rails are of one point; a build's verdict
// agrees with its height, room and reason; the rails are in order (full
// load at most no load, the lowest input at most the highest) and said to
// be held only when above 0 V. Every core "Which core?" lists suits, in
// order. The standard cores a measured one looks like are in order of
// their difference; the flux verdict is by the limits of the material a
// test winding tells, and a material the loss law does not hold for is
// never cool. The core's temperature is the air's plus the rise, within
// its band, and one that runs away is hot; a winding of copper foil is one
// conductor a turn, one turn a layer.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "page_form.h"
#include "page_view.h"
#include "view_json.h"

namespace {

// As large as the module's buffer for the view's JSON.
constexpr std::size_t view_capacity = 32768;

[[noreturn]] void fail(const char* what) {
    (void)std::fprintf(stderr, "view invariant broken: %s\n", what);
    std::abort();
}

double number(const number_text& text) { return std::strtod(text.c_str(), nullptr); }

bool near(double a, double b) { return std::fabs(a - b) <= 1e-4 * std::fabs(b); }

// One operating point against the core and itself; the frequency in Hz.
void check_point(const page_view& view, const point_view& point, double frequency_hz) {
    if (point.heat_known && !point.flux_known) {
        fail("a heating without its flux density");
    }
    if (!point.flux_known) {
        return;
    }
    if (point.flux == flux_verdict::saturates && point.heat == heat_verdict::cool) {
        fail("a saturating core said to run cool");
    }
    if (point.start_saturates && (!point.start_checked || point.flux == flux_verdict::ok)) {
        fail("a first pulse past saturation called ok");
    }
    if (point.start_checked != (view.driver == start_driver::no_soft_start)) {
        fail("a first pulse checked with a soft start, or not without one");
    }
    const core_material material = view.material.material;
    if (point.heat_known && point.heat != heat_verdict::hot && !material_loss_known(material)) {
        fail("a core whose material loses more than the law said to run cool or warm");
    }
    // The core at the air around it plus the rise, within its band; one
    // that runs away is hot. A secondary's drawn RMS is never below its
    // load's figure (the RMS of pulses is at least their mean), and the
    // shown current is the load's times the ratio.
    if (point.heat_known) {
        const double core = number(point.core_temperature.value);
        const double rise = number(point.temperature_rise.value);
        if (std::fabs(core - number(point.ambient.value) - rise) > 1e-3 * std::fmax(1.0, core)) {
            fail("a core's temperature that is not the air's plus the rise");
        }
        if (point.runaway && point.heat != heat_verdict::hot) {
            fail("a core that runs away not said to be hot");
        }
        if (number(point.rise_low.value) > rise || number(point.rise_high.value) < rise) {
            fail("a rise outside its own band");
        }
        for (std::size_t i = 1; i < 2 + view.further_count; ++i) {
            const winding_heat_view& heat = point.heating[i];
            const double ratio = number(heat.current_ratio.value);
            if (ratio < 0.99 ||
                std::fabs(number(heat.current.value) - ratio * number(heat.load_current.value)) >
                    1e-4 * number(heat.current.value)) {
                fail("a secondary's drawn current below its load's, or not its ratio times it");
            }
        }
    }
    const double flux = number(point.flux_density.value);
    const double high = number(point.flux_high_line.value);
    if (number(point.flux_min_area.value) < flux * (1 - 1e-6) || high < flux) {
        fail("a flux density below the core's mean where it is highest");
    }
    // The limits of the core's material, as its test winding tells it.
    const flux_limits limits = material_flux_limits(view.material.material);
    flux_verdict verdict = high <= limits.ok_t     ? flux_verdict::ok
                           : high <= limits.most_t ? flux_verdict::high
                                                   : flux_verdict::saturates;
    // Without a soft start, a first pulse past saturation is high at least.
    const double start = number(point.start_flux.value);
    const double saturation = start_saturation_t * material_flux_share(view.material.material);
    if (point.start_checked && start > saturation && verdict == flux_verdict::ok) {
        verdict = flux_verdict::high;
    }
    // Within the shown figures' six digits of the limit, either holds.
    if (verdict != point.flux && !near(high, limits.ok_t) && !near(high, limits.most_t) &&
        !(point.start_checked && near(start, saturation))) {
        fail("a flux verdict that its figures do not give");
    }
    // B = U1 / (4 f N1 A), A the known core's Ae, else the typed area.
    const double area_cm2 =
        view.measured ? number(view.core_area.value) : number(view.core_area_typed.value);
    const double converter_volts = number(view.converter.primary_volts.value);
    if (point.planned && !near(flux * 4 * frequency_hz * point.windings[0].turns * area_cm2 * 1e-4,
                               converter_volts)) {
        fail("a flux density on another area or voltage than the converter's on the core");
    }
}

// The windings laid on the bobbin: every turn of the plan wound, every
// secondary, in layers that hold them, and the verdict from the build's
// height.
void check_build(const page_view& view, const point_view& point) {
    if (!point.build_known) {
        return;
    }
    const build_view& build = point.build;
    if ((build.verdict == build_verdict::no) == (build.reason == build_reason::none)) {
        fail("a build that does not fit without its reason, or fits with one");
    }
    const double height = number(build.height.value);
    const double room = number(build.bobbin_height.value);
    if (build.reason == build_reason::height && !(height > room) && !near(height, room)) {
        fail("a build said to be too high inside its room");
    }
    if (build.reason == build_reason::turn_wider_than_layer &&
        !(number(build.band.value) > number(build.layer.value))) {
        fail("a turn said to be wider than a layer that holds it");
    }
    if (build.verdict == build_verdict::no) {
        return;  // perhaps stopped at a winding no layer holds
    }
    std::uint32_t primary_turns = 0;
    for (std::size_t i = 0; i < build.step_count; ++i) {
        const step_view& step = build.steps[i];
        if (step.kind != step_kind::winding) {
            continue;
        }
        if (step.turns_per_layer == 0 ||
            static_cast<std::uint64_t>(step.layers) * step.turns_per_layer < step.turns) {
            fail("a winding's layers that do not hold its turns");
        }
        if (step.foil &&
            (step.strands != 1 || step.turns_per_layer != 1 || step.layers < step.turns)) {
            fail("a foil winding of more than one foil a turn or a turn a layer");
        }
        // A push-pull's bifilar halves are one step of N1 turns each.
        if (step.winding == step_winding::primary || step.winding == step_winding::primary_half ||
            step.winding == step_winding::primary_halves) {
            primary_turns += step.turns;
        }
    }
    if (point.planned && primary_turns != point.windings[0].turns) {
        fail("a build that winds other turns than the plan's");
    }
    std::uint32_t secondaries = 0;
    for (std::size_t i = 0; i < build.step_count; ++i) {
        const step_view& step = build.steps[i];
        secondaries += step.kind == step_kind::winding && step.number != 0 ? 1 : 0;
    }
    if (point.planned && secondaries != 1 + view.further_count) {
        fail("a build without every secondary");
    }
    const double fitting = fitting_build_tenths / 10.0 * room;
    if (build.verdict == build_verdict::fits && height > fitting && !near(height, fitting)) {
        fail("a build said to fit that its height does not");
    }
}

// "Which core?": every core listed suits, smallest Ve first, and the
// largest is named only when none does.
void check_advice(const advice_view& advice) {
    for (std::size_t i = 0; i < advice.count; ++i) {
        const advised_core_view& core = advice.cores[i];
        if (!core.build_known || core.fit != build_verdict::fits || !core.flux_known ||
            core.flux != flux_verdict::ok || !core.rise_known || core.heat != heat_verdict::cool ||
            number(core.rise.value) > 40.5) {  // six digits: 40.49999 shows as 40.5
            fail("a core listed that does not suit");
        }
        if (i > 0 && number(advice.cores[i - 1].volume.value) > number(core.volume.value)) {
            fail("the cores listed out of their order by Ve");
        }
    }
    if (advice.none_suits != (advice.answered && !advice.further_too_much && advice.count == 0)) {
        fail("the largest core named while some core suits");
    }
    // The near misses: below the first listed, largest first, none
    // suiting, each failing the limit it names first.
    for (std::size_t i = 0; i < advice.near_count; ++i) {
        const advised_core_view& core = advice.near[i];
        const bool fits = core.build_known && core.fit == build_verdict::fits;
        const bool flux_ok = core.flux_known && core.flux == flux_verdict::ok;
        const bool cool = core.rise_known && core.heat == heat_verdict::cool;
        if (fits && flux_ok && cool) {
            fail("a near miss that suits");
        }
        const near_reason reason = !fits      ? near_reason::build
                                   : !flux_ok ? near_reason::flux
                                              : near_reason::rise;
        if (reason != advice.near_reasons[i]) {
            fail("a near miss's reason not the first limit it fails");
        }
        if (advice.count != 0 && number(core.volume.value) > number(advice.cores[0].volume.value)) {
            fail("a near miss larger than the first core listed");
        }
        if (i > 0 && number(advice.near[i - 1].volume.value) < number(core.volume.value)) {
            fail("the near misses out of their order by Ve");
        }
    }
}

// The plan is of its point: the builder's frequency when typed, else 50
// kHz; its turns are that point's, its checks that point's build; every
// winding is planned. Followed, the least-loss rule kept to its limits;
// offered beside the calculator's, it runs no warmer.
void check_plan(const page_view& view) {
    const plan_view& plan = view.plan;
    if (plan.planned && plan.rule == turns_rule::least_loss &&
        (!plan.build_known || plan.build != build_verdict::fits || !plan.flux_known ||
         plan.flux != flux_verdict::ok)) {
        fail("a least-loss plan outside its limits");
    }
    // (Where the calculator's plan does not fit or saturates, the least
    // loss may run warmer: it keeps to the limits.)
    if (plan.least_loss_known && plan.rise_known && plan.build_known &&
        plan.build == build_verdict::fits && plan.flux_known && plan.flux == flux_verdict::ok &&
        number(plan.least_loss_rise.value) > 1.25 * number(plan.rise.value)) {
        fail("the least loss offered far warmer than the calculator's rule");
    }
    const point_view& point = view.frequency_known ? view.frequency : view.design_point;
    if (plan.at_builder_frequency != view.frequency_known ||
        (view.frequency_known &&
         std::strcmp(plan.frequency.value.c_str(), point.frequency.value.c_str()) != 0) ||
        (!view.frequency_known && std::strcmp(plan.frequency.value.c_str(), "50") != 0)) {
        fail("a plan for another point than the builder's");
    }
    if (plan.planned != point.planned) {
        fail("a plan where its point has none, or none where it has one");
    }
    if (!plan.planned) {
        return;
    }
    if (plan.count != 2 + view.further_count || plan.windings[0].turns != point.windings[0].turns ||
        plan.windings[1].turns != point.windings[1].turns) {
        fail("a plan that winds other turns than its point");
    }
    if (plan.build_known != point.build_known ||
        (plan.build_known &&
         (plan.build != point.build.verdict ||
          std::strcmp(plan.build_height.value.c_str(), point.build.height.value.c_str()) != 0))) {
        fail("a plan checked by another build than its bench card's");
    }
    if (plan.rise_known && plan.flux_known && plan.flux == flux_verdict::saturates) {
        fail("a rise shown for a saturating core");
    }
}

// The rails in order, and held only above 0 V: no load above full load
// and rising with the input where nothing regulates them; the most the
// highest figure, the least full load at the lowest input.
void check_rails(const rails_view& rails) {
    if (!rails.known) {
        return;
    }
    for (std::size_t k = 0; k < rails.count; ++k) {
        const rail_view& rail = rails.outputs[k];
        double idle[input_levels] = {};
        double loaded[input_levels] = {};
        bool above_zero = true;
        double highest = 0.0;
        for (std::size_t i = 0; i < input_levels; ++i) {
            idle[i] = number(rail.idle[i].value);
            loaded[i] = number(rail.loaded[i].value);
            above_zero = above_zero && idle[i] > 0.0 && loaded[i] > 0.0;
            highest = std::fmax(highest, std::fmax(idle[i], loaded[i]));
            if (rails.regulated) {
                const double open_idle = number(rail.open_idle[i].value);
                above_zero =
                    above_zero && open_idle > 0.0 && number(rail.open_loaded[i].value) > 0.0;
                highest = std::fmax(highest, open_idle);
            }
        }
        const double tolerance = 1e-3 * highest;
        if (!rails.regulated && (loaded[nominal_input] > idle[nominal_input] + tolerance ||
                                 idle[lowest_input] > idle[nominal_input] ||
                                 idle[nominal_input] > idle[highest_input])) {
            fail("rails out of their order");
        }
        if (rail.held && (number(rail.most.value) < highest - tolerance ||
                          number(rail.least.value) != loaded[lowest_input])) {
            fail("a rail's most below a figure, or its least not full load at the lowest input");
        }
        if (rail.held != above_zero) {
            fail("a rail said to be held at or below 0 V, or not held above it");
        }
    }
}

// A snubber's parts all above nothing, for a leakage above nothing.
void check_snubbers(const snubbers_view& snubbers) {
    if (!snubbers.known) {
        return;
    }
    if (!(number(snubbers.leakage.value) > 0.0)) {
        fail("snubbers for no leakage");
    }
    for (std::size_t k = 0; k < snubbers.count; ++k) {
        const snubber_view& s = snubbers.outputs[k];
        if (s.known && !(number(s.resistance.value) > 0.0 && number(s.capacitance.value) > 0.0 &&
                         number(s.power.value) >= 0.0 && number(s.volts.value) > 0.0)) {
            fail("a snubber of no resistance, capacitance or voltage");
        }
    }
    if (snubbers.clamp_known &&
        !(number(snubbers.switch_rating.value) >= number(snubbers.clamp_volts.value))) {
        fail("switches rated below their clamp");
    }
}

// The standard cores a measured core looks like: only for a measured one,
// best first.
void check_matches(const page_view& view) {
    if (view.match_count != 0 && (!view.measured || view.standard)) {
        fail("a standard core matched to a core not measured");
    }
    for (std::size_t i = 1; i < view.match_count; ++i) {
        if (number(view.matches[i].off.value) < number(view.matches[i - 1].off.value)) {
            fail("matched cores out of order");
        }
    }
    if (view.material.known && !view.material.mu_known &&
        view.material.material != core_material::unknown) {
        fail("a material told without its permeability");
    }
}

void check_view(const page_view& view) {
    if (view.core_mismatch && !view.measured) {
        fail("a mismatch with no core known");
    }
    check_matches(view);
    check_advice(view.advice);
    if (!view.answered) {
        return;
    }
    check_point(view, view.design_point, 50000.0);
    check_build(view, view.design_point);
    if (view.frequency_known) {
        check_point(view, view.frequency, number(view.frequency.frequency.value) * 1000.0);
        check_build(view, view.frequency);
    }
    check_plan(view);
    check_rails(view.rails);
    check_snubbers(view.snubbers);
}

std::size_t json_of(const std::uint8_t* data, std::size_t size, char* json) {
    std::vector<char> form(data, data + size);  // decoded in place
    const page_input input = read_page_form(form.data(), form.size());
    const page_view view = compute_view(input);
    check_view(view);
    return write_view_json(view, json, view_capacity);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static char first[view_capacity];
    static char second[view_capacity];
    const std::size_t length = json_of(data, size, first);
    if (length == 0) {
        fail("the view's JSON does not fit");
    }
    if (first[0] != '{' || first[length - 1] != '}' || std::strlen(first) != length) {
        fail("the view's JSON is not one object");
    }
    if (json_of(data, size, second) != length || std::memcmp(first, second, length) != 0) {
        fail("the same input gave another view");
    }
    return 0;
}
