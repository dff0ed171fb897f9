// The calculator on a pseudo-terminal that is its controlling terminal, as a
// user meets it: prompts shown before each answer is typed, the results on
// screen while it waits, one key (never echoed) ending it, the terminal left
// as it was found.
//
// Usage: terminal_test [gtest options] command...
// The command runs the calculator (for another processor's build: an emulator
// and the program).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

std::vector<std::string> calculator_command;

const char* const worked_example_screen =
    "podaj moc przetwornicy:100\r\n"
    "podaj przkroj rdzenia w cm kw:10\r\n"
    "podaj napiecie na uzw. wtornym:12\r\n"
    "\r\n"
    "grubosc drutu na uzw. pierwotnym: 0.378475\r\n"
    "grubosc drutu na uzw. wtornym: 1.382\r\n"
    "liczba zwojow na uzw. pierwotnym: 5.3\r\n"
    "liczba zwojow na uzw. wtornym: 0.3975";

bool same_settings(const termios& a, const termios& b) {
    return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag &&
           a.c_lflag == b.c_lflag && std::memcmp(a.c_cc, b.c_cc, sizeof a.c_cc) == 0;
}

// One run of the calculator on a fresh pseudo-terminal, under a small stand-in
// for a job-control shell: a session leader that owns the terminal, starts the
// calculator as the foreground process group and reports every change of its
// state (stopped, continued, ended) through a pipe. Without it the calculator's
// process group would be orphaned, and the system would discard SIGTSTP.
// The test keeps the terminal's slave side open too, to look at its settings
// and what is left in it.
class terminal_session {
public:
    terminal_session() {
        int reports[2];
        if (openpty(&master_, &slave_, nullptr, nullptr, nullptr) != 0 ||
            pipe2(reports, O_CLOEXEC) != 0) {
            return;
        }
        tcgetattr(slave_, &initial_);
        shell_ = fork();
        if (shell_ == 0) {
            close(reports[0]);
            run_shell(reports[1]);
        }
        close(reports[1]);
        reports_ = reports[0];
        if (read(reports_, &program_, sizeof program_) != sizeof program_) {
            program_ = -1;
        }
        fcntl(reports_, F_SETFL, fcntl(reports_, F_GETFL) | O_NONBLOCK);
    }
    ~terminal_session() {
        if (program_ > 0 && !ended_) {
            kill(program_, SIGKILL);
        }
        if (shell_ > 0) {
            waitpid(shell_, nullptr, 0);
        }
        close(reports_);
        close(master_);
        close(slave_);
    }
    terminal_session(const terminal_session&) = delete;
    terminal_session& operator=(const terminal_session&) = delete;

    bool started() const { return program_ > 0; }

    void type(const std::string& keys) const {
        const ssize_t written = write(master_, keys.data(), keys.size());
        (void)written;
    }

    // Collects screen output until `text` has appeared or `limit` has passed.
    bool wait_for_screen(const std::string& text, std::chrono::milliseconds limit = 10s) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (screen_.find(text) == std::string::npos) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0) {
                return false;
            }
            collect(left);
        }
        return true;
    }

    // Collects whatever the program writes during `period`.
    void watch(std::chrono::milliseconds period) {
        const auto deadline = std::chrono::steady_clock::now() + period;
        for (auto now = std::chrono::steady_clock::now(); now < deadline;
             now = std::chrono::steady_clock::now()) {
            collect(std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now));
        }
    }

    // True once the program has put the terminal into single-key mode.
    bool wait_for_key_mode() const {
        for (int i = 0; i < 1000; ++i) {
            termios now{};
            tcgetattr(slave_, &now);
            if ((now.c_lflag & (ICANON | ECHO)) == 0) {
                return true;
            }
            std::this_thread::sleep_for(10ms);
        }
        return false;
    }

    bool still_running() {
        take_reports();
        return !ended_;
    }

    // Waits for the program to end and returns its wait status (-1 on timeout).
    int wait_for_end(std::chrono::milliseconds limit = 10s) {
        if (!wait_for_report([](int status) { return WIFEXITED(status) || WIFSIGNALED(status); },
                             limit)) {
            return -1;
        }
        watch(50ms);
        return reported_.back();
    }

    // True once the program has been stopped by a signal.
    bool wait_for_stop(std::chrono::milliseconds limit = 10s) {
        return wait_for_report([](int status) { return WIFSTOPPED(status); }, limit);
    }

    void send_signal(int signal_number) const { kill(program_, signal_number); }

    // What a shell does when a job stops: it puts its own settings back.
    void restore_settings_as_a_shell_does() const { tcsetattr(slave_, TCSANOW, &initial_); }

    bool settings_restored() const {
        termios now{};
        tcgetattr(slave_, &now);
        return same_settings(initial_, now);
    }

    // What is left unread in the terminal's input once the program has gone.
    std::string leftover_input() const {
        termios raw = initial_;
        raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
        raw.c_cc[VMIN] = 0;
        raw.c_cc[VTIME] = 0;
        tcsetattr(slave_, TCSANOW, &raw);
        // Never block here, even if the program is, against all expectation, still reading.
        fcntl(slave_, F_SETFL, fcntl(slave_, F_GETFL) | O_NONBLOCK);
        char buffer[64];
        const ssize_t count = read(slave_, buffer, sizeof buffer);
        return count > 0 ? std::string(buffer, static_cast<std::size_t>(count)) : std::string();
    }

    const std::string& screen() const { return screen_; }

private:
    void collect(std::chrono::milliseconds limit) {
        pollfd ready{master_, POLLIN, 0};
        if (poll(&ready, 1, static_cast<int>(limit.count())) > 0) {
            char buffer[256];
            const ssize_t count = read(master_, buffer, sizeof buffer);
            if (count > 0) {
                screen_.append(buffer, static_cast<std::size_t>(count));
            }
        }
    }

    // The stand-in shell; never returns.
    [[noreturn]] void run_shell(int report) const {
        setsid();
        ioctl(slave_, TIOCSCTTY, 0);
        close(master_);
        const pid_t program = fork();
        if (program == 0) {
            setpgid(0, 0);
            (void)std::signal(SIGTTOU, SIG_IGN);  // to take the terminal from the background
            tcsetpgrp(slave_, getpid());
            (void)std::signal(SIGTTOU, SIG_DFL);
            const rlimit no_core{0, 0};  // SIGQUIT must leave no core file behind
            setrlimit(RLIMIT_CORE, &no_core);
            dup2(slave_, STDIN_FILENO);
            dup2(slave_, STDOUT_FILENO);
            dup2(slave_, STDERR_FILENO);
            close(slave_);
            std::vector<char*> arguments;
            arguments.reserve(calculator_command.size() + 1);
            std::transform(calculator_command.begin(), calculator_command.end(),
                           std::back_inserter(arguments),
                           [](const std::string& word) { return const_cast<char*>(word.c_str()); });
            arguments.push_back(nullptr);
            execvp(arguments[0], arguments.data());
            _exit(127);
        }
        setpgid(program, program);
        ssize_t written = write(report, &program, sizeof program);
        int status = 0;
        while (waitpid(program, &status, WUNTRACED | WCONTINUED) == program) {
            written = write(report, &status, sizeof status);
            if (WIFEXITED(status) || WIFSIGNALED(status)) {
                break;
            }
        }
        _exit(written > 0 ? 0 : 1);
    }

    // Takes the states reported so far; the last one counts.
    void take_reports() {
        int status = 0;
        while (read(reports_, &status, sizeof status) == sizeof status) {
            reported_.push_back(status);
            ended_ = ended_ || WIFEXITED(status) || WIFSIGNALED(status);
        }
    }

    template <typename condition>
    bool wait_for_report(condition wanted, std::chrono::milliseconds limit) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        for (;;) {
            take_reports();
            for (; checked_ < reported_.size(); ++checked_) {
                if (wanted(reported_[checked_])) {
                    ++checked_;
                    return true;
                }
            }
            if (ended_ || std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            std::this_thread::sleep_for(5ms);
        }
    }

    int master_ = -1;
    int slave_ = -1;
    int reports_ = -1;
    termios initial_{};
    pid_t shell_ = -1;
    pid_t program_ = -1;
    bool ended_ = false;
    std::vector<int> reported_;
    std::size_t checked_ = 0;
    std::string screen_;
};

// Answers the three prompts, each only after it has appeared, and waits for
// the results and the single-key mode.
void answer_worked_example(terminal_session& session) {
    ASSERT_TRUE(session.started());
    ASSERT_TRUE(session.wait_for_screen("podaj moc przetwornicy:"));
    session.watch(200ms);  // nothing more until the answer is typed
    EXPECT_EQ("podaj moc przetwornicy:", session.screen());
    session.type("100\n");
    ASSERT_TRUE(session.wait_for_screen("podaj przkroj rdzenia w cm kw:"));
    session.type("10\n");
    ASSERT_TRUE(session.wait_for_screen("podaj napiecie na uzw. wtornym:"));
    session.type("12\n");
    ASSERT_TRUE(session.wait_for_screen("liczba zwojow na uzw. wtornym: 0.3975"));
    ASSERT_TRUE(session.wait_for_key_mode());
}

TEST(Terminal, ShowsEachPromptBeforeItsAnswerAndKeepsTheResultsOnScreen) {
    terminal_session session;
    answer_worked_example(session);
    session.watch(300ms);
    EXPECT_TRUE(session.still_running()) << "the program must wait for a key";
    EXPECT_EQ(worked_example_screen, session.screen());
    session.type("x");
    EXPECT_EQ(0, session.wait_for_end());
}

TEST(Terminal, AnyKeyEndsTheWaitUnechoedAndLeavesTheTerminalAsItWas) {
    struct key_case {
        const char* name;
        const char* bytes;
    };
    const key_case keys[] = {
        {"letter", "x"},        {"Enter", "\r"},
        {"arrow up", "\x1b[A"}, {"F5", "\x1b[15~"},
        {"Ctrl-C", "\x03"},     {"Ctrl-Z", "\x1a"},
        {"Ctrl-\\", "\x1c"},    {"Polish letter", "\xc4\x85"},
        {"Ctrl-S", "\x13"},     {"Ctrl-V", "\x16"},
    };
    for (const auto& key : keys) {
        SCOPED_TRACE(key.name);
        terminal_session session;
        answer_worked_example(session);
        session.type(key.bytes);
        ASSERT_EQ(0, session.wait_for_end()) << "exit status 0, not ended by a signal";
        EXPECT_EQ(worked_example_screen, session.screen()) << "the key must not be echoed";
        EXPECT_TRUE(session.settings_restored());
        EXPECT_EQ("", session.leftover_input()) << "bytes of the key left for the shell";
    }
}

TEST(Terminal, KeyTypedAheadCountsAsTheKeystroke) {
    terminal_session session;
    ASSERT_TRUE(session.started());
    ASSERT_TRUE(session.wait_for_screen("podaj moc przetwornicy:"));
    session.type("100\n10\n12\nx");
    EXPECT_EQ(0, session.wait_for_end());
    EXPECT_TRUE(session.settings_restored());
}

TEST(Terminal, SignalDuringTheWaitRestoresTheTerminalAndEndsByThatSignal) {
    for (const int signal_number : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
        SCOPED_TRACE(strsignal(signal_number));
        terminal_session session;
        answer_worked_example(session);
        session.send_signal(signal_number);
        const int status = session.wait_for_end();
        EXPECT_TRUE(WIFSIGNALED(status));
        EXPECT_EQ(signal_number, WTERMSIG(status));
        EXPECT_TRUE(session.settings_restored());
    }
}

// Continues a stopped calculator, which must wait for one key again: unechoed,
// ending with status 0 and the terminal as it was.
void continue_and_end_with_one_key(terminal_session& session) {
    session.send_signal(SIGCONT);
    ASSERT_TRUE(session.wait_for_key_mode()) << "single-key mode not set again";
    session.type("x");
    EXPECT_EQ(0, session.wait_for_end());
    EXPECT_EQ(worked_example_screen, session.screen()) << "the key must not be echoed";
    EXPECT_TRUE(session.settings_restored());
}

TEST(Terminal, StopDuringTheWaitPutsTheTerminalBackAndContinueWaitsForOneKey) {
    terminal_session session;
    answer_worked_example(session);
    session.send_signal(SIGTSTP);
    ASSERT_TRUE(session.wait_for_stop());
    EXPECT_TRUE(session.settings_restored()) << "stopped in single-key mode";
    continue_and_end_with_one_key(session);
}

TEST(Terminal, UncatchableStopThenContinueWaitsForOneKey) {
    terminal_session session;
    answer_worked_example(session);
    session.send_signal(SIGSTOP);
    ASSERT_TRUE(session.wait_for_stop());
    session.restore_settings_as_a_shell_does();
    continue_and_end_with_one_key(session);
}

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    for (int i = 1; i < argc; ++i) {
        calculator_command.emplace_back(argv[i]);
    }
    if (calculator_command.empty()) {
        (void)std::fprintf(stderr, "usage: terminal_test [gtest options] command...\n");
        return 2;
    }
    return RUN_ALL_TESTS();
}
