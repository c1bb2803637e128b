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
    TLevel level = NewLevelTemplate();
    level.Password.assign(password);
    level.HeadCell = 263;
    level.MidCell = 264;
    level.TailCell = 265;
    for (int n = 263; n <= 265; ++n)
        level.cell(n) = WormCell;
    return level;
}

} // namespace tarso::test
