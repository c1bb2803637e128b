// SPDX-License-Identifier: GPL-3.0-or-later

#include "testplay.h"

#include "atomicfile.h"
#include "besideplacement.h"
#include "levelfile.h"
#include "programlanguage.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcessEnvironment>

namespace tarso::editor {

TestPlay::TestPlay(QObject *parent) : QObject(parent)
{
    // ended() goes out while the object is still whole. deleteLater() then puts the deletion off
    // to the event loop, since deleting here would destroy the process inside its own signal.
    connect(&game, &QProcess::finished, this, [this] {
        emit ended();
        deleteLater();
    });
}

TestPlay::~TestPlay()
{
    if (game.state() != QProcess::NotRunning) {
        // Killing the process makes it finish, and its handler would emit ended() and queue a
        // deletion from within the destructor, so the connection is cut first.
        game.disconnect(this);
        game.kill();
        // Waits until the process is gone, so that it no longer uses the folder when that member
        // is removed after this body.
        game.waitForFinished();
    }
}

QString TestPlay::gameProgram()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Tarso"));
}

QString TestPlay::start(const QString &program, const QByteArray &levelFile, int level, QRect editorFrame,
                        const QByteArray &replay)
{
    if (!folder.error().isEmpty())
        return folder.error();
    const QString written = writeFileAtomically(folder.filePath(QString::fromLatin1(LevelFileName)), levelFile);
    if (!written.isEmpty())
        return written;
    // A level tried is no game of the player's: it enters no high score.
    QStringList arguments{QStringLiteral("--language"), platform::languageCode(platform::spokenLanguage()),
                          QStringLiteral("--test-game")};
    // The game would stand in the middle of the screen, as the editor does, right over it.
    if (!editorFrame.isEmpty())
        arguments << QStringLiteral("--beside") << platform::besideArgument(editorFrame);
    if (replay.isEmpty()) {
        arguments << QStringLiteral("--level") << QString::number(level);
    } else {
        const QString replayFile = folder.filePath(QStringLiteral("solution.replay"));
        if (const QString writtenReplay = writeFileAtomically(replayFile, replay); !writtenReplay.isEmpty())
            return writtenReplay;
        arguments << QStringLiteral("--replay") << replayFile;
    }
    game.setWorkingDirectory(folder.path());
    // A test game is the designer's, not the player's: the replay the game records of it goes
    // into the private folder and away with it, rather than crowding the player's own games out
    // of the ones the game keeps.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), folder.path());
    game.setProcessEnvironment(environment);
    game.setProgram(program);
    game.setArguments(arguments);
    // The game's own messages are its business; the editor does not wait for them.
    game.setProcessChannelMode(QProcess::ForwardedChannels);
    game.start();
    if (!game.waitForStarted())
        return game.errorString();
    return {};
}

} // namespace tarso::editor
