// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tlevel.h"

#include <QRect>
#include <QtGlobal>

#include <optional>

namespace tarso::editor {

// Mirroring and turning a rectangle of the board (a selection, or the inner board). Positions
// are columns and rows; the border never takes part.

// The 23 x 18 cells the editor may change.
inline constexpr QRect InnerBoard(1, 1, 23, 18);

enum class BoardTurn : quint8 { MirrorLeftRight, MirrorTopBottom, HalfTurn, QuarterTurn };

// What a cell's code becomes as the board turns under it: an arrow points the other way, a
// corner lies in the other corner, a straight wall runs across after a quarter turn; every other
// code stays as it is. A quarter turn is clockwise.
quint8 turnedCode(BoardTurn turn, quint8 code);
// What a heading becomes, the same way.
int turnedStep(BoardTurn turn, int step);

struct TurnedRegion {
    TLevel level;
    QRect region; // where the cells lie now
};

// The record with the cells of `region` turned. The worm turns with them when it lies inside
// whole, heading and all. Only palette codes move; any other code the region held is floor
// after. A quarter turn keeps the centre where it fits, else it moves over just far enough to lie
// inside the border.
// None, and nothing changes, where the turn would break a rule: the region cuts through the worm
// or a quarter-turned one would cover it, the turned shape does not fit the inner board, or the
// worm would face anything but floor.
std::optional<TurnedRegion> turnRegion(const TLevel &level, const QRect &region, BoardTurn turn);

// The smallest rectangle that holds every inner cell that is not floor; empty for an empty
// board. The whole board turns as this shape: a quarter turn of all 23 x 18 cells would not fit.
QRect contentBounds(const TLevel &level);

} // namespace tarso::editor
