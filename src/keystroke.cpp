#include "keystroke.h"

#ifdef _WIN32

#include <conio.h>
#include <io.h>

#include <cstdio>

void wait_for_keystroke() {
    if (_isatty(_fileno(stdin))) {
        _getch();
    }
}

#else

#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstddef>
#include <iterator>

namespace {

constexpr int terminal = STDIN_FILENO;
constexpr int ending_signals[] = {SIGINT, SIGTERM, SIGHUP};

// Read by the signal handler, so kept where it can reach it.
termios saved_settings;

extern "C" void restore_terminal_and_end(int signal_number) {
    (void)tcsetattr(terminal, TCSANOW, &saved_settings);
    // SA_RESETHAND made the action the default one again; the signal is
    // blocked until the handler returns and then ends the process.
    (void)raise(signal_number);
}

// Puts the terminal into single-key mode for its lifetime. TCSANOW, not
// TCSAFLUSH: keys typed ahead must not be thrown away.
class single_key_mode {
public:
    explicit single_key_mode(const termios& saved) {
        saved_settings = saved;
        struct sigaction action {};
        action.sa_handler = restore_terminal_and_end;
        action.sa_flags = static_cast<int>(SA_RESETHAND);
        sigemptyset(&action.sa_mask);
        for (std::size_t i = 0; i < std::size(ending_signals); ++i) {
            sigaction(ending_signals[i], &action, &previous_actions_[i]);
        }
        termios raw = saved;
        raw.c_lflag &= ~static_cast<tcflag_t>(ECHO | ICANON | ISIG | IEXTEN);
        raw.c_iflag &= ~static_cast<tcflag_t>(IXON);
        raw.c_cc[VMIN] = 1;
        raw.c_cc[VTIME] = 0;
        tcsetattr(terminal, TCSANOW, &raw);
    }
    ~single_key_mode() {
        tcsetattr(terminal, TCSANOW, &saved_settings);
        for (std::size_t i = 0; i < std::size(ending_signals); ++i) {
            sigaction(ending_signals[i], &previous_actions_[i], nullptr);
        }
    }
    single_key_mode(const single_key_mode&) = delete;
    single_key_mode& operator=(const single_key_mode&) = delete;

    // Stops blocking: later reads return only what has already arrived.
    static void stop_blocking() {
        termios settings{};
        if (tcgetattr(terminal, &settings) == 0) {
            settings.c_cc[VMIN] = 0;
            settings.c_cc[VTIME] = 0;
            tcsetattr(terminal, TCSANOW, &settings);
        }
    }

private:
    struct sigaction previous_actions_[std::size(ending_signals)]{};
};

ssize_t read_keys(unsigned char* keys, std::size_t size) {
    ssize_t count = 0;
    do {
        count = read(terminal, keys, size);
    } while (count < 0 && errno == EINTR);
    return count;
}

}  // namespace

void wait_for_keystroke() {
    termios saved{};
    if (isatty(terminal) == 0 || tcgetattr(terminal, &saved) != 0) {
        return;
    }
    const single_key_mode mode(saved);
    // A key such as an arrow sends several bytes at once: take them all, so
    // that none is left behind for the shell. A read error or a hang-up
    // (end of file) ends the wait too.
    unsigned char keys[64];
    if (read_keys(keys, sizeof keys) > 0) {
        single_key_mode::stop_blocking();
        while (read_keys(keys, sizeof keys) > 0) {
        }
    }
}

#endif
