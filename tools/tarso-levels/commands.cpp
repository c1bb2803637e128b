// What the commands share: reporting a failure, and the arguments of a game.

#include "commands.h"

#include "levelfile.h"

#include <QFileInfo>

#include <algorithm>

namespace tarso::tool {

int Console::fail(const QString &message) const
{
    err << "tarso-levels: " << message << Qt::endl;
    return BadUsage;
}

std::optional<GameArguments> readGameArguments(const QStringList &arguments, const QString &usage,
                                               const Console &console)
{
    QStringList positional;
    GameArguments game;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        if (arguments[i] != u"--seed") {
            positional.append(arguments[i]);
            continue;
        }
        bool ok = false;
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
    const LevelFileReading reading = readLevelFile(positional[0]);
    if (!reading.error.isEmpty()) {
        console.fail(reading.error);
        return std::nullopt;
    }
    if (!reading.contents.playableByGame()) {
        console.fail(QStringLiteral("%1 is no level file the game plays; see tarso-levels check").arg(positional[0]));
        return std::nullopt;
    }
    const int lastLevel = int(reading.contents.records.size()) - 1;
    bool ok = false;
    game.level = positional[1].toInt(&ok);
    if (!ok || game.level < 1 || game.level > lastLevel) {
        console.fail(QStringLiteral("level %1 is not in %2, which holds levels 1..%3")
                         .arg(positional[1], positional[0])
                         .arg(lastLevel));
        return std::nullopt;
    }
    game.records = reading.contents.records;
    return game;
}

QString shownExcerpt(const QString &text)
{
    constexpr int ShownCharacters = 60;
    return text.size() <= ShownCharacters ? text : text.first(ShownCharacters) + QStringLiteral("...");
}

int noSuchRecord(const Console &console, const QString &given, const QString &file, int count)
{
    if (count == 0)
        return console.fail(
            QStringLiteral("record %1 is not in %2, which holds no record").arg(shownExcerpt(given), file));
    return console.fail(QStringLiteral("record %1 is not in %2, which holds records 0..%3")
                            .arg(shownExcerpt(given), file)
                            .arg(count - 1));
}

bool overwritesAnInput(const QString &output, const QStringList &inputs)
{
    const QFileInfo target(output);
    if (!target.exists())
        return false;
    return std::any_of(inputs.begin(), inputs.end(), [&target](const QString &input) {
        const QFileInfo source(input);
        return source.exists() && source.canonicalFilePath() == target.canonicalFilePath();
    });
}

} // namespace tarso::tool
