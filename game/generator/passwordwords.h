// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QList>

namespace tarso::generator {

// The words a generated level's password is drawn from: German words of 5 to 8 capitals A-Z, so
// that each is one Windows-1252 byte a letter and fits the game's password field. There are more
// of them than a level table has levels, so a table always leaves one free.
const QList<QByteArray> &passwordWords();

// The word at `draw` (taken modulo their number), or where it is among `taken` the first after it
// that is not; empty only when every word is taken.
QByteArray passwordFor(quint64 draw, const QList<QByteArray> &taken);

} // namespace tarso::generator
