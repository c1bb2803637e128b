// SPDX-License-Identifier: GPL-3.0-or-later

#include "highscoretable.h"

#include <utility>

namespace tarso::game {

HighScoreTable::HighScoreTable(QString path, bool fromCdRom) : path(std::move(path)), fromCdRom(fromCdRom) {}

QString HighScoreTable::read()
{
    const HighScoreReading reading = readHighScores(path);
    scores = reading.list;
    return reading.error;
}

HighScoreSaving HighScoreTable::save() const
{
    if (fromCdRom)
        return {true, QString()};
    return {false, writeHighScores(path, scores)};
}

int HighScoreTable::insert(qint32 score, int level)
{
    return insertScore(scores, score, level);
}

void HighScoreTable::setName(int rank, const QString &name)
{
    scores.Names[std::size_t(rank - 1)].setText(name);
}

void HighScoreTable::erase()
{
    scores = THighScoreList{};
}

} // namespace tarso::game
