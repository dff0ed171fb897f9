// A part's rating from a maker's series: the first of an ascending list at
// or above what it must carry (a fuse's current, a switch's voltage).
#ifndef RATINGS_H
#define RATINGS_H

#include <algorithm>
#include <cstddef>
#include <iterator>

// The first of `series` (ascending) at or above `value`; 0 above them all
// (and for a value that is not a number).
template <std::size_t count>
double first_rating_at_or_above(const double (&series)[count], double value) {
    const double* found = std::find_if(std::begin(series), std::end(series),
                                       [value](double rating) { return rating >= value; });
    return found != std::end(series) ? *found : 0.0;
}

#endif
