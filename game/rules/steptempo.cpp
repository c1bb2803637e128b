// SPDX-License-Identifier: GPL-3.0-or-later

#include "steptempo.h"

#include "gameclock.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>

namespace tarso::game {

namespace {

struct TempoRow {
    StepTempo tempo;
    int milliseconds;
    const char *word;
    const char *name; // translated in the context "StepTempo"
};

// Slow gives a player who is new to the keys two fifths more time a step; fast takes nearly
// three tenths off for one who knows the levels.
constexpr std::array<TempoRow, 3> TempoRows{{
    {StepTempo::Slow, 350, "slow", QT_TRANSLATE_NOOP("StepTempo", "Langsam")},
    {StepTempo::Normal, TickMilliseconds, "normal", QT_TRANSLATE_NOOP("StepTempo", "Normal")},
    {StepTempo::Fast, 180, "fast", QT_TRANSLATE_NOOP("StepTempo", "Schnell")},
}};

const TempoRow &rowOf(StepTempo tempo)
{
    return *std::find_if(TempoRows.begin(), TempoRows.end(),
                         [tempo](const TempoRow &row) { return row.tempo == tempo; });
}

} // namespace

int stepMilliseconds(StepTempo tempo)
{
    return rowOf(tempo).milliseconds;
}

QByteArray tempoWord(StepTempo tempo)
{
    return rowOf(tempo).word;
}

std::optional<StepTempo> tempoOfWord(QByteArrayView word)
{
    const auto row =
        std::find_if(TempoRows.begin(), TempoRows.end(), [word](const TempoRow &entry) { return word == entry.word; });
    if (row == TempoRows.end())
        return std::nullopt;
    return row->tempo;
}

QString tempoName(StepTempo tempo)
{
    return QCoreApplication::translate("StepTempo", rowOf(tempo).name);
}

} // namespace tarso::game
