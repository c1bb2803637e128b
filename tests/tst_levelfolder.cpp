// SPDX-License-Identifier: GPL-3.0-or-later

#include "editorfixture.h"
#include "levelfile.h"
#include "levelfixtures.h"
#include "levelfolder.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace tarso;

namespace {

// What a folder holds as Tarso.dat in a case: nothing, the stock levels or the player's own.
enum class Holds { Nothing, Stock, Own };

} // namespace

Q_DECLARE_METATYPE(Holds)
Q_DECLARE_METATYPE(tarso::FolderChoice)

// Each case lives in a home of its own: $XDG_DATA_HOME points into a fresh folder, which
// QStandardPaths reads on every call.
class LevelFolderTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void chooseTheStartFolderOrThePlayersCopy_data();
    void chooseTheStartFolderOrThePlayersCopy();
    void aFolderThatCannotBeMadeKeepsTheStartFolder_data();
    void aFolderThatCannotBeMadeKeepsTheStartFolder();
    void aFailedFirstCopyIsReportedAndLeavesNoFile();
    void theEditorStartsANewLevelSetWhereItStarts();

private:
    QString playerFolder() const { return QDir(home->path()).filePath(QStringLiteral("tarso")); }
    QString levelFileIn(const QString &folder) const
    {
        return QDir(folder).filePath(QString::fromLatin1(LevelFileName));
    }

    std::unique_ptr<QTemporaryDir> home;
    QTemporaryDir startFolder;
    QTemporaryDir installed;
    const QByteArray stock = levelBytes(test::distinctLevels(5));
    const QByteArray own = levelBytes(test::titleAndTwoLevels());
};

void LevelFolderTest::init()
{
    home = std::make_unique<QTemporaryDir>();
    QVERIFY(home->isValid());
    qputenv("XDG_DATA_HOME", QFile::encodeName(home->path()));
    QFile::remove(levelFileIn(startFolder.path()));
    test::writeFileBytes(levelFileIn(installed.path()), stock);
}

void LevelFolderTest::chooseTheStartFolderOrThePlayersCopy_data()
{
    QTest::addColumn<FolderChoice>("choice");
    QTest::addColumn<Holds>("startFolderHolds");
    QTest::addColumn<Holds>("playerFolderHolds");
    QTest::addColumn<bool>("stockInstalled");
    QTest::addColumn<bool>("startFolderChosen");
    QTest::addColumn<Holds>("playerFolderHoldsAfter");

    constexpr FolderChoice Editor = FolderChoice::StartFolder;
    constexpr FolderChoice Game = FolderChoice::StartFolderWithLevels;
    constexpr FolderChoice Menu = FolderChoice::PlayerFolder;

    QTest::newRow("game: a level set where it starts is played there")
        << Game << Holds::Own << Holds::Nothing << true << true << Holds::Nothing;
    QTest::newRow("game: a level set where it starts wins over the player's")
        << Game << Holds::Own << Holds::Own << true << true << Holds::Own;
    QTest::newRow("game: first use copies the stock levels")
        << Game << Holds::Nothing << Holds::Nothing << true << false << Holds::Stock;
    QTest::newRow("game: the player's levels are never replaced")
        << Game << Holds::Nothing << Holds::Own << true << false << Holds::Own;
    QTest::newRow("game: without stock levels the player's folder stays empty")
        << Game << Holds::Nothing << Holds::Nothing << false << false << Holds::Nothing;

    QTest::newRow("editor: a level set where it starts is edited there")
        << Editor << Holds::Own << Holds::Nothing << true << true << Holds::Nothing;
    QTest::newRow("editor: without a level set it stays, and copies nothing")
        << Editor << Holds::Nothing << Holds::Nothing << true << true << Holds::Nothing;
    QTest::newRow("editor: without a level set it stays, though the player has one")
        << Editor << Holds::Nothing << Holds::Own << true << true << Holds::Own;

    QTest::newRow("menu: a level set where it starts is passed by")
        << Menu << Holds::Own << Holds::Nothing << true << false << Holds::Stock;
    QTest::newRow("menu: the player's levels win over the start folder's")
        << Menu << Holds::Own << Holds::Own << true << false << Holds::Own;
    QTest::newRow("menu: first use copies the stock levels")
        << Menu << Holds::Nothing << Holds::Nothing << true << false << Holds::Stock;
    QTest::newRow("menu: the player's levels are never replaced")
        << Menu << Holds::Nothing << Holds::Own << true << false << Holds::Own;
    QTest::newRow("menu: without stock levels the player's folder stays empty")
        << Menu << Holds::Nothing << Holds::Nothing << false << false << Holds::Nothing;
}

void LevelFolderTest::chooseTheStartFolderOrThePlayersCopy()
{
    QFETCH(FolderChoice, choice);
    QFETCH(Holds, startFolderHolds);
    QFETCH(Holds, playerFolderHolds);
    QFETCH(bool, stockInstalled);
    QFETCH(bool, startFolderChosen);
    QFETCH(Holds, playerFolderHoldsAfter);
    if (startFolderHolds == Holds::Own)
        test::writeFileBytes(levelFileIn(startFolder.path()), own);
    if (playerFolderHolds == Holds::Own) {
        QVERIFY(QDir().mkpath(playerFolder()));
        test::writeFileBytes(levelFileIn(playerFolder()), own);
    }
    const QString stockFile = stockInstalled ? levelFileIn(installed.path()) : QString();

    const LevelFolder chosen = chooseLevelFolder(choice, startFolder.path(), stockFile);

    QCOMPARE(chosen.problem, QString());
    QCOMPARE(chosen.path, startFolderChosen ? startFolder.path() : playerFolder());
    const QByteArray expected = playerFolderHoldsAfter == Holds::Stock ? stock
                                : playerFolderHoldsAfter == Holds::Own ? own
                                                                       : QByteArray();
    QCOMPARE(test::fileBytes(levelFileIn(playerFolder())), expected);
    // The player's folder is made only by a program that keeps its files there.
    QCOMPARE(QFileInfo(playerFolder()).isDir(), !startFolderChosen || playerFolderHolds == Holds::Own);
    // Only the level file: no temporary file of the copy stays behind.
    const QDir::Filters everything = QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot;
    QVERIFY(QDir(playerFolder()).entryList(everything).size() <= 1);
    QCOMPARE(test::fileBytes(levelFileIn(installed.path())), stock);
    QCOMPARE(test::fileBytes(levelFileIn(startFolder.path())), startFolderHolds == Holds::Own ? own : QByteArray());
}

void LevelFolderTest::aFolderThatCannotBeMadeKeepsTheStartFolder_data()
{
    QTest::addColumn<FolderChoice>("choice");
    QTest::addColumn<bool>("problemReported");

    QTest::newRow("game") << FolderChoice::StartFolderWithLevels << true;
    QTest::newRow("menu") << FolderChoice::PlayerFolder << true;
    // The editor does not look for the player's folder, so it has nothing to report.
    QTest::newRow("editor") << FolderChoice::StartFolder << false;
}

void LevelFolderTest::aFolderThatCannotBeMadeKeepsTheStartFolder()
{
    QFETCH(FolderChoice, choice);
    QFETCH(bool, problemReported);
    // A file where the data folder should be: no folder can be made inside it.
    const QString blocked = QDir(home->path()).filePath(QStringLiteral("blocked"));
    test::writeFileBytes(blocked, "no folder");
    qputenv("XDG_DATA_HOME", QFile::encodeName(blocked));

    const LevelFolder chosen = chooseLevelFolder(choice, startFolder.path(), levelFileIn(installed.path()));

    QCOMPARE(chosen.path, startFolder.path());
    const QString wanted = QDir::toNativeSeparators(QDir(blocked).filePath(QStringLiteral("tarso")));
    QVERIFY2(chosen.problem.contains(wanted) == problemReported, qPrintable(chosen.problem));
    QCOMPARE(chosen.problem.isEmpty(), !problemReported);
}

void LevelFolderTest::aFailedFirstCopyIsReportedAndLeavesNoFile()
{
    // A folder in the stock file's place cannot be read as a file.
    const QString unreadable = QDir(installed.path()).filePath(QStringLiteral("folder.dat"));
    QVERIFY(QDir().mkpath(unreadable));

    const LevelFolder chosen = chooseLevelFolder(FolderChoice::StartFolderWithLevels, startFolder.path(), unreadable);

    QCOMPARE(chosen.path, playerFolder());
    QVERIFY2(chosen.problem.contains(QDir::toNativeSeparators(unreadable)), qPrintable(chosen.problem));
    QVERIFY(!QFileInfo::exists(levelFileIn(playerFolder())));
}

// A designer starts the editor in a folder of their own without Tarso.dat: it stays there and
// begins a new level set quietly, as it always did, and its first save makes the file there.
void LevelFolderTest::theEditorStartsANewLevelSetWhereItStarts()
{
    const test::ScratchFolder designersFolder;
    QCOMPARE(enterLevelFolder(FolderChoice::StartFolder), QString());

    test::EditorFixture editor;
    editor.rules.FormCreate(false);

    QCOMPARE(editor.dialogs.shown, QStringList());
    QCOMPARE(editor.view.levelNr, QStringLiteral("Level: 0/0"));
    TLevel fresh = NewLevelTemplate();
    fresh.Password.assign("STUFE 0");
    QVERIFY(editor.state.CurLevel == fresh);
    QCOMPARE(editor.view.password, QStringLiteral("STUFE 0"));
    const QDir::Filters everything = QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot;
    QCOMPARE(QDir(designersFolder.path()).entryList(everything), QStringList());

    editor.rules.SaveLevelClick();

    QCOMPARE(test::fileBytes(levelFileIn(designersFolder.path())), levelBytes(std::span(&fresh, 1)));
    QCOMPARE(QDir(designersFolder.path()).entryList(everything), QStringList{QString::fromLatin1(LevelFileName)});
    QVERIFY(!QFileInfo::exists(playerFolder()));
}

QTEST_GUILESS_MAIN(LevelFolderTest)
#include "tst_levelfolder.moc"
