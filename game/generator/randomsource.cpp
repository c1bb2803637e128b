// SPDX-License-Identifier: GPL-3.0-or-later

#include "randomsource.h"

namespace tarso::generator {

// Steps the state, then mixes a copy of it; the unsigned products wrap at 64 bits by design.
quint64 RandomSource::next()
{
    state += 0x9E3779B97F4A7C15ULL;
    quint64 z = state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

int RandomSource::below(int count)
{
    // A count of 1 or less uses up no number.
    return count <= 1 ? 0 : int(next() % quint64(count));
}

} // namespace tarso::generator
