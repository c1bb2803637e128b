// SPDX-License-Identifier: GPL-3.0-or-later

#include "levelfixtures.h"

#include "boardgeometry.h"
#include "cellcodes.h"
#include "textlevel.h"

#include <QFile>
#include <QtGlobal>

namespace tarso::test {

std::vector<TLevel> levelsFromText(QStringView text)
{
    // The numbers the text gives its levels are dropped below: records are returned in parse
    // order, so an index here need not equal a level's number.
    const TextLevelParse parse = parseTextLevels(text);
    if (!parse.error.isEmpty())
        qFatal("level fixture does not parse: %s", qPrintable(parse.error));
    std::vector<TLevel> levels;
    for (const NumberedLevel &numbered : parse.levels)
        levels.push_back(numbered.level);
    return levels;
}

TLevel levelFromText(QStringView text)
{
    const std::vector<TLevel> levels = levelsFromText(text);
    // qFatal ends the run, so front() is never reached on an empty vector.
    if (levels.size() != 1)
        qFatal("level fixture holds %d records, not one", int(levels.size()));
    return levels.front();
}

TLevel validLevel(const char *password)
{
    TLevel level = levelWithWorm(263, -1);
    level.Password.assign(password);
    return level;
}

std::vector<TLevel> protectedSet(int count)
{
    std::vector<TLevel> levels = distinctLevels(count);
    // Writing record 0 needs a count of at least 1. The marker replaces the title's default
    // password.
    levels[0].Password.assign(ProtectionMarker);
    return levels;
}

std::vector<TLevel> titleAndTwoLevels()
{
    return {NewLevelTemplate(), validLevel("EINS"), validLevel("ZWEI")};
}

std::vector<TLevel> decoratedTitleAndTwoLevels()
{
    std::vector<TLevel> levels = titleAndTwoLevels();
    levels[0].cell(60) = Heart;
    levels[0].cell(61) = Block;
    return levels;
}

TLevel randomRecord(QRandomGenerator &random)
{
    TLevel level;
    auto *bytes = reinterpret_cast<quint8 *>(&level);
    // The loop fills the record's memory directly, so no field is sure to hold a legal value. The
    // bound is exclusive, giving bytes 0..255.
    for (int i = 0; i < RecordSize; ++i)
        bytes[i] = quint8(random.bounded(256));
    return level;
}

std::vector<TLevel> distinctLevels(int count, const QList<int> &customPasswords)
{
    std::vector<TLevel> levels;
    for (int i = 0; i < count; ++i) {
        TLevel level = i == 0 ? NewLevelTemplate() : levelWithWorm(263, -1);
        level.Password.assign(customPasswords.contains(i) ? "L" + QByteArray::number(i) : defaultPassword(i));
        // The title gets its block too, at cell 30. Record 100 has it at cell 130; only from
        // record 233 on would it overwrite the worm at 263.
        level.cell(30 + i) = Block;
        levels.push_back(level);
    }
    return levels;
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFileBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // Opening for writing empties an existing file, so no old bytes remain behind shorter new
    // ones.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write the fixture file %s", qPrintable(path));
}

TLevel levelWithWorm(int head, int heading)
{
    TLevel level = NewLevelTemplate();
    level.HeadCell = quint16(head);
    // Subtracting the heading lays the body behind the head: head 263 with heading -1 gives 264
    // and 265. The caller must choose a head that keeps all three cells on the board.
    level.MidCell = quint16(head - heading);
    level.TailCell = quint16(head - 2 * heading);
    level.Direction = qint8(heading);
    for (const int n : {head, head - heading, head - 2 * heading})
        level.cell(n) = WormCell;
    return level;
}

QImage boardCell(const QImage &board, int cell)
{
    return board.copy(cellRect(cell)).convertToFormat(QImage::Format_RGB32);
}

} // namespace tarso::test
