// SPDX-License-Identifier: GPL-3.0-or-later

#include "commands.h"

#include "levelrating.h"

namespace tarso::tool {

// Checks a level file, then writes one rating line for the level named by the second argument or,
// without one, for every level from 1 to the last the game plays. Arguments and file are tested
// first, and a failed test ends the command through console.fail, so rateLevel sees only levels
// within the checked range.
int runRate(const QStringList &arguments, const Console &console)
{
    const QString usage = QStringLiteral("usage: tarso-levels rate FILE [LEVEL]");
    if (arguments.isEmpty() || arguments.size() > 2)
        return console.fail(usage);
    const LevelFileReading reading = readLevelInput(arguments.first());
    if (!reading.error.isEmpty())
        return console.fail(reading.error);
    if (!reading.contents.playableByGame())
        return console.fail(
            QStringLiteral("%1 is no level file the game plays; see tarso-levels check").arg(inputName(arguments.first())));
    const std::vector<TLevel> &records = reading.contents.records;
    // The game plays the records its table has room for, and no more.
    const int lastLevel = std::min(int(records.size()), LevelCapacity) - 1;
    // Record 0 is the title picture, so a level number is also its index in records: 5 records
    // give lastLevel 4, a single one gives 0.
    if (lastLevel < 1)
        return console.fail(QStringLiteral("%1 holds no level to rate, only the title picture")
                                .arg(inputName(arguments.first())));

    int first = 1;
    int last = lastLevel;
    if (arguments.size() == 2) {
        bool ok = false;
        first = last = arguments[1].toInt(&ok);
        // Text that is no number leaves ok false, and 0 would name the title picture.
        if (!ok || first < 1 || first > lastLevel)
            return console.fail(QStringLiteral("level %1 is not in %2, which holds levels 1..%3")
                                    .arg(shownExcerpt(arguments[1]), inputName(arguments.first()))
                                    .arg(lastLevel));
    }
    for (int level = first; level <= last; ++level) {
        // A level without a rating ends the run, though lines for earlier levels are already
        // written.
        const auto rating = difficulty::rateLevel(records, level);
        if (!rating)
            return console.fail(QStringLiteral("level %1 cannot be rated").arg(level));
        console.out << difficulty::ratingLine(level, *rating) << '\n';
    }
    return Success;
}

} // namespace tarso::tool
