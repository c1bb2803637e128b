// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "boardgeometry.h"
#include "mousebutton.h"

#include <QList>
#include <QPoint>

#include <bitset>

namespace tarso::editor {

// One press on the board and the drag that follows it with the button still held: where the
// pointer has gone since, in cells, and which editable cells it has reached on its way.
class BoardStroke {
public:
    // A press at a board pixel; its own cell counts as reached.
    BoardStroke(MouseButton button, QPoint pixel);

    MouseButton button() const { return strokeButton; }

    // The pointer moved on to a board pixel, which may lie off the board while the button is
    // held: the editable cells it entered on the way there, in order, each only once a stroke.
    QList<int> moveTo(QPoint pixel);

private:
    MouseButton strokeButton;
    QPoint pointerCell; // column and row, off the board too
    std::bitset<CellCount + 1> reached;
};

} // namespace tarso::editor
