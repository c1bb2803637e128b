// SPDX-License-Identifier: GPL-3.0-or-later

#include "commands.h"

#include "levelcheck.h"

namespace tarso::tool {

// Keeps two failures apart for scripts: a file that cannot be read answers BadUsage, one that was
// read but has faults answers CheckFailed.
int runCheck(const QStringList &arguments, const Console &console)
{
    if (arguments.size() != 1)
        return console.fail(QStringLiteral("usage: tarso-levels check FILE"));
    const QString path = inputName(arguments.first());
    const LevelFileReading reading = readLevelInput(arguments.first());
    if (!reading.error.isEmpty())
        return console.fail(reading.error);

    const QList<LevelProblem> problems = checkLevelFile(reading.contents);
    // The faults go to standard output as the command's result, one line each under the input's
    // shown name, and the closing line gives their number.
    for (const LevelProblem &problem : problems)
        console.out << path << ": " << problem.text << '\n';
    const auto records = reading.contents.records.size();
    if (problems.isEmpty()) {
        console.out << path << ": " << records << " records, no faults\n";
        return Success;
    }
    console.out << path << ": " << records << " records, " << problems.size() << " faults\n";
    return CheckFailed;
}

} // namespace tarso::tool
