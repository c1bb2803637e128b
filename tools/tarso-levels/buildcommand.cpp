// SPDX-License-Identifier: GPL-3.0-or-later

#include "commands.h"

#include "levelfile.h"
#include "regularfile.h"
#include "textlevel.h"

#include <QFile>

#include <vector>

namespace tarso::tool {

// Gathers the levels of the sources, in the order given, into one list of records and writes the
// target only after the last source has parsed, so a bad source leaves the target untouched.
int runBuild(const QStringList &arguments, const Console &console)
{
    // The first -o must be second to last: an index of 0 would mean no source, and anything but
    // one name after it is refused.
    const qsizetype option = arguments.indexOf(QStringLiteral("-o"));
    if (option < 1 || option != arguments.size() - 2)
        return console.fail(QStringLiteral("usage: tarso-levels build SOURCE... -o FILE"));
    const QStringList sources = arguments.first(option);
    const QString &target = arguments.last();
    if (overwritesAnInput(target, sources))
        return console.fail(
            QStringLiteral("%1 is one of the sources; -o names the file to make").arg(FilePath(target).shown()));

    std::vector<TLevel> records;
    for (const QString &source : sources) {
        const QString name = FilePath(source).shown();
        QFile file;
        if (const QString error = openRegularFile(file, source); !error.isEmpty())
            return console.fail(QStringLiteral("cannot open %1: %2").arg(name, error));
        // The parser is told how many records came before: 0 for the first source, 3 for the
        // second when the first held three levels.
        const TextLevelParse parse = parseTextLevels(QString::fromUtf8(file.readAll()), int(records.size()));
        if (!parse.error.isEmpty())
            return console.fail(name + QStringLiteral(": ") + parse.error);
        for (const NumberedLevel &numbered : parse.levels)
            records.push_back(numbered.level);
        // Checked after each source, so the message names the one that went over.
        if (records.size() > std::size_t(LevelCapacity))
            return console.fail(
                QStringLiteral("%1: more than %2 records, the most a level file holds").arg(name).arg(LevelCapacity));
    }
    const QString error = writeLevelFile(target, records);
    if (!error.isEmpty())
        return console.fail(error);
    return Success;
}

} // namespace tarso::tool
