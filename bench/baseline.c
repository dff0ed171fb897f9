/* The calculator's dialogue written plainly in C with stdio: the yardstick
 * for the cost of starting and running one dialogue. Built dynamically
 * linked with -O2 by bench/run. It reads and writes numbers with scanf and
 * printf, so it matches the calculator's output only for ordinary answers. */
#include <math.h>
#include <stdio.h>
#include <unistd.h>

static float wire_diameter(float power, long double voltage) {
    long double area = power * (long double)0.9 / voltage / 5.0L * 4.0L / (long double)3.1415;
    return (float)sqrtl((long double)(double)area);
}

int main(void) {
    float power = 0, core_area = 0, secondary_voltage = 0;
    printf("podaj moc przetwornicy:");
    fflush(stdout);
    if (scanf("%f", &power) == 1) {
        printf("podaj przkroj rdzenia w cm kw:");
        fflush(stdout);
        if (scanf("%f", &core_area) == 1) {
            printf("podaj napiecie na uzw. wtornym:");
            fflush(stdout);
            if (scanf("%f", &secondary_voltage) != 1) {
                secondary_voltage = 0;
            }
        }
    }
    float primary_turns = (float)(53.0L / core_area);
    printf("\ngrubosc drutu na uzw. pierwotnym: %g", wire_diameter(power, 160.0L));
    fflush(stdout);
    printf("\ngrubosc drutu na uzw. wtornym: %g", wire_diameter(power, secondary_voltage));
    fflush(stdout);
    printf("\nliczba zwojow na uzw. pierwotnym: %g", primary_turns);
    fflush(stdout);
    printf("\nliczba zwojow na uzw. wtornym: %g",
           (float)(primary_turns / (160.0L / secondary_voltage)));
    fflush(stdout);
    if (isatty(STDIN_FILENO)) {
        getchar();
    }
    return 0;
}
