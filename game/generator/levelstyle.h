// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace tarso::generator {

// How a generated board is laid out (styledrawing.cpp).
enum class LevelStyle { Rooms, Maze, ArrowLanes, PoisonFields, OpenGround };

// Which half of the board the other mirrors: none, left and right, top and bottom, or each cell
// and the one opposite it through the centre.
enum class BoardSymmetry { None, Mirror, Flip, Point };

// What each style looks like is told in the tool's manual page and the editor's help.
struct StyleName {
    LevelStyle style;
    const char *name; // as the tool takes it
    const char *label; // in the player's words, as the editor and the game name it (styleLabel)
};

struct SymmetryName {
    BoardSymmetry symmetry;
    const char *name;
};

const QList<StyleName> &styleNames();
const QList<SymmetryName> &symmetryNames();

QString styleName(LevelStyle style);
// The style in the player's words, in the language the program speaks.
QString styleLabel(LevelStyle style);
QString symmetryName(BoardSymmetry symmetry);
std::optional<LevelStyle> styleNamed(const QString &name);
std::optional<BoardSymmetry> symmetryNamed(const QString &name);

} // namespace tarso::generator
