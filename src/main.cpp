// winding_calculator: sizes the windings of a converter's transformer.
// Asks for the power, the core cross-section and the secondary voltage, prints
// the wire thickness and the number of turns of both windings, and waits for a
// key so that the results stay on screen. Arguments are ignored; exits with 0.
#include <cstdlib>
#include <iostream>

#include "dialogue.h"
#include "keystroke.h"
#include "number_writer.h"

int main() {
    const int exponent_digits = exponent_digits_from_env(std::getenv("PRINTF_EXPONENT_DIGITS"));
    run_dialogue(std::cin, std::cout, exponent_digits);
    wait_for_keystroke();
    return 0;
}
