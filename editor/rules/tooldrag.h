// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "cellclipboard.h"
#include "mousebutton.h"

#include <QPoint>

#include <optional>

namespace tarso::editor {

// A press of a drawing tool and its drag, until its button is let go: a shape from the press to
// the pointer, a selection being drawn, or the selection's cells being moved, grabbed at an
// offset from their top-left cell.
struct ToolDrag {
    enum class Kind { Shape, Select, Move };

    Kind kind;
    MouseButton button;
    int from; // the cells of the press and of the pointer now
    int to;
    std::optional<CellClipboard> grabbed = std::nullopt;
    QPoint grabOffset{};
};

} // namespace tarso::editor
