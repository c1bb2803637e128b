// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "levelfile.h"
#include "tlevel.h"

#include <QList>
#include <QString>

#include <span>

namespace tarso {

// Everything that can be wrong with a level file that the game relies on being right.
enum class LevelFault {
    PartRecord,        // the size is not a whole number of records
    NoRecord,          // not even the title record
    TooManyRecords,    // more records than the table holds
    OpenBorder,        // a border cell of a playable level without a wall
    NoWorm,            // a playable level without a worm
    BadHeading,        // a heading that is not one of the four steps
    CrookedWorm,       // the worm does not lie straight behind its head on inner cells
    StrayWormCell,     // a cell that holds the worm code outside the worm, or a worm cell without it
    BlockedStart,      // the cell in front of the head is not empty
    UnknownCode,       // a cell code without a meaning
    WormInTitle,       // the title picture holds a worm
    BadPasswordLength, // a password length byte beyond the field's capacity
    UntypablePassword, // a playable level's password that the game's password field cannot take
    DuplicatePassword, // a password that an earlier level already has
};

struct LevelProblem {
    LevelFault fault;
    int record = -1; // -1 for a fault of the whole file
    int cell = 0;    // 0 when the fault belongs to no single cell
    QString text;    // "record 3, cell 26: ..." ready to show

    bool operator==(const LevelProblem &) const = default;
};

// Whether the game plays a level with this fault only by the guards it keeps for damaged files,
// so that the level is not the one drawn. A password takes no part in play: a level with a
// password the field cannot take, or one an earlier level has, plays as drawn.
bool hindersPlay(LevelFault fault);

// The faults of a file's layout and of every record read from it, in file order.
QList<LevelProblem> checkLevelFile(const LevelFileContents &contents);

// The faults of a run of records that start at record 0.
QList<LevelProblem> checkLevels(std::span<const TLevel> records);

} // namespace tarso
