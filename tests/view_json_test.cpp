#include "view_json.h"

#include <gtest/gtest.h>

#include <string>

namespace {

page_view ring_example() {
    page_input input;
    input[page_field::power] = "100";
    input[page_field::core_area] = "1,28";
    input[page_field::secondary_voltage] = "12";
    input[page_field::outer_diameter] = "40";
    input[page_field::inner_diameter] = "24";
    input[page_field::ring_height] = "16";
    input[page_field::leg_width] = "x";  // not the ring's: no problem shown
    input.shape = core_shape::ring;
    return compute_view(input);
}

// The whole text for 100 W, 1,28 cm2 and 12 V on a ring of 40 x 24 x 16 mm,
// written out by hand from the figures of the other tests (the heating as
// heating_test.cpp works it: 53 and 4 turns, the ring's mean turn and Ve
// by IEC 60205 as floats, 66.849556 mm and 12060.363 mm3, R_th = 53 *
// 12.060363^-0.54; the currents drawn, and from them the losses, the rise
// and the rails' full-load figures, the output stage's, whose ratios
// output_stage_circuit_test.cpp checks against ngspice; the least-loss
// design beside the plan, least_loss_test.cpp's search): every name is an
// element's id, or the name of a part of one.
const char* const ring_example_json =
    R"({"fields":{)"
    R"("power":{"problem":"none","used":true},)"
    R"("core_area":{"problem":"none","used":true},)"
    R"("secondary_voltage":{"problem":"none","used":true},)"
    R"("dc_output_voltage":{"problem":"empty","used":true},)"
    R"("switching_frequency":{"problem":"none","used":true},)"
    R"("leg_width":{"problem":"none","used":false},)"
    R"("core_depth":{"problem":"none","used":false},)"
    R"("window_width":{"problem":"none","used":false},)"
    R"("window_height":{"problem":"none","used":false},)"
    R"("leg_diameter":{"problem":"none","used":false},)"
    R"("hole_diameter":{"problem":"none","used":false},)"
    R"("outer_diameter":{"problem":"none","used":true},)"
    R"("inner_diameter":{"problem":"none","used":true},)"
    R"("ring_height":{"problem":"none","used":true},)"
    R"("secondary_voltage_2":{"problem":"none","used":true},)"
    R"("secondary_voltage_3":{"problem":"none","used":true},)"
    R"("secondary_voltage_4":{"problem":"none","used":true},)"
    R"("secondary_voltage_5":{"problem":"none","used":true},)"
    R"("secondary_current_2":{"problem":"none","used":true},)"
    R"("secondary_current_3":{"problem":"none","used":true},)"
    R"("secondary_current_4":{"problem":"none","used":true},)"
    R"("secondary_current_5":{"problem":"none","used":true},)"
    // The converter's: the half-bridge uses only the bus's capacitor.
    R"("switch_drop":{"problem":"none","used":false},)"
    R"("largest_duty":{"problem":"none","used":false},)"
    R"("bus_capacitance":{"problem":"none","used":true},)"
    R"("dead_time":{"problem":"none","used":false},)"
    R"("test_turns":{"problem":"none","used":true},)"
    R"("test_inductance":{"problem":"none","used":true},)"
    R"("core_width":{"problem":"none","used":false},)"
    R"("output_capacitance":{"problem":"none","used":true},)"
    R"("ambient_temperature":{"problem":"none","used":true},)"
    R"("diode_capacitance":{"problem":"none","used":true},)"
    R"("dc_output_voltage_2":{"problem":"none","used":true},)"
    R"("dc_output_voltage_3":{"problem":"none","used":true},)"
    R"("dc_output_voltage_4":{"problem":"none","used":true},)"
    R"("dc_output_voltage_5":{"problem":"none","used":true}},)"
    R"("results":{)"
    R"("primary_wire_diameter":{"value":"0.378475","text":"0,378475","outside_range":false},)"
    R"("secondary_wire_diameter":{"value":"1.382","text":"1,382","outside_range":false},)"
    R"("primary_turns":{"value":"41.4062","text":"41,4062","outside_range":false},)"
    R"("secondary_turns":{"value":"3.10547","text":"3,10547","outside_range":false}},)"
    R"("wires":{)"
    R"("primary_wire_standard":{"metric_count":1,"metric":"0.400","metric_text":"0,400",)"
    R"("awg_count":1,"awg":"26","awg_thinnest":false},)"
    R"("secondary_wire_standard":{"metric_count":1,"metric":"1.400","metric_text":"1,400",)"
    R"("awg_count":1,"awg":"15","awg_thinnest":false}},)"
    R"("strands":{"primary_wire_strands":null,)"
    R"("secondary_wire_strands":{"count":7,"value":"0.560","text":"0,560","awg_count":6,"awg":"23"}},)"
    R"("halves":null,"further":null,)"
    R"("plan":{"primary_turns_wound":53,"secondary_turns_wound":4,"primary_foil":false,)"
    R"("wound_voltage":{"value":"12.0755","text":"12,0755"},"difference":"+0,6","verdict":"ok",)"
    R"("further":[]},)"
    R"("flux_density":{"value":"0.117925","text":"0,118",)"
    R"("min_area":{"value":"0.150597","text":"0,151"},)"
    // The half-bridge's IR2153 has no soft start: its first pulse 2 x
    // 0.165657 + 0.1 = 0.431314 T, past the 0.38 T of saturation: high.
    R"("high_line":{"value":"0.165657","text":"0,166"},"verdict":"high",)"
    R"("limits":"power_ferrite","ring":true,)"
    R"("frequency":{"value":"50","text":"50"},"driver":"no_soft_start",)"
    R"("start":{"value":"0.431314","text":"0,431"},"start_saturates":true,"high_by_start":true},)"
    R"("heating":{"primary_resistance":{"value":"0.638946","text":"0,639"},)"
    R"("secondary_resistance":{"value":"0.00351475","text":"0,00351"},)"
    R"("mean_turn_length":{"value":"66.8496","text":"66,8"},)"
    R"("primary_copper":{"value":"0.125664","text":"0,126"},)"
    R"("secondary_copper":{"value":"1.72411","text":"1,72"},)"
    R"("primary_current":{"value":"0.835468","text":"0,835"},)"
    R"("secondary_current":{"value":"9.11253","text":"9,11"},)"
    R"("primary_load_current":{"value":"0.694444","text":"0,694"},)"
    R"("secondary_load_current":{"value":"8.33333","text":"8,33"},)"
    R"("primary_current_ratio":{"value":"1.20307","text":"1,2"},)"
    R"("secondary_current_ratio":{"value":"1.0935","text":"1,09"},)"
    R"("primary_copper_loss":{"value":"0.449122","text":"0,449"},)"
    R"("secondary_copper_loss":{"value":"0.296299","text":"0,296"},)"
    R"("primary_dc_loss":{"value":"0.445989","text":"0,446"},)"
    R"("secondary_dc_loss":{"value":"0.291858","text":"0,292"},"further":[],)"
    R"("core_loss":{"value":"0.724308","text":"0,724"},)"
    R"("core_loss_100":{"value":"0.613502","text":"0,614"},)"
    R"("loss_factor":{"value":"1.18061","text":"1,18"},)"
    R"("core_loss_understated":false,"magnetising":null,)"
    R"("k":"14.6322","alpha":"1.24593","beta":"2.49185",)"
    R"("thermal_resistance":{"value":"13.8147","text":"13,8"},"rth_source":"estimate",)"
    R"("temperature_rise":{"value":"20.3039","text":"20"},)"
    R"("rise_low":{"value":"15.2279","text":"15"},"rise_high":{"value":"25.3798","text":"25"},)"
    R"("ambient":{"value":"40","text":"40"},"core_temperature":{"value":"60.3039","text":"60"},)"
    R"("runaway":false,"verdict":"cool"},)"
    // Wound inward on the ring: each layer round pi (24 - 2 x the build so
    // far - the outer diameter) mm, no margins, 3 layers of tape; F_R with
    // each winding's first (fullest) layer, for the currents the rectifier
    // draws (the secondary's one layer of 7 strands above its round wires'
    // own skin effect of 1.00964, the floor).
    R"("build":{"verdict":"fits","height":{"value":"2.088","text":"2,09"},)"
    R"("bobbin_height":{"value":"6","text":"6"},"width":{"value":"73.9562","text":"74"},)"
    R"("interpolated":false,"reason":"","stopped":null,"steps":[)"
    R"({"kind":"winding","winding":"primary_half","number":0,"turns":27,"strands":1,"wire":{"value":"0.400","text":"0,400"},)"
    R"("outer":{"value":"0.459","text":"0,459"},"triple_insulated":false,"on_top":false,"foil":null,"turns_per_layer":161,"layers":1,)"
    R"("margin":{"value":"0","text":"0,0"},"ac_factor":{"value":"1.00675","text":"1,01"},)"
    R"("optimum":{"value":"1.47894","text":"1,48"},"optimum_size":{"value":"1.400","text":"1,400"}},)"
    R"({"kind":"tape","layers":3,"thickness":{"value":"0.060","text":"0,060"}},)"
    R"({"kind":"winding","winding":"secondary","number":1,"turns":4,"strands":7,"wire":{"value":"0.560","text":"0,560"},)"
    R"("outer":{"value":"0.630","text":"0,630"},"triple_insulated":false,"on_top":false,"foil":null,"turns_per_layer":15,"layers":1,)"
    R"("margin":{"value":"0","text":"0,0"},"ac_factor":{"value":"1.01522","text":"1,02"},)"
    R"("optimum":{"value":"2.37807","text":"2,38"},"optimum_size":{"value":"2.360","text":"2,360"}},)"
    R"({"kind":"tape","layers":3,"thickness":{"value":"0.060","text":"0,060"}},)"
    R"({"kind":"winding","winding":"primary_half","number":0,"turns":26,"strands":1,"wire":{"value":"0.400","text":"0,400"},)"
    R"("outer":{"value":"0.459","text":"0,459"},"triple_insulated":false,"on_top":false,"foil":null,"turns_per_layer":141,"layers":1,)"
    R"("margin":{"value":"0","text":"0,0"},"ac_factor":{"value":"1.00731","text":"1,01"},)"
    R"("optimum":{"value":"1.4113","text":"1,41"},"optimum_size":{"value":"1.400","text":"1,400"}},)"
    R"({"kind":"tape","layers":3,"thickness":{"value":"0.060","text":"0,060"}}]},)"
    R"("core_mismatch":null,)"
    R"("standard_core":null,)"
    R"("core":{"core_area_from_size":{"value":"1.28","text":"1,28"},"answer":"1,28",)"
    R"("window_area":{"value":"452.389","text":"452,389"},)"
    R"("core_path_length":{"value":"96.2884","text":"96,3"},)"
    R"("core_volume":{"value":"12060.4","text":"12)"
    "\u00a0"
    R"(060"},)"
    R"("mean_turn_length":{"value":"66.8496","text":"66,8"},)"
    R"("core_min_area":null,"bobbin_area":null},)"
    // The ring measured is a standard one to the hundredth of a mm.
    R"("core_match":{"cores":[{"core":"T 40/24/16","off":{"value":"0","text":"0"},)"
    R"("core_area":{"value":"1.25253","text":"1,25253"},"answer":"1,25253"}]},)"
    R"("core_plausibility":null,"core_material":null,)"
    R"("window_fill":{"value":"2.8","text":"2,8","fits":"yes","area":"window","core_differs":false,)"
    R"("core_area_typed":{"value":"1.28","text":"1,28"}},)"
    R"("frequency":null,"voltage_aid":null,"further_aids":[],"core_area_warning":null,)"
    R"("secondary_voltage_warning":null,"dimensions_warning":null,"core_advice":null,)"
    // The half-bridge, its 160 V and the mains' range.
    R"("converter":{"kind":"half_bridge","mains":true,"regulated":false,"primary_halves":1,)"
    R"("primary_volts":{"value":"160","text":"160"},)"
    R"("lowest_input":{"value":"195.5","text":"195,5"},)"
    R"("nominal_input":{"value":"230","text":"230"},)"
    R"("highest_input":{"value":"253","text":"253"},)"
    R"("switch_drop":{"value":"0","text":"0"},"largest_duty":{"value":"100","text":"100"},)"
    R"("primary_current":{"value":"0.694444","text":"0,694"},"primary_wire":null},)"
    // 50 uF for 100 W: the bus at 230 V 325.269 V with no load, 295.153 V
    // at full load (valley^2 = 325.269^2 - 111.11 x 0.8 / (50 uF x 50 Hz)),
    // 239.340 V at 195.5 V. A bridge of Schottky diodes on 4 / 53 of half of
    // it: 325.269 / 2 x 4 / 53 - 1.2 = 11.0743 V, at 253 V 12.3017 V; at full
    // load less the copper's (0.310164 + 0.244926) / 100 of it, 9.87602 V
    // by the estimate; the output stage's, with the leakage and the bus's
    // ripple worked over the half cycle (ngspice-checked, 3 %), 9.87812 V.
    // With no load at 195.5 V 276.479 / 2 x 4 / 53 - 1.2 = 9.23316 V.
    R"("rails":{"copper_known":true,"filter":"capacitor","diode":"schottky",)"
    R"("bus_capacitance":{"value":"50","text":"50"},"passed_share":{"value":"100","text":"100"},)"
    R"("dead_time":{"value":"1","text":"1"},)"
    R"("bus_no_load":{"value":"325.269","text":"325,3"},)"
    R"("bus_full_load":{"value":"295.153","text":"295,2"},)"
    R"("bus_low_line":{"value":"239.34","text":"239,3"},"simulated":true,"regulated":false,)"
    R"("outputs":[{"number":1,"arrangement":"single",)"
    R"("idle":[{"value":"9.23316","text":"9,2"},{"value":"11.0743","text":"11,1"},)"
    R"({"value":"12.3017","text":"12,3"}],)"
    R"("loaded":[{"value":"8.22373","text":"8,2"},{"value":"9.87812","text":"9,9"},)"
    R"({"value":"10.9811","text":"11,0"}],)"
    R"("most":{"value":"12.3017","text":"12,3"},"least":{"value":"8.22373","text":"8,2"},)"
    R"("low":{"value":"8.22373","text":"8,2"},"high":{"value":"12.3017","text":"12,3"},)"
    R"("held":true}]},)"
    // The build's leakage, 0.698762 uH at the primary, is 3.98 nH at the 4
    // turns: with 400 pF R = sqrt(3.98 nH / 400 pF) = 3.154 ohm, C 1.6 nF;
    // the bridge blocks 357.796 / 2 x 4 / 53 = 13.5017 V at 253 V, 1.6 nF x
    // 13.5017^2 x 50 kHz = 0.0145838 W; it rings at 126 MHz.
    R"("snubbers":{"leakage_inductance":{"value":"0.698762","text":"0,699"},)"
    R"("diode_capacitance":{"value":"400","text":"400"},)"
    R"("outputs":[{"number":1,"resistance":{"value":"3.15442","text":"3,15"},)"
    R"("capacitance":{"value":"1.6","text":"1,6"},)"
    R"("power":{"value":"0.0145838","text":"0,0146"},)"
    R"("volts":{"value":"13.5017","text":"13,5"},"ring":{"value":"126.137","text":"126"}}],)"
    R"("clamp":null},)"
    // The plan: the steps' 27 + 26 turns of 0.400 mm in a layer each, 4 of
    // 7 x 0.560 mm; the flux check at 253 V, the build's 2.088 mm of 6 mm.
    R"("winding_plan":{"planned":true,"at_frequency":false,"point_khz":{"value":"50","text":"50"},)"
    R"("primary_foil":false,"needs_core":false,"core_loss_understated":false,)"
    R"("rule":"calculator","least_loss_missed":false,"least_loss":{"turns":80,"halves":1,)"
    R"("flux_density":{"value":"0.078125","text":"0,0781"},)"
    R"("rise":{"value":"9.30577","text":"9"},"heat":"cool"},"windings":[)"
    R"({"winding":"primary","number":0,"turns":53,"halves":1,"split":[27,26],"conductors":1,)"
    R"("conductor":{"value":"0.400","text":"0,400"},"source":"build","foil":null,"foil_refused":false,"foil_offered":false,"layers":[1,1],)"
    R"("current":{"value":"0.694444","text":"0,694"},"voltage":null,"difference":""},)"
    R"({"winding":"secondary","number":1,"turns":4,"halves":1,"split":[],"conductors":7,)"
    R"("conductor":{"value":"0.560","text":"0,560"},"source":"build","foil":null,"foil_refused":false,"foil_offered":false,"layers":[1],)"
    R"("current":{"value":"8.33333","text":"8,33"},"voltage":{"value":"12.0755","text":"12,0755"},)"
    R"("difference":"+0,6"}],"checks":[)"
    R"({"check":"flux","verdict":"high","value":{"value":"0.165657","text":"0,166"},)"
    R"("flux":{"value":"0.117925","text":"0,118"},"highest_input":{"value":"253","text":"253"},)"
    R"("min_area":{"value":"0.150597","text":"0,151"},"ring":true,)"
    R"("start":{"value":"0.431314","text":"0,431"},"start_saturates":true,"high_by_start":true},)"
    R"({"check":"build","verdict":"fits","value":{"value":"2.088","text":"2,09"},)"
    R"("room":{"value":"6","text":"6"},"reason":""},)"
    R"({"check":"rise","verdict":"cool","value":{"value":"20.3039","text":"20"}}]}})";

TEST(ViewJson, EveryValueUnderItsName) {
    char text[16384];
    const std::size_t length = write_view_json(ring_example(), text, sizeof text);
    EXPECT_STREQ(ring_example_json, text);
    EXPECT_EQ(std::string(ring_example_json).size(), length);
}

TEST(ViewJson, NothingKnownIsNull) {
    char text[16384];
    write_view_json(compute_view(page_input{}), text, sizeof text);
    const std::string json = text;
    EXPECT_NE(std::string::npos, json.find(R"("power":{"problem":"empty","used":true})"));
    EXPECT_NE(
        std::string::npos,
        json.find(
            R"("results":null,"wires":null,"strands":null,"halves":null,"further":null,"plan":null,)"
            R"("flux_density":null,"heating":null,"core_mismatch":null,)"
            R"("standard_core":null,"core":null,"core_match":null,"core_plausibility":null,)"
            R"("core_material":null,"window_fill":null,)"
            R"("frequency":null,"voltage_aid":null,"further_aids":[],)"
            R"("core_area_warning":null,"secondary_voltage_warning":null,"dimensions_warning":null,)"
            R"("core_advice":null,"converter":null,"rails":null,"snubbers":null,"winding_plan":null})"));
}

// The ring example's secondary as halves for +12 V and -12 V: d2 the float
// 1.38199699 (printed "1.382"), / sqrt 2 = 0.977219 mm, 1.000 mm (AWG 18: 1.024 mm), 4 x 0.560 mm
// (0.955 / 0.3136 = 3.05), 3 x AWG 23 (0.955 / 0.3283 = 2.91); 2 x 4 turns.
TEST(ViewJson, Halves) {
    page_input input;
    input[page_field::power] = "100";
    input[page_field::core_area] = "1,28";
    input[page_field::secondary_voltage] = "12";
    input.arrangement = secondary_arrangement::symmetric;
    char text[16384];
    write_view_json(compute_view(input), text, sizeof text);
    EXPECT_NE(
        std::string::npos,
        std::string(text).find(
            R"("halves":{"arrangement":"symmetric",)"
            R"("secondary_half_wire_diameter":)"
            R"({"value":"0.977219","text":"0,977219","outside_range":false},)"
            R"("secondary_half_wire_standard":{"metric_count":1,"metric":"1.000",)"
            R"("metric_text":"1,000","awg_count":1,"awg":"18","awg_thinnest":false},)"
            R"("secondary_half_wire_strands":{"count":4,"value":"0.560","text":"0,560",)"
            R"("awg_count":3,"awg":"23"},"secondary_turns_total":8},"further":null,"plan":)"));
}

TEST(ViewJson, StandardCore) {
    page_input input;
    input.shape = core_shape::standard;
    input.standard_core = "E42/21/15";
    char text[16384];
    write_view_json(compute_view(input), text, sizeof text);
    const std::string json = text;
    EXPECT_NE(
        std::string::npos,
        json.find(
            R"("standard_core":{"problem":"none","name":"E 42/21/15","family":"E","from_maker":false},)"));
    EXPECT_NE(std::string::npos, json.find(R"("core_min_area":{"value":"174.915","text":"174,9"},)"
                                           R"("bobbin_area":{"value":"202.02","text":"202,0"}})"));
    input.standard_core = "<b>E 99</b>";
    write_view_json(compute_view(input), text, sizeof text);
    EXPECT_NE(
        std::string::npos,
        std::string(text).find(
            R"("standard_core":{"problem":"unknown_core","name":"","family":"","from_maker":false},)"
            R"("core":null)"));
}

// "Which core?" for 200 W +-35 V among the ETD cores: ETD 44/22/15 first
// (its least-loss design: with a soft start the adviser's own test, 37
// turns; for the page's half-bridge without one, as the IR2153, B at the
// highest input within 0.14 T: 41 turns of 3 x 0.560 mm, 2 x 9 of 6 x
// 0.560 mm), its cross-section to type, and below the list the ETD 39 just
// too warm; for 100 kW none, the largest ETD with its verdicts (its
// least-loss design, of copper foil, fits, and runs hot).
TEST(ViewJson, CoreAdvice) {
    page_input input;
    input[page_field::power] = "200";
    input[page_field::secondary_voltage] = "35";
    input.arrangement = secondary_arrangement::symmetric;
    input.advice_open = true;
    input.advice_family = core_family::etd;
    static char text[32768];
    ASSERT_NE(0U, write_view_json(compute_view(input), text, sizeof text));
    std::string json = text;
    EXPECT_NE(std::string::npos,
              json.find(R"("core_advice":{"answered":true,"further_too_much":false,)"
                        R"("switching_frequency":null,"tried":9,)"
                        R"("cores":[{"core":"ETD 44/22/15","family":"ETD","by_hand":false,)"
                        R"("volume":{"value":"18196.4","text":"18)"
                        "\u00a0"
                        R"(196"},"turns":41,"rule":"least_loss",)"
                        R"("primary":{"turns":41,"halves":1,"conductors":3,)"
                        R"("conductor":{"value":"0.560","text":"0,560"},"foil":false},)"
                        R"("secondary":{"turns":9,"halves":2,"conductors":6,)"
                        R"("conductor":{"value":"0.560","text":"0,560"},"foil":false},)"
                        R"("flux_density":{"value":"0.112781","text":"0,113"},"fits":"fits",)"
                        R"("build":{"value":)"));
    EXPECT_NE(std::string::npos,
              json.find(R"("area":{"value":"1.7301","text":"1,7301"},"answer":"1,7301"},)"));
    EXPECT_NE(std::string::npos, json.find(R"(],"largest":null,"near":[{"core":"ETD 39/20/13",)"));
    EXPECT_NE(std::string::npos, json.find(R"("reason":"rise","fits":"fits",)"));
    EXPECT_NE(std::string::npos,
              json.find(R"(],"rings_left_out":false,)"
                        R"("flux_limit":{"value":"0.14","text":"0,14"}},"converter":)"));

    input[page_field::power] = "100000";
    ASSERT_NE(0U, write_view_json(compute_view(input), text, sizeof text));
    json = text;
    EXPECT_NE(std::string::npos,
              json.find(R"("tried":9,"cores":[],"largest":{"core":"ETD 59/31/22",)"));
    EXPECT_NE(std::string::npos, json.find(R"("turns":18,"rule":"least_loss",)"));
    EXPECT_NE(std::string::npos,
              json.find(R"("conductor":{"value":"0.150","text":"0,150"},"foil":true})"));
    EXPECT_NE(std::string::npos, json.find(R"("heat":"hot","rise":{"value":)"));
}

TEST(ViewJson, TheListOfStandardCoresByFamily) {
    static char list[32768];
    ASSERT_NE(0U, write_core_list_json(list, sizeof list));
    const std::string json = list;
    EXPECT_EQ(0U, json.find(R"([{"family":"ETD","cores":["ETD 19/14/8","ETD 24/15/9",)"));
    EXPECT_NE(std::string::npos,
              json.find(R"("ETD 59/31/22"]},{"family":"E","cores":["E 4","E 5.3/2",)"));
    EXPECT_NE(std::string::npos, json.find(R"({"family":"T","cores":["T 1.78/0.89/0.76",)"));
    EXPECT_EQ(json.size() - 4, json.rfind(R"("]}])"));
}

TEST(ViewJson, ATextThatDoesNotFitIsGivenUp) {
    char text[64] = "left over";
    EXPECT_EQ(0U, write_view_json(ring_example(), text, sizeof text));
    EXPECT_STREQ("", text);
}

}  // namespace
