// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tlevel.h"

#include <QList>
#include <QRect>
#include <QString>
#include <QStringView>

#include <optional>

namespace tarso::editor {

// Cells copied from the board: a rectangle of palette codes, carried in the system clipboard as
// text, so that two editors can pass cells between them. The text is a piece of the text level
// format: a line "cells W H" and then H rows of W cell symbols (common/level/textlevel.md).
class CellClipboard {
public:
    // The cells of `span`, columns and rows inside the border. The worm does not travel: its
    // cells, and any code no palette places, are copied as floor.
    static CellClipboard copyOf(const TLevel &level, const QRect &span);
    // The cells a text holds: the form toText writes, or a whole level text, whose inner board
    // is taken. None for any other text, and for cells wider or taller than the inner board.
    static std::optional<CellClipboard> fromText(QStringView text);
    QString toText() const;

    int width() const { return columns; }
    int height() const { return rows; }
    // The code at a column and row of the rectangle, from 0.
    quint8 code(int column, int row) const { return codes[qsizetype(row) * columns + column]; }

    bool operator==(const CellClipboard &) const = default;

private:
    CellClipboard(int columns, int rows) : columns(columns), rows(rows), codes(qsizetype(columns) * rows, 0) {}

    int columns;
    int rows;
    QList<quint8> codes; // row by row
};

} // namespace tarso::editor
