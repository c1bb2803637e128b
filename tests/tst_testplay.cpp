// SPDX-License-Identifier: GPL-3.0-or-later

#include "editor/testplay.h"
#include "editorfixture.h"
#include "editormessages.h"
#include "levelfile.h"
#include "levelfixtures.h"
#include "programlanguage.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace tarso;
using namespace tarso::editor;
using test::EditorFixture;

class TestPlayTest : public QObject {
    Q_OBJECT

private slots:
    void levelFileHoldsTheWorkingCopyInPlace();
    void titleAndLevelsWithoutWormAreRefused_data();
    void titleAndLevelsWithoutWormAreRefused();
    void gamePlaysAPrivateCopyThatGoesWithIt_data();
    void gamePlaysAPrivateCopyThatGoesWithIt();
};

void TestPlayTest::levelFileHoldsTheWorkingCopyInPlace()
{
    const std::vector<TLevel> levels = test::distinctLevels(4);
    EditorFixture editor(levels, 2);
    editor.state.SelectedCode = 7;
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
    editor.press(MouseButton::Right, 263);

    QVERIFY(!editor.rules.testPlayFile());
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
    platform::ProgramLanguage spoken(language);
    spoken.install();
    QTemporaryDir seen;
    const QString game = seen.filePath(QStringLiteral("game.sh"));
    test::writeFileBytes(game, QStringLiteral("#!/bin/sh\ncp Tarso.dat '%1/played.dat'\necho \"$@\" > '%1/options'\n"
                                                 "echo \"$XDG_DATA_HOME\" > '%1/data-home'\n"
                                                 "[ -f solution.replay ] && cp solution.replay '%1/shown.replay'\nexit 0\n")
                                   .arg(seen.path())
                                   .toUtf8());
    QFile::setPermissions(game, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QByteArray levelFile = levelBytes(test::distinctLevels(3));

    QObject owner;
    auto *testPlay = new TestPlay(&owner);
    QSignalSpy ended(testPlay, &TestPlay::ended);
    const QString folder = testPlay->folderPath();
    QCOMPARE(testPlay->start(game, levelFile, 2, QRect(10, 20, 642, 492), replay), QString());
    QVERIFY(ended.wait(30000));

    QCOMPARE(test::fileBytes(seen.filePath(QStringLiteral("played.dat"))), levelFile);
    QCOMPARE(test::fileBytes(seen.filePath(QStringLiteral("options"))), options.replace("FOLDER", QFile::encodeName(folder)));
    QCOMPARE(test::fileBytes(seen.filePath(QStringLiteral("shown.replay"))), replay);
    // The replay the game records of a test game stays in the folder that goes with it.
    QCOMPARE(test::fileBytes(seen.filePath(QStringLiteral("data-home"))), QFile::encodeName(folder) + '\n');
    QTRY_VERIFY(owner.children().isEmpty());
    QVERIFY(!QDir(folder).exists());
}

QTEST_GUILESS_MAIN(TestPlayTest)
#include "tst_testplay.moc"
