// The page's choices for each output: what it feeds, what its DC output
// aid aims at, and how near its whole turns come to its voltage.
#ifndef OUTPUT_CHOICES_H
#define OUTPUT_CHOICES_H

// What an output feeds: its load directly, or a linear regulator (78xx,
// 79xx) that needs linear_regulator_headroom_v more at its input.
enum class output_regulator { none, linear };

// What the DC output aid aims at: the output at full load (the nominal
// input), or with no load.
enum class output_aim { full_load, no_load };

// A winding's voltage error, from the whole turns: ok within 2 %, off
// within 5 %, far beyond (a hint: more primary turns give finer steps, a
// larger core more turns).
enum class voltage_verdict { ok, off, far };

#endif
