// SPDX-License-Identifier: GPL-3.0-or-later

// screenshots: draws the README's pictures from the programs' own windows, the game in play and
// the editor on a level, so that the pictures show the programs as they are.
//
//   screenshots LEVELFILE LEVEL ROUTE FOLDER
//
// plays the start of ROUTE (LEVEL's route as tarso-levels writes it) on LEVELFILE, shows LEVEL in
// the editor and writes FOLDER/tarso.png and FOLDER/tarsoedit.png. Run it with
// QT_QPA_PLATFORM=offscreen.

#include "atomicfile.h"
#include "editor/mainform.h"
#include "game/mainform.h"
#include "keycodes.h"
#include "levelfile.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include <map>

namespace {

// Enough of the route for the worm to have turned and eaten, well before anything could end the
// level.
constexpr int PlayedEvents = 40;

// The Qt keys behind the steering codes a route holds.
const std::map<int, Qt::Key> RouteKeys{
    {tarso::game::KeyLeft, Qt::Key_Left},
    {tarso::game::KeyUp, Qt::Key_Up},
    {tarso::game::KeyRight, Qt::Key_Right},
    {tarso::game::KeyDown, Qt::Key_Down},
};

void pressKey(QObject *receiver, Qt::Key key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(receiver, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QCoreApplication::sendEvent(receiver, &release);
}

// Plays the route's events on the window as the step timer and the keyboard would. The food lies
// where this run's random numbers put it, not where the route's seed did; should a dialog open
// all the same (a lost life), it is closed and the picture refused, as it would not show play.
QString playRouteStart(tarso::game::TMainForm &game, const QString &routeFile)
{
    QFile route(routeFile);
    if (!route.open(QIODevice::ReadOnly | QIODevice::Text))
        return route.errorString();
    bool dialogShown = false;
    QTimer dialogCloser;
    QObject::connect(&dialogCloser, &QTimer::timeout, [&dialogShown] {
        if (QWidget *dialog = QApplication::activeModalWidget()) {
            dialogShown = true;
            dialog->close();
        }
    });
    // It fires only inside a dialog's own event loop: this function runs no other.
    dialogCloser.start(0);
    int played = 0;
    while (!route.atEnd() && played < PlayedEvents) {
        const QString line = QString::fromUtf8(route.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        if (line == u"tick") {
            QMetaObject::invokeMethod(game.Schritt, "timeout");
        } else if (const auto key = RouteKeys.find(line.section(u' ', 1).toInt());
                   line.startsWith(u"key ") && key != RouteKeys.end()) {
            pressKey(game.windowHandle(), key->second);
        } else {
            return QStringLiteral("%1: no route event: %2").arg(routeFile, line);
        }
        ++played;
    }
    if (dialogShown)
        return QStringLiteral("%1: a dialog interrupted the play; take a longer-lived level or fewer events")
            .arg(routeFile);
    return {};
}

// Shows `level` through the editor's own number entry.
void showLevel(tarso::editor::TMainForm &editor, int level)
{
    editor.EditLevel->click();
    editor.EditNr->setText(QString::number(level));
    pressKey(editor.EditNr, Qt::Key_Return);
}

QString save(QWidget &window, const QString &folder, const QString &name)
{
    const QString path = QDir(folder).filePath(name);
    QByteArray png;
    {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        if (!window.grab().save(&buffer, "PNG"))
            return QStringLiteral("%1: the picture could not be drawn").arg(path);
    }
    const QString error = tarso::writeFileAtomically(path, png);
    return error.isEmpty() ? QString() : QStringLiteral("%1: %2").arg(path, error);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QTextStream err(stderr);
    const QStringList arguments = application.arguments();
    bool isNumber = false;
    const int level = arguments.size() == 5 ? arguments[2].toInt(&isNumber) : 0;
    if (!isNumber || level < 1) {
        err << "usage: screenshots LEVELFILE LEVEL ROUTE FOLDER\n";
        return 2;
    }
    const QString levelFile = QFileInfo(arguments[1]).absoluteFilePath();
    const QString routeFile = QFileInfo(arguments[3]).absoluteFilePath();
    const QString folder = QFileInfo(arguments[4]).absoluteFilePath();

    // Both programs work in a folder of their own with a copy of the levels, where the editor
    // leaves its backup and nothing of the caller's is touched.
    QTemporaryDir workFolder;
    const QString copied =
        workFolder.isValid()
            ? tarso::copyFileAtomically(levelFile, workFolder.filePath(QString::fromLatin1(tarso::LevelFileName)))
            : workFolder.errorString();
    if (!copied.isEmpty()) {
        err << "screenshots: " << levelFile << ": " << copied << '\n';
        return 2;
    }

    QString error;
    {
        tarso::game::TMainForm game(workFolder.path(), false);
        if (!game.levelFileLoaded())
            return 2;
        game.show();
        if (!game.session().startGameAt(level))
            error = QStringLiteral("%1 holds no level %2").arg(levelFile).arg(level);
        if (error.isEmpty())
            error = playRouteStart(game, routeFile);
        if (error.isEmpty())
            error = save(game, folder, QStringLiteral("tarso.png"));
    }
    if (error.isEmpty()) {
        tarso::editor::TMainForm editor(workFolder.path(), false);
        editor.show();
        showLevel(editor, level);
        error = save(editor, folder, QStringLiteral("tarsoedit.png"));
    }
    if (!error.isEmpty()) {
        err << "screenshots: " << error << '\n';
        return 1;
    }
    return 0;
}
