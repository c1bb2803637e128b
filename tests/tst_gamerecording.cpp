// SPDX-License-Identifier: GPL-3.0-or-later

// The window records every game it plays as the session gives it the player's input, and shows a
// kept one again; the session's own tests hold the recording and the watching case by case.

#include "boardgeometry.h"
#include "boardpaintbox.h"
#include "cellcodes.h"
#include "game/mainform.h"
#include "game/wiederholungform.h"
#include "levelfile.h"
#include "levelfixtures.h"
#include "modaldialogs.h"
#include "replayarchive.h"
#include "replayplayer.h"
#include "replayreader.h"
#include "replayedboards.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace tarso;
using namespace tarso::game;

namespace {

constexpr int Front = 262;

using test::Board;

} // namespace

class GameRecordingTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void replayPlaysTheGameAsItWasPlayed_data();
    void replayPlaysTheGameAsItWasPlayed();
    void watchingTakesItsKeysAndNoOther();
    void replayOfAnotherLevelFileIsNotWatched();
    void theListShowsTheGamesKept();
    void rematchFromTheListShowsTheGhostBesideTheBoard();

private:
    // A game played on level 1 with `front` and `behind` before the worm, `moves` as in the
    // table above; the boards after its start and each step.
    QList<Board> playGame(int front, int behind, const QString &moves);
    QString pathOf(const QString &name) const { return directory.filePath(name); }
    replay::ReplayArchive archive() const { return replay::ReplayArchive(pathOf(QStringLiteral("data/tarso/replays"))); }

    QTemporaryDir directory;
};

void GameRecordingTest::init()
{
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(pathOf(QStringLiteral("config"))));
    qputenv("XDG_DATA_HOME", QFile::encodeName(pathOf(QStringLiteral("data"))));
    QDir(pathOf(QStringLiteral("data"))).removeRecursively();
    QFile::remove(pathOf(QStringLiteral("TarsoScore.dat")));
}

void GameRecordingTest::replayPlaysTheGameAsItWasPlayed_data()
{
    QTest::addColumn<int>("level");    // the game starts at it: 1, or 2, the last
    QTest::addColumn<int>("front");    // what the worm meets first, again after each death
    QTest::addColumn<int>("behind");   // and in the cell after it
    QTest::addColumn<QString>("moves"); // kN a key, t a step while the timer runs, p the menu opened
    QTest::addColumn<bool>("over");
    QTest::addColumn<bool>("highScore");

    QTest::newRow("turns and a pause, left in play") << 1 << int(Floor) << int(Floor) << QStringLiteral("k38 t t k37 t p t k39 t t") << false
                                                     << false;
    QTest::newRow("an apple a life, a high score") << 1 << int(Apple) << int(Poison) << QStringLiteral("t t t t t t")
                                                   << true << true;
}

void GameRecordingTest::replayPlaysTheGameAsItWasPlayed()
{
    QFETCH(int, level);
    QFETCH(int, front);
    QFETCH(int, behind);
    QFETCH(QString, moves);
    QFETCH(bool, over);
    QFETCH(bool, highScore);

    std::vector<TLevel> levels = test::decoratedTitleAndTwoLevels();
    levels[std::size_t(level)].cell(Front) = quint8(front);
    levels[std::size_t(level)].cell(Front - 1) = quint8(behind);
    QCOMPARE(writeLevelFile(pathOf(QStringLiteral("Tarso.dat")), levels), QString());
    auto window = std::make_unique<TMainForm>(directory.path(), false);
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    // Every dialog the game opens is answered with OK at once.
    QTimer answer;
    connect(&answer, &QTimer::timeout, [] {
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
            dialog->accept();
    });
    answer.start(0);

    QVERIFY(window->session().startGameAt(level));
    QList<Board> played{window->session().state().Board};
    for (const QString &move : moves.split(u' ')) {
        if (move == u"t") {
            if (!window->Schritt->isActive())
                continue;
            QVERIFY(QMetaObject::invokeMethod(window->Schritt, "timeout"));
            played.append(window->session().state().Board);
        } else if (move == u"p") {
            QMenu *spiel = window->menuBar()->actions().first()->menu();
            spiel->popup(window->mapToGlobal(QPoint(0, 0)));
            spiel->close();
        } else {
            QTest::keyClick(window->windowHandle(), Qt::Key(move == u"k37" ? Qt::Key_Left
                                                            : move == u"k38" ? Qt::Key_Up
                                                            : move == u"k39" ? Qt::Key_Right
                                                                             : Qt::Key_Down));
        }
    }
    const GameState ended = window->session().state();
    QCOMPARE(!ended.GameInPlay, over);
    window->close();
    window.reset();

    test::verifyTheOneGameKept(archive(), test::fileBytes(pathOf(QStringLiteral("Tarso.dat"))), level, highScore,
                               ended, over, played);
}

QList<Board> GameRecordingTest::playGame(int front, int behind, const QString &moves)
{
    std::vector<TLevel> levels = test::decoratedTitleAndTwoLevels();
    levels[1].cell(Front) = quint8(front);
    levels[1].cell(Front - 1) = quint8(behind);
    if (writeLevelFile(pathOf(QStringLiteral("Tarso.dat")), levels) != QString())
        return {};
    TMainForm window(directory.path(), false);
    QTimer answer;
    connect(&answer, &QTimer::timeout, [] {
        // Closed by other means, each dialog counts as OK, and the high scores save their entry.
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
            dialog->close();
    });
    answer.start(0);
    window.session().startGameAt(1);
    QList<Board> played{window.session().state().Board};
    for (const QString &move : moves.split(u' ')) {
        if (move == u"t" && window.Schritt->isActive()) {
            QMetaObject::invokeMethod(window.Schritt, "timeout");
            played.append(window.session().state().Board);
        } else if (move == u"k38") {
            QTest::keyClick(window.windowHandle(), Qt::Key_Up);
        }
    }
    return played;
}

void GameRecordingTest::watchingTakesItsKeysAndNoOther()
{
    const QList<Board> played = playGame(Floor, Floor, QStringLiteral("t t t t t t t t"));
    TMainForm window(directory.path(), false);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QString why;
    QVERIFY(window.watchReplayFile(archive().fileOf(archive().names().first()), why));
    QCOMPARE(window.Schritt->interval(), 250);
    QList<Board> watched{window.session().state().Board};
    for (const Qt::Key key : {Qt::Key_2, Qt::Key_Up, Qt::Key_4, Qt::Key_Left, Qt::Key_1, Qt::Key_Down}) {
        QTest::keyClick(window.windowHandle(), key);
        QVERIFY(QMetaObject::invokeMethod(window.Schritt, "timeout"));
        watched.append(window.session().state().Board);
    }
    // The steering keys steered nothing: the worm went on as it was played.
    QCOMPARE(watched, played.first(7));
    QCOMPARE(window.session().watchSpeed(), 1);
    QTest::keyClick(window.windowHandle(), Qt::Key_4);
    QCOMPARE(window.Schritt->interval(), 62);
    QVERIFY(window.WatchHint->isVisible());
    QVERIFY(window.WatchHint->text().startsWith(QStringLiteral("Wiederholung 4×")));
    QTest::keyClick(window.windowHandle(), Qt::Key_Space);
    QVERIFY(!window.Schritt->isActive());
    QCOMPARE(window.GameOver->text(), QStringLiteral("PAUSE"));
    QTest::keyClick(window.windowHandle(), Qt::Key_Space);
    QVERIFY(window.Schritt->isActive());
    QVERIFY(window.GameOver->isHidden());
    QTest::keyClick(window.windowHandle(), Qt::Key_Escape);
    QVERIFY(!window.session().isWatching());
    QVERIFY(window.WatchHint->isHidden());
    QVERIFY(!window.session().state().GameInPlay);
    QCOMPARE(int(window.session().state().LevelNo), 0);
    QVERIFY(!window.Schritt->isActive());
}

void GameRecordingTest::replayOfAnotherLevelFileIsNotWatched()
{
    playGame(Floor, Floor, QStringLiteral("t"));
    const FilePath recorded = archive().fileOf(archive().names().first());
    playGame(Apple, Floor, QStringLiteral("t")); // another Tarso.dat now
    TMainForm window(directory.path(), false);
    QString why;
    QVERIFY(!window.watchReplayFile(recorded, why));
    QCOMPARE(why, QStringLiteral("Die Wiederholung wurde mit einer anderen Level-Datei aufgenommen."));
    QVERIFY(!window.session().isWatching());
    QVERIFY(!window.session().state().GameInPlay);
}

void GameRecordingTest::theListShowsTheGamesKept()
{
    playGame(Floor, Floor, QStringLiteral("t"));
    playGame(Apple, Poison, QStringLiteral("t t t t t t"));
    TMainForm window(directory.path(), false);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QStringList shown;
    test::whenShown<TWiederholungForm>([&](TWiederholungForm *dialog) {
        for (int row = 0; row < dialog->Liste->count(); ++row)
            shown.append(dialog->Liste->item(row)->text().section(QStringLiteral("   "), 1));
        dialog->OKButton->click(); // the newest
    });
    window.Wiederholung->trigger();
    // The first game was played on another Tarso.dat, which the second one wrote anew.
    QCOMPARE(shown, (QStringList{QStringLiteral("ab Level 1   150 Punkte   Highscore"),
                                 QStringLiteral("andere Level-Datei")}));
    QVERIFY(window.session().isWatching());
}

// The list's own button starts the rematch: the ghost's score shows over the top wall, and its
// worm over the board, never in Kopie, where the rules draw.
void GameRecordingTest::rematchFromTheListShowsTheGhostBesideTheBoard()
{
    playGame(Floor, Floor, QStringLiteral("t t t"));
    TMainForm window(directory.path(), false);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // A new window has kept no game of its own yet to answer.
    QVERIFY(!window.Revanche->isEnabled());
    test::whenShown<TWiederholungForm>([](TWiederholungForm *dialog) {
        QVERIFY(dialog->Revanche->isEnabled());
        dialog->Revanche->click();
    });
    window.Wiederholung->trigger();
    QVERIFY(!window.session().isWatching());
    QVERIFY(window.session().state().GameInPlay);
    const RematchGhost *ghost = window.session().ghost();
    QVERIFY(ghost);
    QVERIFY(window.GhostScore->isVisible());
    QCOMPARE(window.GhostScore->text(), QStringLiteral("Geist: 0"));
    // Two ticks on, the ghost has gone left where the player's worm went up.
    window.session().input(GameInput::pressed(Qt::Key_Up, Qt::NoModifier));
    window.session().input(GameInput::tick());
    window.session().input(GameInput::tick());
    // The window seeds its games from the clock, so the ghost may have eaten on its way: only its
    // head's place is the same in every run.
    const int head = window.session().state().HeadCell;
    QVERIFY(ghost->worm().size() >= 3);
    QCOMPARE(ghost->worm().first().cell, head + 2 * BoardColumns - 2);
    const QImage shown = window.Spielfeld->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage kopie = window.kopie().convertToFormat(QImage::Format_RGB32);
    const QRect ghostHead = cellRect(ghost->worm().first().cell);
    QVERIFY(shown.copy(ghostHead) != kopie.copy(ghostHead));
    QCOMPARE(shown.copy(cellRect(head)), kopie.copy(cellRect(head)));
}

QTEST_MAIN(GameRecordingTest)
#include "tst_gamerecording.moc"
