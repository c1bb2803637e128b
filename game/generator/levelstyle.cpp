// SPDX-License-Identifier: GPL-3.0-or-later

#include "levelstyle.h"

#include <QCoreApplication>

#include <algorithm>

namespace tarso::generator {

// Two static tables tie the styles and symmetries to their names, and both directions of lookup
// search them from the top. Going from value to name expects a row for the value, while going from
// name to value may find nothing and then gives nullopt.
const QList<StyleName> &styleNames()
{
    static const QList<StyleName> names{
        {LevelStyle::Rooms, "rooms", QT_TRANSLATE_NOOP("LevelStyle", "Räume mit Türen und Schlüsseln")},
        {LevelStyle::Maze, "maze", QT_TRANSLATE_NOOP("LevelStyle", "Labyrinth")},
        {LevelStyle::ArrowLanes, "arrows", QT_TRANSLATE_NOOP("LevelStyle", "Pfeilbahnen")},
        {LevelStyle::PoisonFields, "poison", QT_TRANSLATE_NOOP("LevelStyle", "Giftfelder")},
        {LevelStyle::OpenGround, "open", QT_TRANSLATE_NOOP("LevelStyle", "Offenes Gelände")},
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

namespace {

const StyleName &rowOf(LevelStyle style)
{
    const auto &names = styleNames();
    // The search result is dereferenced as it stands, so each LevelStyle value must have its row
    // in styleNames(); a new style needs one too.
    return *std::find_if(names.begin(), names.end(), [style](const StyleName &row) { return row.style == style; });
}

} // namespace

QString styleName(LevelStyle style)
{
    return QString::fromLatin1(rowOf(style).name);
}

QString styleLabel(LevelStyle style)
{
    // The table holds only the marked source text. It is translated here on each call, under the
    // context it was marked with, since another context would not find the translation.
    return QCoreApplication::translate("LevelStyle", rowOf(style).label);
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
    // The comparison is exact, case included: "maze" gives Maze, "Maze" gives nullopt.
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
