#include "commands.h"

#include "headlessgame.h"
#include "levelfile.h"

#include <QFile>

namespace tarso::tool {

namespace {

QString stateName(const HeadlessGame &game)
{
    if (!game.state().GameInPlay)
        return QStringLiteral("over");
    return game.stepTimerEnabled() ? QStringLiteral("playing") : QStringLiteral("paused");
}

// One line of JSON with the game's state after an event.
QString eventLine(int number, const QString &event, HeadlessGame &game)
{
    const game::GameState &state = game.state();
    QStringList placed;
    for (const auto &[cell, code] : game.takePlaced())
        placed.append(QStringLiteral("[%1,%2]").arg(cell).arg(code));
    QStringList dialogs;
    for (const QString &dialog : game.takeDialogs())
        dialogs.append(u'"' + dialog + u'"');
    return QStringLiteral("{\"n\":%1,\"ev\":\"%2\",\"level\":%3,\"lives\":%4,\"score\":%5,\"clock\":%6,"
                          "\"tickms\":%7,\"dir\":%8,\"head\":%9,\"tail\":%10,\"len\":%11,\"death\":%12,"
                          "\"state\":\"%13\",\"placed\":[%14],\"dialogs\":[%15]}")
        .arg(number).arg(event).arg(state.LevelNo).arg(state.Lives).arg(state.Score).arg(state.Clock)
        .arg(state.TickMs).arg(state.Direction).arg(state.HeadCell).arg(state.TailCell).arg(state.WormLength)
        .arg(state.DeathReason).arg(stateName(game), placed.join(u','), dialogs.join(u','));
}

QString boardLine(const game::GameState &state)
{
    QStringList cells;
    for (int n = 1; n <= CellCount; ++n)
        cells.append(QString::number(state.Board[std::size_t(n)]));
    return QStringLiteral("{\"board\":[%1]}").arg(cells.join(u','));
}

} // namespace

int runPlay(const QStringList &arguments, const Console &console)
{
    const QString usage = QStringLiteral("usage: tarso-levels play FILE LEVEL [--seed N] < EVENTS");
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
    if (!reading.contents.playableByGame())
        return console.fail(QStringLiteral("%1 is no level file the game plays; see tarso-levels check").arg(positional[0]));
    const int lastLevel = int(reading.contents.records.size()) - 1;
    bool ok = false;
    const int level = positional[1].toInt(&ok);
    if (!ok || level < 1 || level > lastLevel)
        return console.fail(QStringLiteral("level %1 is not in %2, which holds levels 1..%3").arg(positional[1], positional[0]).arg(lastLevel));

    HeadlessGame game(reading.contents.records, seed);
    game.start(level);
    console.out << eventLine(0, QStringLiteral("start"), game) << '\n';

    QFile input;
    if (!input.open(stdin, QIODevice::ReadOnly | QIODevice::Text))
        return console.fail(QStringLiteral("cannot read the events from standard input"));
    int lineNumber = 0;
    int eventNumber = 0;
    while (!input.atEnd()) {
        ++lineNumber;
        const QString line = QString::fromUtf8(input.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const QStringList words = line.split(u' ', Qt::SkipEmptyParts);
        bool codeOk = false;
        if (words == QStringList{QStringLiteral("tick")}) {
            game.tick();
        } else if (words.size() == 2 && words[0] == u"key" && (words[1].toInt(&codeOk), codeOk)) {
            game.key(words[1].toInt());
        } else {
            console.out.flush();
            return console.fail(QStringLiteral("line %1: \"%2\" is neither \"tick\" nor \"key CODE\"").arg(lineNumber).arg(line));
        }
        console.out << eventLine(++eventNumber, words[0], game) << '\n';
    }
    console.out << boardLine(game.state()) << '\n';
    return Success;
}

} // namespace tarso::tool
