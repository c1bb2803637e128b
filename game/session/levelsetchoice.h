// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "filepath.h"
#include "levelsets.h"

#include <QByteArray>
#include <QtGlobal>

namespace tarso::game {

// A level set as "Levelsätze …" lists it: the set with its title picture, name and levels, how
// far the player has come in it and the best score its table holds.
struct LevelSetEntry {
    LevelSet set;
    int highestReached = 0; // the highest level reached, 0 for a set that cannot be played
    qint32 bestScore = 0;   // the first place of its high-score table, 0 for none
    bool inPlay = false;    // the set the game plays now
};

// What the player asked for in "Levelsätze …", of the set named `name` (empty for the stock
// set). The dialog has already asked what each needs: the new name, whether to remove, the file
// to write the copy to.
struct LevelSetAction {
    enum class Kind : quint8 {
        Play,     // play it from now on, and at the next start
        Rename,   // to `newName`
        Remove,   // confirmed
        SaveCopy, // as `target`, to share
        Edit,     // open it in the editor
    };

    Kind kind = Kind::Play;
    QByteArray name;
    QByteArray newName;
    FilePath target = FilePath::fromNative({});
};

} // namespace tarso::game
