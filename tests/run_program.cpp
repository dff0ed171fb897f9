#include "run_program.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <iterator>

namespace {

[[noreturn]] void exec_child(const std::vector<std::string>& command, int input_fd, int output_fd,
                             const std::vector<environment_setting>& environment) {
    dup2(input_fd, STDIN_FILENO);
    dup2(output_fd, STDOUT_FILENO);
    for (const auto& setting : environment) {
        if (setting.value == nullptr) {
            unsetenv(setting.name);
        } else {
            setenv(setting.name, setting.value, 1);
        }
    }
    std::vector<char*> argv;
    argv.reserve(command.size() + 1);
    std::transform(command.begin(), command.end(), std::back_inserter(argv),
                   [](const std::string& word) { return const_cast<char*>(word.c_str()); });
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    _exit(127);
}

}  // namespace

program_run run_program(const std::vector<std::string>& command, const std::string& input,
                        const std::vector<environment_setting>& environment,
                        std::chrono::milliseconds limit) {
    program_run run;
    int to_child[2];
    int from_child[2];
    if (pipe2(to_child, O_CLOEXEC) != 0 || pipe2(from_child, O_CLOEXEC) != 0) {
        return run;
    }
    (void)std::signal(SIGPIPE, SIG_IGN);
    const pid_t child = fork();
    if (child == 0) {
        exec_child(command, to_child[0], from_child[1], environment);
    }
    close(to_child[0]);
    close(from_child[1]);
    // The answers are far smaller than a pipe's buffer: write them all at once.
    if (!input.empty()) {
        const ssize_t written = write(to_child[1], input.data(), input.size());
        (void)written;
    }
    close(to_child[1]);

    const auto deadline = std::chrono::steady_clock::now() + limit;
    char buffer[4096];
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            run.timed_out = true;
            kill(child, SIGKILL);
            break;
        }
        pollfd ready{from_child[0], POLLIN, 0};
        if (poll(&ready, 1, static_cast<int>(left.count())) <= 0) {
            continue;
        }
        const ssize_t count = read(from_child[0], buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            break;
        }
        run.output.append(buffer, static_cast<std::size_t>(count));
    }
    close(from_child[0]);

    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    run.exited = !run.timed_out && WIFEXITED(status);
    run.exit_status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}
