// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "filepath.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <map>

namespace tarso {

struct LevelProgress {
    int level = 0;
    qint32 bestScore = 0; // the most points earned in the level, 0 before any

    bool operator==(const LevelProgress &) const = default;
};

struct SetProgressLoading;

// How far the player has come in one level set: the levels reached and the best score of each.
// It is kept in the player's folder, in progress/ under the level file's checksum
// (levelFileChecksum()), never beside the level file: the stock set, each set of the player and
// a Tarso.dat in a start folder each have their own, and a set renamed or shared keeps it. What
// it holds only grows: a lost game takes nothing away, a best score only rises.
class SetProgress {
public:
    // The progress kept in `dataFolder` (playerDataFolder()) for the level file with `checksum`.
    // A missing file is no progress yet; a damaged or unreadable one is none either, with a note
    // for standard error that says so.
    static SetProgressLoading load(const FilePath &dataFolder, const QByteArray &checksum);

    // A game starts at `level`: level 1, the level of a password, or a level reached before.
    void gameStarted(int level);
    // The player completed `level`, having earned `pointsEarned` in it: the next level is reached.
    void levelCompleted(int level, qint32 pointsEarned);
    // The game ended in `level` with `pointsEarned` in it; what was reached stays reached.
    void gameLost(int level, qint32 pointsEarned);

    // Level 1 always counts as reached: every new game may start there.
    bool reached(int level) const;
    qint32 bestScore(int level) const;
    // The reached levels of a set whose last level is `lastLevel`, in order, level 1 first.
    QList<LevelProgress> reachedLevels(int lastLevel) const;
    // The highest of them, 0 for a set without a level.
    int highestReached(int lastLevel) const;

    // Writes the progress whole, joined with what the file holds by now, so that two games on
    // one set both keep what they reached. Returns why not (German), empty on success.
    QString save() const;

    // progress/ in the player's folder, the checksum as the file's name.
    FilePath file() const;

private:
    SetProgress(FilePath dataFolder, QByteArray checksum);

    void reach(int level);
    void score(int level, qint32 points);
    void join(const std::map<int, qint32> &other);

    FilePath dataFolder;
    QByteArray checksum;
    std::map<int, qint32> bestByLevel; // every level reached, with its best score
};

struct SetProgressLoading {
    SetProgress progress;
    QString note; // why a progress file was not used, German, for standard error; empty when none
};

} // namespace tarso
