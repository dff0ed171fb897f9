// Runs a program as a child process with piped standard input and output.
#ifndef RUN_PROGRAM_H
#define RUN_PROGRAM_H

#include <chrono>
#include <string>
#include <vector>

struct program_run {
    std::string output;   // everything written to standard output
    bool exited = false;  // ended by exit rather than by a signal or the time limit
    int exit_status = -1;
    bool timed_out = false;
};

struct environment_setting {
    const char* name;
    const char* value;  // nullptr removes the variable
};

// Starts `command` (argv style, searched in PATH), writes `input` to its standard
// input and closes it, and collects its standard output until it ends. A child
// still running after `limit` is killed and reported as timed out.
program_run run_program(const std::vector<std::string>& command, const std::string& input,
                        const std::vector<environment_setting>& environment,
                        std::chrono::milliseconds limit);

#endif
