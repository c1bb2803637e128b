// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "highscorelist.h"
#include "steptempo.h"

#include <QString>

#include <chrono>
#include <optional>
#include <vector>

namespace tarso::game {

// What became of saving the high-score table.
struct HighScoreSaving {
    // The program runs from a CD, where nothing is written; the table lives on in memory.
    bool refusedOnCdRom = false;
    QString error; // the file could not be written; it stays as it was
};

// How long a save waits for another program's lock on the file: far longer than another game's
// save holds it, short enough that a window whose save waits is not taken for a hung one.
inline constexpr std::chrono::milliseconds HighScoreLockPatience{2000};

// The high-score table of the run and its file. The dialog that shows it and takes the names
// only asks it; the table itself needs no window.
//
// Another game may use the same file at the same time. So what this game changes (its new
// entries, an erase) is kept apart from the table the file held when it was last read, and a
// save makes these changes again to the table as the file holds it at that moment, under a
// lock that the other game's save waits for: neither game drops what the other wrote. A change
// the file did not take stays in memory until a later save takes it, as does one that found the
// lock held longer than `lockPatience`.
class HighScoreTable {
public:
    // The table keeps its file TarsoScore.dat in `folder`, beside the level file.
    HighScoreTable(const FilePath &folder, bool fromCdRom,
                   std::chrono::milliseconds lockPatience = HighScoreLockPatience);
    // The table of the games played at `tempo`, which is not the usual one: its TarsoScore.dat
    // in `folder` (tempoHighScoreFolder), or, with none, a table that no file keeps and no game
    // enters.
    static HighScoreTable atTempo(StepTempo tempo, const std::optional<FilePath> &folder);

    // Reads the file, a missing one as an empty table, in place of all the table held. Returns an
    // error text for a file shorter than a table, whose part read the table keeps. A file that
    // cannot be opened, or is no regular file (a FIFO would keep the game waiting), reads as a
    // missing one; a longer file is read up to the table's size.
    QString read();
    // Writes the whole table, unless the program runs from a CD. A file that is there but cannot
    // be read is never replaced.
    HighScoreSaving save();

    const THighScoreList &list() const { return scores; }
    // Enters a score with an empty name into the table as the file holds it now. Returns its
    // rank, or 0 when it does not enter.
    int insert(qint32 score, int level);
    // Names the entry just made at `rank`.
    void setName(int rank, const QString &name);
    void erase();
    qint32 lowest() const { return scores.Scores.back(); }
    // The tempo of the games the table holds.
    StepTempo tempo() const { return gamesTempo; }
    // Whether a file keeps the table, and a game may so enter it.
    bool kept() const { return path.has_value(); }

private:
    struct NewEntry {
        qint32 score;
        int level;
        QByteArray name;
    };

    // The table is `fromFile` with this game's changes made to it.
    void takeFromFile(const THighScoreList &fromFile);
    // What the file holds now; none when it cannot be opened.
    std::optional<HighScoreReading> readFile() const;

    std::optional<FilePath> path;
    bool fromCdRom;
    StepTempo gamesTempo = UsualTempo;
    std::chrono::milliseconds lockPatience;
    THighScoreList scores;
    bool erased = false;              // the table was erased since the file last took a change
    std::vector<NewEntry> newEntries; // made since then, oldest first
};

// Where the table of the games at `tempo` (not the usual one) on the level file with `checksum`
// lies: highscores/TEMPO/CHECKSUM/ in the player's folder `playerFolder`, made where it is
// missing. Beside the level file lies the table of the usual tempo alone, as it always did; by the
// checksum, as the progress in a set, no two sets share a table. None, with the reason on
// standard error, when the folder cannot be made.
std::optional<FilePath> tempoHighScoreFolder(const FilePath &playerFolder, StepTempo tempo, const QByteArray &checksum);

} // namespace tarso::game
