#include "view_json.h"

#include <cstdint>
#include <iterator>

#include "choice_names.h"
#include "notation.h"
#include "standard_cores.h"

namespace {

// In the order of flux_verdict: the page's data-verdict of the flux density.
constexpr const char* flux_names[] = {"ok", "high", "saturates"};
static_assert(std::size(flux_names) == static_cast<std::size_t>(flux_verdict::saturates) + 1,
              "a name for every verdict");

// In the order of window_verdict: the page's data-fits.
constexpr const char* verdict_names[] = {"yes", "tight", "no"};
static_assert(std::size(verdict_names) == static_cast<std::size_t>(window_verdict::too_full) + 1,
              "a name for every verdict");

// In the order of heat_verdict: the page's data-verdict.
constexpr const char* heat_names[] = {"cool", "warm", "hot"};
static_assert(std::size(heat_names) == static_cast<std::size_t>(heat_verdict::hot) + 1,
              "a name for every verdict");

// JSON into a fixed buffer: commas between members placed by the writer,
// anything that does not fit noted and the whole text then given up.
class json_writer {
public:
    json_writer(char* out, std::size_t capacity) : out_(out), capacity_(capacity) {}

    void begin_object() { open("{"); }
    void end_object() { close("}"); }
    void begin_array() { open("["); }
    void end_array() { close("]"); }
    void key(const char* name) {
        separate();
        string(name);
        raw(":");
        first_ = true;  // the value needs no comma
    }
    void value(const char* text) {
        separate();
        string(text);
    }
    void value(std::uint32_t number) {
        separate();
        raw(whole_number_text(number).c_str());
    }
    void value(bool flag) {
        separate();
        raw(flag ? "true" : "false");
    }
    void null() {
        separate();
        raw("null");
    }
    void member(const char* name, const char* text) {
        key(name);
        value(text);
    }
    void member(const char* name, const shown_number& number) {
        key(name);
        member_value(number);
    }
    void member_value(const shown_number& number) {
        begin_object();
        member("value", number.value.c_str());
        member("text", number.text.c_str());
        end_object();
    }

    std::size_t finish() {
        if (length_ >= capacity_) {
            if (capacity_ > 0) {
                out_[0] = '\0';
            }
            return 0;
        }
        out_[length_] = '\0';
        return length_;
    }

private:
    void put(char c) {
        if (length_ < capacity_) {
            out_[length_] = c;
        }
        ++length_;
    }
    void raw(const char* text) {
        for (; *text != '\0'; ++text) {
            put(*text);
        }
    }
    // Our own texts hold no quote, backslash or control character; escaped
    // all the same, so that the JSON stays JSON whatever they hold.
    void string(const char* text) {
        put('"');
        for (; *text != '\0'; ++text) {
            const auto c = static_cast<unsigned char>(*text);
            if (c == '"' || c == '\\') {
                put('\\');
                put(*text);
            } else if (c < 0x20) {
                constexpr const char* hex = "0123456789abcdef";
                raw("\\u00");
                put(hex[c >> 4U]);
                put(hex[c & 15U]);
            } else {
                put(*text);
            }
        }
        put('"');
    }
    void open(const char* bracket) {
        separate();
        raw(bracket);
        first_ = true;
    }
    void close(const char* bracket) {
        raw(bracket);
        first_ = false;
    }
    void separate() {
        if (!first_) {
            put(',');
        }
        first_ = false;
    }

    char* out_;
    std::size_t capacity_;
    std::size_t length_ = 0;
    bool first_ = true;
};

void write_result(json_writer& json, const char* name, const result_view& result) {
    json.key(name);
    json.begin_object();
    json.member("value", result.number.value.c_str());
    json.member("text", result.number.text.c_str());
    json.key("outside_range");
    json.value(result.outside_range);
    json.end_object();
}

void write_wire(json_writer& json, const char* name, const wire_view& wire) {
    json.key(name);
    json.begin_object();
    json.key("metric_count");
    json.value(wire.metric_count);
    json.member("metric", wire.metric.c_str());
    json.member("metric_text", wire.metric_text.c_str());
    json.key("awg_count");
    json.value(wire.awg_count);
    json.member("awg", wire.awg.c_str());
    json.key("awg_thinnest");
    json.value(wire.awg_thinnest);
    json.end_object();
}

void write_strands(json_writer& json, const char* name, const strands_view& strands) {
    json.key(name);
    if (strands.count == 0) {
        json.null();
        return;
    }
    json.begin_object();
    json.key("count");
    json.value(strands.count);
    json.member("value", strands.size.c_str());
    json.member("text", strands.size_shown.c_str());
    json.key("awg_count");
    json.value(strands.awg_count);
    json.member("awg", strands.awg.c_str());
    json.end_object();
}

void write_fields(json_writer& json, const page_view& view) {
    json.key("fields");
    json.begin_object();
    for (std::size_t i = 0; i < page_field_count; ++i) {
        const auto field = static_cast<page_field>(i);
        json.key(page_field_name(field));
        json.begin_object();
        json.member("problem", field_problem_name(view.problem(field)));
        json.key("used");
        json.value(view.uses(field));
        if (view.problem(field) == field_problem::too_long_for_frequency) {
            json.member("most", view.dead_time_most);
            json.member("frequency", view.dead_time_frequency);
        }
        json.end_object();
    }
    json.end_object();
}

// A centre-tapped secondary: each half's wire, and the turns of both.
void write_halves(json_writer& json, const page_view& view) {
    json.key("halves");
    if (!view.halves) {
        json.null();
        return;
    }
    json.begin_object();
    json.member("arrangement", secondary_arrangement_name(view.arrangement));
    write_result(json, "secondary_half_wire_diameter", view.secondary_half_wire_diameter);
    write_wire(json, "secondary_half_wire_standard", view.secondary_half_wire);
    write_strands(json, "secondary_half_wire_strands", view.secondary_half_strands);
    json.key("secondary_turns_total");
    if (view.design_point.planned) {
        json.value(view.secondary_turns_total);
    } else {
        json.null();
    }
    json.end_object();
}

// The further secondaries: each one's page number, arrangement, output,
// current and wire; what the first carries then. Null without any.
void write_further(json_writer& json, const page_view& view) {
    json.key("further");
    if (view.further_count == 0) {
        json.null();
        return;
    }
    json.begin_object();
    json.member("first_output", view.first_output);
    json.key("windings");
    json.begin_array();
    for (std::size_t k = 0; k < view.further_count; ++k) {
        const further_view& further = view.further[k];
        json.begin_object();
        json.key("number");
        json.value(further.number);
        json.member("arrangement", secondary_arrangement_name(further.arrangement));
        json.member("output", further.output);
        json.member("current", further.current);
        write_result(json, "wire_diameter", further.wire_diameter);
        write_wire(json, "wire_standard", further.wire);
        write_strands(json, "wire_strands", further.strands);
        json.end_object();
    }
    json.end_array();
    json.end_object();
}

void write_results(json_writer& json, const page_view& view) {
    if (!view.answered) {
        for (const char* name : {"results", "wires", "strands", "halves", "further"}) {
            json.key(name);
            json.null();
        }
        return;
    }
    // The calculator's two windings under the page's ids, the primary's
    // first in each part.
    const calculator_winding_view* const windings = view.calculator;
    json.key("results");
    json.begin_object();
    write_result(json, "primary_wire_diameter", windings[0].wire_diameter);
    write_result(json, "secondary_wire_diameter", windings[1].wire_diameter);
    write_result(json, "primary_turns", windings[0].turns);
    write_result(json, "secondary_turns", windings[1].turns);
    json.end_object();
    json.key("wires");
    json.begin_object();
    write_wire(json, "primary_wire_standard", windings[0].wire);
    write_wire(json, "secondary_wire_standard", windings[1].wire);
    json.end_object();
    json.key("strands");
    json.begin_object();
    write_strands(json, "primary_wire_strands", windings[0].strands);
    write_strands(json, "secondary_wire_strands", windings[1].strands);
    json.end_object();
    write_halves(json, view);
    write_further(json, view);
}

// In the order of core_material: the data-class of #core_material.
constexpr const char* material_names[] = {"power_ferrite", "high_permeability_ferrite",
                                          "gapped_ferrite", "powder_iron", "unknown"};
static_assert(std::size(material_names) == static_cast<std::size_t>(core_material::unknown) + 1,
              "a name for every material");

// In the order of material_doubt.
constexpr const char* doubt_names[] = {"none", "no_core", "too_low", "between"};
static_assert(std::size(doubt_names) == static_cast<std::size_t>(material_doubt::between) + 1,
              "a name for every doubt");

// A measured core: the standard cores it may be, a dimension that is not
// plausible, and the material from a test winding; each null when none.
void write_salvaged_core(json_writer& json, const page_view& view) {
    json.key("core_match");
    if (view.match_count == 0) {
        json.null();
    } else {
        json.begin_object();
        json.key("cores");
        json.begin_array();
        for (std::size_t i = 0; i < view.match_count; ++i) {
            const matched_core_view& match = view.matches[i];
            json.begin_object();
            json.member("core", match.name);
            json.member("off", match.off);
            json.member("core_area", match.core_area);
            json.member("answer", match.core_area_answer.c_str());
            json.end_object();
        }
        json.end_array();
        json.end_object();
    }
    json.key("core_plausibility");
    if (!view.implausible) {
        json.null();
    } else {
        json.begin_object();
        json.member("dimension", page_field_name(view.implausible_field));
        json.key("like");
        if (view.implausible_like[0] == '\0') {
            json.null();
        } else {
            json.value(view.implausible_like);
        }
        json.key("typical");
        if (view.implausible_like[0] == '\0') {
            json.null();
        } else {
            json.member_value(view.implausible_typical);
        }
        json.end_object();
    }
    const material_view& material = view.material;
    json.key("core_material");
    if (!material.known) {
        json.null();
        return;
    }
    json.begin_object();
    json.member("turns", material.turns);
    json.member("al", material.al);
    json.key("mu");
    if (material.mu_known) {
        json.member_value(material.mu);
    } else {
        json.null();
    }
    json.member("class", material_names[static_cast<int>(material.material)]);
    json.member("doubt", doubt_names[static_cast<int>(material.doubt)]);
    json.key("mixes");
    json.begin_array();
    for (std::size_t i = 0; i < material.mix_count; ++i) {
        json.begin_object();
        json.member("name", material.mixes[i]->name);
        json.member("colours", material.mixes[i]->colours);
        json.end_object();
    }
    json.end_array();
    json.end_object();
}

void write_core(json_writer& json, const page_view& view) {
    json.key("standard_core");
    if (!view.standard) {
        json.null();
    } else {
        json.begin_object();
        json.member("problem", field_problem_name(view.standard_core_problem));
        json.member("name", view.standard_core_name);
        json.member("family", view.standard_core_family);
        json.key("from_maker");
        json.value(view.effective_from_maker);
        json.end_object();
    }
    json.key("core");
    if (!view.measured) {
        json.null();
    } else {
        json.begin_object();
        json.member("core_area_from_size", view.core_area);
        json.member("answer", view.core_area_answer.c_str());
        json.member("window_area", view.window_area);
        json.member("core_path_length", view.core_path_length);
        json.member("core_volume", view.core_volume);
        json.member("mean_turn_length", view.mean_turn_length);
        json.key("core_min_area");
        if (view.standard) {
            json.member_value(view.core_min_area);
        } else {
            json.null();
        }
        json.key("bobbin_area");
        if (view.has_bobbin) {
            json.member_value(view.bobbin_area);
        } else {
            json.null();
        }
        json.end_object();
    }
    write_salvaged_core(json, view);
    json.key("window_fill");
    if (!view.fill_known) {
        json.null();
    } else {
        json.begin_object();
        json.member("value", view.window_fill.value.c_str());
        json.member("text", view.window_fill.text.c_str());
        json.member("fits", verdict_names[static_cast<int>(view.verdict)]);
        json.member("area", view.fill_of_bobbin ? "bobbin" : "window");
        json.key("core_differs");
        json.value(view.core_differs);
        json.member("core_area_typed", view.core_area_typed);
        json.end_object();
    }
}

// An operating point: its whole turns ("plan"), the flux density they give
// on the core with its verdict, and the heating; each null when not known.
void write_size(json_writer& json, const char* name, const size_view& size) {
    json.key(name);
    json.begin_object();
    json.member("value", size.value.c_str());
    json.member("text", size.text.c_str());
    json.end_object();
}

// The windings layer by layer: each step, and the build against the room.
void write_build(json_writer& json, const point_view& point) {
    json.key("build");
    if (!point.build_known) {
        json.null();
        return;
    }
    const build_view& build = point.build;
    json.begin_object();
    json.member("verdict", build_verdict_name(build.verdict));
    json.member("height", build.height);
    json.member("bobbin_height", build.bobbin_height);
    json.member("width", build.width);
    json.key("interpolated");
    json.value(build.interpolated);
    json.member("reason", build_reason_name(build.reason));
    json.key("stopped");
    if (build.reason == build_reason::turn_wider_than_layer) {
        json.begin_object();
        json.member("winding", step_winding_name(build.stopped.winding));
        json.key("number");
        json.value(build.stopped.number);
        json.key("strands");
        json.value(build.stopped.strands);
        write_size(json, "wire", build.stopped.wire);
        write_size(json, "outer", build.stopped.outer);
        json.member("band", build.band);
        json.member("layer", build.layer);
        json.end_object();
    } else {
        json.null();
    }
    json.key("steps");
    json.begin_array();
    for (std::size_t i = 0; i < build.step_count; ++i) {
        const step_view& step = build.steps[i];
        json.begin_object();
        if (step.kind == step_kind::tape) {
            json.member("kind", "tape");
            json.key("layers");
            json.value(step.layers);
            write_size(json, "thickness", step.tape);
            json.end_object();
            continue;
        }
        json.member("kind", "winding");
        json.member("winding", step_winding_name(step.winding));
        json.key("number");
        json.value(step.number);
        json.key("turns");
        json.value(step.turns);
        json.key("strands");
        json.value(step.strands);
        write_size(json, "wire", step.wire);
        write_size(json, "outer", step.outer);
        json.key("triple_insulated");
        json.value(step.triple_insulated);
        json.key("on_top");
        json.value(step.on_top);
        json.key("foil");
        if (step.foil) {
            json.begin_object();
            json.member("width", step.foil_width);
            json.end_object();
        } else {
            json.null();
        }
        json.key("turns_per_layer");
        json.value(step.turns_per_layer);
        json.key("layers");
        json.value(step.layers);
        json.member("margin", step.margin);
        json.member("ac_factor", step.ac_factor);
        json.member("optimum", step.optimum);
        write_size(json, "optimum_size", step.optimum_size);
        json.end_object();
    }
    json.end_array();
    json.end_object();
}

// In the order of conductor_source: where a planned winding's conductor is from.
constexpr const char* conductor_source_names[] = {"build", "point", "standard_wire"};
static_assert(std::size(conductor_source_names) ==
                  static_cast<std::size_t>(conductor_source::standard_wire) + 1,
              "a name for every source");

// The plan to wind: its point, its windings, then its checks, each check
// with its figure (T, mm, K) and verdict.
void write_plan(json_writer& json, const page_view& view) {
    const plan_view& plan = view.plan;
    json.key("winding_plan");
    if (!view.answered) {
        json.null();
        return;
    }
    json.begin_object();
    json.key("planned");
    json.value(plan.planned);
    json.key("at_frequency");
    json.value(plan.at_builder_frequency);
    json.member("point_khz", plan.frequency);
    json.key("primary_foil");
    json.value(plan.primary_foil);
    json.key("needs_core");
    json.value(!plan.heat_known);
    json.key("core_loss_understated");
    json.value(plan.core_loss_understated);
    json.member("rule", turns_rule_name(plan.rule));
    json.key("least_loss_missed");
    json.value(plan.least_loss_missed);
    json.key("least_loss");
    if (plan.least_loss_known) {
        json.begin_object();
        json.key("turns");
        json.value(plan.least_loss_turns);
        json.key("halves");
        json.value(plan.least_loss_halves);
        json.member("flux_density", plan.least_loss_flux);
        json.member("rise", plan.least_loss_rise);
        json.member("heat", heat_names[static_cast<int>(plan.least_loss_heat)]);
        json.end_object();
    } else {
        json.null();
    }
    json.key("windings");
    json.begin_array();
    for (std::size_t i = 0; i < plan.count; ++i) {
        const planned_winding_view& winding = plan.windings[i];
        json.begin_object();
        json.member("winding", i == 0 ? "primary" : i == 1 ? "secondary" : "further");
        json.key("number");
        json.value(winding.number);
        json.key("turns");
        json.value(winding.turns);
        json.key("halves");
        json.value(winding.halves);
        json.key("split");
        json.begin_array();
        if (winding.split[0] != 0) {
            json.value(winding.split[0]);
            json.value(winding.split[1]);
        }
        json.end_array();
        json.key("conductors");
        json.value(winding.conductors);
        write_size(json, "conductor", winding.conductor);
        json.member("source", conductor_source_names[static_cast<int>(winding.source)]);
        json.key("foil");
        if (winding.foil) {
            json.begin_object();
            json.member("width", winding.foil_width);
            json.end_object();
        } else {
            json.null();
        }
        json.key("foil_refused");
        json.value(winding.foil_refused);
        json.key("foil_offered");
        json.value(winding.foil_offered);
        json.key("layers");
        json.begin_array();
        for (std::size_t s = 0; s < winding.layer_steps; ++s) {
            json.value(winding.layers[s]);
        }
        json.end_array();
        json.member("current", winding.current);
        json.key("voltage");
        if (winding.has_voltage) {
            json.member_value(winding.voltage);
        } else {
            json.null();
        }
        json.member("difference", winding.difference.c_str());
        json.end_object();
    }
    json.end_array();
    json.key("checks");
    json.begin_array();
    if (plan.flux_known) {
        json.begin_object();
        json.member("check", "flux");
        json.member("verdict", flux_names[static_cast<int>(plan.flux)]);
        json.member("value", plan.flux_high_line);
        json.member("flux", plan.flux_density);
        json.member("highest_input", view.converter.highest_input);
        json.member("min_area", plan.flux_min_area);
        json.key("ring");
        json.value(plan.ring);
        json.key("start");
        if (plan.start_checked) {
            json.member_value(plan.start_flux);
        } else {
            json.null();
        }
        json.key("start_saturates");
        json.value(plan.start_saturates);
        json.key("high_by_start");
        json.value(plan.high_by_start);
        json.end_object();
    }
    if (plan.build_known) {
        json.begin_object();
        json.member("check", "build");
        json.member("verdict", build_verdict_name(plan.build));
        json.member("value", plan.build_height);
        json.member("room", plan.build_room);
        json.member("reason", build_reason_name(plan.build_why));
        json.end_object();
    }
    if (plan.rise_known) {
        json.begin_object();
        json.member("check", "rise");
        json.member("verdict", heat_names[static_cast<int>(plan.heat)]);
        json.member("value", plan.rise);
        json.end_object();
    }
    json.end_array();
    json.end_object();
}

void write_point(json_writer& json, const page_view& view, const point_view& point) {
    json.key("plan");
    if (!point.planned) {
        json.null();
    } else {
        json.begin_object();
        json.key("primary_turns_wound");
        json.value(point.windings[0].turns);
        json.key("secondary_turns_wound");
        json.value(point.windings[1].turns);
        json.key("primary_foil");
        json.value(point.primary_foil);
        json.member("wound_voltage", point.windings[1].voltage);
        json.member("difference", point.windings[1].difference.c_str());
        json.member("verdict", voltage_verdict_name(point.windings[1].verdict));
        json.key("further");
        json.begin_array();
        for (std::size_t k = 0; k < view.further_count; ++k) {
            const point_winding_view& further = point.windings[2 + k];
            json.begin_object();
            json.key("number");
            json.value(view.further[k].number);
            json.key("turns");
            json.value(further.turns);
            json.member("voltage", further.voltage);
            json.member("difference", further.difference.c_str());
            json.member("verdict", voltage_verdict_name(further.verdict));
            json.key("strands");
            json.value(further.strands);
            json.end_object();
        }
        json.end_array();
        json.end_object();
    }
    json.key("flux_density");
    if (!point.flux_known) {
        json.null();
    } else {
        json.begin_object();
        json.member("value", point.flux_density.value.c_str());
        json.member("text", point.flux_density.text.c_str());
        json.member("min_area", point.flux_min_area);
        json.member("high_line", point.flux_high_line);
        json.member("verdict", flux_names[static_cast<int>(point.flux)]);
        // Whose limits the verdict is by (transformer_design.h).
        json.member("limits", view.material.material == core_material::high_permeability_ferrite
                                  ? "high_permeability"
                                  : "power_ferrite");
        json.key("ring");
        json.value(view.ring);
        json.member("frequency", point.frequency);
        json.member("driver", start_driver_name(view.driver));
        json.key("start");
        if (point.start_checked) {
            json.member_value(point.start_flux);
        } else {
            json.null();
        }
        json.key("start_saturates");
        json.value(point.start_saturates);
        json.key("high_by_start");
        json.value(point.high_by_start);
        json.end_object();
    }
    json.key("heating");
    if (!point.heat_known) {
        json.null();
        write_build(json, point);
        return;
    }
    json.begin_object();
    // The primary's and the answers' secondary's figures under their names,
    // "primary_resistance", "secondary_resistance", ...; the further ones'
    // in "further", by their page numbers.
    const auto named = [&](const char* primary, const char* secondary,
                           shown_number winding_heat_view::*figure) {
        json.member(primary, point.heating[0].*figure);
        json.member(secondary, point.heating[1].*figure);
    };
    named("primary_resistance", "secondary_resistance", &winding_heat_view::resistance);
    json.member("mean_turn_length", view.mean_turn_length);
    named("primary_copper", "secondary_copper", &winding_heat_view::copper);
    named("primary_current", "secondary_current", &winding_heat_view::current);
    named("primary_load_current", "secondary_load_current", &winding_heat_view::load_current);
    named("primary_current_ratio", "secondary_current_ratio", &winding_heat_view::current_ratio);
    named("primary_copper_loss", "secondary_copper_loss", &winding_heat_view::copper_loss);
    named("primary_dc_loss", "secondary_dc_loss", &winding_heat_view::dc_loss);
    json.key("further");
    json.begin_array();
    for (std::size_t k = 0; k < view.further_count; ++k) {
        const winding_heat_view& winding = point.heating[2 + k];
        json.begin_object();
        json.key("number");
        json.value(view.further[k].number);
        json.member("current", winding.current);
        json.member("load_current", winding.load_current);
        json.member("current_ratio", winding.current_ratio);
        json.member("copper_loss", winding.copper_loss);
        json.member("dc_loss", winding.dc_loss);
        json.end_object();
    }
    json.end_array();
    json.member("core_loss", point.core_loss);
    json.member("core_loss_100", point.core_loss_100);
    json.member("loss_factor", point.loss_factor);
    json.key("core_loss_understated");
    json.value(point.core_loss_understated);
    json.key("magnetising");
    if (!point.magnetising_known) {
        json.null();
    } else {
        json.begin_object();
        json.member("current", point.magnetising_current);
        json.member("share", point.magnetising_share);
        json.key("said");
        json.value(point.magnetising_said);
        json.end_object();
    }
    json.member("k", view.steinmetz_k.c_str());
    json.member("alpha", view.steinmetz_alpha.c_str());
    json.member("beta", view.steinmetz_beta.c_str());
    json.member("thermal_resistance", point.thermal_resistance);
    json.member("rth_source", point.thermal_resistance_from_maker ? "maker" : "estimate");
    json.member("temperature_rise", point.temperature_rise);
    json.member("rise_low", point.rise_low);
    json.member("rise_high", point.rise_high);
    json.member("ambient", point.ambient);
    json.member("core_temperature", point.core_temperature);
    json.key("runaway");
    json.value(point.runaway);
    json.member("verdict", heat_names[static_cast<int>(point.heat)]);
    json.end_object();
    write_build(json, point);
}

// At the switching frequency typed: what is for f alone, and its operating
// point as for 50 kHz.
void write_frequency(json_writer& json, const page_view& view) {
    json.key("frequency");
    if (!view.frequency_known) {
        json.null();
        return;
    }
    const point_view& frequency = view.frequency;
    json.begin_object();
    json.member("switching_frequency", frequency.frequency);
    json.member("frequency_flux_density", frequency.design_flux);
    write_result(json, "primary_turns", frequency.counts[0]);
    write_result(json, "secondary_turns", frequency.counts[1]);
    json.member("skin_depth", frequency.skin_depth);
    json.key("frequency_strand");
    json.begin_object();
    json.member("value", frequency.strand.c_str());
    json.member("text", frequency.strand_text.c_str());
    json.key("primary_count");
    json.value(frequency.windings[0].strands);
    json.key("secondary_count");
    json.value(frequency.windings[1].strands);
    json.end_object();
    write_point(json, view, frequency);
    json.end_object();
}

// The known core's Ae more than 3 % from the typed cross-section.
void write_mismatch(json_writer& json, const page_view& view) {
    json.key("core_mismatch");
    if (!view.core_mismatch) {
        json.null();
        return;
    }
    json.begin_object();
    json.member("typed", view.core_area_typed);
    json.member("core", view.core_area);
    json.member("answer", view.core_area_answer.c_str());
    json.end_object();
}

void write_aids(json_writer& json, const page_view& view) {
    json.key("voltage_aid");
    if (!view.voltage_known) {
        json.null();
    } else {
        json.begin_object();
        json.member("secondary_voltage_from_output", view.secondary_voltage_from_output);
        json.member("answer", view.secondary_voltage_answer.c_str());
        json.member("arrangement", secondary_arrangement_name(view.arrangement));
        json.member("aim", output_aim_name(view.voltage_aim));
        json.key("from_design");
        json.value(view.voltage_from_design);
        json.member("nominal_input", view.voltage_nominal_input);
        json.key("regulated");
        json.value(view.voltage_regulated);
        json.end_object();
    }
    // Each further winding's aid, by its page number, where a DC output is
    // typed for it.
    json.key("further_aids");
    json.begin_array();
    for (const further_aid_view& aid : view.further_aids) {
        if (!aid.known) {
            continue;
        }
        json.begin_object();
        json.key("number");
        json.value(aid.number);
        json.member("regulator", output_regulator_name(aid.regulator));
        json.member("dc", aid.dc);
        json.member("target", aid.target);
        json.member("lowest_input", aid.lowest);
        json.member("voltage", aid.voltage);
        json.member("answer", aid.answer.c_str());
        json.key("from_design");
        json.value(aid.from_design);
        json.end_object();
    }
    json.end_array();
    json.key("core_area_warning");
    if (!view.core_area_suspect) {
        json.null();
    } else {
        json.begin_object();
        json.member("typed", view.core_area_typed);
        json.member("converted", view.core_area_converted);
        json.member("answer", view.core_area_converted_answer.c_str());
        json.end_object();
    }
    json.key("secondary_voltage_warning");
    if (!view.secondary_plus_minus && !view.secondary_voltage_suspect) {
        json.null();
    } else {
        json.begin_object();
        json.member("kind", view.secondary_plus_minus ? "plus_minus" : "above_mains");
        json.member("typed", view.secondary_voltage_typed);
        json.end_object();
    }
    json.key("dimensions_warning");
    if (!view.dimensions_suspect) {
        json.null();
    } else {
        json.begin_object();
        json.member("largest", view.largest_dimension);
        json.key("answers");
        json.begin_object();
        for (std::size_t i = 0; i < page_field_count; ++i) {
            if (view.dimension_answers[i].characters[0] != '\0') {
                json.member(page_field_name(static_cast<page_field>(i)),
                            view.dimension_answers[i].c_str());
            }
        }
        json.end_object();
        json.end_object();
    }
}

// A figure the adviser may not know: its verdict's name, else "unknown";
// its number, else null.
void write_checked(json_writer& json, const char* verdict_key, bool known, const char* verdict,
                   const char* number_key, const shown_number& number) {
    json.member(verdict_key, known ? verdict : "unknown");
    json.key(number_key);
    if (known) {
        json.member_value(number);
    } else {
        json.null();
    }
}

void write_advised_winding(json_writer& json, const char* name,
                           const advised_winding_view& winding) {
    json.key(name);
    json.begin_object();
    json.key("turns");
    json.value(winding.turns);
    json.key("halves");
    json.value(winding.halves);
    json.key("conductors");
    json.value(winding.conductors);
    write_size(json, "conductor", winding.conductor);
    json.key("foil");
    json.value(winding.foil);
    json.end_object();
}

void write_advised_core(json_writer& json, const advised_core_view& core,
                        const char* reason = nullptr) {
    json.begin_object();
    json.member("core", core.name);
    json.member("family", core.family);
    json.key("by_hand");
    json.value(core.by_hand);
    json.member("volume", core.volume);
    json.key("turns");
    json.value(core.primary_turns);
    json.member("rule", turns_rule_name(core.rule));
    write_advised_winding(json, "primary", core.primary);
    write_advised_winding(json, "secondary", core.secondary);
    json.member("flux_density", core.flux_density);
    if (reason != nullptr) {
        json.member("reason", reason);
    }
    write_checked(json, "fits", core.build_known, build_verdict_name(core.fit), "build",
                  core.build_share);
    if (core.build_known && core.build_why == build_reason::turn_wider_than_layer) {
        // Not the height: a turn of its strands side by side is wider than a layer.
        json.member("build_reason", build_reason_name(core.build_why));
    }
    write_checked(json, "flux", core.flux_known, flux_names[static_cast<int>(core.flux)],
                  "flux_high_line", core.high_line_flux);
    write_checked(json, "heat", core.rise_known, heat_names[static_cast<int>(core.heat)], "rise",
                  core.rise);
    json.member("area", core.core_area);
    json.member("answer", core.core_area_answer.c_str());
    json.end_object();
}

// "Which core?", when asked.
void write_advice(json_writer& json, const advice_view& advice) {
    json.key("core_advice");
    if (!advice.asked) {
        json.null();
        return;
    }
    json.begin_object();
    json.key("answered");
    json.value(advice.answered);
    json.key("further_too_much");
    json.value(advice.further_too_much);
    json.key("switching_frequency");
    if (advice.at_frequency) {
        json.member_value(advice.frequency);
    } else {
        json.null();
    }
    json.key("tried");
    json.value(static_cast<std::uint32_t>(advice.tried));
    json.key("cores");
    json.begin_array();
    for (std::size_t i = 0; i < advice.count; ++i) {
        write_advised_core(json, advice.cores[i]);
    }
    json.end_array();
    json.key("largest");
    if (advice.none_suits) {
        write_advised_core(json, advice.largest);
    } else {
        json.null();
    }
    json.key("near");
    json.begin_array();
    for (std::size_t i = 0; i < advice.near_count; ++i) {
        write_advised_core(json, advice.near[i], near_reason_name(advice.near_reasons[i]));
    }
    json.end_array();
    json.key("rings_left_out");
    json.value(advice.rings_left_out);
    json.member("flux_limit", advice.flux_limit);
    json.end_object();
}

// The converter the results are for, and its primary's own wire.
void write_converter(json_writer& json, const page_view& view) {
    json.key("converter");
    if (!view.answered) {
        json.null();
        return;
    }
    const converter_view& c = view.converter;
    json.begin_object();
    json.member("kind", converter_kind_name(c.kind));
    json.key("mains");
    json.value(c.mains);
    json.key("regulated");
    json.value(c.regulated);
    json.key("primary_halves");
    json.value(c.primary_halves);
    json.member("primary_volts", c.primary_volts);
    json.member("lowest_input", c.lowest_input);
    json.member("nominal_input", c.nominal_input);
    json.member("highest_input", c.highest_input);
    json.member("switch_drop", c.switch_drop);
    json.member("largest_duty", c.largest_duty);
    json.member("primary_current", c.primary_current);
    json.key("primary_wire");
    if (c.own_primary_wire) {
        json.begin_object();
        write_result(json, "diameter", c.primary_wire_diameter);
        write_wire(json, "standard", c.primary_wire);
        write_strands(json, "strands", c.primary_strands);
        json.end_object();
    } else {
        json.null();
    }
    json.end_object();
}

// The rails, one output a member of "outputs".
void write_rails(json_writer& json, const page_view& view) {
    json.key("rails");
    const rails_view& r = view.rails;
    if (!view.answered || !r.known) {
        json.null();
        return;
    }
    json.begin_object();
    json.key("copper_known");
    json.value(r.copper_known);
    json.member("filter", output_filter_name(r.filter));
    json.member("diode", rectifier_diode_name(r.diode));
    json.member("bus_capacitance", r.bus_capacitance);
    json.member("passed_share", r.passed_share);
    json.member("dead_time", r.dead_time);
    json.member("bus_no_load", r.bus_no_load);
    json.member("bus_full_load", r.bus_full_load);
    json.member("bus_low_line", r.bus_low_line);
    json.key("simulated");
    json.value(r.simulated);
    json.key("regulated");
    json.value(r.regulated);
    if (!view.converter.mains) {
        json.member("battery_current", r.battery_current);
        json.member("fuse", r.fuse);
    }
    json.key("outputs");
    json.begin_array();
    for (std::size_t k = 0; k < r.count; ++k) {
        const rail_view& out = r.outputs[k];
        json.begin_object();
        json.key("number");
        json.value(out.number);
        json.member("arrangement", secondary_arrangement_name(out.arrangement));
        const auto levels = [&json](const char* name, const shown_number* figures) {
            json.key(name);
            json.begin_array();
            for (std::size_t i = 0; i < input_levels; ++i) {
                json.member_value(figures[i]);
            }
            json.end_array();
        };
        levels("idle", out.idle);
        levels("loaded", out.loaded);
        if (r.regulated) {
            json.member("set", out.set);
            levels("open_idle", out.open_idle);
            levels("open_loaded", out.open_loaded);
        }
        json.member("most", out.most);
        json.member("least", out.least);
        json.member("low", out.low);
        json.member("high", out.high);
        json.key("held");
        json.value(out.held);
        json.end_object();
    }
    json.end_array();
    json.end_object();
}

// The leakage and the snubbers it calls for; null without a build.
void write_snubbers(json_writer& json, const page_view& view) {
    json.key("snubbers");
    const snubbers_view& s = view.snubbers;
    if (!view.answered || !s.known) {
        json.null();
        return;
    }
    const auto snubber_object = [&json](const snubber_view& v) {
        if (!v.known) {
            json.null();
            return;
        }
        json.begin_object();
        json.key("number");
        json.value(v.number);
        json.member("resistance", v.resistance);
        json.member("capacitance", v.capacitance);
        json.member("power", v.power);
        json.member("volts", v.volts);
        json.member("ring", v.ring);
        json.end_object();
    };
    json.begin_object();
    json.member("leakage_inductance", s.leakage);
    json.member("diode_capacitance", s.diode_capacitance);
    json.key("outputs");
    json.begin_array();
    for (std::size_t k = 0; k < s.count; ++k) {
        snubber_object(s.outputs[k]);
    }
    json.end_array();
    json.key("clamp");
    if (s.clamp_known) {
        json.begin_object();
        json.member("volts", s.clamp_volts);
        json.member("held", s.clamp_held);
        json.member("resistance", s.clamp_resistance);
        json.member("capacitance", s.clamp_capacitance);
        json.member("power", s.clamp_power);
        json.member("current", s.clamp_current);
        json.member("switch_rating", s.switch_rating);
        json.end_object();
    } else {
        json.null();
    }
    json.end_object();
}

}  // namespace

std::size_t write_view_json(const page_view& view, char* out, std::size_t capacity) {
    json_writer json(out, capacity);
    json.begin_object();
    write_fields(json, view);
    write_results(json, view);
    if (view.answered) {
        write_point(json, view, view.design_point);
    } else {
        for (const char* name : {"plan", "flux_density", "heating"}) {
            json.key(name);
            json.null();
        }
    }
    write_mismatch(json, view);
    write_core(json, view);
    write_frequency(json, view);
    write_aids(json, view);
    write_advice(json, view.advice);
    write_converter(json, view);
    write_rails(json, view);
    write_snubbers(json, view);
    write_plan(json, view);
    json.end_object();
    return json.finish();
}

std::size_t write_core_list_json(char* out, std::size_t capacity) {
    json_writer json(out, capacity);
    json.begin_array();
    const core_table_entries table = core_table();
    for (std::size_t i = 0; i < table.size; ++i) {
        const core_table_entry& core = table[i];
        if (i == 0 || table[i - 1].family != core.family) {
            if (i != 0) {
                json.end_array();
                json.end_object();
            }
            json.begin_object();
            json.member("family", core_family_name(core.family));
            json.key("cores");
            json.begin_array();
        }
        json.value(core.name);
    }
    if (table.size != 0) {
        json.end_array();
        json.end_object();
    }
    json.end_array();
    return json.finish();
}
