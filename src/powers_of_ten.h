// 10^0 to 10^12 as 64-bit integers, for exact decimal arithmetic.
#ifndef POWERS_OF_TEN_H
#define POWERS_OF_TEN_H

#include <cstdint>

inline constexpr std::uint64_t powers_of_ten[] = {
    1,        10,        100,        1000,        10000,        100000,       1000000,
    10000000, 100000000, 1000000000, 10000000000, 100000000000, 1000000000000};
inline constexpr int largest_power_of_ten = 12;

#endif
