// SPDX-License-Identifier: GPL-3.0-or-later

#include "cellclipboard.h"

#include "boardgeometry.h"
#include "cellcodes.h"
#include "boardtransform.h"
#include "paintrule.h"
#include "textlevel.h"

#include <QStringList>

namespace tarso::editor {

namespace {

constexpr QStringView Keyword = u"cells";

// The rows of symbols as codes, each a palette code; none where a row is not.
std::optional<QList<quint8>> rowCodes(const QStringList &lines, int columns)
{
    QList<quint8> codes;
    for (const QString &line : lines) {
        // code() finds a cell by row times columns, so a row too short or too long would shift
        // every cell after it.
        if (line.size() != columns)
            return std::nullopt;
        for (const QChar symbol : line) {
            const std::optional<quint8> code = codeForSymbol(symbol.unicode());
            if (!code || !isPaletteCode(*code))
                return std::nullopt;
            codes.append(*code);
        }
    }
    return codes;
}

} // namespace

CellClipboard CellClipboard::copyOf(const TLevel &level, const QRect &span)
{
    // A span of columns 0 to 2 and rows 0 to 2 is cut to 2 x 2 cells; one wholly outside the inner
    // board gives no cells.
    const QRect inside = span & InnerBoard;
    CellClipboard cells(inside.width(), inside.height());
    for (int row = 0; row < cells.rows; ++row) {
        for (int column = 0; column < cells.columns; ++column) {
            const quint8 code = level.cell(cellAt(inside.left() + column, inside.top() + row));
            cells.codes[qsizetype(row) * cells.columns + column] = isPaletteCode(code) ? code : quint8(Floor);
        }
    }
    return cells;
}

std::optional<CellClipboard> CellClipboard::fromText(QStringView text)
{
    const TextLevelParse level = parseTextLevels(text);
    // A text of several levels names no single board to take, so it goes on to the header check.
    if (level.error.isEmpty() && level.levels.size() == 1)
        return copyOf(level.levels.front().level, InnerBoard);
    QStringList lines;
    for (const QStringView line : text.split(u'\n')) {
        // Trimming also takes off the carriage return of Windows line ends, which would make a row
        // one symbol too wide.
        const QStringView trimmed = line.trimmed();
        if (!trimmed.isEmpty() && !trimmed.startsWith(u'#'))
            lines.append(trimmed.toString());
    }
    if (lines.isEmpty())
        return std::nullopt;
    const QStringList header = lines.takeFirst().split(u' ', Qt::SkipEmptyParts);
    bool columnsRead = false;
    bool rowsRead = false;
    const int columns = header.size() == 3 ? header[1].toInt(&columnsRead) : 0;
    const int rows = header.size() == 3 ? header[2].toInt(&rowsRead) : 0;
    // Both flags stay false unless the header has three fields. The limits are checked before a
    // row is decoded, and the row count must match: cells 5 2 needs exactly two rows.
    if (!columnsRead || !rowsRead || header[0] != Keyword || columns < 1 || rows < 1
        || columns > InnerBoard.width() || rows > InnerBoard.height() || lines.size() != rows)
        return std::nullopt;
    std::optional<QList<quint8>> codes = rowCodes(lines, columns);
    if (!codes)
        return std::nullopt;
    CellClipboard cells(columns, rows);
    // Row count and row widths have been checked, so the list holds exactly columns times rows
    // codes, as code() expects.
    cells.codes = std::move(*codes);
    return cells;
}

QString CellClipboard::toText() const
{
    QString text = QStringLiteral("%1 %2 %3\n").arg(Keyword).arg(columns).arg(rows);
    for (int row = 0; row < rows; ++row) {
        // A code without a symbol still takes one place, so that each row keeps the width the
        // header states.
        for (int column = 0; column < columns; ++column)
            text += symbolForCode(code(column, row)).value_or(QChar(u'.'));
        text += u'\n';
    }
    return text;
}

} // namespace tarso::editor
