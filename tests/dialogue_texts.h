// The calculator's fixed texts, written out independently of the program for
// the tests that check its output.
#ifndef DIALOGUE_TEXTS_H
#define DIALOGUE_TEXTS_H

// The three prompts as they follow one another when the answers are piped.
inline constexpr const char* expected_prompts =
    "podaj moc przetwornicy:podaj przkroj rdzenia w cm kw:podaj napiecie na uzw. wtornym:";

// The result labels, in order, each followed by its number.
inline constexpr const char* expected_labels[] = {
    "grubosc drutu na uzw. pierwotnym: ",
    "grubosc drutu na uzw. wtornym: ",
    "liczba zwojow na uzw. pierwotnym: ",
    "liczba zwojow na uzw. wtornym: ",
};

#endif
