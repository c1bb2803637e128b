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

// The games the window recorded, one file each in a folder of the player's, named by the moment
// the game started in UTC and a number one above every game's there
// ("20270102-171500-123Z-42.replay"). The number orders the games as they came, whatever a
// clock set back or a change of time zone does to the moment; names of earlier versions, by
// local time alone ("20270102-181500-123.replay"), count as older than every numbered one. A
// game that entered the high-score table is renamed "...-highscore.replay" and kept for good; of
// the others the newest KeptGames stay, and the one a running game still writes, whichever
// window plays it, stays too.
class ReplayArchive {
public:
    static constexpr int KeptGames = 50;

    explicit ReplayArchive(FilePath folder) : folder(std::move(folder)) {}

    struct NewFile {
        // Open for appending, unbuffered, and locked while it is open; none when it could not be
        // made.
        std::unique_ptr<QFile> file;
        QByteArray name;
        QString error;
    };
    // A new, empty file for a game starting at `moment`; never one that is there already.
    NewFile create(const QDateTime &moment) const;
    // The game of `name` entered the high-score table: its new name, or none when it could not
    // be renamed.
    std::optional<QByteArray> keepForGood(const QByteArray &name) const;
    // Removes the game of `name`, as a recording that could not be written whole.
    void remove(const QByteArray &name) const;
    // Removes the oldest ordinary games beyond the newest KeptGames that no game holds.
    void prune() const;
    // Every game kept, newest first.
    QList<QByteArray> names() const;
    FilePath fileOf(const QByteArray &name) const { return folder.entry(name); }

    static bool isHighScoreGame(const QByteArray &name);
    // The moment the game of `name` began, in local time; invalid where the name does not tell.
    static QDateTime began(const QByteArray &name);

private:
    FilePath folder;
};

} // namespace tarso::replay
