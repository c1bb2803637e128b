// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

namespace tarso::art {

struct SoundArt {
    QString fileName;
    QByteArray wav;
};

// Every sound of the game, as the WAV files committed in game/sounds: mono, 16-bit, 22050 Hz.
// The same bytes on every machine, so that a test can hold the committed files to them.
std::vector<SoundArt> synthesizeSounds();

} // namespace tarso::art
