// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "filepath.h"
#include "levelfolder.h"
#include "tlevel.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace tarso {

// A level set is a folder holding a Tarso.dat, so that its TarsoScore.dat and its replays lie
// beside it as they do for any level file.
struct LevelSet {
    enum class Kind {
        Stock,   // the player's folder, where the stock levels are copied on first use
        Players, // a folder in sets/ that the player copied in
    };

    Kind kind = Kind::Stock;
    QByteArray name; // the folder's name in sets/; empty for the stock set
    FilePath folder = FilePath::fromNative({});
    // Why the game cannot play its Tarso.dat, empty when it can. A damaged set is listed all the
    // same, so that the player sees it and can remove it.
    QString damage;
    int levels = 0;           // the playable levels, records 1..levels
    TLevel title {};          // record 0, the title picture
    QByteArray checksum;      // levelFileChecksum() of its Tarso.dat, which keys its progress

    FilePath levelFile() const;
    // The name as the dialog shows it: a folder name that is no UTF-8 with its bytes as \xFF.
    QString shownName() const;
};

// A set made or renamed, or why not: on a refusal nothing was changed.
struct LevelSetChange {
    LevelSet set;
    QString refusal; // German, ready to show; empty on success
};

// The stock set and the player's sets in $XDG_DATA_HOME/tarso/sets/. Every change is refused
// with a reason rather than done halfway, and touches only sets/: a name comes from outside and
// is checked, and a symbolic link in sets/ is never followed out of it. Which set is in play is
// the caller's to keep; a refusal gives it no reason to change.
class LevelSets {
public:
    // The sets of the player whose folder is `dataFolder` (playerDataFolder()).
    explicit LevelSets(FilePath dataFolder);

    // The stock set first, even where its file is missing (then damaged), then the player's sets
    // in the order of their names. An entry of sets/ that is no folder of its own (a file, a
    // symbolic link) is no set and left out.
    QList<LevelSet> list() const;

    // Copies the level file `source`, or the Tarso.dat in the folder `source`, into a new set
    // named after it (setNameFor(), a number behind a name taken). The file is read once,
    // without waiting on one that is no regular file, checked as the game would play it, and
    // those very bytes are written whole.
    LevelSetChange importSet(const FilePath &source) const;

    // Takes each set installed with the game (a folder NAME in `installed` holding a Tarso.dat)
    // into the player's sets, once: what the player then does with it (plays, renames, removes)
    // stays so, and a set of the player's own by that name keeps it. A set that cannot be taken
    // in now is tried again next time. Returns why not, empty when every set is in.
    QString takeInInstalledSets(const FilePath &installed) const;
    // Gives a player's set another name; a name taken or unsafe is refused.
    LevelSetChange rename(const QByteArray &name, const QByteArray &newName) const;

    // Removes a player's set: its folder and what it holds, links removed and never followed.
    // Returns why not, empty on success.
    QString remove(const QByteArray &name) const;

    // Writes a copy of the set's Tarso.dat to `target` to share it, whole or not at all; a file
    // there is replaced. Returns why not, empty on success.
    static QString saveCopy(const LevelSet &set, const FilePath &target);

    // The set's replays: replays/ in its folder, made when missing. For the stock set that is the
    // player's replays/, as replayFolder() gives it.
    static LevelFolder replayFolder(const LevelSet &set);

    FilePath setsFolder() const;

private:
    LevelSet stockSet() const;
    LevelSet playersSet(const QByteArray &name) const;

    FilePath dataFolder;
};

} // namespace tarso
