// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace tarso::exercise {

// What a session of a driver came to: the events or commands it ran, and the first invariant
// broken, in words; empty when every one held.
struct ExerciseRun {
    int steps = 0;
    QString violation;
};

} // namespace tarso::exercise
