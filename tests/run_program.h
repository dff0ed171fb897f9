// Runs a program as a child process with piped standard input and output.
#ifndef RUN_PROGRAM_H
#define RUN_PROGRAM_H

#include <chrono>
#include <string>
#include <vector>

struct program_run {
    std::string output;   // everything written to standard output
    std::string errors;   // everything written to standard error
    bool exited = false;  // ended by exit rather than by a signal or the time limit
    int exit_status = -1;
    bool timed_out = false;
};

struct environment_setting {
    const char* name;
    const char* value;  // nullptr removes the variable
};

// Where the child's standard output goes.
enum class output_target {
    pipe,       // collected into program_run::output
    full_disk,  // /dev/full: every write fails with "no space left"
    closed,     // no standard output at all
};

// Starts `command` (argv style, searched in PATH), writes `input` to its standard
// input and closes it, and collects its standard output and error until it ends.
// A child still running after `limit` is killed and reported as timed out.
program_run run_program(const std::vector<std::string>& command, const std::string& input,
                        const std::vector<environment_setting>& environment,
                        std::chrono::milliseconds limit,
                        output_target target = output_target::pipe);

#endif
