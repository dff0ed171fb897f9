// The output stage's currents and rails against a circuit simulation of the
// same circuit by Debian's ngspice: the mains through a bridge into the bus
// capacitor (or a battery), the switches with their dead time and body
// diodes, an ideal transformer with the leakage and the magnetising
// inductance, the rectifiers into each rail's capacitor (or a choke) and
// its load. Every expected figure is the simulation's; the model's must be
// within 10 % (each winding's RMS current, the primary's) and 3 % (each
// rail).
//
// Run as: output_stage_circuit_test <ngspice>
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>

#include "output_stage.h"
#include "run_program.h"
#include "standard_cores.h"
#include "transformer_design.h"

namespace {

std::string ngspice_path;

// Diodes whose forward drop is about the model's at the currents here: an
// output's 0.57-0.61 V from 1 to 10 A (and r_d), a mains bridge's 0.9 V.

struct spice_case {
    const char* name;
    stage_input input;
    double inductance_h;  // magnetising, of the primary (one half)
};

void PrintTo(const spice_case& c, std::ostream* out) { *out << c.name; }

stage_output output(secondary_arrangement arrangement, double ratio, double load_ohm,
                    double winding_ohm, double capacitance_uf = default_output_capacitance_uf,
                    double choke_h = 0.0) {
    stage_output o;
    o.arrangement = arrangement;
    o.turns_ratio = ratio;
    o.load_ohm = load_ohm;
    o.capacitance_uf = capacitance_uf;
    o.winding_ohm = winding_ohm;
    o.choke_h = choke_h;
    return o;
}

stage_input stage(converter_kind kind, double input_v, double bus_uf, double frequency_hz,
                  double primary_ohm, double leakage_h, std::initializer_list<stage_output> outs,
                  output_filter filter = output_filter::capacitor) {
    stage_input in;
    in.converter = describe_converter(kind);
    in.input_v = input_v;
    in.bus_capacitance_uf = bus_uf;
    in.frequency_hz = frequency_hz;
    in.dead_time_s = in.converter.regulated ? 0.0 : 1e-6;
    in.filter = filter;
    in.primary_ohm = primary_ohm;
    in.leakage_h = leakage_h;
    for (const stage_output& o : outs) {
        in.outputs[in.output_count++] = o;
    }
    return in;
}

// The netlist; the duty is the model's for a regulated push-pull (the
// simulation runs open loop at it).
std::string netlist(const spice_case& c, double duty) {
    const stage_input& in = c.input;
    const converter_figures& cv = in.converter;
    std::ostringstream n;
    n.precision(9);
    const double period = 1.0 / in.frequency_hz;
    const double half = period / 2.0;
    const double on = cv.regulated ? duty * half : half - in.dead_time_s;
    const double edge = 50e-9;
    n << "* " << c.name << "\n";
    n << ".model DI D(IS=1e-9 N=1.05 RS=" << in.diode_ohm << " CJO=1n)\n";
    n << ".model DB D(IS=1e-9 N=1.05 RS=0.01 CJO=100p)\n";
    n << ".model DM D(IS=1e-9 N=1.65 CJO=100p)\n";
    // The bus.
    const bool mains = cv.mains;
    const bool half_bridge = cv.kind == converter_kind::half_bridge;
    if (mains) {
        const double peak = std::sqrt(2.0) * in.input_v;
        n << "Bm m1 0 V={abs(" << peak << "*sin(2*pi*50*time))}\n";
        n << "Rl m1 m2 " << in.line_ohm << "\n";
        n << "Dm1 m2 m3 DM\nDm2 m3 bp DM\n";
        if (half_bridge) {
            const double each = 2.0 * in.bus_capacitance_uf;
            n << "Ca bp mid " << each << "u IC=" << peak / 2.0 << "\n";
            n << "Cc mid 0 " << each << "u IC=" << peak / 2.0 << "\n";
        } else {
            n << "Cb bp 0 " << in.bus_capacitance_uf << "u IC=" << peak << "\n";
        }
    } else {
        n << "Vbat bp 0 " << in.input_v - cv.switch_drop_v << "\n";
    }
    // The switches (B sources of 1 mOhm on) with their body diodes.
    n << "Vg1 g1 0 PULSE(0 1 " << half - on << " " << edge << " " << edge << " " << on - edge << " "
      << period << ")\n";
    n << "Vg2 g2 0 PULSE(0 1 " << period - on << " " << edge << " " << edge << " " << on - edge
      << " " << period << ")\n";
    const auto leg = [&n](const char* node, const char* high_gate, const char* low_gate) {
        n << "Bh" << node << " bp " << node << " I={V(bp," << node << ")*(1e-6+V(" << high_gate
          << ")*1000)}\n";
        n << "Bl" << node << " " << node << " 0 I={V(" << node << ",0)*(1e-6+V(" << low_gate
          << ")*1000)}\n";
        n << "Dh" << node << " " << node << " bp DB\nDl" << node << " 0 " << node << " DB\n";
        n << "Cs" << node << " " << node << " 0 1n\n";
    };
    leg("a", "g1", "g2");
    const char* back = "mid";
    if (!half_bridge) {
        leg("b", "g2", "g1");
        back = "b";
    }
    // The primary: its resistance, the leakage, the ideal transformer's core.
    // The model's primary resistance holds the switches' (1 mOhm each).
    const double switches = half_bridge ? 1e-3 : 2e-3;
    n << "Vp a ax 0\nRp ax p1 " << in.primary_ohm - switches << "\n";
    n << "Lk p1 c " << in.leakage_h << "\n";
    n << "Lm c " << back << " " << c.inductance_h << "\nRc c " << back << " 10k\nCw c " << back
      << " 100p\n";
    std::string reflected;
    for (std::size_t k = 0; k < in.output_count; ++k) {
        const stage_output& o = in.outputs[k];
        const std::string id = std::to_string(k);
        // Each half (or the winding): an E source of +-n, a sensor, its
        // resistance, then the diode drop's source.
        const auto winding = [&](const std::string& name, const std::string& plus,
                                 const std::string& minus, double gain) {
            n << "E" << name << " e" << name << " " << minus << " c " << back << " " << gain
              << "\n";
            n << "Vs" << name << " e" << name << " r" << name << " 0\n";
            n << "Rw" << name << " r" << name << " " << plus << " " << o.winding_ohm << "\n";
            reflected += "+(" + std::to_string(gain) + ")*i(Vs" + name + ")";
        };
        const std::string pos = "op" + id;
        const std::string neg = "on" + id;
        const std::string filtered_pos = in.filter == output_filter::choke ? "fp" + id : pos;
        const auto diode = [&](const std::string& from, const std::string& to) {
            static int count = 0;
            n << "D" << ++count << " " << from << " " << to << " DI\n";
        };
        const double rail_ic = o.turns_ratio * (cv.mains ? std::sqrt(2.0) * in.input_v *
                                                               (half_bridge ? 0.5 : 1.0) * 0.9
                                                         : (in.input_v - cv.switch_drop_v) * 0.9);
        const auto rail = [&](const std::string& node, const std::string& ground, double sign) {
            // Named by both nodes: a symmetric output's negative rail is
            // "0" to "on<k>".
            std::string name = node;
            name += "_";
            name += ground;
            n << "Co" << name << " " << node << " " << ground << " " << o.capacitance_uf
              << "u IC=" << sign * rail_ic << "\n";
            n << "RL" << name << " " << node << " " << ground << " " << o.load_ohm << "\n";
        };
        switch (o.arrangement) {
            case secondary_arrangement::single:
                winding(id, "s" + id + "a", "s" + id + "b", o.turns_ratio);
                diode("s" + id + "a", filtered_pos);
                diode("s" + id + "b", filtered_pos);
                diode(neg, "s" + id + "a");
                diode(neg, "s" + id + "b");
                n << "Rf" << id << " " << neg << " 0 1k\n";
                n << "Bd" << id << " od" << id << " 0 V={V(" << pos << ")-V(" << neg << ")}\n";
                if (in.filter == output_filter::choke) {
                    n << "Lc" << id << " " << filtered_pos << " " << pos << " " << o.choke_h
                      << "\n";
                }
                rail(pos, neg, 1.0);
                break;
            case secondary_arrangement::centre_tap:
                winding(id + "a", "s" + id + "a", "0", o.turns_ratio);
                winding(id + "b", "s" + id + "b", "0", -o.turns_ratio);
                diode("s" + id + "a", filtered_pos);
                diode("s" + id + "b", filtered_pos);
                if (in.filter == output_filter::choke) {
                    n << "Lc" << id << " " << filtered_pos << " " << pos << " " << o.choke_h
                      << "\n";
                }
                rail(pos, "0", 1.0);
                break;
            case secondary_arrangement::symmetric:
                winding(id + "a", "s" + id + "a", "0", o.turns_ratio);
                winding(id + "b", "s" + id + "b", "0", -o.turns_ratio);
                diode("s" + id + "a", pos);
                diode("s" + id + "b", pos);
                diode(neg, "s" + id + "a");
                diode(neg, "s" + id + "b");
                rail(pos, "0", 1.0);
                rail("0", neg, 1.0);
                break;
        }
    }
    n << "Bc c " << back << " I={0" << reflected << "}\n";
    n << "Bpp pp 0 V={max(i(Vp),0)}\n";
    n << ".options method=gear reltol=1e-3\n";
    const double end = mains ? 0.1 : 0.06;
    const double from = mains ? 0.08 : 0.05;
    n << ".tran " << period / 100.0 << " " << end << " " << from - 0.001 << " " << period / 100.0
      << " UIC\n";
    const auto measure = [&](const std::string& name, const std::string& what,
                             const char* how = "RMS") {
        n << ".meas tran " << name << " " << how << " " << what << " from=" << from << " to=" << end
          << "\n";
    };
    measure("primary", cv.primary_halves == 2 ? "v(pp)" : "i(Vp)");
    for (std::size_t k = 0; k < in.output_count; ++k) {
        const std::string id = std::to_string(k);
        const bool halves = in.outputs[k].arrangement != secondary_arrangement::single;
        measure("winding" + id, "i(Vs" + id + (halves ? "a" : "") + ")");
        // A single winding's floating output; the others' (the positive
        // rail of a symmetric one) against the ground.
        measure("rail" + id, (halves ? "v(op" : "v(od") + id + ")", "AVG");
    }
    n << ".end\n";
    return n.str();
}

// Runs ngspice in batch mode on the circuit and reads its measurements,
// "name = value" lines.
std::map<std::string, double> simulate(const std::string& circuit, const std::string& name) {
    const std::string path = ::testing::TempDir() + "stage_" + name + ".cir";
    std::ofstream(path) << circuit;
    const program_run run =
        run_program({ngspice_path, "-b", path}, "", {}, std::chrono::minutes(4));
    std::map<std::string, double> found;
    std::istringstream lines(run.output);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        std::string key;
        std::string equals;
        double value = 0.0;
        if (words >> key >> equals >> value && equals == "=") {
            found[key] = value;
        }
    }
    return found;
}

// The model's figures against the simulation's for one stage.
void check_stage(const spice_case& c) {
    const stage_result model = simulate_output_stage(c.input);
    ASSERT_TRUE(model.known);
    const std::string circuit = netlist(c, model.duty);
    const auto sim = simulate(circuit, c.name);
    ASSERT_TRUE(sim.count("primary")) << circuit;
    // What was compared, for the log.
    std::cout << c.name << " duty " << model.duty << ": primary " << sim.at("primary") << " (model "
              << model.primary_rms_a << ")";
    for (std::size_t k = 0; k < c.input.output_count; ++k) {
        const std::string id = std::to_string(k);
        std::cout << ", winding " << sim.at("winding" + id) << " (" << model.winding_rms_a[k]
                  << "), rail " << sim.at("rail" + id) << " (" << model.rail_v[k] << ")";
    }
    std::cout << "\n";
    EXPECT_NEAR(model.primary_rms_a, sim.at("primary"), 0.10 * sim.at("primary")) << "primary";
    for (std::size_t k = 0; k < c.input.output_count; ++k) {
        const std::string id = std::to_string(k);
        const double winding = sim.at("winding" + id);
        EXPECT_NEAR(model.winding_rms_a[k], winding, 0.10 * winding) << "winding " << k;
        const double rail = sim.at("rail" + id);
        EXPECT_NEAR(model.rail_v[k], rail, 0.03 * rail) << "rail " << k;
    }
}

class OutputStageCircuit : public ::testing::TestWithParam<spice_case> {};

TEST_P(OutputStageCircuit, CurrentsAndRailsAsSimulated) { check_stage(GetParam()); }

// The push-pull without its feedback: the largest duty at `input_v`.
stage_input open_loop(stage_input in) {
    in.open_loop = true;
    return in;
}

// Four supplies our users build and two more rectifiers: the resistances
// and leakages as the page works them for such windings.
const spice_case cases[] = {
    {"half_bridge_200w_pm35v",
     stage(converter_kind::half_bridge, 230.0, 100.0, 50e3, 0.61, 10e-6,
           {output(secondary_arrangement::symmetric, 12.0 / 55.0, 12.25, 0.027)}),
     8.2e-3},
    {"half_bridge_300w_pm40v_70khz",
     stage(converter_kind::half_bridge, 230.0, 150.0, 70e3, 0.45, 8e-6,
           {output(secondary_arrangement::symmetric, 11.0 / 42.0, 10.7, 0.022)}),
     6.0e-3},
    {"full_bridge_800w_pm60v",
     stage(converter_kind::full_bridge, 230.0, 800.0, 60e3, 0.35, 20e-6,
           {output(secondary_arrangement::symmetric, 10.0 / 52.0, 9.0, 0.03)}),
     12e-3},
    {"push_pull_400w_pm35v_at_12v",
     stage(converter_kind::push_pull_12, 12.0, 0.0, 40e3, 0.006, 0.05e-6,
           {output(secondary_arrangement::symmetric, 7.0 / 2.0, 6.1, 0.035)}),
     20e-6},
    // Open loop at 90 % from a full 14.4 V battery: what the rails' most
    // stands for; and at 14.4 V under the feedback with a +-15 V 0.3 A
    // auxiliary that follows the regulated +-35 V by its turns.
    {"push_pull_400w_pm35v_open_loop_at_14v4",
     open_loop(stage(converter_kind::push_pull_12, 14.4, 0.0, 40e3, 0.006, 0.05e-6,
                     {output(secondary_arrangement::symmetric, 7.0 / 2.0, 6.1, 0.035)})),
     20e-6},
    {"push_pull_400w_pm35v_regulated_auxiliary_at_14v4",
     stage(converter_kind::push_pull_12, 14.4, 0.0, 40e3, 0.006, 0.05e-6,
           {output(secondary_arrangement::symmetric, 7.0 / 2.0, 6.3, 0.035),
            output(secondary_arrangement::symmetric, 3.0 / 2.0, 50.0, 0.3, 1000.0)}),
     20e-6},
    {"half_bridge_centre_tap_choke_24v",
     stage(converter_kind::half_bridge, 230.0, 150.0, 50e3, 0.8, 12e-6,
           {output(secondary_arrangement::centre_tap, 9.0 / 55.0, 4.0, 0.02, 4700.0, 200e-6)},
           output_filter::choke),
     8.2e-3},
    {"half_bridge_with_further_winding",
     stage(converter_kind::half_bridge, 230.0, 150.0, 50e3, 0.5, 10e-6,
           {output(secondary_arrangement::symmetric, 13.0 / 55.0, 13.0, 0.03),
            output(secondary_arrangement::single, 6.0 / 55.0, 30.0, 0.2, 1000.0)}),
     8.2e-3},
    {"half_bridge_centre_tap_capacitor_12v",
     stage(converter_kind::half_bridge, 230.0, 100.0, 50e3, 0.7, 10e-6,
           {output(secondary_arrangement::centre_tap, 5.0 / 55.0, 1.2, 0.008)}),
     8.2e-3},
};

// The page's own stages, as the design works them from its whole turns,
// resistances and the build's leakage: what the heating takes its currents
// from.
spice_case designed(const char* name, float power, const char* core, float volts,
                    secondary_arrangement arrangement, converter_kind kind, double frequency_hz) {
    design_input in;
    in.answers = {power, 1.0F, volts};
    in.core = standard_core_figures(find_standard_core(core));
    in.answers.core_area = static_cast<float>(in.core.area_mm2 / 100.0);
    in.arrangement = arrangement;
    in.converter = kind;
    in.frequency_hz = frequency_hz;
    const transformer_design design = design_transformer(in);
    const operating_point& point =
        design.at_frequency ? design.frequency_point : design.design_point;
    // The magnetising inductance of an ungapped power ferrite (A_L about
    // 2.5 uH per turn squared on these cores): it barely matters here.
    const double turns = point.windings[0].turns;
    return {name, point.stage_in, 2.5e-6 * turns * turns};
}

// Worked when the test runs, after every table is in place.
TEST(OutputStageCircuit, ThePagesOwnStages) {
    const spice_case pages[] = {
        designed("page_etd34_200w_pm35v", 200.0F, "ETD 34/17/11", 35.0F,
                 secondary_arrangement::symmetric, converter_kind::half_bridge, 0.0),
        designed("page_etd39_300w_pm40v_70khz", 300.0F, "ETD 39/20/13", 40.0F,
                 secondary_arrangement::symmetric, converter_kind::half_bridge, 70e3),
        designed("page_etd49_800w_pm60v_full_bridge", 800.0F, "ETD 49/25/16", 60.0F,
                 secondary_arrangement::symmetric, converter_kind::full_bridge, 60e3),
        designed("page_etd54_400w_pm35v_push_pull", 400.0F, "ETD 54/28/19", 35.0F,
                 secondary_arrangement::symmetric, converter_kind::push_pull_12, 40e3),
    };
    for (const spice_case& c : pages) {
        SCOPED_TRACE(c.name);
        check_stage(c);
    }
}

INSTANTIATE_TEST_SUITE_P(Stages, OutputStageCircuit, ::testing::ValuesIn(cases),
                         [](const ::testing::TestParamInfo<spice_case>& param) {
                             return std::string(param.param.name);
                         });

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (argc < 2) {
        std::cerr << "usage: " << argv[0] << " <ngspice>\n";
        return 2;
    }
    ngspice_path = argv[1];
    return RUN_ALL_TESTS();
}
