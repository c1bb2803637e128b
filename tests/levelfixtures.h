// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tlevel.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QRandomGenerator>
#include <QString>
#include <QStringView>

#include <vector>

namespace tarso::test {

// The records of a level text written into a test; a text that does not parse stops the test
// run, since the fixture itself is wrong.
std::vector<TLevel> levelsFromText(QStringView text);
TLevel levelFromText(QStringView text);

// A level that keeps every rule: the new-level template with a worm at cells 263..265 heading
// left, and the password given.
TLevel validLevel(const char *password);

// `count` records that tell themselves apart: the title from the template, then levels with the
// worm at 263..265, each with a block at cell 30 + its number and its default password, or "Ln"
// where `customPasswords` names record n.
std::vector<TLevel> distinctLevels(int count, const QList<int> &customPasswords = {});

// distinctLevels() as the stock set: the title carries the marker that protects records 0..40.
std::vector<TLevel> protectedSet(int count);

// A file's bytes, empty when it cannot be read; and a file written whole, or the fixture stops.
QByteArray fileBytes(const QString &path);
void writeFileBytes(const QString &path, const QByteArray &bytes);

// The title from the template and two levels that keep every rule, "EINS" and "ZWEI".
std::vector<TLevel> titleAndTwoLevels();

// The same with a heart and a block in the title picture, as a level file from elsewhere may hold.
std::vector<TLevel> decoratedTitleAndTwoLevels();

// A record of random bytes, as a damaged file may hold.
TLevel randomRecord(QRandomGenerator &random);

// The new-level template with a straight worm whose head is at `head`, moving in `heading`.
TLevel levelWithWorm(int head, int heading);

// The picture of one cell of a board picture, in the format the strips are compared in.
QImage boardCell(const QImage &board, int cell);

} // namespace tarso::test
