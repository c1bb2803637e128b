// SPDX-License-Identifier: GPL-3.0-or-later

#include "commands.h"

#include "filepath.h"
#include "regularfile.h"
#include "replayplayer.h"
#include "replayreader.h"

#include <QFile>

#include <optional>

namespace tarso::tool {

namespace {

using replay::ReplayEnd;

// Plays a recorded game against a level file and prints the level, score, lives and state it ends
// with. The level file is read whole as bytes, the replay is parsed from its own file, and both go
// to playReplay. Either argument, but not both, may stand for standard input. Each stage runs only
// when the one before it succeeded, and a failure is reported with the input it concerns.
const QString ReplayUsage = QStringLiteral("usage: tarso-levels replay FILE REPLAY");

// Opens a regular file by name, or standard input for StandardInput; the reason when it cannot.
QString openInput(QFile &file, const QString &argument)
{
    if (argument != StandardInput)
        return openRegularFile(file, FilePath(argument));
    // An empty string means success here, so callers test the returned text and not the file.
    return file.open(stdin, QIODevice::ReadOnly) ? QString() : file.errorString();
}

// The level file's very bytes, which the replay names by their SHA-256; none, the reason
// reported, when it cannot be read or holds more than any level file.
std::optional<QByteArray> levelFileBytes(const QString &argument, const Console &console)
{
    QFile file;
    if (const QString error = openInput(file, argument); !error.isEmpty()) {
        console.fail(QStringLiteral("cannot open %1: %2").arg(inputName(argument), error));
        return std::nullopt;
    }
    // A stream is read no further than it takes to tell that it holds more than a level file.
    QByteArray bytes;
    while (bytes.size() <= LargestLevelFile) {
        // A pipe may deliver its data in short pieces, hence the loop. The request shrinks to what
        // is still missing up to one byte over the limit: with LargestLevelFile bytes in hand it
        // asks for 1 more, and an empty answer proves that the file just fits. The loop condition
        // keeps the request at 1 or above.
        const QByteArray piece = file.read(LargestLevelFile + 1 - bytes.size());
        if (piece.isEmpty())
            break;
        bytes += piece;
    }
    // An empty piece ends the loop both at the end of the input and on a read error; only this
    // test keeps a partly read file from passing as a whole one.
    if (file.error() != QFileDevice::NoError) {
        console.fail(QStringLiteral("cannot read %1: %2").arg(inputName(argument), file.errorString()));
        return std::nullopt;
    }
    if (bytes.size() > LargestLevelFile) {
        console.fail(QStringLiteral("%1 holds more than %2 bytes, the %3 records a level file holds at most")
                         .arg(inputName(argument))
                         .arg(LargestLevelFile)
                         .arg(LevelCapacity));
        return std::nullopt;
    }
    return bytes;
}

} // namespace

int runReplay(const QStringList &arguments, const Console &console)
{
    if (arguments.size() != 2)
        return console.fail(ReplayUsage);
    const QString &levelArgument = arguments[0];
    const QString &replayArgument = arguments[1];
    // Reading the levels would use up the stream and leave nothing for the replay, so this is
    // refused before either is opened.
    if (levelArgument == StandardInput && replayArgument == StandardInput)
        return console.fail(
            QStringLiteral("the level file and the replay cannot both come from standard input\n%1").arg(ReplayUsage));
    const std::optional<QByteArray> levels = levelFileBytes(levelArgument, console);
    // levelFileBytes has already reported the reason, so only the exit status is returned; another
    // console.fail would print a second message.
    if (!levels)
        return BadUsage;

    QFile replayFile;
    if (const QString error = openInput(replayFile, replayArgument); !error.isEmpty())
        return console.fail(QStringLiteral("cannot open %1: %2").arg(inputName(replayArgument), error));
    const replay::ReplayReading reading = replay::readReplay(replayFile);
    // The device error is tested before the parser's, since a replay broken off by a failed read
    // could otherwise be blamed on its contents.
    if (replayFile.error() != QFileDevice::NoError)
        return console.fail(
            QStringLiteral("cannot read %1: %2").arg(inputName(replayArgument), replayFile.errorString()));
    if (!reading.error.isEmpty())
        return console.fail(QStringLiteral("%1: %2").arg(inputName(replayArgument), reading.error));

    const replay::ReplayOutcome outcome = replay::playReplay(*levels, reading.replay);
    if (!outcome.error.isEmpty())
        return console.fail(QStringLiteral("%1: %2").arg(inputName(replayArgument), outcome.error));
    // A cut-off last line is a warning and not a failure: the result still follows and the command
    // succeeds. The warning goes to console.err, which keeps the result line on console.out by
    // itself.
    if (reading.cutShort)
        console.err << "tarso-levels: " << inputName(replayArgument)
                    << ": its last line has no line end and was left out, as of a game cut off" << Qt::endl;
    const ReplayEnd &end = outcome.end;
    console.out << QStringLiteral("level %1 score %2 lives %3 %4")
                       .arg(end.level)
                       .arg(end.score)
                       .arg(end.lives)
                       .arg(replay::stateName(end.state))
                << '\n';
    return Success;
}

} // namespace tarso::tool
