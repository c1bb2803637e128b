// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "exerciserun.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QtGlobal>

namespace tarso::exercise {

// A play session as bytes, any bytes:
//   bytes 0..3  the size of the level file, little-endian (the rest of the input when less is left)
//   byte 4      the level to start at: 1 + the byte modulo the file's last level
//   byte 5      the seed of the game's random generator
//   then the level file, then one event a byte:
//     0x00..0xBF  a key of that code
//     0xC0..0xFE  1..63 ticks
//     0xFF        a key whose code is the next four bytes, little-endian: any int at all
// A file the game would refuse plays nothing.
inline constexpr int MaxPlaySteps = 1000;

// Plays a session through PlayExercise until the game is over, the events end or MaxPlaySteps
// keys and ticks have run; a step is a key or a tick.
ExerciseRun exercisePlay(QByteArrayView input);

// The parts of a session, for writing seeds.
QByteArray playInput(QByteArrayView levelFile, quint8 levelByte, quint8 seed, QByteArrayView events);
QByteArray tickEvents(int ticks);
QByteArray keyEvent(int code);

} // namespace tarso::exercise
