// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/mainform.h"
#include "levelfile.h"
#include "levelfixtures.h"
#include "programrun.h"

#include <QGuiApplication>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace tarso;
using namespace tarso::game;

// The game on a Wayland desktop, natively rather than through XWayland: tests/waylandrun.sh runs
// this under a headless weston with Qt's Wayland plugin and no X display. Keys go to the window
// alone: Qt 6.4's plugin cannot serve a text field's input method on a compositor without a
// seat, which the headless one has none of.
class WaylandGameTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void gameProgramStartsOnWayland();
    void windowPlaysAFewStepsAndCloses();

private:
    QTemporaryDir directory;
};

void WaylandGameTest::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(directory.filePath(QStringLiteral("config"))));
    qputenv("SDL_AUDIODRIVER", "dummy");
    QCOMPARE(writeLevelFile(directory.filePath(QStringLiteral("Tarso.dat")), test::titleAndTwoLevels()), QString());
}

// The program itself connects to the compositor: without a display it could use, it would end
// before it reads its levels. A level the file does not have ends it right after.
void WaylandGameTest::gameProgramStartsOnWayland()
{
    const test::ProgramRun game =
        test::runProgram(QStringLiteral("/bin/sh"),
                         {QStringLiteral("-c"), QStringLiteral("cd \"$1\" && exec \"$2\" --mute --level 3"),
                          QStringLiteral("sh"), directory.path(), QStringLiteral(TARSO_GAME_PROGRAM)});
    QVERIFY2(game.err.contains(QStringLiteral("Level 3 gibt es in Tarso.dat nicht")), qPrintable(game.err));
    QCOMPARE(game.exitCode, 2);
}

// The worm of level 1 starts at cell 263 heading left; turned up, each step takes it a row up.
void WaylandGameTest::windowPlaysAFewStepsAndCloses()
{
    TMainForm window(directory.path(), false);
    window.session().muteForThisStart();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(window.session().startGameAt(1));
    window.Schritt->stop();
    const GameState &state = window.session().state();
    QCOMPARE(state.HeadCell, quint16(263));

    QTest::keyClick(window.windowHandle(), Qt::Key_Up);
    for (int step = 1; step <= 3; ++step) {
        QVERIFY(QMetaObject::invokeMethod(window.Schritt, "timeout"));
        QCOMPARE(state.HeadCell, quint16(263 - 25 * step));
    }
    QCOMPARE(window.LLive->text(), QStringLiteral("3"));

    window.close();
    QVERIFY(!window.Schritt->isActive());
}

QTEST_MAIN(WaylandGameTest)
#include "tst_waylandgame.moc"
