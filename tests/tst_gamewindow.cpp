// SPDX-License-Identifier: GPL-3.0-or-later

#include "boardpaintbox.h"
#include "boardpicture.h"
#include "cellcodes.h"
#include "game/einstellungenform.h"
#include "gamesettings.h"
#include "game/highscoreform.h"
#include "game/windowscale.h"
#include "game/mainform.h"
#include "game/ownkeysbox.h"
#include "game/passwortform.h"
#include "highscorefixtures.h"
#include "levelfile.h"
#include "levelfixtures.h"
#include "levelfolder.h"
#include "messagebox.h"
#include "modaldialogs.h"
#include "systemerror.h"
#include "tinfobox.h"
#include "windowframes.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QApplication>
#include <QDir>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include <cerrno>

// Drives the game's main window over level files written to a temporary folder and checks what a
// player meets: layout, menus, dialogs, keys, scales and full screen. Before every test and every
// data row, init() clears levels, high scores and configuration, so a test writes its files first
// and then builds TMainForm, which reads them while it is built. Modal dialogs block the call that
// opens them, so their handler is queued beforehand. Results are read from the widgets, from
// window.session() and from the settings file. The metatype lets GameSettings be a table column.
Q_DECLARE_METATYPE(tarso::game::GameSettings)

using namespace tarso;
using namespace tarso::game;

namespace {

// The window on the screen, during play or not, framed as it showed or only after its last
// move. False when it could not be shown so.
bool showWithStepTimer(TMainForm &window, bool running, bool framedLate)
{
    // The order matters: the window is shown and moved first, and the late frame comes after that
    // last move, once the window is exposed.
    window.show();
    window.move(200, 150);
    // frameLate() runs only for rows that ask for it, and not at all if the window never appeared.
    if (!QTest::qWaitForWindowExposed(&window) || (framedLate && !test::frameLate(window)))
        return false;
    // The timer is started by hand without a game: callers need just an active timer, to see a
    // dialog stop it and set it going again.
    if (running)
        window.Schritt->start();
    return true;
}

} // namespace

class GameWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void startsOnTheTitlePicture();
    void controlsStandWhereTheLayoutPutsThem_data();
    void controlsStandWhereTheLayoutPutsThem();
    void windowStandsInTheMiddleOfTheScreenByItsFrame();
    void menuHoldsTheGameCommands();
    void unreadableLevelFileEndsTheProgram_data();
    void unreadableLevelFileEndsTheProgram();
    void titleAloneLeavesNothingToPlay();
    void levelFileDroppedOnTheWindowIsPlayedAsASet_data();
    void levelFileDroppedOnTheWindowIsPlayedAsASet();
    void folderProblemAtStartIsShownInAWindow();
    void shortHighScoreFileIsReportedAtStart();
    void infoStandsCentredAndHoldsTheStepTimer_data();
    void infoStandsCentredAndHoldsTheStepTimer();
    void highscoresHoldTheStepTimer_data();
    void highscoresHoldTheStepTimer();
    void helpOpensBesideTheGame();
    void newGameFromTheMenuTakesKeysAtTheWindow();
    void focusLossPausesOnlyWhenChosen_data();
    void focusLossPausesOnlyWhenChosen();
    void commandKeysLeaveThePause_data();
    void commandKeysLeaveThePause();
    void waitingWormShowsAHintUntilItsFirstKey_data();
    void waitingWormShowsAHintUntilItsFirstKey();
    void countdownShowsOverTheBoard();
    void settingsDialogKeepsWhatWasChosen_data();
    void settingsDialogKeepsWhatWasChosen();
    void damagedSettingsFileStartsTheGameAsAlways();
    void pictureShowsAtTheChosenScale_data();
    void pictureShowsAtTheChosenScale();
    void largestWholeScaleFits_data();
    void largestWholeScaleFits();
    void windowScaleFitsItsScreen_data();
    void windowScaleFitsItsScreen();
    void fullScreenCentresThePictureAndEscapeLeavesIt();
    void keysRunTheirCommands_data();
    void keysRunTheirCommands();

private:
    void writeLevels(const std::vector<TLevel> &records);
    // The file `name` in the game's level folder.
    QString pathOf(const QString &name) const { return directory.filePath(name); }
    // The settings file the game reads and writes, in a configuration folder of the test's own.
    QString settingsFile() const { return pathOf(QStringLiteral("config/tarso/tarso.ini")); }

    // Shared by the tests for as long as the object lives. init() clears the level file, the
    // scores and the configuration in it; other names stay, so tests that use them must allow for
    // an earlier row's files.
    QTemporaryDir directory;
};

// Qt Test calls this before each test function and again before each data row, so no row sees the
// files cleared here from the one before.
void GameWindowTest::init()
{
    // On the first run there is nothing to remove; the false that remove() then returns is of no
    // interest.
    QFile::remove(pathOf(QStringLiteral("Tarso.dat")));
    QFile::remove(pathOf(QStringLiteral("TarsoScore.dat")));
    // Sends the settings to the test's folder instead of the player's own; settingsFile() names
    // the same place, config/tarso/tarso.ini.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(pathOf(QStringLiteral("config"))));
    // Removes whole folders, which also clears the one that a test below puts where the settings
    // file should be.
    QDir(pathOf(QStringLiteral("config"))).removeRecursively();
}

void GameWindowTest::writeLevels(const std::vector<TLevel> &records)
{
    // A failing comparison marks the test as failed but returns from this helper alone; the caller
    // runs on. An empty text from writeLevelFile() means that the file was written.
    QCOMPARE(writeLevelFile(pathOf(QStringLiteral("Tarso.dat")), records), QString());
}

void GameWindowTest::startsOnTheTitlePicture()
{
    writeLevels(test::decoratedTitleAndTwoLevels());
    TMainForm window(directory.path(), false);
    QVERIFY(window.levelFileLoaded());

    const GameState &state = window.session().state();
    // The fixture has three records. The title is number 0 and the levels are 1 and 2, so the last
    // one is 2 while the window still stands at 0.
    QCOMPARE(state.LastLevel, 2);
    QCOMPARE(state.LevelNo, 0);
    QVERIFY(!window.Schritt->isActive());
    // 250 ms is the step at the normal tempo, which applies because init() left no settings file.
    QCOMPARE(window.Schritt->interval(), 250);
    QCOMPARE(window.Schritt->timerType(), Qt::PreciseTimer);
    QVERIFY(window.NewGame->isEnabled());
    for (QLabel *value : {window.LTime, window.LNr, window.LLive, window.LScr})
        QCOMPARE(value->text(), QStringLiteral("0"));
    QVERIFY(window.GameOver->isHidden());

    // The title's heart shows as floor: no level has been entered yet.
    TLevel shown = test::decoratedTitleAndTwoLevels().front();
    shown.cell(60) = Floor;
    // The expected picture is drawn afresh from the changed record with the game's tiles at 1x,
    // then compared as an image with the window's own.
    QCOMPARE(window.kopie(), levelPicture(shown, TileStrips::load(TileSet::Game, 1)));
}

// Positions are relative to each control's parent. The board's 500 x 400 with 5 px on every side
// makes the panel's 510 x 410, and the banner is centred in that panel: (510 - 323) / 2 gives 93,
// (410 - 218) / 2 gives 96.
void GameWindowTest::controlsStandWhereTheLayoutPutsThem_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QRect>("geometry");

    QTest::newRow("SpielFeldPanel") << QStringLiteral("SpielFeldPanel") << QRect(5, 10, 510, 410);
    QTest::newRow("Spielfeld") << QStringLiteral("Spielfeld") << QRect(5, 5, 500, 400);
    QTest::newRow("GameOver") << QStringLiteral("GameOver") << QRect(93, 96, 323, 218);
    QTest::newRow("PWertung") << QStringLiteral("PWertung") << QRect(521, 10, 105, 307);
    QTest::newRow("LTime") << QStringLiteral("LTime") << QRect(5, 44, 95, 27);
    QTest::newRow("LNr") << QStringLiteral("LNr") << QRect(5, 116, 95, 27);
    QTest::newRow("LLive") << QStringLiteral("LLive") << QRect(5, 196, 95, 27);
    QTest::newRow("LScr") << QStringLiteral("LScr") << QRect(5, 268, 95, 27);
    QTest::newRow("IWurm") << QStringLiteral("IWurm") << QRect(530, 329, 90, 90);
}

void GameWindowTest::controlsStandWhereTheLayoutPutsThem()
{
    QFETCH(QString, control);
    QFETCH(QRect, geometry);

    writeLevels(test::decoratedTitleAndTwoLevels());
    TMainForm window(directory.path(), false);
    // Rows are filled before a window exists, so they carry names, and this map turns a name into
    // the widget of the window just built. A name missing here makes at() throw.
    const std::map<QString, QWidget *> controls{
        {QStringLiteral("SpielFeldPanel"), window.SpielFeldPanel},
        {QStringLiteral("Spielfeld"), window.Spielfeld},
        {QStringLiteral("GameOver"), window.GameOver},
        {QStringLiteral("PWertung"), window.PWertung},
        {QStringLiteral("LTime"), window.LTime},
        {QStringLiteral("LNr"), window.LNr},
        {QStringLiteral("LLive"), window.LLive},
        {QStringLiteral("LScr"), window.LScr},
        {QStringLiteral("IWurm"), window.IWurm},
    };
    QCOMPARE(controls.at(control)->geometry(), geometry);
    // The size at 1x, which the tests of scale and full screen below multiply.
    QCOMPARE(window.centralWidget()->size(), QSize(632, 434));
    QCOMPARE(window.windowTitle(), QStringLiteral("Tarso"));
    QVERIFY(!(window.windowFlags() & Qt::WindowMaximizeButtonHint));
    // The side panel reads, top to bottom: Zeit, Level, Leben, Punkte, each over its value.
    QCOMPARE(
        (QList<QString>{window.LZeit->text(), window.LLevel->text(), window.LLeben->text(), window.LPunkte->text()}),
        (QList<QString>{QStringLiteral("Zeit"), QStringLiteral("Level"), QStringLiteral("Leben"),
                        QStringLiteral("Punkte")}));
    // The captions have different left edges because they differ in width; their heights 10, 81,
    // 160 and 236 lie above the values at 44, 116, 196 and 268.
    QCOMPARE((QList<QPoint>{window.LZeit->pos(), window.LLevel->pos(), window.LLeben->pos(), window.LPunkte->pos()}),
             (QList<QPoint>{{37, 10}, {30, 81}, {25, 160}, {23, 236}}));
}

// Centres the window with its title bar and borders, not its inner area, within the screen space
// that panels leave free.
void GameWindowTest::windowStandsInTheMiddleOfTheScreenByItsFrame()
{
    writeLevels(test::decoratedTitleAndTwoLevels());
    TMainForm window(directory.path(), false);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // Measured after the window is exposed, since the window manager's frame is not there before.
    const QRect frame = test::drawnFrame(window);
    QCOMPARE(frame.topLeft(), test::centredIn(window.screen()->availableGeometry(), frame.size()));
}

void GameWindowTest::menuHoldsTheGameCommands()
{
    writeLevels(test::decoratedTitleAndTwoLevels());
    TMainForm window(directory.path(), false);
    const QList<QAction *> bar = window.menuBar()->actions();
    QCOMPARE(bar.size(), 3);
    QCOMPARE(bar[0]->text(), QStringLiteral("&Spiel"));
    QCOMPARE(bar[1], window.Info);
    QCOMPARE(bar[2], window.Hilfe);
    QCOMPARE(window.Info->text(), QStringLiteral("&Info"));
    QCOMPARE(window.Hilfe->text(), QStringLiteral("&Hilfe"));
    // Both sit in the bar as plain commands, so a click runs them at once instead of opening a
    // menu.
    QVERIFY(!window.Info->menu() && !window.Hilfe->menu());

    QStringList spiel;
    // Separators become "-", so a single comparison checks texts, order and grouping together.
    for (QAction *action : bar[0]->menu()->actions())
        spiel.append(action->isSeparator() ? QStringLiteral("-") : action->text());
    // The game's own additions stand between the high scores and the end.
    QCOMPARE(spiel, (QStringList{QStringLiteral("&Neu"), QStringLiteral("-"), QStringLiteral("&Highscores"),
                                 QStringLiteral("&Wiederholung ansehen …"), QStringLiteral("&Revanche"),
                                 QStringLiteral("Level des &Tages …"), QStringLiteral("-"),
                                 QStringLiteral("&Level wählen …"), QStringLiteral("Levelsatz &öffnen …"),
                                 QStringLiteral("Level&sätze …"), QStringLiteral("-"), QStringLiteral("&Einstellungen …"), QStringLiteral("&Vollbild"),
                                 QStringLiteral("&Ton"), QStringLiteral("-"), QStringLiteral("&Beenden")}));
}

// The third column is filled just for the row with a killed save's leftover; empty bytes mean that
// no such file is written.
void GameWindowTest::unreadableLevelFileEndsTheProgram_data()
{
    QTest::addColumn<QByteArray>("fileBytes");
    QTest::addColumn<bool>("fileExists");
    QTest::addColumn<QByteArray>("leftoverBytes");

    const QByteArray none;
    QTest::newRow("missing file") << QByteArray() << false << none;
    QTest::newRow("empty file") << QByteArray() << true << none;
    // Three whole records and 100 bytes more: the file is refused altogether, not played as far as
    // it is whole.
    QTest::newRow("a piece of a record at the end")
        << (levelBytes(test::decoratedTitleAndTwoLevels()) + QByteArray(100, '\0')) << true << none;
    // What a save killed before its rename leaves beside the file is no level file.
    QTest::newRow("missing file, a killed save's temporary file beside it")
        << QByteArray() << false << levelBytes(test::decoratedTitleAndTwoLevels());
}

void GameWindowTest::unreadableLevelFileEndsTheProgram()
{
    QFETCH(QByteArray, fileBytes);
    QFETCH(bool, fileExists);
    QFETCH(QByteArray, leftoverBytes);
    if (!leftoverBytes.isEmpty())
        test::writeFileBytes(pathOf(QStringLiteral("Tarso.dat.tarso-save.KqWzpB")), leftoverBytes);
    if (fileExists) {
        // The block's end destroys this QFile, which closes it, so the bytes are on disk before
        // the window is built.
        QFile file(pathOf(QStringLiteral("Tarso.dat")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(fileBytes);
    }

    bool messageShown = false;
    // Must be queued before the window exists. The message box runs its own event loop inside the
    // constructor, and that loop fires this timer; the constructor returns once the box is closed.
    QTimer::singleShot(0, [&messageShown] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        QCOMPARE(box->text(), QStringLiteral("Kann Datei TARSO.DAT nicht finden.\n\nProgramm wird beendet."));
        QCOMPARE(box->icon(), QMessageBox::Critical);
        QCOMPARE(box->pos(), QPoint(120, 150));
        // Set after the checks, because a failing one leaves the lambda and not the test; the flag
        // then stays false and is caught below.
        messageShown = true;
        box->button(QMessageBox::Ok)->click();
    });
    TMainForm window(directory.path(), false);
    QVERIFY(messageShown);
    QVERIFY(!window.levelFileLoaded());
    // The failed start must neither create a level file nor change the size of the one it could
    // not read.
    QVERIFY(!QFile::exists(pathOf(QStringLiteral("Tarso.dat")))
            || QFile(pathOf(QStringLiteral("Tarso.dat"))).size() == fileBytes.size());
}

// A file holding just the title is valid and loads, but it has no level to start, so the command
// is disabled.
void GameWindowTest::titleAloneLeavesNothingToPlay()
{
    writeLevels({NewLevelTemplate()});
    TMainForm window(directory.path(), false);
    QVERIFY(window.levelFileLoaded());
    QVERIFY(!window.NewGame->isEnabled());
}

void GameWindowTest::levelFileDroppedOnTheWindowIsPlayedAsASet_data()
{
    QTest::addColumn<bool>("playable");

    QTest::newRow("a level file") << true;
    QTest::newRow("the title picture alone, refused") << false;
}

void GameWindowTest::levelFileDroppedOnTheWindowIsPlayedAsASet()
{
    QFETCH(bool, playable);
    const QString data = pathOf(QStringLiteral("data"));
    // This folder outlives a row. Without clearing it, the refused file's row would find the set
    // that the playable row installed and fail its last check.
    QDir(data).removeRecursively();
    const QByteArray previousDataHome = qgetenv("XDG_DATA_HOME");
    // The player's folder is derived from this variable, so installed sets land under the test's
    // directory.
    qputenv("XDG_DATA_HOME", QFile::encodeName(data));
    // The player's own folder, as the game from the menu plays it.
    const QString player = data + QStringLiteral("/tarso");
    QVERIFY(QDir().mkpath(player));
    QCOMPARE(writeLevelFile(player + QStringLiteral("/Tarso.dat"), test::decoratedTitleAndTwoLevels()), QString());
    const QString shared = pathOf(QStringLiteral("Insel.tarso"));
    // Four records give a last level of 3 and one record is a title alone. The set already loaded
    // ends at 2, so the number tells which set is in play.
    QCOMPARE(writeLevelFile(shared, playable ? test::distinctLevels(4) : test::distinctLevels(1)), QString());
    TMainForm window(player, false);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QMimeData dropped;
    dropped.setUrls({QUrl::fromLocalFile(shared)});
    // Stands in for a real drag: the window first has to accept the file as it enters, then gets
    // the drop. sendEvent() delivers both before it returns.
    QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(100, 100), Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &drop);
    // The file is opened once the drop is done.
    bool refused = false;
    // Queuing the handler after the drop is soon enough, as the file is opened later from the
    // event loop, which first runs in the waits below.
    if (!playable)
        test::whenShown<QMessageBox>([&](QMessageBox *box) {
            refused = true;
            box->accept();
        });
    if (playable)
        QTRY_COMPARE(int(window.session().state().LastLevel), 3);
    else
        QTRY_VERIFY(refused);
    // A refused file leaves the former set in play, with its last level of 2.
    QCOMPARE(int(window.session().state().LastLevel), playable ? 3 : 2);
    // Playing a dropped file installs a copy under sets, in a folder named after the file without
    // its ending; a refused one must leave no such folder.
    QCOMPARE(QFile::exists(player + QStringLiteral("/sets/Insel/Tarso.dat")), playable);
    QVERIFY(window.LevelWaehlen->isEnabled());
    qputenv("XDG_DATA_HOME", previousDataHome);
}

// The start's problem with the player's folder reaches the player in a window, not only on the
// standard error a desktop's menu start never shows, before the game says it has no levels.
void GameWindowTest::folderProblemAtStartIsShownInAWindow()
{
    const QString blocked = QDir(directory.path()).filePath(QStringLiteral("blocked"));
    // A regular file stands where the data folder should be, so creating a folder inside it fails
    // with ENOTDIR, whose system text the message must carry.
    test::writeFileBytes(blocked, "no folder");
    const QByteArray previousDataHome = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(blocked));
    const LevelFolder chosen = chooseLevelFolder(FolderChoice::PlayerFolder, directory.path(), QString());
    // Restored right after its one use, ahead of the checks that could leave the function.
    qputenv("XDG_DATA_HOME", previousDataHome);

    QString shown;
    test::whenShown<QMessageBox>([&shown](QMessageBox *box) {
        QCOMPARE(box->icon(), QMessageBox::Warning);
        shown = box->text();
        box->button(QMessageBox::Ok)->click();
    });
    platform::showStartProblem(chosen.problem);

    // Just the beginning is compared; the message may go on after the system's reason.
    QVERIFY2(shown.startsWith(
                 QStringLiteral("Kann den Ordner %1/tarso nicht anlegen: %2").arg(blocked, systemErrorText(ENOTDIR))),
             qPrintable(shown));
    // When the player's folder cannot be made, the choice falls back to the folder passed in.
    QCOMPARE(chosen.path.text(), directory.path());
}

// The window reads the high scores when it builds its dialogs; what a short file holds stays.
void GameWindowTest::shortHighScoreFileIsReportedAtStart()
{
    writeLevels(test::decoratedTitleAndTwoLevels());
    const THighScoreList stored = test::tableOf({500, 300, 300, 200, 100, 90, 80, 70, 60, 50});
    QFile file(pathOf(QStringLiteral("TarsoScore.dat")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Cuts the table off at 128 bytes: far enough for the names and the second score, too short
    // for the last one.
    file.write(reinterpret_cast<const char *>(&stored), 128);
    file.close();

    bool reported = false;
    // The report appears while the window is being built, so its handler has to be waiting before
    // that.
    test::whenShown<QMessageBox>([&reported](QMessageBox *box) {
        QCOMPARE(box->icon(), QMessageBox::Critical);
        reported = true;
        box->button(QMessageBox::Ok)->click();
    });
    TMainForm window(directory.path(), false);

    QVERIFY(reported);
    QCOMPARE(window.session().highScores().list().Names, stored.Names);
    QCOMPARE(window.session().highScores().list().Scores[1], 300);
    // The whole table would give 50 here; the last score is missing from the file, so its place
    // counts as 0.
    QCOMPARE(window.session().state().LowestHighScore, 0);
}

void GameWindowTest::infoStandsCentredAndHoldsTheStepTimer_data()
{
    QTest::addColumn<bool>("running");
    QTest::addColumn<bool>("framedLate");
    QTest::newRow("during play") << true << false;
    QTest::newRow("while no game runs") << false << false;
    QTest::newRow("during play, framed after the window's last move") << true << true;
}

void GameWindowTest::infoStandsCentredAndHoldsTheStepTimer()
{
    QFETCH(bool, running);
    QFETCH(bool, framedLate);
    writeLevels(test::decoratedTitleAndTwoLevels());
    TMainForm window(directory.path(), false);
    QVERIFY(showWithStepTimer(window, running, framedLate));

    // Taken before the dialog opens, as its expected place is reckoned from the outer frame and
    // not from the window's inner area.
    const QRect frame = test::drawnFrame(window);
    bool shown = false;
    // Runs inside the dialog's own event loop, while trigger() below is still waiting; this is the
    // moment at which the step timer must be stopped.
    test::whenShown<TInfoBox>([&](TInfoBox *dialog) {
        QVERIFY(!window.Schritt->isActive());
        // The box is 275 x 250 and its corner is half the difference from the window's frame,
        // rounded down.
        QCOMPARE(test::drawnFrame(*dialog).topLeft(),
                 QPoint(frame.left() + (frame.width() - 275) / 2, frame.top() + (frame.height() - 250) / 2));
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Tarso - Info über ..."));
        QCOMPARE(dialog->Version->text(), QStringLiteral("Version : 1.0.2.0"));
        shown = true;
        dialog->accept();
    });
    window.Info->trigger();
    QVERIFY(shown);
    // Closing the dialog restores the former state: a timer that was stopped before must not start
    // now.
    QCOMPARE(window.Schritt->isActive(), running);
}

void GameWindowTest::highscoresHoldTheStepTimer_data()
{
    // Fills this test's table with the same three rows, as columns and rows go to whichever test
    // is being prepared.
    infoStandsCentredAndHoldsTheStepTimer_data();
}

void GameWindowTest::highscoresHoldTheStepTimer()
{
    QFETCH(bool, running);
    QFETCH(bool, framedLate);
    writeLevels(test::decoratedTitleAndTwoLevels());
    TMainForm window(directory.path(), false);
    QVERIFY(showWithStepTimer(window, running, framedLate));

    const QPoint corner = test::drawnFrame(window).topLeft();
    bool shown = false;
    test::whenShown<THighScoreForm>([&](THighScoreForm *dialog) {
        QVERIFY(!window.Schritt->isActive());
        // Unlike the info box this dialog is not centred; its frame stands 110 px right of and
        // below the window's frame.
        QCOMPARE(test::drawnFrame(*dialog).topLeft(), corner + QPoint(110, 110));
        // Opened from the menu there is no new score to enter, which rank 0 expresses.
        QCOMPARE(dialog->NewEntryRank(), 0);
        shown = true;
        dialog->OKButton->click();
    });
    window.Highscores->trigger();
    QVERIFY(shown);
    QCOMPARE(window.Schritt->isActive(), running);
}

// The help is not modal, so trigger() returns at once and no handler has to be queued, and the
// game stays usable beside it.
void GameWindowTest::helpOpensBesideTheGame()
{
    writeLevels(test::decoratedTitleAndTwoLevels());
    TMainForm window(directory.path(), false);
    window.Hilfe->trigger();
    QWidget *help = nullptr;
    // The window is looked for among the application's top-level widgets by title, and it must be
    // visible to count.
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (widget->windowTitle() == QStringLiteral("Tarso - Hilfe") && widget->isVisible())
            help = widget;
    QVERIFY(help);
    QVERIFY(!help->isModal());
    const auto *browser = help->findChild<QTextBrowser *>();
    QVERIFY(browser);
    QVERIFY(browser->toPlainText().contains(QStringLiteral("Leertaste")));
    // Closing the game takes the help with it, so no window is left over alone.
    window.close();
    QVERIFY(!help->isVisible());
}

void GameWindowTest::newGameFromTheMenuTakesKeysAtTheWindow()
{
    writeLevels(test::decoratedTitleAndTwoLevels());
    TMainForm window(directory.path(), false);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // The password belongs to level 2 of the fixture, so the game must start there and not at
    // level 1.
    test::whenShown<TPasswortForm>([](TPasswortForm *dialog) {
        QTest::keyClicks(dialog->PasswortEdit, QStringLiteral("zwei"));
        dialog->OKButton->click();
    });
    window.NewGame->trigger();

    // A reference to the live state: the checks after each key press see the new values without
    // asking again.
    const GameState &state = window.session().state();
    QCOMPARE(state.LevelNo, 2);
    QVERIFY(window.Schritt->isActive());
    QCOMPARE((QStringList{window.LTime->text(), window.LNr->text(), window.LLive->text(), window.LScr->text()}),
             (QStringList{QStringLiteral("60"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("0")}));

    // The board is 25 cells wide, so one row up is -25. The key goes to the window handle, the way
    // a real one arrives, not straight to a widget.
    QTest::keyClick(window.windowHandle(), Qt::Key_Up);
    QCOMPARE(state.Direction, -25);
    // One key counts per step. The flag blocks further keys until the next tick, which is why the
    // space bar below changes nothing.
    QVERIFY(state.KeyTaken);
    QTest::keyClick(window.windowHandle(), Qt::Key_Space); // the step's key is already taken
    QCOMPARE(state.Direction, -25);

    // Closing has to stop the timer as well, or ticks would go on without a window.
    window.close();
    QVERIFY(!window.Schritt->isActive());
}

// Each way of losing the focus is named by a word that the test branches on; the two dialogs fall
// under rows where the pause was not chosen.
void GameWindowTest::focusLossPausesOnlyWhenChosen_data()
{
    QTest::addColumn<QString>("loss");
    QTest::addColumn<bool>("chosen"); // "Pause, wenn das Fenster den Fokus verliert"

    QTest::newRow("another window, chosen") << QStringLiteral("window") << true;
    QTest::newRow("the help window, chosen") << QStringLiteral("help") << true;
    QTest::newRow("the game menu opens, chosen") << QStringLiteral("menu") << true;
    // As the game always was: it runs on behind its menu, its help and its dialogs.
    QTest::newRow("another window") << QStringLiteral("window") << false;
    QTest::newRow("the help window") << QStringLiteral("help") << false;
    QTest::newRow("the game menu opened and closed") << QStringLiteral("menu") << false;
    QTest::newRow("Highscores then OK") << QStringLiteral("highscores") << false;
    QTest::newRow("Neu then Abbruch") << QStringLiteral("new") << false;
}

void GameWindowTest::focusLossPausesOnlyWhenChosen()
{
    QFETCH(QString, loss);
    QFETCH(bool, chosen);
    GameSettings settings;
    settings.pauseOnFocusLoss = chosen;
    // Written before the window is built, as the settings are read at that point.
    QVERIFY(settings.write(settingsFile()));
    writeLevels(test::decoratedTitleAndTwoLevels());
    TMainForm window(directory.path(), false);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    test::whenShown<TPasswortForm>([](TPasswortForm *dialog) { dialog->OKButton->click(); });
    window.NewGame->trigger();
    window.activateWindow();
    // The focus has to be back after the password dialog; otherwise what follows would not be a
    // loss of focus.
    QTRY_COMPARE(QGuiApplication::focusWindow(), window.windowHandle());
    // The step's key is taken already: a space bar would do nothing now.
    QTest::keyClick(window.windowHandle(), Qt::Key_Up);

    QWidget other;
    QMenu *spiel = window.menuBar()->actions().first()->menu();
    if (loss == u"window") {
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
    } else if (loss == u"help") {
        window.Hilfe->trigger();
        // The focus moves only once the window system has answered, hence the wait instead of a
        // plain check.
        QTRY_VERIFY(QGuiApplication::focusWindow() != window.windowHandle());
    } else if (loss == u"menu") {
        // popup() does not block as exec() would, so the menu can be closed on the next line.
        spiel->popup(window.mapToGlobal(QPoint(0, 0)));
        spiel->close();
    } else if (loss == u"highscores") {
        test::whenShown<THighScoreForm>([](THighScoreForm *dialog) {
            // The dialog must really be active before it closes, or the row would pass without the
            // focus ever having left the game.
            QVERIFY(QTest::qWaitForWindowActive(dialog));
            dialog->OKButton->click();
        });
        window.Highscores->trigger();
    } else {
        test::whenShown<TPasswortForm>([](TPasswortForm *dialog) {
            QVERIFY(QTest::qWaitForWindowActive(dialog));
            dialog->Abbruch->click();
        });
        window.NewGame->trigger();
    }

    // Chosen, the next tick pauses, as after the space bar; else the worm goes on as it heads.
    QCOMPARE(window.session().state().Direction, chosen ? 32 : -25);
    // Active in either case: the pause is merely asked for here, and the timer stops with the tick
    // that carries it out.
    QVERIFY(window.Schritt->isActive());
    window.close();
}

// Any other key resumes a paused game, so the keys bound to commands must be told apart, modifiers
// included: Ctrl+N is a command, while N alone resumes.
void GameWindowTest::commandKeysLeaveThePause_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("resumes");
    QTest::addColumn<bool>("opensDialog");

    QTest::newRow("F1, help") << int(Qt::Key_F1) << Qt::KeyboardModifiers() << false << false;
    QTest::newRow("F2, new game") << int(Qt::Key_F2) << Qt::KeyboardModifiers() << false << true;
    QTest::newRow("F11, full screen") << int(Qt::Key_F11) << Qt::KeyboardModifiers() << false << false;
    QTest::newRow("Ctrl+N, new game") << int(Qt::Key_N) << Qt::KeyboardModifiers(Qt::ControlModifier) << false
                                      << true;
    QTest::newRow("Ctrl+Q, quit") << int(Qt::Key_Q) << Qt::KeyboardModifiers(Qt::ControlModifier) << false << false;
    QTest::newRow("Ctrl+M, sound") << int(Qt::Key_M) << Qt::KeyboardModifiers(Qt::ControlModifier) << false << false;
    QTest::newRow("another function key resumes") << int(Qt::Key_F5) << Qt::KeyboardModifiers() << true << false;
    QTest::newRow("N alone resumes") << int(Qt::Key_N) << Qt::KeyboardModifiers() << true << false;
    QTest::newRow("Shift+F1 is no command and resumes")
        << int(Qt::Key_F1) << Qt::KeyboardModifiers(Qt::ShiftModifier) << true << false;
    QTest::newRow("P resumes") << int(Qt::Key_P) << Qt::KeyboardModifiers() << true << false;
    QTest::newRow("space resumes") << int(Qt::Key_Space) << Qt::KeyboardModifiers() << true << false;
}

void GameWindowTest::commandKeysLeaveThePause()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, resumes);
    QFETCH(bool, opensDialog);
    writeLevels(test::decoratedTitleAndTwoLevels());
    TMainForm window(directory.path(), false);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Starts level 1 directly, without the password dialog.
    QVERIFY(window.session().startGameAt(1));
    QTest::keyClick(window.windowHandle(), Qt::Key_Space);
    // Fires the timer's signal by name, which runs one tick at once instead of waiting for the
    // interval.
    QVERIFY(QMetaObject::invokeMethod(window.Schritt, "timeout")); // the tick that pauses
    QVERIFY(!window.Schritt->isActive());
    QVERIFY(window.GameOver->isVisible());

    // The new-game dialog a command opens is left with Abbruch, back to the paused game.
    if (opensDialog)
        test::whenShown<QDialog>([](QDialog *dialog) { dialog->reject(); });
    // The key alone, as the window sees it once its modifier is down.
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QCoreApplication::sendEvent(window.windowHandle(), &press);
    QCOMPARE(window.Schritt->isActive(), resumes);
    // isHidden() asks about the banner itself. After Ctrl+Q the window is closed, and isVisible()
    // would then be false even though the banner was left on.
    QCOMPARE(!window.GameOver->isHidden(), !resumes);
    window.close();
}

// Rows pair a typed letter with a key's place to show that the place decides. Up is -25, down 25,
// left -1 and right 1; a row that does not start the worm leaves it at -1.
void GameWindowTest::waitingWormShowsAHintUntilItsFirstKey_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<quint32>("scanCode");
    QTest::addColumn<int>("direction");
    QTest::addColumn<bool>("starts");

    // The worm of level 1 starts heading left. The own keys are the preset of W, A, S, D and P,
    // known by their places (XKB keycodes), whatever the layout types there; Qt names a
    // Cyrillic letter's key by its capital's code point.
    QTest::newRow("cursor up") << int(Qt::Key_Up) << QString() << 111u << -25 << true;
    QTest::newRow("W, a US layout") << int(Qt::Key_W) << QStringLiteral("w") << 25u << -25 << true;
    QTest::newRow("Z at W's place, a French layout") << int(Qt::Key_Z) << QStringLiteral("z") << 25u << -25 << true;
    QTest::newRow("Ц at W's place, a Cyrillic layout")
        << 0x0426 << QStringLiteral("ц") << 25u << -25 << true;
    QTest::newRow("S") << int(Qt::Key_S) << QStringLiteral("s") << 39u << 25 << true;
    QTest::newRow("Ы at S's place") << 0x042B << QStringLiteral("ы") << 39u << 25 << true;
    QTest::newRow("A") << int(Qt::Key_A) << QStringLiteral("a") << 38u << -1 << true;
    // Right (1) is opposite to the worm's heading (-1), so the turn is dropped, yet the key still
    // ends the wait.
    QTest::newRow("D, back against the worm: straight on") << int(Qt::Key_D) << QStringLiteral("d") << 40u << -1
                                                          << true;
    // The letter W counts for nothing here: code 52 is none of the preset's 25, 38, 39, 40 and 33.
    QTest::newRow("W at Z's place, a French layout: no own key")
        << int(Qt::Key_W) << QStringLiteral("w") << 52u << -1 << false;
    QTest::newRow("a platform that tells no place") << int(Qt::Key_W) << QStringLiteral("w") << 0u << -1 << false;
    // P's place pauses, which does not start a waiting worm.
    QTest::newRow("З at P's place") << 0x0417 << QStringLiteral("з") << 33u << -1 << false;
}

void GameWindowTest::waitingWormShowsAHintUntilItsFirstKey()
{
    QFETCH(int, key);
    QFETCH(QString, text);
    QFETCH(quint32, scanCode);
    QFETCH(int, direction);
    QFETCH(bool, starts);
    writeLevels(test::decoratedTitleAndTwoLevels());
    GameSettings chosen;
    // Turns on the wait for a first key; together with the letter preset it must be on disk before
    // the window reads it.
    chosen.startPause = true;
    chosen.ownKeys = OwnKeys::letterPreset();
    QVERIFY(chosen.write(settingsFile()));
    TMainForm window(directory.path(), false);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(!window.WaitingHint->isVisible());

    QVERIFY(window.session().startGameAt(1));
    // While the worm waits there are no ticks at all, unlike the countdown, which runs on the
    // timer.
    QVERIFY(!window.Schritt->isActive());
    QVERIFY(window.WaitingHint->isVisible());
    QCOMPARE(window.WaitingHint->text(), QStringLiteral("Pfeiltaste drücken"));
    // It lies on the board's bottom row, where levels have their wall.
    QCOMPARE(window.WaitingHint->geometry(), window.Spielfeld->geometry().adjusted(0, 380, 0, 0));

    // A space neither starts the worm nor takes the hint away.
    QTest::keyClick(window.windowHandle(), Qt::Key_Space);
    QVERIFY(window.WaitingHint->isVisible());
    // Built by hand because the event must carry a native scan code, the value by which own keys
    // are recognised.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, scanCode, 0, 0, text);
    QCoreApplication::sendEvent(window.windowHandle(), &press);
    QCOMPARE(int(window.session().state().Direction), direction);
    QCOMPARE(window.Schritt->isActive(), starts);
    QCOMPARE(window.WaitingHint->isVisible(), !starts);
    window.close();
}

// The worm stands in the board's middle as a level starts; the count shows over it, on the
// running step timer, and goes when the worm does.
void GameWindowTest::countdownShowsOverTheBoard()
{
    writeLevels(test::decoratedTitleAndTwoLevels());
    GameSettings chosen;
    // Both are needed, as the countdown has no effect without the start pause.
    chosen.startPause = chosen.startCountdown = true;
    QVERIFY(chosen.write(settingsFile()));
    TMainForm window(directory.path(), false);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(!window.Countdown->isVisible());

    QVERIFY(window.session().startGameAt(1));
    QVERIFY(window.Schritt->isActive());
    QVERIFY(!window.WaitingHint->isVisible());
    // Every number stays for four ticks, which is one second at 250 ms a step, so the whole count
    // takes 12 ticks.
    for (const QString &number : {QStringLiteral("3"), QStringLiteral("2"), QStringLiteral("1")}) {
        QVERIFY(window.Countdown->isVisible());
        QCOMPARE(window.Countdown->text(), number);
        QCOMPARE(window.Countdown->accessibleName(), QStringLiteral("Countdown: %1").arg(number));
        QVERIFY(window.Spielfeld->geometry().contains(window.Countdown->geometry()));
        // Ticks are fed straight to the session. No event loop runs in between, so the timer
        // itself adds none and the count stays exact.
        for (int tick = 0; tick < 4; ++tick)
            window.session().input(GameInput::tick());
    }
    QVERIFY(!window.Countdown->isVisible());
    // The twelve ticks of the count have not moved the worm; the thirteenth takes it one cell to
    // the left, from 263 to 262.
    QCOMPARE(int(window.session().state().HeadCell), 263);
    window.session().input(GameInput::tick());
    QCOMPARE(int(window.session().state().HeadCell), 262);
    window.close();
}

// The first column says whether the dialog is left with OK or Abbruch, the second what is set in
// it before.
void GameWindowTest::settingsDialogKeepsWhatWasChosen_data()
{
    QTest::addColumn<bool>("confirmed");
    QTest::addColumn<GameSettings>("chosen");

    QTest::newRow("OK, nothing changed") << true << GameSettings{};
    QTest::newRow("OK, Startpause") << true << GameSettings{true, false, false, 1, false};
    QTest::newRow("OK, Tastenpuffer at 2x") << true << GameSettings{false, true, false, 2, false};
    QTest::newRow("OK, Startpause als Countdown") << true << GameSettings{true, false, true, 1, false};
    GameSettings letters;
    letters.ownKeys = OwnKeys::letterPreset();
    QTest::newRow("OK, the preset W, A, S, D und P") << true << letters;
    QTest::newRow("OK, everything at 3x") << true << GameSettings{true, true, true, 3, false};
    QTest::newRow("OK, quieter") << true << GameSettings{false, false, false, 1, false, true, 35};
    GameSettings marked;
    marked.marksOnKeysAndDoors = true;
    QTest::newRow("OK, Schlüssel und Türen mit Zeichen") << true << marked;
    // The tags are made from the word for each tempo; Normal is left out because the row without
    // changes covers it.
    for (const StepTempo tempo : {StepTempo::Slow, StepTempo::Fast}) {
        GameSettings atTempo;
        atTempo.tempo = tempo;
        QTest::addRow("OK, Tempo %s", tempoWord(tempo).constData()) << true << atTempo;
    }
    // Changes several values at once, so anything that slipped through a cancelled dialog would
    // show.
    QTest::newRow("Abbruch") << false << GameSettings{true, true, false, 3, false, true, 10};
}

void GameWindowTest::settingsDialogKeepsWhatWasChosen()
{
    QFETCH(bool, confirmed);
    QFETCH(GameSettings, chosen);

    writeLevels(test::decoratedTitleAndTwoLevels());
    TMainForm window(directory.path(), false);
    QVERIFY(showWithStepTimer(window, false, false));
    test::whenShown<TEinstellungenForm>([&](TEinstellungenForm *dialog) {
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Einstellungen"));
        // init() removed the settings file, so the dialog must open showing the defaults before
        // anything is changed.
        QVERIFY(!dialog->Startpause->isChecked() && !dialog->Tastenpuffer->isChecked()
                && !dialog->Countdown->isChecked() && !dialog->Zeichen->isChecked());
        QCOMPARE(dialog->EigeneTasten->keys(), OwnKeys{});
        QVERIFY(dialog->Groesse[0]->isChecked());
        QCOMPARE(dialog->Lautstaerke->value(), 80);
        dialog->Lautstaerke->setValue(chosen.volume);
        dialog->Startpause->setChecked(chosen.startPause);
        dialog->Tastenpuffer->setChecked(chosen.keyBuffer);
        dialog->Countdown->setChecked(chosen.startCountdown);
        // The preset is reached through its button, as a player would; the other rows leave the
        // own keys empty.
        if (chosen.ownKeys == OwnKeys::letterPreset())
            dialog->EigeneTasten->Buchstaben->click();
        dialog->Zeichen->setChecked(chosen.marksOnKeysAndDoors);
        QVERIFY(dialog->Tempo[1]->isChecked());
        QCOMPARE(dialog->Tempo[1]->text(), QStringLiteral("Normal"));
        // The enum's value serves as the index of the button, and 1 was just checked to be Normal.
        dialog->Tempo[std::size_t(chosen.tempo)]->setChecked(true);
        // Scales count from 1 and the buttons from 0, so 3x is the button at index 2.
        dialog->Groesse[std::size_t(chosen.scale - 1)]->setChecked(true);
        (confirmed ? dialog->OKButton : dialog->Abbruch)->click();
    });
    window.Einstellungen->trigger();

    // What must hold from here on: the choice after OK, the untouched defaults after Abbruch.
    const GameSettings kept = confirmed ? chosen : GameSettings{};
    QCOMPARE(window.session().settings(), kept);
    QCOMPARE(window.session().playOptions(), kept.playOptions());
    QCOMPARE(window.pictureScale(), kept.scale);
    QCOMPARE(window.centralWidget()->size(), QSize(632, 434) * kept.scale);
    // Abbruch writes nothing at all, not even a file holding the defaults.
    QCOMPARE(QFile::exists(settingsFile()), confirmed);
    QCOMPARE(GameSettings::read(settingsFile()), kept);

    // With no game in play the tempo is in force at once.
    QCOMPARE(window.Schritt->interval(), stepMilliseconds(kept.tempo));

    // The next start finds them.
    TMainForm next(directory.path(), false);
    // A second window reads the file anew, so these checks cover the way through the disk and not
    // the first window's memory.
    QCOMPARE(next.Schritt->interval(), stepMilliseconds(kept.tempo));
    QCOMPARE(next.session().settings(), kept);
    QCOMPARE(next.session().playOptions(), kept.playOptions());
    QCOMPARE(next.pictureScale(), kept.scale);
}

// The window must come up playable at 1x with the defaults when the settings cannot be read,
// instead of refusing to start.
void GameWindowTest::damagedSettingsFileStartsTheGameAsAlways()
{
    writeLevels(test::decoratedTitleAndTwoLevels());
    QVERIFY(QDir().mkpath(settingsFile())); // a folder where the file should be
    TMainForm window(directory.path(), false);
    QVERIFY(window.levelFileLoaded());
    QCOMPARE(window.session().settings(), GameSettings{});
    QCOMPARE(window.session().playOptions(), PlayOptions{});
    QCOMPARE(window.centralWidget()->size(), QSize(632, 434));
}

void GameWindowTest::pictureShowsAtTheChosenScale_data()
{
    QTest::addColumn<int>("scale");

    for (const int scale : {1, 2, 3})
        QTest::addRow("%dx", scale) << scale;
}

void GameWindowTest::pictureShowsAtTheChosenScale()
{
    QFETCH(int, scale);

    writeLevels(test::decoratedTitleAndTwoLevels());
    QVERIFY((GameSettings{false, false, false, scale, false}.write(settingsFile())));
    TMainForm window(directory.path(), false);
    QVERIFY(showWithStepTimer(window, false, false));
    // At any other ratio the grabbed picture has more pixels than the widget's size says, and the
    // comparison below would not fit.
    if (window.devicePixelRatioF() != 1)
        QSKIP("the pixels compared here are the screen's at a device pixel ratio of 1");

    // Multiplies the corner and the size separately: (5, 10, 510, 410) at 2x becomes (10, 20,
    // 1020, 820).
    const auto scaled = [scale](const QRect &rect) { return QRect(rect.topLeft() * scale, rect.size() * scale); };
    QCOMPARE(window.pictureScale(), scale);
    QCOMPARE(window.centralWidget()->size(), QSize(632, 434) * scale);
    QCOMPARE(window.SpielFeldPanel->geometry(), scaled(QRect(5, 10, 510, 410)));
    QCOMPARE(window.Spielfeld->geometry(), scaled(QRect(5, 5, 500, 400)));
    QCOMPARE(window.GameOver->geometry(), scaled(QRect(93, 96, 323, 218)));
    QCOMPARE(window.PWertung->geometry(), scaled(QRect(521, 10, 105, 307)));
    QCOMPARE(window.LScr->geometry(), scaled(QRect(5, 268, 95, 27)));
    // Fonts are set in pixels, so they grow exactly with the picture: 24 px becomes 72 px at 3x.
    QCOMPARE(window.LScr->font().pixelSize(), 24 * scale);
    QCOMPARE(window.LZeit->font().pixelSize(), 19 * scale);
    QCOMPARE(window.LZeit->pos(), QPoint(37, 10) * scale);
    QCOMPARE(window.PWertung->lineWidth(), 2 * scale);
    QCOMPARE(window.IWurm->geometry(), scaled(QRect(530, 329, 90, 90)));

    // Crisp: every pixel of the board is a square of whole pixels, of the 2x drawing at 2x.
    QCOMPARE(window.kopie().deviceIndependentSize(), QSizeF(500, 400));
    // FastTransformation repeats pixels without blending. At 3x each one becomes a 3 x 3 square;
    // at 2x the picture already has 1000 x 800 pixels, so nothing changes.
    QImage expected = window.kopie().scaled(QSize(500, 400) * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    QImage shown = window.Spielfeld->grab().toImage().convertToFormat(expected.format());
    // The 2x board is drawn with finer tiles and marked with a ratio of 2. At 1x and 3x it is the
    // 500 x 400 drawing.
    QCOMPARE(window.kopie().devicePixelRatio(), scale == 2 ? 2.0 : 1.0);
    // Both ratios are set to 1, so that plain pixels are compared whatever each image was marked
    // with.
    expected.setDevicePixelRatio(1);
    shown.setDevicePixelRatio(1);
    QCOMPARE(shown, expected);
    QImage sidePicture = window.IWurm->grab().toImage();
    QCOMPARE(sidePicture.size(), QSize(90, 90) * scale);

    // The pause banner stands lower, at the same scale.
    QVERIFY(window.session().startGameAt(1));
    QTest::keyClick(window.windowHandle(), Qt::Key_Space);
    // The space bar only asks for the pause; the wait lets the real timer tick once and carry it
    // out.
    QTRY_VERIFY(window.GameOver->isVisible());
    QCOMPARE(window.GameOver->text(), QStringLiteral("PAUSE"));
    // The banner's layout place is (93, 96); for the pause it is 44 px lower, multiplied by the
    // scale like the rest.
    QCOMPARE(window.GameOver->pos(), QPoint(93, 140) * scale);
}

// The result is the smaller of the two whole quotients, and at least 1. For 1920 x 1050, 1920 /
// 632 gives 3 and 1050 / 434 gives 2, so it is 2; 600 x 400 would give 0 and is raised to 1.
void GameWindowTest::largestWholeScaleFits_data()
{
    QTest::addColumn<QSize>("area");
    QTest::addColumn<int>("scale");

    QTest::newRow("exactly 1x") << QSize(632, 434) << 1;
    QTest::newRow("smaller than 1x") << QSize(600, 400) << 1;
    QTest::newRow("one pixel short of 2x") << QSize(1263, 868) << 1;
    QTest::newRow("exactly 2x") << QSize(1264, 868) << 2;
    QTest::newRow("1920 x 1080 under a menu") << QSize(1920, 1050) << 2;
    QTest::newRow("2560 x 1440 under a menu") << QSize(2560, 1410) << 3;
    QTest::newRow("wide but low") << QSize(3840, 900) << 2;
    // No upper bound applies here: the picture on a full screen may grow beyond the three scales
    // that the settings offer.
    QTest::newRow("3840 x 2160 under a menu") << QSize(3840, 2130) << 4;
}

void GameWindowTest::largestWholeScaleFits()
{
    QFETCH(QSize, area);
    QFETCH(int, scale);

    QCOMPARE(WindowScale::largestFitting(QSize(632, 434), area), scale);
}

// The fixed 8 x 53 px come off before dividing. Exactly 2x needs 2 * 632 + 8 = 1272 by 2 * 434 +
// 53 = 921, and one pixel less in width drops to 1x.
void GameWindowTest::windowScaleFitsItsScreen_data()
{
    QTest::addColumn<QSize>("available"); // the screen less its panels
    QTest::addColumn<int>("scale");

    // A frame of 4 px around, its title 24 px, and a menu bar of 25 px: 8 x 53 px that do not
    // scale.
    QTest::newRow("1600 x 1000: 3x would stand off the screen") << QSize(1600, 970) << 2;
    QTest::newRow("1366 x 768") << QSize(1366, 738) << 1;
    QTest::newRow("800 x 600") << QSize(800, 600) << 1;
    QTest::newRow("1920 x 1080: 2x with room") << QSize(1920, 1050) << 2;
    QTest::newRow("one pixel short of 2x") << QSize(1271, 920) << 1;
    QTest::newRow("exactly 2x") << QSize(1272, 921) << 2;
    QTest::newRow("2560 x 1600: 3x") << QSize(2560, 1570) << 3;
    // The room alone would allow 4x, as (2130 - 53) / 434 gives 4; LargestScale limits it to 3.
    QTest::newRow("3840 x 2160: no more than the settings offer") << QSize(3840, 2130) << 3;
}

void GameWindowTest::windowScaleFitsItsScreen()
{
    QFETCH(QSize, available);
    QFETCH(int, scale);

    QCOMPARE(WindowScale::largestWindowFitting(QSize(632, 434), QSize(8, 53), available, GameSettings::LargestScale),
             scale);
}

void GameWindowTest::fullScreenCentresThePictureAndEscapeLeavesIt()
{
    writeLevels(test::decoratedTitleAndTwoLevels());
    TMainForm window(directory.path(), false);
    QVERIFY(showWithStepTimer(window, false, false));

    window.Vollbild->trigger();
    // The window manager changes the state in its own time, so this and the sizes after it are
    // waited for.
    QTRY_VERIFY(window.isFullScreen());
    QVERIFY(window.Vollbild->isChecked());
    QVERIFY(window.menuBar()->isVisible());
    QTRY_COMPARE(window.size(), window.screen()->geometry().size());
    // The central widget fills what the menu bar leaves of the screen, and the picture, which is
    // the panel's parent, lies on it with its own scale.
    const QWidget *stage = window.centralWidget();
    const QWidget *picture = window.SpielFeldPanel->parentWidget();
    // Reckoned from the stage and not from the screen, because the menu bar stays visible and
    // takes some of the height.
    const int scale = WindowScale::largestFitting(QSize(632, 434), stage->size());
    QTRY_COMPARE(window.pictureScale(), scale);
    QCOMPARE(picture->size(), QSize(632, 434) * scale);
    const QSize margin = stage->size() - picture->size();
    QCOMPARE(picture->pos(), QPoint(margin.width() / 2, margin.height() / 2));
    QCOMPARE(stage->palette().color(QPalette::Window), QColor(Qt::black));
    // The change is saved at once, not when the window closes.
    QVERIFY(GameSettings::read(settingsFile()).fullScreen);

    // A game in play takes Escape as a key like any other.
    QVERIFY(window.session().startGameAt(1));
    QTest::keyClick(&window, Qt::Key_Escape);
    QVERIFY(window.isFullScreen());

    window.Schritt->stop();
    // The session hands out its state as const; the cast ends the game without playing it out, so
    // that Escape is free to leave full screen.
    const_cast<GameState &>(window.session().state()).GameInPlay = false;
    QTest::keyClick(&window, Qt::Key_Escape);
    QTRY_VERIFY(!window.isFullScreen());
    QVERIFY(!window.Vollbild->isChecked());
    QTRY_COMPARE(window.centralWidget()->size(), QSize(632, 434));
    // The scale that full screen chose was for that time alone; the window goes back to the one in
    // the settings.
    QCOMPARE(window.pictureScale(), 1);
    QVERIFY(!GameSettings::read(settingsFile()).fullScreen);

    // Remembered: the next start shows full screen.
    window.Vollbild->trigger();
    TMainForm next(directory.path(), false);
    QVERIFY(next.session().settings().fullScreen);
    // This window is not shown here, so the flag has to be set while it is built from the saved
    // settings.
    QVERIFY(next.windowState().testFlag(Qt::WindowFullScreen));
}

// The second column is a word the test branches on to pick its checks; two keys share Neu.
void GameWindowTest::keysRunTheirCommands_data()
{
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<QString>("command");

    QTest::newRow("F2") << QKeySequence(Qt::Key_F2) << QStringLiteral("Neu");
    QTest::newRow("Ctrl+N") << QKeySequence(Qt::CTRL | Qt::Key_N) << QStringLiteral("Neu");
    QTest::newRow("F1") << QKeySequence(Qt::Key_F1) << QStringLiteral("Hilfe");
    QTest::newRow("Ctrl+Q") << QKeySequence(Qt::CTRL | Qt::Key_Q) << QStringLiteral("Beenden");
    QTest::newRow("F11") << QKeySequence(Qt::Key_F11) << QStringLiteral("Vollbild");
    QTest::newRow("Ctrl+M") << QKeySequence(Qt::CTRL | Qt::Key_M) << QStringLiteral("Ton");
}

void GameWindowTest::keysRunTheirCommands()
{
    QFETCH(QKeySequence, keys);
    QFETCH(QString, command);

    writeLevels(test::decoratedTitleAndTwoLevels());
    TMainForm window(directory.path(), false);
    QVERIFY(showWithStepTimer(window, false, false));
    window.activateWindow();
    // Shortcuts work in the active window, so the keys must wait until it is.
    QVERIFY(QTest::qWaitForWindowActive(&window));

    // The modifier keys are pressed first, and events run between the presses: the password
    // dialog is looked for until the keys are through.
    bool asked = false;
    QTimer passwordWatch;
    connect(&passwordWatch, &QTimer::timeout, &window, [&asked] {
        if (auto *dialog = qobject_cast<TPasswortForm *>(QApplication::activeModalWidget())) {
            // Left with Abbruch, so no game starts; without closing the modal dialog,
            // keySequence() would not return.
            asked = true;
            dialog->Abbruch->click();
        }
    });
    // An interval of 0 fires whenever the event loop has nothing else to do, so the dialog is
    // noticed as soon as it runs.
    passwordWatch.start(0);
    QTest::keySequence(window.windowHandle(), keys);
    passwordWatch.stop();

    if (command == u"Neu") {
        QVERIFY(asked);
    } else if (command == u"Hilfe") {
        bool helpShows = false;
        for (QWidget *widget : QApplication::topLevelWidgets())
            helpShows |= widget->windowTitle() == QStringLiteral("Tarso - Hilfe") && widget->isVisible();
        QVERIFY(helpShows);
    } else if (command == u"Beenden") {
        QVERIFY(!window.isVisible());
    } else if (command == u"Ton") {
        // The sound starts switched on, so one press must turn it off in the menu, in the session
        // and in the file alike.
        QVERIFY(!window.Ton->isChecked());
        QVERIFY(!window.session().settings().soundOn);
        QVERIFY(!GameSettings::read(settingsFile()).soundOn);
    } else {
        // What remains is Vollbild, whose change of state has to be waited for.
        QTRY_VERIFY(window.isFullScreen());
    }
    // The menu shows the keys beside its items, and their texts stay.
    QCOMPARE(window.NewGame->shortcuts(),
             (QList<QKeySequence>{QKeySequence(Qt::Key_F2), QKeySequence(Qt::CTRL | Qt::Key_N)}));
    QCOMPARE(window.NewGame->text(), QStringLiteral("&Neu"));
    QCOMPARE(window.Beenden->text(), QStringLiteral("&Beenden"));
}

// Starts a full QApplication, which widgets need, so these tests require a display platform,
// unlike the settings tests.
QTEST_MAIN(GameWindowTest)
#include "tst_gamewindow.moc"
