#include "levelfixtures.h"

#include "cellcodes.h"
#include "textlevel.h"

#include <QtGlobal>

namespace tarso::test {

std::vector<TLevel> levelsFromText(QStringView text)
{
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

TLevel levelWithWorm(int head, int heading)
{
    TLevel level = NewLevelTemplate();
    level.HeadCell = quint16(head);
    level.MidCell = quint16(head - heading);
    level.TailCell = quint16(head - 2 * heading);
    level.Direction = qint8(heading);
    for (const int n : {head, head - heading, head - 2 * heading})
        level.cell(n) = WormCell;
    return level;
}

} // namespace tarso::test
