// The page's view (page_view.h) as JSON, for the page's script to read in
// one piece: every value under the name of the element it goes into, so
// that no order is shared between the module and the script.
//
//   {"fields": {"power": {"problem": "none", "used": true}, ...},
//    "results": {"primary_wire_diameter": {"value": "0.378475",
//                "text": "0,378475", "outside_range": false}, ...},
//    "wires": {"primary_wire_standard": {"metric_count": 1, "metric":
//              "0.400", "metric_text": "0,400", "awg_count": 1, "awg": "26",
//              "awg_thinnest": false}, ...},
//    "strands": {"primary_wire_strands": null, "secondary_wire_strands":
//                {"count": 7, "value": "0.560", "text": "0,560",
//                 "awg_count": 6, "awg": "23"}},
//    "halves": {"arrangement": "symmetric", "secondary_half_wire_diameter":
//               {...}, "secondary_half_wire_standard": {...},
//               "secondary_half_wire_strands": {...},
//               "secondary_turns_total": 2},
//    "plan": {"primary_turns_wound": 13, "secondary_turns_wound": 1,
//             "wound_voltage": {"value": "12.3077", "text": "12,3077"},
//             "difference": "+2,6"},
//    "standard_core": {"problem": "none", "name": "ETD 34/17/11"},
//    "core": {"core_area_from_size": {"value": "1.28", "text": "1,28"},
//             "answer": "1,28", "window_area": {...}, "core_path_length":
//             {...}, "core_volume": {...}, "mean_turn_length": {...},
//             "core_min_area": {...}, "bobbin_area": {...}},
//    "window_fill": {"value": "2.8", "text": "2,8", "fits": "yes",
//                    "area": "bobbin", "core_differs": false,
//                    "core_area_typed": {...}},
//    "flux_density": {"value": "0.149799", "text": "0,15"},
//    "heating": {"primary_resistance": {...}, "secondary_resistance": {...},
//                "mean_turn_length": {...}, "primary_copper": {...},
//                "secondary_copper": {...}, "primary_current": {...},
//                "secondary_current": {...}, "primary_copper_loss": {...},
//                "secondary_copper_loss": {...}, "core_loss": {...},
//                "k": "14.6322", "alpha": "1.24593", "beta": "2.49185",
//                "thermal_resistance": {...}, "rth_source": "estimate",
//                "temperature_rise": {"value": "25.6371", "text": "26"},
//                "verdict": "cool"},
//    "frequency": {"switching_frequency": {"value": "100", "text": "100"},
//                  "frequency_flux_density": {...}, "primary_turns": {...},
//                  "secondary_turns": {...}, "plan":
//                  {"frequency_primary_turns": 41,
//                   "frequency_secondary_turns": 9, "wound_voltage": {...},
//                   "difference": "+0,3"}, "skin_depth": {...},
//                  "frequency_strand": {"value": "0.400", "text": "0,400",
//                   "primary_count": 2, "secondary_count": 9},
//                  "heating": {"primary_copper_loss": {...},
//                   "secondary_copper_loss": {...}, "core_loss": {...},
//                   "thermal_resistance": {...}, "temperature_rise": {...},
//                   "verdict": "cool"}},
//    "voltage_aid": {"secondary_voltage_from_output": {"value": "13.2",
//                    "text": "13,2"}, "answer": "13,2", "arrangement":
//                    "single"},
//    "core_area_warning": {"typed": {"value": "97.1", "text": "97,1"},
//                          "converted": {...}, "answer": "0,971"},
//    "secondary_voltage_warning": {"kind": "plus_minus", "typed": {...}},
//    "dimensions_warning": {"largest": {"value": "2.4", "text": "2,4"},
//                           "answers": {"leg_width": "12", ...}},
//    "core_advice": {"answered": true, "further_too_much": false,
//                    "switching_frequency": null, "tried": 212, "cores": [{"core": "ETD 34/17/11",
//                     "family": "ETD", "by_hand": false, "volume":
//                     {"value": "7788.47", "text": "7788"}, "turns": 55,
//                     "fits": "fits", "build": {"value": "85.3", ...},
//                     "flux": "ok", "flux_high_line": {...}, "heat":
//                     "cool", "rise": {...}, "area": {...},
//                     "answer": "0,972585"}, ...], "largest": null}}
// "results", "wires" and "strands" are null until all three answers are
// usable; "halves" also for a single secondary winding ("arrangement":
// "centre_tap" or "symmetric"; "secondary_turns_total" null without a
// plan); "plan", "core", "window_fill", "flux_density", "heating",
// "frequency" (its "plan" and "heating" too), "voltage_aid" and
// "core_area_warning" when not known; "secondary_voltage_warning" unless the
// voltage was typed as "±U" ("kind": "plus_minus") or is 200 V or more
// ("above_mains"); "dimensions_warning" unless every dimension of the
// measured shape is usable and below 5 mm; "standard_core" unless the shape is
// "standard" ("problem": "none", "empty" or "unknown_core"; "name": the
// data's, or "" when none was found); "core_min_area" unless a standard core,
// "bobbin_area" unless it has a bobbin. "fits" is "yes", "tight" or "no";
// "area" says what the share is of: "bobbin" or "window". "rth_source" is
// "maker" or "estimate"; "verdict" is "cool", "warm" or "hot".
// "core_advice" is null unless asked for ("switching_frequency" the kHz
// typed, null for about 50 kHz); its "cores" the smallest that
// suit, in order ([] until "answered"), "largest" the largest tried when
// none does (else null), "near" the cores just below the first listed
// (largest first, each with "reason": "build", "flux" or "rise"),
// "rings_left_out" whether rings were left out of a mains design; a core's
// "rule" ("least_loss", or "calculator" where no least-loss design fits),
// its "primary" and "secondary" ({"turns", "halves", "conductors",
// "conductor", "foil"}), "flux_density" (B at Ae, T), its "fits", "flux"
// and "heat" are its verdicts or "unknown", its "build" (% of the room's
// height), "flux_high_line" (T) and "rise" (K) then null.
// "winding_plan" has "rule" (what the plan follows), "least_loss_missed"
// (asked for, none found) and "least_loss" (under the calculator's rule
// on a known core, what the least loss would wind: "turns" of one half,
// "halves", "flux_density", "rise", "heat"; else null).
#ifndef VIEW_JSON_H
#define VIEW_JSON_H

#include <cstddef>

#include "page_view.h"

// Writes the JSON and a terminating zero into `out`; returns its length, or
// 0 (and an empty text) when it does not fit in `capacity` bytes.
std::size_t write_view_json(const page_view& view, char* out, std::size_t capacity);

// The standard cores by family, in the table's order, for the page's list:
//   [{"family": "ETD", "cores": ["ETD 19/14/8", ...]}, ...]
// Returns the length as write_view_json does.
std::size_t write_core_list_json(char* out, std::size_t capacity);

#endif
