#include "commands.h"

#include "levelfile.h"
#include "routeplanner.h"

namespace tarso::tool {

int runRoute(const QStringList &arguments, const Console &console)
{
    const QString usage = QStringLiteral("usage: tarso-levels route FILE LEVEL [--seed N]");
    QStringList positional;
    quint32 seed = 1;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        if (arguments[i] != u"--seed") {
            positional.append(arguments[i]);
            continue;
        }
        bool ok = false;
        seed = i + 1 < arguments.size() ? arguments[++i].toUInt(&ok) : 0;
        if (!ok)
            return console.fail(usage);
    }
    if (positional.size() != 2)
        return console.fail(usage);

    const LevelFileReading reading = readLevelFile(positional[0]);
    if (!reading.error.isEmpty())
        return console.fail(reading.error);
    const int lastLevel = int(reading.contents.records.size()) - 1;
    bool ok = false;
    const int level = positional[1].toInt(&ok);
    if (!reading.contents.playableByGame() || !ok || level < 1 || level > lastLevel)
        return console.fail(QStringLiteral("level %1 is not in %2, which holds levels 1..%3").arg(positional[1], positional[0]).arg(lastLevel));

    const auto route = planRoute(reading.contents.records, level, seed);
    if (!route) {
        console.err << "tarso-levels: found no route through level " << level << " with seed " << seed << '\n';
        return CheckFailed;
    }
    console.out << "# Level " << level << ", seed " << seed << ": completed in " << route->count(QStringLiteral("tick"))
                << " ticks without losing a life.\n";
    for (const QString &event : *route)
        console.out << event << '\n';
    return Success;
}

} // namespace tarso::tool
