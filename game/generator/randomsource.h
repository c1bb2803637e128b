// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>

namespace tarso::generator {

// The generator's own random numbers: SplitMix64, integer arithmetic only, so that one seed gives
// the same numbers, and the same level, with every compiler, library and optimisation. The
// standard library's engines are fixed, but its distributions are not, and float is not either.
class RandomSource {
public:
    explicit RandomSource(quint64 seed) : state(seed) {}

    quint64 next();
    // 0..count-1 (count at least 1). The remainder's slight lean to small numbers does not matter
    // to a level; what matters is that it is the same everywhere.
    int below(int count);
    // first..last, both in.
    int between(int first, int last) { return first + below(last - first + 1); }
    // True `percent` times in a hundred.
    bool chance(int percent) { return below(100) < percent; }

private:
    quint64 state;
};

} // namespace tarso::generator
