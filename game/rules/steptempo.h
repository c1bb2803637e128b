// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

namespace tarso::game {

// How fast the worm steps. The rules count their level clock in steps (TickMilliseconds, four
// to a second) whatever the tempo, so a game plays step for step the same at every tempo: a slow
// one takes longer on the wall clock, a fast one less. Normal is the step the game always had.
enum class StepTempo { Slow, Normal, Fast };

inline constexpr StepTempo UsualTempo = StepTempo::Normal;

// Every tempo in the order the settings offer them.
inline constexpr StepTempo Tempos[] = {StepTempo::Slow, StepTempo::Normal, StepTempo::Fast};

// The wall-clock milliseconds between two steps at `tempo`.
int stepMilliseconds(StepTempo tempo);
// The word the settings file and a replay write for `tempo`: "slow", "normal" or "fast".
QByteArray tempoWord(StepTempo tempo);
// The tempo `word` names; none for any other word.
std::optional<StepTempo> tempoOfWord(QByteArrayView word);
// The tempo as the player reads it: "Langsam", "Normal" or "Schnell".
QString tempoName(StepTempo tempo);

} // namespace tarso::game
