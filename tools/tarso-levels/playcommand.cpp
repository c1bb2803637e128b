// SPDX-License-Identifier: GPL-3.0-or-later

#include "commands.h"

#include "eventlines.h"
#include "notedgame.h"
#include "playevent.h"
#include "replayreader.h"

#include <QFile>

#include <optional>

namespace tarso::tool {

namespace {

using headless::EventLines;
using headless::NotedGame;
using headless::PlayEvent;

// Play is tested first, since the timer alone could not tell a game that is over from a paused
// one.
QString stateName(const NotedGame &game)
{
    if (!game.state.GameInPlay)
        return QStringLiteral("over");
    return game.view.stepTimer ? QStringLiteral("playing") : QStringLiteral("paused");
}

// One line of JSON with the game's state after an event.
QString eventLine(int number, const QString &event, NotedGame &game)
{
    const game::GameState &state = game.state;
    QStringList placed;
    for (const auto &[cell, code] : game.takePlaced())
        placed.append(QStringLiteral("[%1,%2]").arg(cell).arg(code));
    QStringList dialogs;
    for (const QString &dialog : game.takeDialogs())
        dialogs.append(u'"' + dialog + u'"');
    // Each arg() fills the lowest marker left, so the calls must keep the order of %1 to %12; the
    // last one fills %13 to %15 together.
    return QStringLiteral("{\"n\":%1,\"ev\":\"%2\",\"level\":%3,\"lives\":%4,\"score\":%5,\"clock\":%6,"
                          "\"tickms\":%7,\"dir\":%8,\"head\":%9,\"tail\":%10,\"len\":%11,\"death\":%12,"
                          "\"state\":\"%13\",\"placed\":[%14],\"dialogs\":[%15]}")
        .arg(number)
        .arg(event)
        .arg(state.LevelNo)
        .arg(state.Lives)
        .arg(state.Score)
        .arg(state.Clock)
        .arg(state.TickMs)
        .arg(state.Direction)
        .arg(state.HeadCell)
        .arg(state.TailCell)
        .arg(state.WormLength)
        .arg(state.DeathReason)
        .arg(stateName(game), placed.join(u','), dialogs.join(u','));
}

// The tempo taken, and how long each tick then lasts; no event of the rules.
QString tempoLine(game::StepTempo tempo)
{
    return QStringLiteral("{\"tempo\":\"%1\",\"stepms\":%2}")
        .arg(QString::fromLatin1(game::tempoWord(tempo)))
        .arg(game::stepMilliseconds(tempo));
}

QString boardLine(const game::GameState &state)
{
    QStringList cells;
    // Cells count from 1, so the first number printed is cell 1 and element 0 of the board is left
    // out.
    for (int n = 1; n <= CellCount; ++n)
        cells.append(QString::number(state.Board[std::size_t(n)]));
    return QStringLiteral("{\"board\":[%1]}").arg(cells.join(u','));
}

// The name of an event in the JSON lines: the line's first word.
QString eventName(const PlayEvent &event)
{
    return QString::fromLatin1(headless::playEventLine(event).split(' ').first());
}

} // namespace

int runPlay(const QStringList &arguments, const Console &console)
{
    const auto setup = readGameArguments(
        arguments, QStringLiteral("usage: tarso-levels play FILE LEVEL [--seed N] < EVENTS"), console, true);
    if (!setup)
        return BadUsage;
    NotedGame game(setup->records, setup->seed);
    game.start(setup->level);
    console.out << eventLine(0, QStringLiteral("start"), game) << '\n';

    QFile input;
    if (!input.open(stdin, QIODevice::ReadOnly))
        return console.fail(QStringLiteral("cannot read the events from standard input"));
    int lineNumber = 0;
    int eventNumber = 0;
    EventLines lines(input);
    while (const std::optional<QByteArray> bytes = lines.next()) {
        ++lineNumber;
        // The tempo stands before the first event, as in a replay after its header: a game keeps
        // the tempo it began with. The rules step alike at every tempo; what it says is how long
        // each tick lasts.
        if (replay::isTempoLine(*bytes)) {
            console.out.flush();
            if (eventNumber > 0)
                return console.fail(
                    QStringLiteral(
                        "line %1: the tempo comes before the first event, as a game keeps the tempo it began "
                        "with")
                        .arg(lineNumber));
            const std::optional<game::StepTempo> tempo = replay::readTempoLine(*bytes);
            if (!tempo || lines.lineRanOn())
                return console.fail(QStringLiteral("line %1: \"%2\" is no \"tempo\" line with slow, normal or fast")
                                        .arg(lineNumber)
                                        .arg(shownExcerpt(QString::fromUtf8(*bytes).trimmed())));
            console.out << tempoLine(*tempo) << '\n';
            continue;
        }
        const PlayEvent event = headless::readPlayEvent(*bytes);
        switch (event.kind) {
        case PlayEvent::Kind::Skipped: continue;
        case PlayEvent::Kind::Tick:
        case PlayEvent::Kind::Key:
        case PlayEvent::Kind::Pause:
        case PlayEvent::Kind::Options:
            // What was read is an event, but the line goes on where no event does: what follows
            // may make it none, so it is refused rather than played as far as it was kept.
            if (lines.lineRanOn()) {
                console.out.flush();
                return console.fail(QStringLiteral("line %1 runs on beyond the %2 bytes of the longest line")
                                        .arg(lineNumber)
                                        .arg(EventLines::LongestKept));
            }
            game.play(event);
            break;
        case PlayEvent::Kind::NulByte:
            console.out.flush();
            return console.fail(QStringLiteral("line %1 holds a NUL byte").arg(lineNumber));
        case PlayEvent::Kind::Unknown:
            console.out.flush();
            return console.fail(QStringLiteral("line %1: \"%2\" is neither \"tick\", \"key CODE\", \"pause\" "
                                               "nor \"options ...\"")
                                    .arg(lineNumber)
                                    .arg(shownExcerpt(event.text)));
        }
        console.out << eventLine(++eventNumber, eventName(event), game) << '\n';
    }
    console.out << boardLine(game.state) << '\n';
    return Success;
}

} // namespace tarso::tool
