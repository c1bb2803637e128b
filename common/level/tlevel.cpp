// SPDX-License-Identifier: GPL-3.0-or-later

#include "tlevel.h"

#include "boardgeometry.h"
#include "cellcodes.h"
#include "windows1252.h"

#include <algorithm>

namespace tarso {

// Holds the operations on the short string and the level record: bytes under a length byte, the
// bordered starting level and the filling of the level table. text() and setText() go through
// significant() and assign(), which hold the length to Capacity.
QByteArray ShortString10::significant() const
{
    const int length = std::min<int>(Length, Capacity);
    return QByteArray(reinterpret_cast<const char *>(Chars.data()), length);
}

void ShortString10::assign(QByteArrayView bytes)
{
    const auto count = std::min<qsizetype>(bytes.size(), Capacity);
    std::copy_n(reinterpret_cast<const quint8 *>(bytes.data()), count, Chars.begin());
    Length = quint8(count);
}

QString ShortString10::text() const
{
    return fromWindows1252(significant());
}

void ShortString10::setText(QStringView text)
{
    // One byte per character as the reader counts them: a character beyond the basic plane is
    // one "?", not two.
    QByteArray bytes;
    for (const char32_t character : text.toUcs4()) {
        if (bytes.size() == Capacity)
            break;
        bytes += toWindows1252(QString::fromUcs4(&character, 1)).value_or(QByteArray("?"));
    }
    assign(bytes);
}

TLevel NewLevelTemplate()
{
    // Starts zeroed, so the worm cells stay 0 and the record holds no worm.
    TLevel level;
    for (int n = 1; n <= TLevel::CellCount; ++n) {
        const int row = cellRow(n);
        const int column = cellColumn(n);
        const bool left = column == 0;
        const bool right = column == BoardColumns - 1;
        // Stays for the interior: row 5, column 3 meets no border case, while row 0, column 3
        // becomes WallHorizontal.
        quint8 code = Floor;
        if (row == 0)
            code = left ? CornerTopLeft : right ? CornerTopRight : WallHorizontal;
        else if (row == BoardRows - 1)
            code = left ? CornerBottomLeft : right ? CornerBottomRight : WallHorizontal;
        else if (left || right)
            code = WallVertical;
        level.cell(n) = code;
    }
    level.Password.assign("STUFE");
    level.Direction = StepLeft;
    return level;
}

QByteArray defaultPassword(int index)
{
    // Index 100 gives "STUFE 100", nine bytes; 12345 would be cut to "STUFE 1234".
    return ("STUFE " + QByteArray::number(index)).left(ShortString10::Capacity);
}

int loadLevelTable(LevelTable &table, std::span<const TLevel> records)
{
    const std::size_t count = std::min(records.size(), table.size());
    std::copy_n(records.begin(), count, table.begin());
    // Of 150 records 101 are copied and 100 is returned; none gives 0 - 1 = -1. Table entries
    // behind the last stay as they were.
    return int(count) - 1;
}

} // namespace tarso
