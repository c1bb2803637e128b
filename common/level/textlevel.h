// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tlevel.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

namespace tarso {

// The readable form of level records; the legend and the grammar are in textlevel.md.
struct NumberedLevel {
    int number;
    TLevel level;
};

struct TextLevelParse {
    QList<NumberedLevel> levels;
    QString error; // "line 12: ..." when the text is not a valid level text
};

// The levels of a text must be numbered firstNumber, firstNumber + 1, ... in order.
TextLevelParse parseTextLevels(QStringView text, int firstNumber = 0);
// A text of exactly one level, whatever its number: a level passed on by hand, as the editor's
// clipboard takes it.
TextLevelParse parseOneTextLevel(QStringView text);
QString formatTextLevel(int number, const TLevel &level);

// A password as the text form writes it: in double quotes, a quote and a backslash behind a
// backslash, and a control byte as \xNN, so that no byte of it acts on a terminal.
QString quotedPassword(const ShortString10 &password);

// The legend: the character of each cell code that has one, and back.
std::optional<QChar> symbolForCode(int code);
std::optional<quint8> codeForSymbol(char32_t symbol);

} // namespace tarso
