#pragma once

#include "tlevel.h"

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

// The new-level template with a straight worm whose head is at `head`, moving in `heading`.
TLevel levelWithWorm(int head, int heading);

} // namespace tarso::test
