// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "filepath.h"

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

namespace tarso::replay {

// The games the window recorded, one file each in a folder of the player's: named by the moment
// the game started ("20270102-181500-123.replay"), so that their names sort as the games came.
// A game that entered the high-score table is renamed "...-highscore.replay" and kept for good;
// of the others the newest KeptGames stay.
class ReplayArchive {
public:
    static constexpr int KeptGames = 50;

    explicit ReplayArchive(FilePath folder) : folder(std::move(folder)) {}

    struct NewFile {
        std::unique_ptr<QFile> file; // open for appending; none when it could not be made
        QByteArray name;
        QString error;
    };
    // A new, empty file for a game starting at `moment`; never one that is there already.
    NewFile create(const QDateTime &moment) const;
    // The game of `name` entered the high-score table: its new name, or none when it could not
    // be renamed.
    std::optional<QByteArray> keepForGood(const QByteArray &name) const;
    // Removes the oldest ordinary games beyond the newest KeptGames.
    void prune() const;
    // Every game kept, newest first.
    QList<QByteArray> names() const;
    FilePath fileOf(const QByteArray &name) const { return folder.entry(name); }

    static bool isHighScoreGame(const QByteArray &name);

private:
    FilePath folder;
};

} // namespace tarso::replay
