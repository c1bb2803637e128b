// SPDX-License-Identifier: GPL-3.0-or-later

// The level of the day in the game: made from the date once and kept in the player's folder,
// played as a game of its own, its best score kept per day with its replay, and the set played
// before, its high-score table and its progress untouched by it.

#include "cellcodes.h"
#include "commandkeys.h"
#include "dailylevel.h"
#include "gamesession.h"
#include "levelfile.h"
#include "levelfixtures.h"
#include "replayarchive.h"
#include "replayreader.h"
#include "scriptedsessionview.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace tarso;
using namespace tarso::game;

namespace {

// The cell before the worm of the fixture's levels, which heads left.
constexpr int Front = 262;

// A Monday (rating 2) and the Sunday of its week (rating 8).
const QDate Monday(2027, 1, 4);
const QDate Sunday(2027, 1, 10);

} // namespace

Q_DECLARE_METATYPE(tarso::game::GameCommand)

class DailyLevelTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void dailyGamePlaysTheDaysLevelMadeOnce();
    void bestScoreIsKeptPerDayWithItsReplay_data();
    void bestScoreIsKeptPerDayWithItsReplay();
    void dailyGameLeavesTheSetsTableAndProgress();
    void commandThatPlaysSomethingElseEndsTheDailyGame_data();
    void commandThatPlaysSomethingElseEndsTheDailyGame();
    void levelThatCannotBeMadeChangesNothing();
    void testGameHasNoDaily();
    void commandOfTheDayComesWithItsKey();
    void generatorMakesTheSameDailyLevelForEveryPlayer();

private:
    // A session on the fixture's set, whose level of the day is level 1 of the fixture with
    // `front` before the worm, or, with `made` off, none.
    std::unique_ptr<GameSession> newSession(int front = Floor, bool made = true, bool entersHighScores = true);
    // How the window starts the session on the fixture's set, with the game's own generator.
    GameSession::Start setStart(bool entersHighScores = true) const;
    // Plays the ticks of a game until it ends.
    void playToTheEnd(GameSession &session);
    QString pathOf(const QString &name) const { return directory.filePath(name); }
    QString dayPath(QDate day, const QString &name) const
    {
        return pathOf(QStringLiteral("player/daily/%1/%2").arg(day.toString(Qt::ISODate), name));
    }

    QTemporaryDir directory;
    test::ScriptedSessionView view;
    QDate today = Monday;
    int levelsMade = 0;
};

void DailyLevelTest::init()
{
    view = test::ScriptedSessionView();
    today = Monday;
    levelsMade = 0;
    QDir(pathOf(QStringLiteral("player"))).removeRecursively();
    QDir(pathOf(QStringLiteral("replays"))).removeRecursively();
    QVERIFY(QDir().mkpath(pathOf(QStringLiteral("player"))));
    QVERIFY(QDir().mkpath(pathOf(QStringLiteral("replays"))));
    QFile::remove(pathOf(QStringLiteral("TarsoScore.dat")));
    QCOMPARE(writeLevelFile(pathOf(QStringLiteral("Tarso.dat")), test::decoratedTitleAndTwoLevels()), QString());
}

GameSession::Start DailyLevelTest::setStart(bool entersHighScores) const
{
    return {.levelFolder = directory.path(),
            .entersHighScores = entersHighScores,
            .settingsFile = pathOf(QStringLiteral("tarso.ini")),
            .replays = replay::ReplayArchive(pathOf(QStringLiteral("replays"))),
            .whyNoReplays = {},
            .newSeed = [] { return quint32(7); },
            .playerFolder = FilePath(pathOf(QStringLiteral("player"))),
            .installedSets = std::nullopt};
}

std::unique_ptr<GameSession> DailyLevelTest::newSession(int front, bool made, bool entersHighScores)
{
    GameSession::Start start = setStart(entersHighScores);
    start.today = [this] { return today; };
    start.makeDailyLevel = [this, front, made](QDate) {
        ++levelsMade;
        generator::GenerationResult result;
        if (!made) {
            result.failure = QStringLiteral("out of reach");
            return result;
        }
        TLevel level = test::decoratedTitleAndTwoLevels()[1];
        level.cell(Front) = quint8(front);
        result.level = level;
        return result;
    };
    auto session = std::make_unique<GameSession>(view, std::move(start));
    if (!session->loadLevels())
        return nullptr;
    session->showTitle();
    session->readHighScores();
    return session;
}

void DailyLevelTest::playToTheEnd(GameSession &session)
{
    // Three lives lost on poison take a few ticks; far fewer than the 60 s of a level.
    for (int tick = 0; tick < 400 && session.state().GameInPlay; ++tick)
        if (view.stepTimerEnabled())
            session.input(GameInput::tick());
    QVERIFY(!session.state().GameInPlay);
}

void DailyLevelTest::dailyGamePlaysTheDaysLevelMadeOnce()
{
    const std::unique_ptr<GameSession> session = newSession(Apple);
    QVERIFY(session);
    session->command(GameCommand::DailyLevel);
    QCOMPARE(view.shown, QStringList{QStringLiteral("daily")});
    QVERIFY(session->state().GameInPlay);
    QCOMPARE(session->state().LevelNo, 1);
    QCOMPARE(session->state().LastLevel, 1);
    QCOMPARE(session->state().Lives, 3);
    QCOMPARE(session->state().Levels[1].cell(Front), quint8(Apple));
    // The day's level file: the blank title and the level, kept beside the day's games.
    const LevelFileReading kept = readLevelFile(FilePath(dayPath(Monday, QStringLiteral("Tarso.dat"))));
    QCOMPARE(kept.error, QString());
    QCOMPARE(int(kept.contents.records.size()), 2);
    QVERIFY(kept.contents.records[0] == generator::blankTitle());
    QCOMPARE(kept.contents.records[1].cell(Front), quint8(Apple));
    // A look at the list in the middle of the game leaves it going.
    view.playDaily = false;
    session->command(GameCommand::DailyLevel);
    QVERIFY(session->state().GameInPlay);
    QCOMPARE(session->state().LastLevel, 1);
    view.playDaily = true;
    playToTheEnd(*session);
    // The set is played again once the day's game is over; the next daily reads the level kept.
    QCOMPARE(session->state().LastLevel, 2);
    session->command(GameCommand::DailyLevel);
    QCOMPARE(levelsMade, 1);
    QCOMPARE(view.dailyMade, 1);
    QCOMPARE(session->state().LastLevel, 1);
    // Another day is another level, made anew.
    session->command(GameCommand::NewGame);
    QCOMPARE(session->state().LastLevel, 2);
    today = Sunday;
    session->command(GameCommand::DailyLevel);
    QCOMPARE(levelsMade, 2);
    QVERIFY(QFile::exists(dayPath(Sunday, QStringLiteral("Tarso.dat"))));
    session->close();
}

void DailyLevelTest::bestScoreIsKeptPerDayWithItsReplay_data()
{
    // What the worm meets first in each of two games of the day, and the day's best after them.
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<bool>("secondIsBest");

    QTest::newRow("a better game after a poor one") << int(Poison) << int(Apple) << true;
    QTest::newRow("a poor game after a better one") << int(Apple) << int(Poison) << false;
}

void DailyLevelTest::bestScoreIsKeptPerDayWithItsReplay()
{
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(bool, secondIsBest);

    QList<qint32> scores;
    QList<QByteArray> replays;
    for (const int front : {first, second}) {
        // The level file is made anew with each front, as a changed day would be.
        QFile::remove(dayPath(Monday, QStringLiteral("Tarso.dat")));
        const std::unique_ptr<GameSession> session = newSession(front);
        QVERIFY(session);
        QVERIFY(session->playDailyLevel());
        playToTheEnd(*session);
        scores.append(session->state().Score);
        const std::vector<KeptGame> games =
            listKeptGames(replay::ReplayArchive(dayPath(Monday, QStringLiteral("replays"))),
                          test::fileBytes(dayPath(Monday, QStringLiteral("Tarso.dat"))));
        QVERIFY(!games.empty());
        QCOMPARE(games.front().score, session->state().Score);
        replays.append(games.front().name);
        session->close();
    }
    QVERIFY(scores[secondIsBest ? 1 : 0] > scores[secondIsBest ? 0 : 1]);

    const std::optional<DailyBest> best = DailyResults(FilePath(pathOf(QStringLiteral("player")))).best(Monday);
    QVERIFY(best);
    QCOMPARE(best->score, scores[secondIsBest ? 1 : 0]);
    QCOMPARE(best->replay, replays[secondIsBest ? 1 : 0]);
    // The best game's replay is there to be watched on the day's level.
    const replay::ReplayReading reading =
        readReplayFile(FilePath(dayPath(Monday, QStringLiteral("replays/") + QString::fromLatin1(best->replay))));
    QCOMPARE(reading.fault, replay::ReadFault::None);

    // The list shows the day with its rating and style beside today's, days later.
    today = Monday.addDays(2);
    const std::unique_ptr<GameSession> session = newSession();
    view.playDaily = false;
    session->command(GameCommand::DailyLevel);
    QVERIFY(!session->state().GameInPlay);
    QCOMPARE(view.dailyToday->day, today);
    QCOMPARE(view.dailyToday->rating, 4);
    QVERIFY(!view.dailyToday->best);
    QCOMPARE(int(view.dailyDays.size()), 1);
    const DailyResult &listed = view.dailyDays.front();
    QCOMPARE(listed.day, Monday);
    QCOMPARE(listed.rating, 2);
    QCOMPARE(listed.style, generator::dailyRequest(Monday).style);
    QCOMPARE(listed.best, best);
}

void DailyLevelTest::dailyGameLeavesTheSetsTableAndProgress()
{
    const std::unique_ptr<GameSession> session = newSession(Apple);
    QVERIFY(session);
    const QByteArray setReplays = test::fileBytes(pathOf(QStringLiteral("replays")));
    QVERIFY(session->playDailyLevel());
    playToTheEnd(*session);
    QVERIFY(session->state().Score > 0);
    // Scored as a game of the set would enter the table: no name asked, no file written.
    QVERIFY(!view.shown.contains(QStringLiteral("highscore:1")));
    QVERIFY(!QFile::exists(pathOf(QStringLiteral("TarsoScore.dat"))));
    QVERIFY(session->highScores().list().Scores.front() == 0);
    // Neither the set's replays nor a progress file of the day's level.
    QVERIFY(QDir(pathOf(QStringLiteral("replays"))).isEmpty(QDir::Files));
    QVERIFY(!QDir(pathOf(QStringLiteral("player/progress"))).exists()
            || QDir(pathOf(QStringLiteral("player/progress"))).isEmpty());
    // The set is back: its levels, and a game of it enters the set's own archive again.
    QCOMPARE(session->state().LastLevel, 2);
    QVERIFY(session->isEnabled(GameCommand::ChooseLevel));
    QVERIFY(session->startGameAt(1));
    session->close();
    QVERIFY(!QDir(pathOf(QStringLiteral("replays"))).isEmpty(QDir::Files));
}

void DailyLevelTest::commandThatPlaysSomethingElseEndsTheDailyGame_data()
{
    QTest::addColumn<GameCommand>("command");
    QTest::addColumn<bool>("newGame"); // of the set, at once

    QTest::newRow("Neu") << GameCommand::NewGame << true;
    QTest::newRow("Levelsätze, closed") << GameCommand::LevelSets << false;
    QTest::newRow("Wiederholung ansehen, closed") << GameCommand::WatchReplay << false;
}

void DailyLevelTest::commandThatPlaysSomethingElseEndsTheDailyGame()
{
    QFETCH(GameCommand, command);
    QFETCH(bool, newGame);

    const std::unique_ptr<GameSession> session = newSession(Apple);
    QVERIFY(session);
    view.keptGameChosen = false;
    QVERIFY(session->playDailyLevel());
    session->input(GameInput::tick());
    session->command(command);
    // The day's game counts as far as it went, and the set is back on the board.
    QVERIFY(DailyResults(FilePath(pathOf(QStringLiteral("player")))).best(Monday));
    QCOMPARE(session->state().LastLevel, 2);
    QCOMPARE(session->state().GameInPlay, newGame);
    QCOMPARE(session->state().LevelNo, newGame ? 1 : 0);
    session->close();
}

void DailyLevelTest::levelThatCannotBeMadeChangesNothing()
{
    const std::unique_ptr<GameSession> session = newSession(Floor, false);
    QVERIFY(session);
    QVERIFY(session->startGameAt(2));
    const GameState before = session->state();
    QVERIFY(!session->playDailyLevel());
    QCOMPARE(view.shown, QStringList{QStringLiteral("daily refused")});
    QCOMPARE(view.dailyRefusals, QStringList{QStringLiteral("out of reach")});
    QVERIFY(session->state().GameInPlay);
    QCOMPARE(session->state().LevelNo, 2);
    QCOMPARE(session->state().LastLevel, before.LastLevel);
    QVERIFY(session->state().Board == before.Board);
    QVERIFY(!QFile::exists(dayPath(Monday, QStringLiteral("Tarso.dat"))));
    session->close();
}

void DailyLevelTest::testGameHasNoDaily()
{
    const std::unique_ptr<GameSession> session = newSession(Floor, true, false);
    QVERIFY(session);
    QVERIFY(!session->isEnabled(GameCommand::DailyLevel));
    session->command(GameCommand::DailyLevel);
    QVERIFY(view.shown.isEmpty());
    QCOMPARE(levelsMade, 0);
}

void DailyLevelTest::commandOfTheDayComesWithItsKey()
{
    QCOMPARE(commandOfKey(Qt::Key_T, Qt::ControlModifier), std::optional(GameCommand::DailyLevel));
    // T alone is no command: a layout may steer with it.
    QCOMPARE(commandOfKey(Qt::Key_T, Qt::NoModifier), std::nullopt);
}

// The level a player gets is the generator's level of the day, whoever makes it.
void DailyLevelTest::generatorMakesTheSameDailyLevelForEveryPlayer()
{
    const GameSession::Start start = setStart();
    const generator::GenerationResult made = start.makeDailyLevel(Monday);
    QVERIFY(made.level);
    QVERIFY(*made.level == *generator::generateDailyLevel(Monday).level);
}

QTEST_GUILESS_MAIN(DailyLevelTest)
#include "tst_dailylevel.moc"
