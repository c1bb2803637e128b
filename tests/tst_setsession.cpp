// SPDX-License-Identifier: GPL-3.0-or-later

// The game's level sets below its window: a set opened is checked, copied in and played, and
// played again at the next start; each set keeps its own scores, replays and progress; a game in
// play is the player's to leave; the levels reached start a new game.

#include "cellcodes.h"
#include "gamesession.h"
#include "levelfile.h"
#include "levelfixtures.h"
#include "scriptedsessionview.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <sys/stat.h>

using namespace tarso;
using namespace tarso::game;

namespace {

// The cell after the one before the worm of each level of the fixture, which heads left.
constexpr int SecondStep = 261;

// `count` levels, each with an exit the worm reaches in its second step.
std::vector<TLevel> levelsWithExits(int count)
{
    // One entry more than `count`, because entry 0 is the title picture and is not played; the
    // loop starts at 1 to leave it as it is.
    std::vector<TLevel> levels = test::distinctLevels(count + 1);
    for (std::size_t n = 1; n < levels.size(); ++n)
        levels[n].cell(SecondStep) = Exit;
    return levels;
}

// Builds one scripted answer to the level set dialog. `newName` matters to Rename and `target` to
// SaveCopy; the other kinds leave them at their defaults.
LevelSetAction asked(LevelSetAction::Kind kind, const QByteArray &name, const QByteArray &newName = {},
                     const FilePath &target = FilePath::fromNative({}))
{
    LevelSetAction action;
    action.kind = kind;
    action.name = name;
    action.newName = newName;
    action.target = target;
    return action;
}

} // namespace

// Runs a real GameSession against a scripted view. A test first sets the view's answers, such as
// the file picked, whether to leave the game or the actions in the dialog, then sends a command,
// and afterwards reads what the view recorded and what lies in the player's folder. The stock set
// has two levels and the shared one mostly five, so LastLevel tells which set is in play.
class SetSessionTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void openedSetIsPlayedAndPlayedAgainAtTheNextStart();
    void badSetChangesNothing_data();
    void badSetChangesNothing();
    void gameInPlayIsAskedAboutBeforeAnotherSet_data();
    void gameInPlayIsAskedAboutBeforeAnotherSet();
    void eachSetKeepsItsOwnScoresReplaysAndProgress();
    void levelsReachedStartANewGame();
    void theSetInPlayIsNeitherRenamedInPlayNorRemoved_data();
    void theSetInPlayIsNeitherRenamedInPlayNorRemoved();
    void setsAreRenamedRemovedSharedAndEdited();
    void installedSetsAreTakenInOnce();

private:
    std::unique_ptr<GameSession> newSession(const QString &levelFolder, bool entersHighScores = true);
    // The usual start, in the player's own folder; another folder is passed to start the game
    // beside a different Tarso.dat.
    std::unique_ptr<GameSession> newSession() { return newSession(player()); }
    QString player() const { return directory.filePath(QStringLiteral("player")); }
    // The sets that came with the game, none unless a test puts some there.
    QString installed() const { return directory.filePath(QStringLiteral("installed")); }
    QString pathOf(const QString &name) const { return directory.filePath(name); }
    QString sharedFile(int levels);
    // Completes level after level by its exit, two steps each.
    void completeLevels(GameSession &session, int count);

    // One directory serves the whole run, so init() has to clear what a test leaves in the
    // player's folder, the installed sets and the settings.
    QTemporaryDir directory;
    test::ScriptedSessionView view;
};

void SetSessionTest::init()
{
    // A fresh view drops the answers and records of the test before; a leftover action or refusal
    // would upset the counts the tests compare.
    view = test::ScriptedSessionView();
    QDir(player()).removeRecursively();
    QDir(installed()).removeRecursively();
    QVERIFY(QDir().mkpath(player() + QStringLiteral("/replays")));
    // The stock set: two levels, the LastLevel of 2 that the tests expect when no other set is in
    // play.
    QCOMPARE(writeLevelFile(directory.filePath(QStringLiteral("player/Tarso.dat")), levelsWithExits(2)), QString());
    // The settings remember the set last played. Left behind, they would start the next test in a
    // set whose folder has just been removed.
    QFile::remove(pathOf(QStringLiteral("tarso.ini")));
}

std::unique_ptr<GameSession> SetSessionTest::newSession(const QString &levelFolder, bool entersHighScores)
{
    // levelFolder is where a Tarso.dat is looked for at the start, while playerFolder holds the
    // player's copied sets. The two differ when the game is started elsewhere. The fixed seed
    // makes chance fall the same way in each session.
    auto session = std::make_unique<GameSession>(
        view, GameSession::Start{.levelFolder = levelFolder,
                                 .entersHighScores = entersHighScores,
                                 .settingsFile = pathOf(QStringLiteral("tarso.ini")),
                                 .replays = replay::ReplayArchive(directory.filePath(QStringLiteral("player/replays"))),
                                 .whyNoReplays = {},
                                 .newSeed = [] { return 1u; },
                                 .playerFolder = FilePath(player()),
                                 .installedSets = FilePath(installed())});
    if (!session->loadLevels())
        return nullptr;
    session->showTitle();
    // Scores belong to a set, so they are read after loadLevels() has settled which set is in
    // play.
    session->readHighScores();
    return session;
}

QString SetSessionTest::sharedFile(int levels)
{
    // The file's base name becomes the name of the set, here with an umlaut, so the tests also
    // cover names beyond ASCII in folders and settings. Calls with the same count write the same
    // bytes, which lets tests compare copies with a newly written file.
    const QString file = pathOf(QStringLiteral("Wüste.tarso"));
    if (writeLevelFile(file, levelsWithExits(levels)) != QString())
        return {};
    return file;
}

void SetSessionTest::completeLevels(GameSession &session, int count)
{
    // Two ticks a level: the first step goes to the cell before the worm, the second onto the exit
    // at 261. For five levels that is ten ticks; the loop stops early if the game ends.
    for (int n = 0; n < 2 * count && session.state().GameInPlay; ++n)
        session.input(GameInput::tick());
}

void SetSessionTest::openedSetIsPlayedAndPlayedAgainAtTheNextStart()
{
    std::unique_ptr<GameSession> session = newSession();
    QCOMPARE(int(session->state().LastLevel), 2);
    // The command asks the view for a file, and the view answers with this one.
    view.setFile = FilePath(sharedFile(5));
    session->command(GameCommand::OpenLevelSet);
    // Joining the refusals makes a failed comparison print their text, not just a count.
    QCOMPARE(view.setRefusals.join(u'|'), QString());
    QCOMPARE(int(session->state().LastLevel), 5);
    QVERIFY(QFile::exists(directory.filePath(QStringLiteral("player/sets/Wüste/Tarso.dat"))));
    QCOMPARE(session->settings().levelSet, QByteArray("Wüste"));
    QVERIFY(view.commandUpdates > 0);
    // The old session has to be gone before the next one starts. Assigning directly would build
    // the new session while the old one still lived.
    session.reset();

    session = newSession();
    QCOMPARE(int(session->state().LastLevel), 5);
    // Started in a folder holding a Tarso.dat, the game plays that file, as ever.
    const QString startFolder = pathOf(QStringLiteral("start"));
    QVERIFY(QDir().mkpath(startFolder));
    // Three levels, to tell this file from the stock set with two and from the remembered Wüste
    // with five.
    QCOMPARE(writeLevelFile(startFolder + QStringLiteral("/Tarso.dat"), levelsWithExits(3)), QString());
    session = newSession(startFolder);
    QCOMPARE(int(session->state().LastLevel), 3);
}

void SetSessionTest::badSetChangesNothing_data()
{
    QTest::addColumn<QString>("kind");

    QTest::newRow("a FIFO") << QStringLiteral("fifo");
    // A valid level file with entry 0 alone: it can be read but holds no level to play.
    QTest::newRow("the title picture alone") << QStringLiteral("title");
    QTest::newRow("a folder without a level file") << QStringLiteral("folder");
    QTest::newRow("a missing file") << QStringLiteral("missing");
}

void SetSessionTest::badSetChangesNothing()
{
    QFETCH(QString, kind);
    const QString bad = pathOf(QStringLiteral("bad-") + kind);
    // A FIFO or file from an earlier run of the row goes with remove(), a folder with
    // removeRecursively(). For "missing" nothing is put in its place.
    QFile::remove(bad);
    QDir(bad).removeRecursively();
    if (kind == u"fifo")
        QCOMPARE(::mkfifo(QFile::encodeName(bad).constData(), 0600), 0);
    else if (kind == u"title")
        QCOMPARE(writeLevelFile(bad, {test::distinctLevels(1)}), QString());
    else if (kind == u"folder")
        QVERIFY(QDir().mkpath(bad));

    const std::unique_ptr<GameSession> session = newSession();
    view.setFile = FilePath(bad);
    session->command(GameCommand::OpenLevelSet);
    // Exactly one refusal, and with a reason in it: the player is told once.
    QCOMPARE(view.setRefusals.size(), 1);
    QVERIFY(!view.setRefusals.first().isEmpty());
    QCOMPARE(int(session->state().LastLevel), 2);
    // Either no sets folder was made or it is empty, so a refused set leaves no half-made copy
    // behind.
    QVERIFY(!QDir(directory.filePath(QStringLiteral("player/sets"))).exists()
            || QDir(directory.filePath(QStringLiteral("player/sets"))).isEmpty());
    QCOMPARE(session->settings().levelSet, QByteArray());
}

void SetSessionTest::gameInPlayIsAskedAboutBeforeAnotherSet_data()
{
    QTest::addColumn<bool>("leave");

    QTest::newRow("left") << true;
    QTest::newRow("kept") << false;
}

void SetSessionTest::gameInPlayIsAskedAboutBeforeAnotherSet()
{
    QFETCH(bool, leave);
    const std::unique_ptr<GameSession> session = newSession();
    QVERIFY(session->startGameAt(1));
    // The answer the view gives when asked whether to leave the game.
    view.leaveGame = leave;
    // Takes the path directly and so skips the file question that the OpenLevelSet command puts
    // first.
    session->openLevelSet(FilePath(sharedFile(5)));
    QVERIFY(view.shown.contains(QStringLiteral("leave?")));
    // Left, the game is over, the five-level set is loaded and the timer stands. Kept, the game
    // goes on in the two-level set with its timer running.
    QCOMPARE(session->state().GameInPlay, !leave);
    QCOMPARE(int(session->state().LastLevel), leave ? 5 : 2);
    QCOMPARE(view.stepTimerEnabled(), !leave);
}

void SetSessionTest::eachSetKeepsItsOwnScoresReplaysAndProgress()
{
    std::unique_ptr<GameSession> session = newSession();
    QVERIFY(session->startGameAt(1));
    // One of two levels completed: level 2 is reached and the game is still in play when the other
    // set is opened.
    completeLevels(*session, 1);
    QVERIFY(session->progress()->reached(2));
    session->openLevelSet(FilePath(sharedFile(5)));
    // The new set starts with its own progress, though level 2 of the stock set has just been
    // reached.
    QVERIFY(!session->progress()->reached(2));
    QVERIFY(session->startGameAt(1));
    completeLevels(*session, 5); // the last completed: a high score
    QVERIFY(!session->state().GameInPlay);
    QVERIFY(session->progress()->reached(5));
    // As the high-score dialog saves the name it takes.
    QVERIFY(session->highScores().save().error.isEmpty());
    session->close();

    const QString wueste = directory.filePath(QStringLiteral("player/sets/Wüste"));
    QVERIFY(QFile::exists(wueste + QStringLiteral("/TarsoScore.dat")));
    QVERIFY(!QFile::exists(directory.filePath(QStringLiteral("player/TarsoScore.dat"))));
    // One replay in each archive: the finished game in Wüste's folder, and in the player's folder
    // the stock game that was left for it.
    QCOMPARE(replay::ReplayArchive(wueste + QStringLiteral("/replays")).names().size(), 1);
    QCOMPARE(replay::ReplayArchive(directory.filePath(QStringLiteral("player/replays"))).names().size(), 1);
    // The dialog tells each set's own.
    view.keptGameChosen = false;
    session->command(GameCommand::LevelSets);
    QCOMPARE(view.setsShown.size(), 1u);
    const std::vector<LevelSetEntry> &entries = view.setsShown.front();
    QCOMPARE(entries.size(), 2u);
    // Entry 0 is the stock set. Its level 2 was reached, but no high score was saved for it, so
    // its best score is 0.
    QCOMPARE(entries[0].highestReached, 2);
    QCOMPARE(entries[0].bestScore, 0);
    QVERIFY(!entries[0].inPlay);
    QCOMPARE(entries[1].set.name, QByteArray("Wüste"));
    QCOMPARE(entries[1].highestReached, 5);
    QVERIFY(entries[1].bestScore > 0);
    QVERIFY(entries[1].inPlay);
}

void SetSessionTest::levelsReachedStartANewGame()
{
    std::unique_ptr<GameSession> session = newSession();
    // Enabled before anything is completed, since level 1 is open from the start.
    QVERIFY(session->isEnabled(GameCommand::ChooseLevel));
    QVERIFY(session->startGameAt(1));
    completeLevels(*session, 1);
    // Closed and started again, the session has to find the reached level on disk.
    session->close();
    session = newSession();
    view.levelChosen = 2;
    session->command(GameCommand::ChooseLevel);
    // Levels 1 and 2: completing the first earned it points and opened the second, which the view
    // then picks.
    QCOMPARE(view.reachedLevels.size(), 2);
    QCOMPARE(view.reachedLevels.last().level, 2);
    QVERIFY(view.reachedLevels.first().bestScore > 0);
    QVERIFY(session->state().GameInPlay);
    QCOMPARE(int(session->state().LevelNo), 2);
    // A test game keeps no progress.
    QVERIFY(!newSession(player(), false)->isEnabled(GameCommand::ChooseLevel));
}

void SetSessionTest::theSetInPlayIsNeitherRenamedInPlayNorRemoved_data()
{
    // The enum travels as an int, a type Qt Test's columns take without further registration.
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("inGame");
    QTest::addColumn<bool>("done");

    QTest::newRow("removed") << int(LevelSetAction::Kind::Remove) << false << false;
    QTest::newRow("renamed during a game") << int(LevelSetAction::Kind::Rename) << true << false;
    QTest::newRow("renamed between games") << int(LevelSetAction::Kind::Rename) << false << true;
}

void SetSessionTest::theSetInPlayIsNeitherRenamedInPlayNorRemoved()
{
    QFETCH(int, kind);
    QFETCH(bool, inGame);
    QFETCH(bool, done);
    const std::unique_ptr<GameSession> session = newSession();
    session->openLevelSet(FilePath(sharedFile(5)));
    if (inGame)
        QVERIFY(session->startGameAt(1));
    view.setActions = {asked(LevelSetAction::Kind(kind), "Wüste", "Oase")};
    session->command(GameCommand::LevelSets);
    // The dialog is shown once when the command opens it and again after the action, with one
    // problem text recorded per showing. The last is empty exactly when the action went through.
    QCOMPARE(view.problems.size(), 2);
    QCOMPARE(view.problems.last().isEmpty(), done);
    const QString sets = directory.filePath(QStringLiteral("player/sets/"));
    QCOMPARE(QFile::exists(sets + QStringLiteral("Oase/Tarso.dat")), done);
    QCOMPARE(QFile::exists(sets + QStringLiteral("Wüste/Tarso.dat")), !done);
    // A refused rename must not disturb the game in play.
    QCOMPARE(session->state().GameInPlay, inGame);
    // Renamed, it is still the set in play, and again at the next start.
    if (done)
        QCOMPARE(session->settings().levelSet, QByteArray("Oase"));
}

void SetSessionTest::setsAreRenamedRemovedSharedAndEdited()
{
    const std::unique_ptr<GameSession> session = newSession();
    session->openLevelSet(FilePath(sharedFile(5)));
    const QString copy = pathOf(QStringLiteral("copy.tarso"));
    // Actions are used up in order, one per showing of the dialog: Play serves the first command,
    // the other four the second. Order matters, as Remove needs the name Rename gave, and Edit
    // then meets a set that is gone.
    view.setActions = {
        asked(LevelSetAction::Kind::Play, ""),
        asked(LevelSetAction::Kind::SaveCopy, "Wüste", {}, FilePath(copy)),
        asked(LevelSetAction::Kind::Rename, "Wüste", "Oase"),
        asked(LevelSetAction::Kind::Remove, "Oase"),
        asked(LevelSetAction::Kind::Edit, "Oase"),
    };
    // Play ends the dialog: the stock set is played again.
    session->command(GameCommand::LevelSets);
    QCOMPARE(int(session->state().LastLevel), 2);
    QCOMPARE(session->settings().levelSet, QByteArray());
    session->command(GameCommand::LevelSets);
    QCOMPARE(test::fileBytes(copy), test::fileBytes(sharedFile(5)));
    QVERIFY(!QDir(directory.filePath(QStringLiteral("player/sets/Oase"))).exists());
    // Asked of a set no longer there, it says so; the dialog shows again until it is closed.
    QCOMPARE(view.problems.size(), 6);
    // Six showings: one for Play, then one at the second opening and one after each of its four
    // actions. The first five carry no problem; the sixth tells that Oase is no longer there.
    QCOMPARE(view.problems.first(4 + 1).join(QString()), QString());
    QVERIFY(!view.problems.last().isEmpty());
    QVERIFY(view.edited.isEmpty());
}

// A set installed with the game joins the player's sets as the dialog first shows them; what the
// player does with it then holds, and a set of the player's own by its name keeps it.
void SetSessionTest::installedSetsAreTakenInOnce()
{
    // Reads the names from the latest showing of the dialog, so a command has to come first.
    const auto setNames = [this] {
        QStringList names;
        for (const LevelSetEntry &entry : view.setsShown.back())
            names.append(entry.set.shownName());
        return names;
    };
    QVERIFY(QDir().mkpath(installed() + QStringLiteral("/Meister")));
    QCOMPARE(writeLevelFile(installed() + QStringLiteral("/Meister/Tarso.dat"), levelsWithExits(4)), QString());
    QVERIFY(QDir().mkpath(installed() + QStringLiteral("/Wüste")));
    // Three levels here against five in the player's own Wüste, so their bytes show which of the
    // two was kept.
    QCOMPARE(writeLevelFile(installed() + QStringLiteral("/Wüste/Tarso.dat"), levelsWithExits(3)), QString());
    const std::unique_ptr<GameSession> session = newSession();
    // Opened before the first dialog, so the name Wüste is already the player's when the installed
    // sets are taken in.
    session->openLevelSet(FilePath(sharedFile(5)));

    session->command(GameCommand::LevelSets);
    // The stock set comes first, then the others by name.
    QCOMPARE(setNames(), (QStringList{QString(), QStringLiteral("Meister"), QStringLiteral("Wüste")}));
    QCOMPARE(view.problems.last(), QString());
    QCOMPARE(test::fileBytes(player() + QStringLiteral("/sets/Meister/Tarso.dat")),
             test::fileBytes(installed() + QStringLiteral("/Meister/Tarso.dat")));
    // The player's own Wüste, copied in before, was kept as it was.
    QCOMPARE(test::fileBytes(player() + QStringLiteral("/sets/Wüste/Tarso.dat")), test::fileBytes(sharedFile(5)));

    view.setActions = {asked(LevelSetAction::Kind::Remove, "Meister")};
    session->command(GameCommand::LevelSets);
    // The second opening is the real check: Meister still lies in the installed folder, but its
    // removal holds and it is not copied in again.
    session->command(GameCommand::LevelSets);
    QCOMPARE(setNames(), (QStringList{QString(), QStringLiteral("Wüste")}));
    QCOMPARE(view.problems.last(), QString());
}

QTEST_MAIN(SetSessionTest)
#include "tst_setsession.moc"
