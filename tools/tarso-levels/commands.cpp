// SPDX-License-Identifier: GPL-3.0-or-later

// What the commands share: reporting a failure, and the arguments of a game.

#include "commands.h"

#include "filepath.h"

#include <QFile>

#include <algorithm>
#include <cstdio>

#include <sys/stat.h>

namespace tarso::tool {

// Turns the words of a command line into checked input and reports what is wrong with them.
// readGameArguments sorts the words, reads the level file through readLevelInput, and only then
// can check the level number against the records. Console::fail both prints a message and gives
// the exit code, so commands can return its result. A caller that gets nullopt must return
// BadUsage itself without another message, as the reason is already printed.
int Console::fail(const QString &message) const
{
    err << "tarso-levels: " << message << Qt::endl;
    return BadUsage;
}

LevelFileReading readLevelInput(const QString &argument)
{
    // A name goes to the file reader; only the word for standard input is read as a stream.
    if (argument != StandardInput)
        return readLevelFile(argument);
    // The QFile only borrows stdin: opened on a C stream, it does not close that stream when it
    // goes out of scope.
    QFile input;
    if (!input.open(stdin, QIODevice::ReadOnly))
        return {{}, QStringLiteral("cannot read standard input: %1").arg(input.errorString()), {}};
    return readLevelStream(input, inputName(argument));
}

QString inputName(const QString &argument)
{
    return argument == StandardInput ? QStringLiteral("standard input") : FilePath(argument).shown();
}

std::optional<GameArguments> readGameArguments(const QStringList &arguments, const QString &usage,
                                               const Console &console, bool eventsOnStandardInput)
{
    QStringList positional;
    GameArguments game;
    // --seed may stand anywhere: "FILE --seed 7 3" leaves FILE and 3 as positional and sets the
    // seed to 7. A later --seed replaces an earlier one. Any other word counts as positional, so a
    // mistyped option is caught by the count below.
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        if (arguments[i] != u"--seed") {
            positional.append(arguments[i]);
            continue;
        }
        bool ok = false;
        // The step over the value keeps it out of the positional words. With --seed as the last
        // word the value is empty, which fails as a number and is reported like any other bad
        // seed.
        const QString given = i + 1 < arguments.size() ? arguments[++i] : QString();
        game.seed = given.toUInt(&ok);
        if (!ok) {
            console.fail(QStringLiteral("--seed needs a number from 0 to 4294967295, not \"%1\"\n%2")
                             .arg(shownExcerpt(given), usage));
            return std::nullopt;
        }
    }
    if (positional.size() != 2) {
        console.fail(usage);
        return std::nullopt;
    }
    // Tested before the file is read, since reading the level file from there would use up the
    // events.
    if (eventsOnStandardInput && positional[0] == StandardInput) {
        console.fail(QStringLiteral("the events come from standard input, so the level file cannot\n%1").arg(usage));
        return std::nullopt;
    }
    const LevelFileReading reading = readLevelInput(positional[0]);
    if (!reading.error.isEmpty()) {
        console.fail(reading.error);
        return std::nullopt;
    }
    if (!reading.contents.playableByGame()) {
        console.fail(
            QStringLiteral("%1 is no level file the game plays; see tarso-levels check").arg(inputName(positional[0])));
        return std::nullopt;
    }
    // Record 0 is the title and no level, so the highest level is one less than the number of
    // records: 101 records hold levels 1..100.
    const int lastLevel = int(reading.contents.records.size()) - 1;
    bool ok = false;
    game.level = positional[1].toInt(&ok);
    if (!ok || game.level < 1 || game.level > lastLevel) {
        console.fail(QStringLiteral("level %1 is not in %2, which holds levels 1..%3")
                         .arg(shownExcerpt(positional[1]), inputName(positional[0]))
                         .arg(lastLevel));
        return std::nullopt;
    }
    // The answer owns its records, so they outlive the reading, which ends here.
    game.records = reading.contents.records;
    return game;
}

int noSuchRecord(const Console &console, const QString &given, const QString &file, int count)
{
    // With no record the range would read 0..-1, so this case has its own message. With a count of
    // 3 the one below says 0..2.
    if (count == 0)
        return console.fail(
            QStringLiteral("record %1 is not in %2, which holds no record").arg(shownExcerpt(given), inputName(file)));
    return console.fail(QStringLiteral("record %1 is not in %2, which holds records 0..%3")
                            .arg(shownExcerpt(given), inputName(file))
                            .arg(count - 1));
}

bool overwritesAnInput(const QString &output, const QStringList &inputs)
{
    struct stat target {};
    // An output that stat cannot find, as when it is yet to be made, overwrites nothing. stat
    // follows symbolic links, so a link is compared by the file it leads to.
    if (::stat(FilePath(output).native().constData(), &target) != 0)
        return false;
    return std::any_of(inputs.begin(), inputs.end(), [&target](const QString &input) {
        struct stat source {};
        // Device and inode are compared together because an inode number is unique only within one
        // file system. An input that stat cannot find matches nothing.
        return input != StandardInput && ::stat(FilePath(input).native().constData(), &source) == 0
               && source.st_dev == target.st_dev && source.st_ino == target.st_ino;
    });
}

} // namespace tarso::tool
