// The names of the design's choices in the page's form and links: the
// secondary's arrangement ("single", "centre_tap", "symmetric"), the
// rectifier's diodes ("schottky", "silicon"), the wire's grade ("1", "2"),
// the insulation ("margins", "tiw", "none"), the winding order
// ("sandwich", "simple"), each winding's conductor ("wire", "foil"), the converter ("half_bridge",
// "full_bridge", "push_pull_12", "push_pull_24") and the output's filter ("capacitor", "choke");
// the cores' families; and the names of a build's steps and verdict.
#ifndef CHOICE_NAMES_H
#define CHOICE_NAMES_H

#include <string_view>

#include "converter.h"
#include "core_advice.h"
#include "core_table.h"
#include "output_choices.h"
#include "rails.h"
#include "rectifier.h"
#include "secondary_arrangement.h"
#include "transformer_design.h"
#include "winding_build.h"

bool find_secondary_arrangement(std::string_view name, secondary_arrangement& arrangement);
const char* secondary_arrangement_name(secondary_arrangement arrangement);

bool find_rectifier_diode(std::string_view name, rectifier_diode& diode);
const char* rectifier_diode_name(rectifier_diode diode);

bool find_wire_grade(std::string_view name, wire_grade& grade);
bool find_insulation(std::string_view name, insulation_kind& insulation);
bool find_winding_order(std::string_view name, winding_order& order);
bool find_conductor_kind(std::string_view name, conductor_kind& conductor);
// "calculator", "least_loss".
bool find_turns_rule(std::string_view name, turns_rule& rule);
const char* turns_rule_name(turns_rule rule);
// The first limit a near miss fails: "build", "flux", "rise".
const char* near_reason_name(near_reason reason);

bool find_converter_kind(std::string_view name, converter_kind& kind);
const char* converter_kind_name(converter_kind kind);
bool find_output_filter(std::string_view name, output_filter& filter);
const char* output_filter_name(output_filter filter);
// "none", "linear"; "full_load", "no_load".
bool find_output_regulator(std::string_view name, output_regulator& regulator);
const char* output_regulator_name(output_regulator regulator);
bool find_output_aim(std::string_view name, output_aim& aim);
const char* output_aim_name(output_aim aim);
// "ok", "off", "far".
const char* voltage_verdict_name(voltage_verdict verdict);
// "soft_start", "no_soft_start".
bool find_start_driver(std::string_view name, start_driver& driver);
const char* start_driver_name(start_driver driver);

// A standard core's family by its name (core_family_name: "ETD", "T", ...).
bool find_core_family(std::string_view name, core_family& family);

// "primary", "primary_half", "secondary", "secondary_halves".
const char* step_winding_name(step_winding winding);
// "fits", "tight", "no".
const char* build_verdict_name(build_verdict verdict);
// "" (it fits), "height", "turn_wider_than_layer", "no_room".
const char* build_reason_name(build_reason reason);

#endif
