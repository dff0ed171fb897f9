// The design's windings as one list, with one index from the answers to the
// screen: 0 the primary, 1 the answers' secondary, 2 to 5 the further
// secondaries in the page's order. Every module that works per winding
// (the heating, the build, the window's fill, the rails) takes and gives
// its figures by this index.
#ifndef WINDING_LIST_H
#define WINDING_LIST_H

#include <cstddef>

constexpr std::size_t most_further_windings = 4;
constexpr std::size_t most_windings = 2 + most_further_windings;

// Index 0: the primary; every other index is a secondary.
constexpr bool is_primary(std::size_t index) { return index == 0; }

#endif
