// Waiting for one keystroke so that the results stay on screen.
//
// When standard input is a console or terminal, blocks until one new key is
// pressed on it, without echo, and discards the key. Keys typed ahead count.
// When standard input is not a terminal (a pipe, a file, a script), it returns
// at once: there is no keyboard to wait for, and a piped run must never hang.
//
// Windows: _getch(). POSIX: the terminal is read directly, past the C++ stream
// buffers, with echo, line editing and signal keys off, so that Ctrl-C and
// Ctrl-Z end the wait like any other key; all bytes of a multi-byte key (an
// arrow, a function key) are taken, without ever blocking for more. The
// terminal settings are restored on every way out, including SIGINT, SIGTERM,
// SIGHUP and SIGQUIT sent during the wait, after which the process ends by that
// signal. SIGTSTP sent during the wait stops the process with the settings
// restored; on SIGCONT (after SIGTSTP or SIGSTOP) single-key mode is set again
// and the wait goes on.
#ifndef KEYSTROKE_H
#define KEYSTROKE_H

void wait_for_keystroke();

#endif
