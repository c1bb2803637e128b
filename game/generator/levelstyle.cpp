// SPDX-License-Identifier: GPL-3.0-or-later

#include "levelstyle.h"

#include <algorithm>

namespace tarso::generator {

const QList<StyleName> &styleNames()
{
    static const QList<StyleName> names{
        {LevelStyle::Rooms, "rooms", "four rooms, joined by gaps and coloured doors whose keys lie in the rooms before them"},
        {LevelStyle::Maze, "maze", "corridors one cell wide, some of their dead ends opened into loops"},
        {LevelStyle::ArrowLanes, "arrows", "lanes between long walls with one-way arrows along them"},
        {LevelStyle::PoisonFields, "poison", "open board with patches of poison"},
        {LevelStyle::OpenGround, "open", "open board with short walls and blocks strewn over it"},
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
