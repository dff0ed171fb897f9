// winding_calculator: sizes the windings of a converter's transformer.
// Asks for the power, the core cross-section and the secondary voltage, prints
// the wire thickness and the number of turns of both windings, and waits for a
// key so that the results stay on screen. Arguments are ignored.
//
// Exit status 0, whatever was answered; 1 when the prompts or results could
// not be written (a full disk, a closed standard output), said on stderr.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "dialogue.h"
#include "keystroke.h"
#include "number_writer.h"

int main() {
    const int exponent_digits = exponent_digits_from_env(std::getenv("PRINTF_EXPONENT_DIGITS"));
    errno = 0;
    if (!run_dialogue(stdin, stdout, exponent_digits)) {
        const int reason = errno != 0 ? errno : EIO;
        (void)std::fprintf(stderr, "winding_calculator: cannot write the results: %s\n",
                           std::strerror(reason));
        return 1;
    }
    wait_for_keystroke();
    return 0;
}
