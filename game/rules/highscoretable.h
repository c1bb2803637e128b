// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "highscorelist.h"

#include <QString>

namespace tarso::game {

// What became of saving the high-score table.
struct HighScoreSaving {
    // The program runs from a CD, where nothing is written; the table lives on in memory.
    bool refusedOnCdRom = false;
    QString error; // the file could not be written; it stays as it was
};

// The high-score table of the run and its file. The dialog that shows it and takes the names
// only asks it; the table itself needs no window.
class HighScoreTable {
public:
    HighScoreTable(QString path, bool fromCdRom);

    // Reads the file, a missing one as an empty table. Returns an error text for a file shorter
    // than a table, whose part read the table keeps.
    QString read();
    // Writes the whole table, unless the program runs from a CD.
    HighScoreSaving save() const;

    const THighScoreList &list() const { return scores; }
    // Enters a score with an empty name. Returns its rank, or 0 when it does not enter.
    int insert(qint32 score, int level);
    void setName(int rank, const QString &name);
    void erase();
    qint32 lowest() const { return scores.Scores.back(); }

private:
    QString path;
    bool fromCdRom;
    THighScoreList scores;
};

} // namespace tarso::game
