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
                             int error_fd, output_target target,
                             const std::vector<environment_setting>& environment) {
    dup2(input_fd, STDIN_FILENO);
    dup2(error_fd, STDERR_FILENO);
    if (target == output_target::pipe) {
        dup2(output_fd, STDOUT_FILENO);
    } else if (target == output_target::full_disk) {
        const int full = open("/dev/full", O_WRONLY);
        dup2(full, STDOUT_FILENO);
        close(full);
    } else {
        close(STDOUT_FILENO);
    }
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
                        std::chrono::milliseconds limit, output_target target) {
    program_run run;
    int to_child[2];
    int from_child[2];
    int errors_from_child[2];
    if (pipe2(to_child, O_CLOEXEC) != 0 || pipe2(from_child, O_CLOEXEC) != 0 ||
        pipe2(errors_from_child, O_CLOEXEC) != 0) {
        return run;
    }
    (void)std::signal(SIGPIPE, SIG_IGN);
    const pid_t child = fork();
    if (child == 0) {
        exec_child(command, to_child[0], from_child[1], errors_from_child[1], target, environment);
    }
    close(to_child[0]);
    close(from_child[1]);
    close(errors_from_child[1]);
    // The answers are far smaller than a pipe's buffer: write them all at once.
    if (!input.empty()) {
        const ssize_t written = write(to_child[1], input.data(), input.size());
        (void)written;
    }
    close(to_child[1]);

    // Both pipes are read until the child and everything it started have closed them.
    pollfd streams[2] = {{from_child[0], POLLIN, 0}, {errors_from_child[0], POLLIN, 0}};
    std::string* collected[2] = {&run.output, &run.errors};
    const auto deadline = std::chrono::steady_clock::now() + limit;
    char buffer[4096];
    while (streams[0].fd >= 0 || streams[1].fd >= 0) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            run.timed_out = true;
            kill(child, SIGKILL);
            break;
        }
        if (poll(streams, 2, static_cast<int>(left.count())) <= 0) {
            continue;
        }
        for (int i = 0; i < 2; ++i) {
            if (streams[i].fd < 0 || streams[i].revents == 0) {
                continue;
            }
            const ssize_t count = read(streams[i].fd, buffer, sizeof buffer);
            if (count < 0 && errno == EINTR) {
                continue;
            }
            if (count <= 0) {
                close(streams[i].fd);
                streams[i].fd = -1;  // poll skips it from now on
                continue;
            }
            collected[i]->append(buffer, static_cast<std::size_t>(count));
        }
    }
    for (const pollfd& stream : streams) {
        if (stream.fd >= 0) {
            close(stream.fd);
        }
    }

    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    run.exited = !run.timed_out && WIFEXITED(status);
    run.exit_status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}
