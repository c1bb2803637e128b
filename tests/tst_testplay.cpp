// SPDX-License-Identifier: GPL-3.0-or-later

#include "editor/testplay.h"
#include "editor/testplayfolder.h"
#include "editorfixture.h"
#include "editormessages.h"
#include "levelfile.h"
#include "levelfixtures.h"
#include "programlanguage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace tarso;
using namespace tarso::editor;
using test::EditorFixture;

// Checks how the editor tries out the level being worked on: which level file it hands over, when
// it declines, how a separate game process gets its own folder, and which leftover folders are
// cleared at start. Qt Test runs the private slots, and a slot ending in _data fills the table
// whose rows the slot of the same name then runs through one by one. The first two tests drive the
// editor's rules through a fixture without starting a process. The later two work on real
// temporary directories, with a shell script in the game's place.
class TestPlayTest : public QObject {
    Q_OBJECT

private slots:
    void levelFileHoldsTheWorkingCopyInPlace();
    void titleAndLevelsWithoutWormAreRefused_data();
    void titleAndLevelsWithoutWormAreRefused();
    void gamePlaysAPrivateCopyThatGoesWithIt_data();
    void gamePlaysAPrivateCopyThatGoesWithIt();
    void startRemovesOnlyTheFoldersNoOneHolds_data();
    void startRemovesOnlyTheFoldersNoOneHolds();
};

void TestPlayTest::levelFileHoldsTheWorkingCopyInPlace()
{
    const std::vector<TLevel> levels = test::distinctLevels(4);
    EditorFixture editor(levels, 2);
    editor.state.SelectedCode = 7;
    // The press changes cell 212 of the working copy only, so the file must differ from the stored
    // levels in exactly that cell of level 2.
    editor.press(MouseButton::Left, 212);

    const std::optional<QByteArray> file = editor.rules.testPlayFile();

    QVERIFY(file);
    std::vector<TLevel> expected = levels;
    expected[2].cell(212) = Block;
    QCOMPARE(*file, levelBytes(expected));
    // Testing is no save: the table keeps the record as it was, the change mark stays.
    QVERIFY(editor.state.Levels[2] == levels[2]);
    QVERIFY(editor.state.Modified);
}

void TestPlayTest::titleAndLevelsWithoutWormAreRefused_data()
{
    QTest::addColumn<int>("levelNo");
    QTest::addColumn<QString>("message");

    QTest::newRow("the title picture") << 0 << TitleNotPlayable;
    QTest::newRow("a level without a worm") << 1 << TestWithoutWorm;
}

void TestPlayTest::titleAndLevelsWithoutWormAreRefused()
{
    QFETCH(int, levelNo);
    QFETCH(QString, message);
    EditorFixture editor(test::distinctLevels(3), levelNo);
    // For level 1 this press leaves the level without its worm. On the title, number 0, the
    // refusal is about the picture itself, hence the different message.
    editor.press(MouseButton::Right, 263);

    QVERIFY(!editor.rules.testPlayFile());
    // Comparing the whole list also proves that one refusal shows one dialog and no more.
    QCOMPARE(editor.dialogs.shown,
             QStringList{test::ScriptedEditorDialogs::message(EditorDialogs::Icon::Error, message, TestRefusedAt)});
}

void TestPlayTest::gamePlaysAPrivateCopyThatGoesWithIt_data()
{
    QTest::addColumn<platform::Language>("language");
    QTest::addColumn<QByteArray>("options");
    QTest::addColumn<QByteArray>("replay");

    QTest::newRow("German") << platform::Language::German << QByteArray("--language de --test-game --beside 10,20,642,492 --level 2\n") << QByteArray();
    QTest::newRow("English") << platform::Language::English << QByteArray("--language en --test-game --beside 10,20,642,492 --level 2\n") << QByteArray();
    // FOLDER stands for the private folder.
    QTest::newRow("a solution shown") << platform::Language::German
                                      << QByteArray("--language de --test-game --beside 10,20,642,492 --replay FOLDER/solution.replay\n")
                                      << QByteArray("tarso-replay 1\n");
}

// A stand-in for the game writes down the level file it found in its folder, its options and
// where it would keep its replays: the game speaks the editor's language, whatever the
// desktop's, stands beside the editor's frame, and records a test game only in the folder that
// goes with it.
void TestPlayTest::gamePlaysAPrivateCopyThatGoesWithIt()
{
    QFETCH(platform::Language, language);
    QFETCH(QByteArray, options);
    QFETCH(QByteArray, replay);
    // start() is given no language, so the --language option has to follow from the one installed
    // here, which must stay alive until the game has been started.
    platform::ProgramLanguage spoken(language);
    spoken.install();
    QTemporaryDir seen;
    const QString game = seen.filePath(QStringLiteral("game.sh"));
    // The script copies Tarso.dat by a relative name, so it succeeds only if the game is started
    // inside its private folder. The final exit 0 keeps a missing solution.replay from turning
    // into a failing exit status.
    test::writeFileBytes(game, QStringLiteral("#!/bin/sh\ncp Tarso.dat '%1/played.dat'\necho \"$@\" > '%1/options'\n"
                                                 "echo \"$XDG_DATA_HOME\" > '%1/data-home'\n"
                                                 "[ -f solution.replay ] && cp solution.replay '%1/shown.replay'\nexit 0\n")
                                   .arg(seen.path())
                                   .toUtf8());
    // Without the execute permission the script could not be started as a program.
    QFile::setPermissions(game, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QByteArray levelFile = levelBytes(test::distinctLevels(3));

    QObject owner;
    // No smart pointer holds the object: it is expected to delete itself after the game ends, and
    // the owner's list of children shows when it has.
    auto *testPlay = new TestPlay(&owner);
    QSignalSpy ended(testPlay, &TestPlay::ended);
    // The path is read now because the object may be gone by the time the folder is checked.
    const QString folder = testPlay->folderPath();
    QCOMPARE(testPlay->start(game, levelFile, 2, QRect(10, 20, 642, 492), replay), QString());
    QVERIFY(ended.wait(30000));

    QCOMPARE(test::fileBytes(seen.filePath(QStringLiteral("played.dat"))), levelFile);
    // The folder's name differs from run to run, so FOLDER is filled in here; rows without the
    // word stay as they are. With a replay, --replay takes the place of --level.
    QCOMPARE(test::fileBytes(seen.filePath(QStringLiteral("options"))), options.replace("FOLDER", QFile::encodeName(folder)));
    // In the rows without a replay the script copies nothing, and the missing file has to read as
    // empty.
    QCOMPARE(test::fileBytes(seen.filePath(QStringLiteral("shown.replay"))), replay);
    // The replay the game records of a test game stays in the folder that goes with it.
    QCOMPARE(test::fileBytes(seen.filePath(QStringLiteral("data-home"))), QFile::encodeName(folder) + '\n');
    // Deletion may come only after the signal, once the event loop runs again, so this polls
    // instead of checking once.
    QTRY_VERIFY(owner.children().isEmpty());
    QVERIFY(!QDir(folder).exists());
}

void TestPlayTest::startRemovesOnlyTheFoldersNoOneHolds_data()
{
    QTest::addColumn<QString>("left");
    QTest::addColumn<bool>("removed");

    QTest::newRow("left by an editor ended by a signal") << "stale" << true;
    QTest::newRow("in use by a running editor") << "held" << false;
    QTest::newRow("still being made") << "unnamed" << false;
    QTest::newRow("another program's of a like name") << "foreign" << false;
    QTest::newRow("a symbolic link of the name") << "link" << false;
}

// At its start the editor removes what an editor ended by a signal left of its test games, and
// nothing that another running editor or another program still uses.
void TestPlayTest::startRemovesOnlyTheFoldersNoOneHolds()
{
    QFETCH(QString, left);
    QFETCH(bool, removed);
    const QTemporaryDir temporary;
    const QByteArray savedTemporary = qgetenv("TMPDIR");
    const bool temporarySet = qEnvironmentVariableIsSet("TMPDIR");
    // TestPlayFolder takes no path, so TMPDIR steers the held folder into this test's own
    // directory.
    qputenv("TMPDIR", QFile::encodeName(temporary.path()));
    std::unique_ptr<TestPlayFolder> running;
    QString folder = temporary.filePath(QStringLiteral("tarsoedit-test-abc123"));
    if (left == u"held") {
        // The object lives until the test returns, so its folder is still held while removeStale()
        // runs.
        running = std::make_unique<TestPlayFolder>();
        QCOMPARE(running->error(), QString());
        folder = running->path();
    } else if (left == u"link") {
        QVERIFY(QDir(temporary.path()).mkdir(QStringLiteral("target")));
        QVERIFY(QFile::link(temporary.filePath(QStringLiteral("target")), folder));
        // The target carries the marker of a stale folder, so following the link would make it
        // look removable.
        test::writeFileBytes(temporary.filePath(QStringLiteral("target/.in-use")), {});
    } else {
        // Only the name sets this row apart from the stale one: the level file and the marker are
        // both there.
        if (left == u"foreign")
            folder = temporary.filePath(QStringLiteral("tarsoedit-other-abc123"));
        QVERIFY(QDir().mkpath(folder));
        test::writeFileBytes(QDir(folder).filePath(QStringLiteral("Tarso.dat")), levelBytes(test::distinctLevels(2)));
        // A folder without .in-use may belong to an editor that has created it but not yet marked
        // it, so it must be left alone.
        if (left != u"unnamed")
            test::writeFileBytes(QDir(folder).filePath(QStringLiteral(".in-use")), {});
    }
    // An unset variable and an empty one are different states, so the earlier one is restored
    // exactly.
    if (temporarySet)
        qputenv("TMPDIR", savedTemporary);
    else
        qunsetenv("TMPDIR");

    TestPlayFolder::removeStale(temporary.path());

    // For a link, exists() looks at the target, so this row fails if either the link or its target
    // directory is gone.
    QCOMPARE(!QFileInfo::exists(folder), removed);
    if (left == u"link")
        QVERIFY(QFileInfo::exists(temporary.filePath(QStringLiteral("target/.in-use"))));
}

// The tests need an event loop for the process and its signals but no window, so a core
// application is enough.
QTEST_GUILESS_MAIN(TestPlayTest)
#include "tst_testplay.moc"
