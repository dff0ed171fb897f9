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

#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstddef>

namespace {

constexpr int terminal = STDIN_FILENO;
// Every signal whose action the wait changes. SIGTSTP stops the program and
// SIGCONT resumes the wait; the others end the process.
constexpr int handled_signals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGTSTP, SIGCONT};
constexpr std::size_t handled_count = sizeof handled_signals / sizeof handled_signals[0];

// Read by the signal handlers, so kept where they can reach them.
termios saved_settings;     // the terminal as it was found
termios key_mode_settings;  // single-key mode

extern "C" void restore_terminal_and_end(int signal_number) {
    (void)tcsetattr(terminal, TCSANOW, &saved_settings);
    // SA_RESETHAND made the action the default one again; the signal is
    // blocked until the handler returns and then ends the process.
    (void)raise(signal_number);
}

extern "C" void resume_key_mode(int /*signal_number*/) {
    const int saved_errno = errno;
    (void)tcsetattr(terminal, TCSANOW, &key_mode_settings);
    errno = saved_errno;
}

void install(int signal_number, void (*handler)(int), int flags,
             struct sigaction* previous = nullptr) {
    struct sigaction action {};
    action.sa_handler = handler;
    action.sa_flags = flags;
    sigemptyset(&action.sa_mask);
    (void)sigaction(signal_number, &action, previous);
}

// Ctrl-Z is only a key during the wait, but SIGTSTP sent from elsewhere stops
// the program as usual: the terminal is put back before it stops and single-key
// mode is set again when it goes on. When the stop is not carried out (a
// process group without a job-control shell), the wait simply goes on.
extern "C" void stop_with_terminal_restored(int signal_number) {
    const int saved_errno = errno;
    (void)tcsetattr(terminal, TCSANOW, &saved_settings);
    install(signal_number, SIG_DFL, 0);
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, signal_number);
    (void)sigprocmask(SIG_UNBLOCK, &stop, nullptr);
    (void)raise(signal_number);  // stops here until SIGCONT
    // cppcheck-suppress unreachableCode ; raise() returns once the process goes on
    install(signal_number, stop_with_terminal_restored, 0);
    (void)tcsetattr(terminal, TCSANOW, &key_mode_settings);
    errno = saved_errno;
}

void install_handler(int signal_number, struct sigaction* previous) {
    switch (signal_number) {
        case SIGTSTP:
            install(signal_number, stop_with_terminal_restored, 0, previous);
            break;
        case SIGCONT:
            install(signal_number, resume_key_mode, 0, previous);
            break;
        default:
            install(signal_number, restore_terminal_and_end, static_cast<int>(SA_RESETHAND),
                    previous);
            break;
    }
}

sigset_t handled_set() {
    sigset_t set;
    sigemptyset(&set);
    for (const int signal_number : handled_signals) {
        sigaddset(&set, signal_number);
    }
    return set;
}

// Puts the terminal into single-key mode for its lifetime. TCSANOW, not
// TCSAFLUSH: keys typed ahead must not be thrown away.
class single_key_mode {
public:
    explicit single_key_mode(const termios& saved) {
        saved_settings = saved;
        key_mode_settings = saved;
        key_mode_settings.c_lflag &= ~static_cast<tcflag_t>(ECHO | ICANON | ISIG | IEXTEN);
        key_mode_settings.c_iflag &= ~static_cast<tcflag_t>(IXON);
        key_mode_settings.c_cc[VMIN] = 1;
        key_mode_settings.c_cc[VTIME] = 0;
        for (std::size_t i = 0; i < handled_count; ++i) {
            install_handler(handled_signals[i], &previous_actions_[i]);
        }
        tcsetattr(terminal, TCSANOW, &key_mode_settings);
    }
    ~single_key_mode() {
        // No handler may run between putting the terminal back and taking the
        // handlers away: a late SIGCONT would set single-key mode again.
        const sigset_t handled = handled_set();
        sigset_t previous_mask;
        sigprocmask(SIG_BLOCK, &handled, &previous_mask);
        for (std::size_t i = 0; i < handled_count; ++i) {
            sigaction(handled_signals[i], &previous_actions_[i], nullptr);
        }
        tcsetattr(terminal, TCSANOW, &saved_settings);
        sigprocmask(SIG_SETMASK, &previous_mask, nullptr);
    }
    single_key_mode(const single_key_mode&) = delete;
    single_key_mode& operator=(const single_key_mode&) = delete;

private:
    struct sigaction previous_actions_[handled_count] {};
};

ssize_t read_keys(unsigned char* keys, std::size_t size) {
    ssize_t count = 0;
    do {
        count = read(terminal, keys, size);
    } while (count < 0 && errno == EINTR);
    return count;
}

// True when the terminal has input that a read would return at once.
bool input_waiting() {
    pollfd ready{terminal, POLLIN, 0};
    int count = 0;
    do {
        count = poll(&ready, 1, 0);
    } while (count < 0 && errno == EINTR);
    return count > 0 && (ready.revents & POLLIN) != 0;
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
    // (end of file) ends the wait too. Taking the rest never blocks, whatever
    // mode the terminal has been put in meanwhile.
    unsigned char keys[64];
    if (read_keys(keys, sizeof keys) > 0) {
        while (input_waiting() && read_keys(keys, sizeof keys) > 0) {
        }
    }
}

#endif
