#include "choice_names.h"

#include <iterator>

#include "named_values.h"
#include "standard_cores.h"

namespace {

// In the order of secondary_arrangement.
constexpr const char* arrangement_names[] = {"single", "centre_tap", "symmetric"};
static_assert(std::size(arrangement_names) ==
                  static_cast<std::size_t>(secondary_arrangement::symmetric) + 1,
              "a name for every arrangement");

// In the order of rectifier_diode.
constexpr const char* diode_names[] = {"schottky", "silicon"};
static_assert(std::size(diode_names) == static_cast<std::size_t>(rectifier_diode::silicon) + 1,
              "a name for every diode");

constexpr const char* grade_names[] = {"1", "2"};
constexpr const char* insulation_names[] = {"margins", "tiw", "none"};
static_assert(std::size(insulation_names) == static_cast<std::size_t>(insulation_kind::none) + 1,
              "a name for every insulation");
constexpr const char* order_names[] = {"sandwich", "simple"};
// In the order of conductor_kind.
constexpr const char* conductor_names[] = {"wire", "foil"};
static_assert(std::size(order_names) == static_cast<std::size_t>(winding_order::simple) + 1,
              "a name for every order");
// In the order of turns_rule.
constexpr const char* rule_names[] = {"calculator", "least_loss"};
static_assert(std::size(rule_names) == static_cast<std::size_t>(turns_rule::least_loss) + 1,
              "a name for every rule");
// In the order of near_reason.
constexpr const char* near_reason_names[] = {"build", "flux", "rise"};
static_assert(std::size(near_reason_names) == static_cast<std::size_t>(near_reason::rise) + 1,
              "a name for every reason");
constexpr const char* converter_names[] = {"half_bridge", "full_bridge", "push_pull_12",
                                           "push_pull_24"};
static_assert(std::size(converter_names) ==
                  static_cast<std::size_t>(converter_kind::push_pull_24) + 1,
              "a name for every converter");
constexpr const char* filter_names[] = {"capacitor", "choke"};
static_assert(std::size(filter_names) == static_cast<std::size_t>(output_filter::choke) + 1,
              "a name for every filter");
constexpr const char* regulator_names[] = {"none", "linear"};
static_assert(std::size(regulator_names) == static_cast<std::size_t>(output_regulator::linear) + 1,
              "a name for every regulator");
constexpr const char* aim_names[] = {"full_load", "no_load"};
static_assert(std::size(aim_names) == static_cast<std::size_t>(output_aim::no_load) + 1,
              "a name for every aim");
constexpr const char* voltage_verdict_names[] = {"ok", "off", "far"};
static_assert(std::size(voltage_verdict_names) ==
                  static_cast<std::size_t>(voltage_verdict::far) + 1,
              "a name for every verdict");
constexpr const char* driver_names[] = {"soft_start", "no_soft_start"};
static_assert(std::size(driver_names) == static_cast<std::size_t>(start_driver::no_soft_start) + 1,
              "a name for every driver");
constexpr const char* step_names[] = {"primary", "primary_half", "secondary", "secondary_halves",
                                      "primary_halves"};
static_assert(std::size(step_names) == static_cast<std::size_t>(step_winding::primary_halves) + 1,
              "a name for every step");
constexpr const char* build_verdict_names[] = {"fits", "tight", "no"};
static_assert(std::size(build_verdict_names) == static_cast<std::size_t>(build_verdict::no) + 1,
              "a name for every verdict");

// In the order of build_reason: the page's data-reason ("" while it fits).
constexpr const char* build_reason_names[] = {"", "height", "turn_wider_than_layer", "no_room"};
static_assert(std::size(build_reason_names) == static_cast<std::size_t>(build_reason::no_room) + 1,
              "a name for every reason");

}  // namespace

bool find_secondary_arrangement(std::string_view name, secondary_arrangement& arrangement) {
    return find_named(name, arrangement_names, arrangement);
}

const char* secondary_arrangement_name(secondary_arrangement arrangement) {
    return arrangement_names[static_cast<int>(arrangement)];
}

bool find_rectifier_diode(std::string_view name, rectifier_diode& diode) {
    return find_named(name, diode_names, diode);
}

const char* rectifier_diode_name(rectifier_diode diode) {
    return diode_names[static_cast<int>(diode)];
}

bool find_wire_grade(std::string_view name, wire_grade& grade) {
    int index = 0;
    if (!find_named(name, grade_names, index)) {
        return false;
    }
    grade = index == 0 ? wire_grade::one : wire_grade::two;
    return true;
}

bool find_insulation(std::string_view name, insulation_kind& insulation) {
    return find_named(name, insulation_names, insulation);
}

bool find_winding_order(std::string_view name, winding_order& order) {
    return find_named(name, order_names, order);
}

bool find_conductor_kind(std::string_view name, conductor_kind& conductor) {
    return find_named(name, conductor_names, conductor);
}

bool find_turns_rule(std::string_view name, turns_rule& rule) {
    return find_named(name, rule_names, rule);
}

const char* turns_rule_name(turns_rule rule) { return rule_names[static_cast<int>(rule)]; }

const char* near_reason_name(near_reason reason) {
    return near_reason_names[static_cast<int>(reason)];
}

bool find_converter_kind(std::string_view name, converter_kind& kind) {
    return find_named(name, converter_names, kind);
}

const char* converter_kind_name(converter_kind kind) {
    return converter_names[static_cast<int>(kind)];
}

bool find_output_filter(std::string_view name, output_filter& filter) {
    return find_named(name, filter_names, filter);
}

const char* output_filter_name(output_filter filter) {
    return filter_names[static_cast<int>(filter)];
}

bool find_output_regulator(std::string_view name, output_regulator& regulator) {
    return find_named(name, regulator_names, regulator);
}

const char* output_regulator_name(output_regulator regulator) {
    return regulator_names[static_cast<int>(regulator)];
}

bool find_output_aim(std::string_view name, output_aim& aim) {
    return find_named(name, aim_names, aim);
}

const char* output_aim_name(output_aim aim) { return aim_names[static_cast<int>(aim)]; }

const char* voltage_verdict_name(voltage_verdict verdict) {
    return voltage_verdict_names[static_cast<int>(verdict)];
}

bool find_start_driver(std::string_view name, start_driver& driver) {
    return find_named(name, driver_names, driver);
}

const char* start_driver_name(start_driver driver) {
    return driver_names[static_cast<int>(driver)];
}

bool find_core_family(std::string_view name, core_family& family) {
    for (std::size_t i = 0; i < core_family_count; ++i) {
        if (name == core_family_name(static_cast<core_family>(i))) {
            family = static_cast<core_family>(i);
            return true;
        }
    }
    return false;
}

const char* step_winding_name(step_winding winding) {
    return step_names[static_cast<int>(winding)];
}

const char* build_verdict_name(build_verdict verdict) {
    return build_verdict_names[static_cast<int>(verdict)];
}

const char* build_reason_name(build_reason reason) {
    return build_reason_names[static_cast<int>(reason)];
}
