// SPDX-License-Identifier: GPL-3.0-or-later

#include "levelstyle.h"

#include <algorithm>

namespace tarso::generator {

const QList<StyleName> &styleNames()
{
    static const QList<StyleName> names{
        {LevelStyle::Rooms, "rooms"},          {LevelStyle::Maze, "maze"},     {LevelStyle::ArrowLanes, "arrows"},
        {LevelStyle::PoisonFields, "poison"}, {LevelStyle::OpenGround, "open"},
    };
    return names;
}

const QList<SymmetryName> &symmetryNames()
{
    static const QList<SymmetryName> names{
        {BoardSymmetry::None, "none"},
        {BoardSymmetry::Mirror, "mirror"},
        {BoardSymmetry::Flip, "flip"},
        {BoardSymmetry::Point, "point"},
    };
    return names;
}

QString styleName(LevelStyle style)
{
    const auto &names = styleNames();
    return QString::fromLatin1(
        std::find_if(names.begin(), names.end(), [style](const StyleName &row) { return row.style == style; })->name);
}

QString symmetryName(BoardSymmetry symmetry)
{
    const auto &names = symmetryNames();
    return QString::fromLatin1(std::find_if(names.begin(), names.end(), [symmetry](const SymmetryName &row) {
                                   return row.symmetry == symmetry;
                               })->name);
}

std::optional<LevelStyle> styleNamed(const QString &name)
{
    for (const StyleName &row : styleNames())
        if (name == QLatin1String(row.name))
            return row.style;
    return std::nullopt;
}

std::optional<BoardSymmetry> symmetryNamed(const QString &name)
{
    for (const SymmetryName &row : symmetryNames())
        if (name == QLatin1String(row.name))
            return row.symmetry;
    return std::nullopt;
}

} // namespace tarso::generator
