// SPDX-License-Identifier: GPL-3.0-or-later

#include "childprocess.h"
#include "editorfixture.h"
#include "levelfile.h"
#include "levelfixtures.h"
#include "levelfolder.h"
#include "systemerror.h"

#include <QDataStream>
#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <memory>

#include <sys/stat.h>
#include <unistd.h>

using namespace tarso;

namespace {

// What a folder holds as Tarso.dat in a case: nothing, the stock levels or the player's own.
enum class Holds { Nothing, Stock, Own };

// The names a folder holds, in bytes. QDir leaves out those that are no UTF-8.
QList<QByteArray> namesIn(const QByteArray &folder)
{
    QList<QByteArray> names;
    // filename() drops the folder from each entry and string() keeps the bytes as they are. The
    // order of the entries is not fixed, so a caller that compares them has to sort first.
    for (const auto &entry : std::filesystem::directory_iterator(folder.toStdString()))
        names << QByteArray::fromStdString(entry.path().filename().string());
    return names;
}

} // namespace

// Makes the two enums known to Qt's type system, which carries them through the test tables. The
// macro has to stand at global scope, outside the unnamed namespace above.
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
    void foldersNamedByBytesAreUsedAsNamed_data();
    void foldersNamedByBytesAreUsedAsNamed();
    void aFailedFirstCopyIsReportedAndLeavesNoFile();
    void theEditorStartsANewLevelSetWhereItStarts();
    void theEditorEditsTheLevelSetNamed_data();
    void theEditorEditsTheLevelSetNamed();
    void theStockSetNamedByItsFolderStaysProtected();

private:
    // Worked out from the current home on each call, because init replaces the home between the
    // rows.
    QString playerFolder() const { return QDir(home->path()).filePath(QStringLiteral("tarso")); }
    QString levelFileIn(const QString &folder) const
    {
        return QDir(folder).filePath(QString::fromLatin1(LevelFileName));
    }

    // A pointer, so that init can put a new folder in its place; the old one is removed from the
    // disk as its object goes.
    std::unique_ptr<QTemporaryDir> home;
    // This folder and the next last for the whole run, unlike the home. What a row leaves in them
    // is there for the next one unless init clears or rewrites it.
    QTemporaryDir startFolder;
    QTemporaryDir installed;
    // The stock levels and the player's own must differ in their bytes, since the tests tell by
    // these alone whose file they have found.
    const QByteArray stock = levelBytes(test::distinctLevels(5));
    const QByteArray own = levelBytes(test::titleAndTwoLevels());
};

void LevelFolderTest::init()
{
    home = std::make_unique<QTemporaryDir>();
    QVERIFY(home->isValid());
    qputenv("XDG_DATA_HOME", QFile::encodeName(home->path()));
    // Takes away what an earlier row may have put there. Mostly there is no such file, so the
    // result is not looked at.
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

    // Short names for who makes which choice. As the rows show, the editor stays where it starts,
    // the game stays only if a level set is there, and the menu goes to the player's folder in any
    // case.
    constexpr FolderChoice Editor = FolderChoice::StartFolder;
    constexpr FolderChoice Game = FolderChoice::StartFolderWithLevels;
    constexpr FolderChoice Menu = FolderChoice::PlayerFolder;

    QTest::newRow("game: a level set where it starts is played there")
        << Game << Holds::Own << Holds::Nothing << true << true << Holds::Nothing;
    QTest::newRow("game: a level set where it starts wins over the player's")
        << Game << Holds::Own << Holds::Own << true << true << Holds::Own;
    // Neither folder holds levels and the stock is installed, so the player's folder is chosen and
    // afterwards holds a copy of the stock.
    QTest::newRow("game: first use copies the stock levels")
        << Game << Holds::Nothing << Holds::Nothing << true << false << Holds::Stock;
    QTest::newRow("game: the player's levels are never replaced")
        << Game << Holds::Nothing << Holds::Own << true << false << Holds::Own;
    // With nothing to copy the player's folder is still chosen, and the missing stock is not
    // reported as a problem.
    QTest::newRow("game: without stock levels the player's folder stays empty")
        << Game << Holds::Nothing << Holds::Nothing << false << false << Holds::Nothing;

    QTest::newRow("editor: a level set where it starts is edited there")
        << Editor << Holds::Own << Holds::Nothing << true << true << Holds::Nothing;
    QTest::newRow("editor: without a level set it stays, and copies nothing")
        << Editor << Holds::Nothing << Holds::Nothing << true << true << Holds::Nothing;
    QTest::newRow("editor: without a level set it stays, though the player has one")
        << Editor << Holds::Nothing << Holds::Own << true << true << Holds::Own;

    // The copy comes from the installed stock and not from the level set in the start folder,
    // although that one lies nearer.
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
    // The rows begin with either the player's own levels or nothing; Stock appears only as a
    // result. Nothing needs no step here, since init has cleared both places.
    if (startFolderHolds == Holds::Own)
        test::writeFileBytes(levelFileIn(startFolder.path()), own);
    if (playerFolderHolds == Holds::Own) {
        // Made only for rows in which the player already has levels. In the others the folder is
        // missing, so making it is part of what is tested.
        QVERIFY(QDir().mkpath(playerFolder()));
        test::writeFileBytes(levelFileIn(playerFolder()), own);
    }
    // An empty path stands for an installation without stock levels.
    const QString stockFile = stockInstalled ? levelFileIn(installed.path()) : QString();

    const LevelFolder chosen = chooseLevelFolder(choice, startFolder.path(), stockFile);

    QCOMPARE(chosen.problem, QString());
    QCOMPARE(chosen.path.text(), startFolderChosen ? startFolder.path() : playerFolder());
    const QByteArray expected = playerFolderHoldsAfter == Holds::Stock ? stock
                                : playerFolderHoldsAfter == Holds::Own ? own
                                                                       : QByteArray();
    // A file that is not there is read as an empty array, which is what a row that ends with
    // Nothing expects.
    QCOMPARE(test::fileBytes(levelFileIn(playerFolder())), expected);
    // The player's folder is made only by a program that keeps its files there.
    QCOMPARE(QFileInfo(playerFolder()).isDir(), !startFolderChosen || playerFolderHolds == Holds::Own);
    // Only the level file: no temporary file of the copy stays behind.
    const QDir::Filters everything = QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot;
    // Hidden entries count too. The list is empty for a folder that does not exist, so the check
    // also holds in rows that never make one.
    QVERIFY(QDir(playerFolder()).entryList(everything).size() <= 1);
    // Neither source may change: the stock is copied and not moved, and the start folder keeps
    // what the row gave it, even when it is passed by.
    QCOMPARE(test::fileBytes(levelFileIn(installed.path())), stock);
    QCOMPARE(test::fileBytes(levelFileIn(startFolder.path())), startFolderHolds == Holds::Own ? own : QByteArray());
}

void LevelFolderTest::aFolderThatCannotBeMadeKeepsTheStartFolder_data()
{
    QTest::addColumn<FolderChoice>("choice");
    QTest::addColumn<QString>("dataHome"); // $XDG_DATA_HOME in the home: "blocked" a file, "read-only" a folder
    QTest::addColumn<bool>("homeSet");
    QTest::addColumn<QString>("folderShown"); // the folder the problem names, "" for no problem
    QTest::addColumn<QString>("reason");

    constexpr FolderChoice Editor = FolderChoice::StartFolder;
    constexpr FolderChoice Game = FolderChoice::StartFolderWithLevels;
    constexpr FolderChoice Menu = FolderChoice::PlayerFolder;
    // A folder cannot be made below something that is a plain file; the system answers with
    // ENOTDIR.
    const QString notADirectory = systemErrorText(ENOTDIR);
    QTest::newRow("game: a file in the place of the data folder")
        << Game << "blocked" << true << "blocked/tarso" << notADirectory;
    QTest::newRow("menu: a file in the place of the data folder")
        << Menu << "blocked" << true << "blocked/tarso" << notADirectory;
    QTest::newRow("game: a data folder that may not be written")
        << Game << "read-only" << true << "read-only/tarso" << systemErrorText(EACCES);
    // An empty dataHome means that XDG_DATA_HOME is not set. The data folder then depends on HOME,
    // and without that too the message can only show the usual place with a tilde.
    QTest::newRow("game: no HOME") << Game << "" << false << "~/.local/share/tarso" << "HOME ist nicht gesetzt.";
    QTest::newRow("menu: no HOME") << Menu << "" << false << "~/.local/share/tarso" << "HOME ist nicht gesetzt.";
    // The editor does not look for the player's folder, so it has nothing to report.
    QTest::newRow("editor: a file in the place of the data folder") << Editor << "blocked" << true << "" << "";
    QTest::newRow("editor: no HOME") << Editor << "" << false << "" << "";
}

// The problem names the folder and the system's reason; the program stays in its start folder.
// A test run as root may write any folder, so the choice is made in a child of the test that
// is an ordinary user.
void LevelFolderTest::aFolderThatCannotBeMadeKeepsTheStartFolder()
{
    QFETCH(FolderChoice, choice);
    QFETCH(QString, dataHome);
    QFETCH(bool, homeSet);
    QFETCH(QString, folderShown);
    QFETCH(QString, reason);
    // QTemporaryDir gives its folder to its owner alone. Once a child has given up root's rights
    // it could not work in there, so the home is handed over before the child starts.
    test::handToChildren(home->path());
    const QString dataHomePath = QDir(home->path()).filePath(dataHome);

    // Everything that changes the environment happens in the child, so the unset variables do not
    // reach the test itself or the rows that follow.
    const test::ChildRun run = test::runInChild(test::dropRootRights, [&] {
        // The obstacle is made in the child and so belongs to the ordinary user. Mode 0500 lets
        // that user enter and list the folder but not make anything in it.
        if (dataHome == QStringLiteral("blocked"))
            test::writeFileBytes(dataHomePath, "no folder");
        else if (dataHome == QStringLiteral("read-only"))
            ::mkdir(QFile::encodeName(dataHomePath).constData(), 0500);
        if (dataHome.isEmpty())
            qunsetenv("XDG_DATA_HOME");
        else
            qputenv("XDG_DATA_HOME", QFile::encodeName(dataHomePath));
        if (!homeSet)
            qunsetenv("HOME");
        const LevelFolder chosen = chooseLevelFolder(choice, startFolder.path(), levelFileIn(installed.path()));
        // The child's memory is lost when it ends, so the answer is packed into bytes. The parent
        // has to read the same types in the same order: first the path as bytes, then the problem
        // as text.
        QByteArray result;
        QDataStream out(&result, QIODevice::WriteOnly);
        out << chosen.path.native() << chosen.problem;
        return result;
    });
    if (!run.skipReason.isEmpty())
        QSKIP(qPrintable(run.skipReason));
    QCOMPARE(run.failure, QString());
    QByteArray chosenPath;
    QString problem;
    QDataStream in(run.result);
    in >> chosenPath >> problem;

    // In every row the program stays where it started, whether or not there is a problem to
    // report.
    QCOMPARE(chosenPath, QFile::encodeName(startFolder.path()));
    // The editor's rows end here: a broken data folder must not give them even a warning.
    if (folderShown.isEmpty()) {
        QCOMPARE(problem, QString());
        return;
    }
    // A place with a tilde is shown as it stands. The others lie in the home, so "blocked/tarso"
    // becomes the home's path followed by /blocked/tarso.
    const QString shown = folderShown.startsWith(u'~') ? folderShown : QDir(home->path()).filePath(folderShown);
    // Both values go into one call of arg, so a percent sign in the path is not taken for a place
    // to fill. Only the beginning is compared, because the message goes on and names the start
    // folder as well.
    QVERIFY2(problem.startsWith(QStringLiteral("Kann den Ordner %1 nicht anlegen: %2").arg(shown, reason)),
             qPrintable(problem));
    QVERIFY2(problem.contains(startFolder.path()), qPrintable(problem));
}

void LevelFolderTest::foldersNamedByBytesAreUsedAsNamed_data()
{
    QTest::addColumn<FolderChoice>("choice");
    QTest::addColumn<QByteArray>("startName");
    QTest::addColumn<bool>("startHoldsLevels");
    QTest::addColumn<QByteArray>("dataHomeName");
    QTest::addColumn<bool>("startFolderChosen");

    QTest::newRow("game: a start folder named with a byte that is no UTF-8")
        << FolderChoice::StartFolderWithLevels << QByteArray("Stufen\xFF") << true << QByteArray("data") << true;
    // The editor stays in its folder even without a level set, so here the odd name must survive
    // with no level file there to find.
    QTest::newRow("editor: a start folder named with a byte that is no UTF-8")
        << FolderChoice::StartFolder << QByteArray("Stufen\xFF") << false << QByteArray("data") << true;
    QTest::newRow("game: a data folder named with a byte that is no UTF-8")
        << FolderChoice::StartFolderWithLevels << QByteArray("Stufen") << false << QByteArray("Daten\xFE") << false;
    // The start folder holds levels and is passed by all the same, so the odd name under test is
    // that of the data folder.
    QTest::newRow("menu: a data folder named with a byte that is no UTF-8")
        << FolderChoice::PlayerFolder << QByteArray("Stufen") << true << QByteArray("Daten\xFE") << false;
}

// A folder's name is bytes, so the programs go to exactly the folder named: the start folder and
// $XDG_DATA_HOME are not read as text, which would put U+FFFD in the place of each byte that
// is no UTF-8 and so name another folder, or none.
void LevelFolderTest::foldersNamedByBytesAreUsedAsNamed()
{
    QFETCH(FolderChoice, choice);
    QFETCH(QByteArray, startName);
    QFETCH(bool, startHoldsLevels);
    QFETCH(QByteArray, dataHomeName);
    QFETCH(bool, startFolderChosen);
    const QByteArray homeBytes = QFile::encodeName(home->path());
    const QByteArray start = homeBytes + '/' + startName;
    // QTemporaryDir cannot remove what it cannot name.
    const auto removeFolders = qScopeGuard([&] {
        for (const QByteArray &name : {startName, dataHomeName})
            std::filesystem::remove_all((homeBytes + '/' + name).toStdString());
    });
    QCOMPARE(::mkdir(start.constData(), 0700), 0);
    if (startHoldsLevels)
        QCOMPARE(writeLevelFile(FilePath::fromNative(start + "/Tarso.dat"), test::titleAndTwoLevels()), QString());
    // The data folder is only named here and not made: the program has to make it, and tarso
    // within it, under exactly these bytes.
    const QByteArray dataHome = homeBytes + '/' + dataHomeName;
    qputenv("XDG_DATA_HOME", dataHome);
    // The program starts in `start`: a child of the test, whose current folder is its own.
    const test::ChildRun run = test::runInChild(
        [&] { return ::chdir(start.constData()) == 0 ? QString() : QStringLiteral("cannot enter the start folder"); },
        [&] {
            // Only the choice is handed over. The start folder comes from the child's current
            // folder and the player's from its environment, as in a real start.
            const LevelFolder chosen = levelFolderAtStart(choice);
            QByteArray result;
            QDataStream out(&result, QIODevice::WriteOnly);
            out << chosen.path.native() << chosen.problem;
            return result;
        });
    // No reason to skip is accepted here: the folder has just been made, so failing to enter it is
    // an error of the test and not a lack of the system.
    QCOMPARE(run.skipReason, QString());
    QCOMPARE(run.failure, QString());
    QByteArray chosenPath;
    QString problem;
    QDataStream in(run.result);
    in >> chosenPath >> problem;

    QCOMPARE(problem, QString());
    QCOMPARE(chosenPath, startFolderChosen ? start : dataHome + "/tarso");
    // The home must hold exactly the folders named. A program that read a name as text would have
    // made one more, with another name, and the lists would differ.
    QList<QByteArray> inHome = namesIn(homeBytes);
    std::sort(inHome.begin(), inHome.end());
    // Where the start folder is chosen it stands alone: the data folder was only set in the
    // environment, and nothing may make it without need.
    QList<QByteArray> expected{startName};
    if (!startFolderChosen)
        expected << dataHomeName;
    std::sort(expected.begin(), expected.end());
    QCOMPARE(inHome, expected);
}

void LevelFolderTest::aFailedFirstCopyIsReportedAndLeavesNoFile()
{
    // A folder in the stock file's place cannot be read as a file.
    const QString unreadable = QDir(installed.path()).filePath(QStringLiteral("folder.dat"));
    // This folder stays in `installed` after the case. That does no harm, as init writes only the
    // stock file anew and the other cases ask for that file by name.
    QVERIFY(QDir().mkpath(unreadable));

    const LevelFolder chosen = chooseLevelFolder(FolderChoice::StartFolderWithLevels, startFolder.path(), unreadable);

    // A failed copy does not change the choice: the player's folder is used without levels, and
    // the problem says which file could not be copied.
    QCOMPARE(chosen.path.text(), playerFolder());
    QVERIFY2(chosen.problem.contains(QDir::toNativeSeparators(unreadable)), qPrintable(chosen.problem));
    // The target must be missing altogether. An empty or partial file would count as the player's
    // own levels at the next start and keep the stock from being copied.
    QVERIFY(!QFileInfo::exists(levelFileIn(playerFolder())));
}

// A designer starts the editor in a folder of their own without Tarso.dat: it stays there and
// begins a new level set quietly, as it always did, and its first save makes the file there.
void LevelFolderTest::theEditorStartsANewLevelSetWhereItStarts()
{
    const test::ScratchFolder designersFolder;
    const LevelFolder chosen =
        chooseLevelFolder(FolderChoice::StartFolder, designersFolder.path(), levelFileIn(installed.path()));
    QCOMPARE(chosen.problem, QString());
    QCOMPARE(chosen.path.text(), designersFolder.path());

    // The fixture gives the editor's rules a view and dialogs that only record what they are told,
    // so the checks below read plain values.
    test::EditorFixture editor(designersFolder.path());
    editor.rules.FormCreate(false);

    QCOMPARE(editor.dialogs.shown, QStringList());
    QCOMPARE(editor.view.levelNr, QStringLiteral("Level: 0/0"));
    // The expected first level is the template with the password of level 0. The editor's state,
    // the view and later the saved file are all held against it.
    TLevel fresh = NewLevelTemplate();
    fresh.Password.assign("STUFE 0");
    QVERIFY(editor.state.CurLevel == fresh);
    QCOMPARE(editor.view.password, QStringLiteral("STUFE 0"));
    const QDir::Filters everything = QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot;
    // Starting alone writes nothing; the folder is as empty as the designer left it until the
    // first save.
    QCOMPARE(QDir(designersFolder.path()).entryList(everything), QStringList());

    editor.rules.SaveLevelClick();

    // The level set was at 0/0, so the save writes a single record and the file is exactly that
    // one level.
    QCOMPARE(test::fileBytes(levelFileIn(designersFolder.path())), levelBytes(std::span(&fresh, 1)));
    // The save leaves one entry, hidden ones included, so its temporary file is gone.
    QCOMPARE(QDir(designersFolder.path()).entryList(everything), QStringList{QString::fromLatin1(LevelFileName)});
    // The home is fresh from init, so a player's folder here could only come from the editor, at
    // its start or with its save.
    QVERIFY(!QFileInfo::exists(playerFolder()));
}

void LevelFolderTest::theEditorEditsTheLevelSetNamed_data()
{
    QTest::addColumn<QByteArray>("named");
    QTest::addColumn<QByteArray>("folderEdited"); // empty where the name is refused
    QTest::addColumn<QString>("reason");

    const QString unopened = QStringLiteral("Kann %1 nicht öffnen: %2");
    QTest::newRow("a folder holding a Tarso.dat") << QByteArray("Wüste") << QByteArray("Wüste") << QString();
    QTest::newRow("a folder without one, for a new set") << QByteArray("leer") << QByteArray("leer") << QString();
    QTest::newRow("a Tarso.dat by its name") << QByteArray("Wüste/Tarso.dat") << QByteArray("Wüste") << QString();
    QTest::newRow("a Tarso.dat in a folder named with a byte that is no UTF-8")
        << QByteArray("Stufen\xFF/Tarso.dat") << QByteArray("Stufen\xFF") << QString();
    // Saved as Tarso.dat beside it, the levels would land in a file the player never named.
    QTest::newRow("a level file under another name")
        << QByteArray("Wüste.tarso") << QByteArray()
        << QStringLiteral("%1 ist keine Tarso.dat: Der Editor bearbeitet die Tarso.dat eines Ordners.");
    QTest::newRow("a path that leads nowhere")
        << QByteArray("Oase") << QByteArray() << unopened.arg(QStringLiteral("%1"), systemErrorText(ENOENT));
    QTest::newRow("a Tarso.dat not yet made")
        << QByteArray("leer/Tarso.dat") << QByteArray() << unopened.arg(QStringLiteral("%1"), systemErrorText(ENOENT));
    QTest::newRow("a path through a file") << QByteArray("Wüste.tarso/Tarso.dat") << QByteArray()
                                           << unopened.arg(QStringLiteral("%1"), systemErrorText(ENOTDIR));
}

// `TarsoEdit FOLDER` edits the folder named, or the folder of the Tarso.dat named, and refuses a
// name it could not save under; the path is taken as the bytes the command line gave.
void LevelFolderTest::theEditorEditsTheLevelSetNamed()
{
    QFETCH(QByteArray, named);
    QFETCH(QByteArray, folderEdited);
    QFETCH(QString, reason);
    const QByteArray base = QFile::encodeName(home->path());
    const QByteArray odd = base + "/Stufen\xFF";
    // QTemporaryDir cannot remove what it cannot name.
    const auto removeOdd = qScopeGuard([&] { std::filesystem::remove_all(odd.toStdString()); });
    for (const QByteArray &folder : {base + "/Wüste", base + "/leer", odd})
        QCOMPARE(::mkdir(folder.constData(), 0700), 0);
    for (const QByteArray &levelFile : {base + "/Wüste/Tarso.dat", odd + "/Tarso.dat", base + "/Wüste.tarso"})
        QCOMPARE(writeLevelFile(FilePath::fromNative(levelFile), test::titleAndTwoLevels()), QString());

    const FilePath path = FilePath::fromNative(base + '/' + named);
    const LevelFolder chosen = namedLevelFolder(path);

    if (folderEdited.isEmpty()) {
        QCOMPARE(chosen.path.native(), QByteArray());
        QVERIFY2(chosen.problem.startsWith(reason.arg(path.shown())), qPrintable(chosen.problem));
    } else {
        QCOMPARE(chosen.problem, QString());
        QCOMPARE(chosen.path.native(), base + '/' + folderEdited);
    }
}

// The player's copy of the stock levels, named by its Tarso.dat, keeps its title picture and
// levels 1 to 40 read-only, as from the menu; a level behind them can be painted.
void LevelFolderTest::theStockSetNamedByItsFolderStaysProtected()
{
    std::vector<TLevel> stockSet = test::distinctLevels(ProtectedRecords + 2);
    stockSet[0].Password.assign(ProtectionMarker);
    QVERIFY(QDir().mkpath(playerFolder()));
    QCOMPARE(writeLevelFile(levelFileIn(playerFolder()), stockSet), QString());

    const LevelFolder chosen = namedLevelFolder(levelFileIn(playerFolder()));
    QCOMPARE(chosen.problem, QString());
    QCOMPARE(chosen.path.text(), playerFolder());
    test::EditorFixture editor(chosen.path.text());
    editor.rules.FormCreate(false);

    QCOMPARE(editor.state.LevelNo, 1);
    QVERIFY(!editor.view.isEnabled(editor::Control::Board));
    QVERIFY(!editor.view.isEnabled(editor::Control::EraseLevel));
    QVERIFY(editor.view.passwordReadOnly);
    editor.state.LevelNo = ProtectedRecords + 1;
    editor.rules.LevelAnsicht();
    QVERIFY(editor.view.isEnabled(editor::Control::Board));
    QVERIFY(!editor.view.passwordReadOnly);
}

// The editor's rules run against the fixture and open no window, so a main without a GUI is enough
// here as well.
QTEST_GUILESS_MAIN(LevelFolderTest)
#include "tst_levelfolder.moc"
