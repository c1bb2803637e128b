// SPDX-License-Identifier: GPL-3.0-or-later

// Other level files than the start folder's Tarso.dat: opened, saved under another name, and a
// new set begun. Each is then the file edited, with its own backup, lock and check for changes.

#include "atomicfile.h"
#include "backupfile.h"
#include "editorfixture.h"
#include "editormessages.h"
#include "levelfile.h"
#include "levelfixtures.h"
#include "palette.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

using namespace tarso;
using namespace tarso::editor;
using test::EditorFixture;
using Answer = EditorDialogs::Answer;
using Icon = EditorDialogs::Icon;
using Dialogs = test::ScriptedEditorDialogs;

Q_DECLARE_METATYPE(tarso::editor::EditorDialogs::Answer)
Q_DECLARE_METATYPE(tarso::editor::EditorCommand)

namespace {

const QString Dat = QStringLiteral("Tarso.dat");
const QString Other = QStringLiteral("Andere.tarso");
const QString OtherBak = QStringLiteral("Andere.bak");

QByteArray levelFile(int count, const QList<int> &customPasswords = {})
{
    return levelBytes(test::distinctLevels(count, customPasswords));
}

std::vector<TLevel> records(const QByteArray &file)
{
    return parseLevelBytes(file).records;
}

// The editor as the window starts it on Tarso.dat in `folder`, its start's notes cleared.
struct StartedEditor : EditorFixture {
    explicit StartedEditor(const test::ScratchFolder &folder) : EditorFixture(folder.path())
    {
        rules.FormCreate(false);
        dialogs.shown.clear();
    }
    // A block on cell 212 of the level on screen.
    void paint()
    {
        state.SelectedCode = 7;
        press(MouseButton::Left, 212);
    }
    void choose(const QString &name, QList<Answer> answers = {})
    {
        dialogs.filesChosen = {FilePath(file(name))};
        dialogs.answers = std::move(answers);
        dialogs.shown.clear();
    }
};

// Tarso.dat of three records in `folder`, whose bytes it returns, and the other file beside it
// unless `other` is empty.
QByteArray writeFiles(const test::ScratchFolder &folder, const QByteArray &other)
{
    const QByteArray start = levelFile(3);
    test::writeFileBytes(folder.file(Dat), start);
    if (!other.isEmpty())
        test::writeFileBytes(folder.file(Other), other);
    return start;
}

QString openInAnother(const QString &name)
{
    return Dialogs::message(Icon::Information, openInAnotherEditor(name), std::nullopt);
}

} // namespace

class LevelFilesTest : public QObject {
    Q_OBJECT

private slots:
    void backupLiesBesideItsFile_data();
    void backupLiesBesideItsFile();
    void openedFileIsTheOneEdited();
    void levelErasedBeforeIsNotBroughtBackIntoAnotherFile();
    void openedFileIsReadAsAtStart_data();
    void openedFileIsReadAsAtStart();
    void openAsksBeforeChangesAreLost_data();
    void openAsksBeforeChangesAreLost();
    void setSavedUnderAnotherNameIsTheOneEdited_data();
    void setSavedUnderAnotherNameIsTheOneEdited();
    void saveUnderAnotherNameAsksForTheWormFirst();
    void saveUnderTheNameOfTheFileEditedIsASave();
    void failedSaveUnderAnotherNameStaysOnTheFile();
    void fileThatCannotBeReadIsNeverReplaced_data();
    void fileThatCannotBeReadIsNeverReplaced();
    void newSetStartsAsInAFolderWithoutLevelFile_data();
    void newSetStartsAsInAFolderWithoutLevelFile();
};

void LevelFilesTest::backupLiesBesideItsFile_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("backup");

    QTest::newRow("Tarso.dat") << QByteArray("/sets/Tarso.dat") << QByteArray("/sets/Tarso.bak");
    QTest::newRow("a shared set") << QByteArray("Insel.tarso") << QByteArray("Insel.bak");
    QTest::newRow("the last extension goes") << QByteArray("a.b/Insel.v2.dat") << QByteArray("a.b/Insel.v2.bak");
    QTest::newRow("no extension") << QByteArray("/sets/Insel") << QByteArray("/sets/Insel.bak");
    QTest::newRow("a dot in the folder only") << QByteArray("/a.b/Insel") << QByteArray("/a.b/Insel.bak");
    QTest::newRow("a hidden file") << QByteArray("/sets/.insel") << QByteArray("/sets/.insel.bak");
    QTest::newRow("a backup itself") << QByteArray("/sets/Tarso.bak") << QByteArray("/sets/Tarso.bak.bak");
    QTest::newRow("no UTF-8") << QByteArray("/sets/\xe4.dat") << QByteArray("/sets/\xe4.bak");
}

void LevelFilesTest::backupLiesBesideItsFile()
{
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, backup);
    QCOMPARE(backupFileOf(FilePath::fromNative(file)).native(), backup);
}

// The file opened is read, backed up and shown as the start shows Tarso.dat; from then on its
// saves go there, the file edited before is let go and stays as it was, and the lock and the
// check for changes made elsewhere go along to the file opened.
void LevelFilesTest::openedFileIsTheOneEdited()
{
    const test::ScratchFolder folder;
    const QByteArray start = levelFile(3);
    const QByteArray other = levelFile(6, {1, 2, 3, 4, 5});
    test::writeFileBytes(folder.file(Dat), start);
    test::writeFileBytes(folder.file(Other), other);

    StartedEditor editor(folder);
    editor.choose(Other);
    editor.rules.command(EditorCommand::OpenLevelFile);
    QCOMPARE(editor.dialogs.shown, QStringList{QStringLiteral("open: Tarso.dat")});
    QCOMPARE(editor.rules.editedFile().text(), folder.file(Other));
    QCOMPARE(editor.view.levelNr, QStringLiteral("Level: 1/5"));
    QCOMPARE(editor.view.password, QStringLiteral("L1"));
    QCOMPARE(test::fileBytes(folder.file(OtherBak)), other);
    // The test game plays the set opened.
    editor.rules.command(EditorCommand::TestLevel);
    QCOMPARE(editor.view.testGameFile, other);
    QCOMPARE(editor.view.testGameLevel, 1);

    // Tarso.dat is free again; the file opened is this editor's.
    EditorFixture onTarsoDat(folder.path());
    onTarsoDat.rules.FormCreate(false);
    QCOMPARE(onTarsoDat.dialogs.shown, QStringList());
    StartedEditor onOther(folder);
    onOther.choose(Other);
    onOther.rules.OpenLevelFileClick();
    QCOMPARE(onOther.dialogs.shown, (QStringList{QStringLiteral("open: Tarso.dat"), openInAnother(Other)}));

    editor.paint();
    editor.rules.SaveLevelClick();
    QVERIFY(!editor.state.SaveFailed);
    QCOMPARE(records(test::fileBytes(folder.file(Other)))[1].cell(212), quint8(Block));
    QCOMPARE(test::fileBytes(folder.file(Dat)), start);

    // The other editor saves the file opened; this one's next save asks, naming it.
    onOther.paint();
    onOther.dialogs.answers = {Answer::Yes};
    onOther.rules.SaveLevelClick();
    QVERIFY(!onOther.state.SaveFailed);
    editor.press(MouseButton::Right, 212);
    editor.dialogs.shown.clear();
    editor.dialogs.answers = {Answer::Abort};
    editor.rules.SaveLevelClick();
    QCOMPARE(editor.dialogs.shown,
             QStringList{Dialogs::question(fileChangedQuestion(Other), true, FileChangedQuestionAt)});
    QVERIFY(editor.state.SaveFailed);
    QCOMPARE(test::fileBytes(folder.file(Dat)), start);
}

// The erased level belonged to the file left: bringing it back would put it into a set it never
// was in.
void LevelFilesTest::levelErasedBeforeIsNotBroughtBackIntoAnotherFile()
{
    const test::ScratchFolder folder;
    const QByteArray other = levelFile(6, {1, 2, 3, 4, 5});
    writeFiles(folder, other);
    StartedEditor editor(folder);
    editor.dialogs.answers = {Answer::Yes};
    editor.rules.command(EditorCommand::EraseLevel);
    QVERIFY(editor.rules.mayRestoreErasedLevel());
    editor.choose(Other);
    editor.rules.command(EditorCommand::OpenLevelFile);
    QCOMPARE(editor.rules.editedFile().text(), folder.file(Other));
    QVERIFY(!editor.rules.mayRestoreErasedLevel());
    editor.rules.command(EditorCommand::RestoreErasedLevel);
    QCOMPARE(test::fileBytes(folder.file(Other)), other);
    QCOMPARE(editor.view.levelNr, QStringLiteral("Level: 1/5"));
}

void LevelFilesTest::openedFileIsReadAsAtStart_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("levelNr");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<bool>("backedUp");

    QTest::newRow("five levels") << levelFile(6) << "Level: 1/5" << QStringList() << true;
    QTest::newRow("the title alone") << levelFile(1) << "Level: 0/0" << QStringList() << true;
    QTest::newRow("no such file") << QByteArray() << "Level: 0/0" << QStringList() << false;
    QTest::newRow("a part record behind")
        << levelFile(3) + QByteArray(100, '\x07') << "Level: 1/2"
        << QStringList{Dialogs::message(Icon::Warning,
                                        QStringLiteral("Andere.tarso endet mit einem unvollständigen "
                                                       "Level-Datensatz (100 Bytes), der nicht geladen wurde.\r"
                                                       "Beim Speichern wird nur der geladene Teil geschrieben.\r"
                                                       "Die ganze Datei bleibt in Andere.bak erhalten."),
                                        std::nullopt)}
        << true;
    QTest::newRow("more records than the table holds")
        << levelFile(102) << "Level: 1/100"
        << QStringList{Dialogs::message(Icon::Warning,
                                        QStringLiteral("Andere.tarso enthält 102 Level-Datensätze; geladen wurden nur "
                                                       "die ersten 101.\rBeim Speichern wird nur der geladene Teil "
                                                       "geschrieben.\rDie ganze Datei bleibt in Andere.bak erhalten."),
                                        std::nullopt)}
        << true;
}

void LevelFilesTest::openedFileIsReadAsAtStart()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, levelNr);
    QFETCH(QStringList, shown);
    QFETCH(bool, backedUp);

    const test::ScratchFolder folder;
    writeFiles(folder, file);
    StartedEditor editor(folder);
    editor.choose(Other);
    editor.rules.OpenLevelFileClick();
    QCOMPARE(editor.dialogs.shown, QStringList{QStringLiteral("open: Tarso.dat")} + shown);
    QCOMPARE(editor.view.levelNr, levelNr);
    QCOMPARE(QFile::exists(folder.file(OtherBak)), backedUp);
    if (backedUp)
        QCOMPARE(test::fileBytes(folder.file(OtherBak)), file);
    QCOMPARE(editor.rules.editedFile().text(), folder.file(Other));
}

void LevelFilesTest::openAsksBeforeChangesAreLost_data()
{
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<bool>("opened");
    QTest::addColumn<bool>("savedFirst");

    QTest::newRow("abort") << Answer::Abort << false << false;
    QTest::newRow("no: the changes go") << Answer::No << true << false;
    QTest::newRow("yes: saved first") << Answer::Yes << true << true;
}

// The change prompt comes before the file dialog; a dialog cancelled leaves everything as it was.
void LevelFilesTest::openAsksBeforeChangesAreLost()
{
    QFETCH(Answer, answer);
    QFETCH(bool, opened);
    QFETCH(bool, savedFirst);

    const test::ScratchFolder folder;
    writeFiles(folder, levelFile(6));
    StartedEditor editor(folder);
    editor.paint();
    editor.choose(Other, {answer});
    editor.rules.OpenLevelFileClick();
    const QString askToSave = Dialogs::question(ChangePrompt, true, ChangePromptAt);
    const QStringList asked =
        opened ? QStringList{askToSave, QStringLiteral("open: Tarso.dat")} : QStringList{askToSave};
    QCOMPARE(editor.dialogs.shown, asked);
    QCOMPARE(editor.rules.editedFile().text(), folder.file(opened ? Other : Dat));
    QCOMPARE(editor.view.levelNr, opened ? QStringLiteral("Level: 1/5") : QStringLiteral("Level: 1/2"));
    QCOMPARE(records(test::fileBytes(folder.file(Dat)))[1].cell(212), quint8(savedFirst ? Block : Floor));
    QCOMPARE(editor.state.Modified, !opened);

    // Cancelled, the dialog changes nothing.
    editor.dialogs.shown.clear();
    editor.dialogs.filesChosen.clear();
    const FilePath edited = editor.rules.editedFile();
    editor.rules.command(EditorCommand::OpenLevelFile);
    QCOMPARE(editor.rules.editedFile(), edited);
}

void LevelFilesTest::setSavedUnderAnotherNameIsTheOneEdited_data()
{
    QTest::addColumn<QByteArray>("standing"); // under the new name before
    QTest::addColumn<bool>("newLevel");       // the level on screen is an unsaved new one

    QTest::newRow("a new file") << QByteArray() << false;
    QTest::newRow("over a set of the name") << levelFile(8) << false;
    QTest::newRow("with an unsaved new level") << QByteArray() << true;
}

// The working copy is taken in as a save takes it, the whole table goes to the new name, and
// from then on that file is the one edited, with a backup of its own: the file replaced as it
// was, or the new file. The file edited before stays as it was.
void LevelFilesTest::setSavedUnderAnotherNameIsTheOneEdited()
{
    QFETCH(QByteArray, standing);
    QFETCH(bool, newLevel);

    const test::ScratchFolder folder;
    const QByteArray start = writeFiles(folder, standing);
    StartedEditor editor(folder);
    if (newLevel) {
        editor.rules.NewLevelClick();
        editor.state.SelectedCode = WormSelection;
        editor.press(MouseButton::Left, 288);
    }
    editor.paint();
    editor.rules.moveFocus(Entry::Password);
    editor.view.password = QStringLiteral("NEU");
    editor.choose(Other);
    editor.rules.command(EditorCommand::SaveSetAs);
    QCOMPARE(editor.dialogs.shown, QStringList{QStringLiteral("save as: Tarso.dat")});
    QVERIFY(!editor.state.SaveFailed);
    QVERIFY(!editor.state.Modified);
    QCOMPARE(editor.state.SavedLastLevel, editor.state.LastLevel);
    QCOMPARE(editor.rules.editedFile().text(), folder.file(Other));

    const QByteArray saved = test::fileBytes(folder.file(Other));
    const std::vector<TLevel> table(editor.state.Levels.begin(),
                                    editor.state.Levels.begin() + editor.state.LastLevel + 1);
    QCOMPARE(saved, levelBytes(table));
    QCOMPARE(records(saved)[editor.state.LevelNo].cell(212), quint8(Block));
    QCOMPARE(records(saved)[editor.state.LevelNo].Password.text(), QStringLiteral("NEU"));
    QCOMPARE(test::fileBytes(folder.file(OtherBak)), standing.isEmpty() ? saved : standing);
    QCOMPARE(test::fileBytes(folder.file(Dat)), start);

    // The next save goes to the new file, under its lock; Tarso.dat is free and untouched.
    editor.press(MouseButton::Right, 212);
    editor.rules.SaveLevelClick();
    QCOMPARE(records(test::fileBytes(folder.file(Other)))[editor.state.LevelNo].cell(212), quint8(Floor));
    QCOMPARE(test::fileBytes(folder.file(Dat)), start);
    EditorFixture onTarsoDat(folder.path());
    onTarsoDat.rules.FormCreate(false);
    QCOMPARE(onTarsoDat.dialogs.shown, QStringList());
    onTarsoDat.dialogs.filesChosen = {FilePath(folder.file(Other))};
    onTarsoDat.rules.OpenLevelFileClick();
    QCOMPARE(onTarsoDat.dialogs.shown, (QStringList{QStringLiteral("open: Tarso.dat"), openInAnother(Other)}));
}

// As the save itself: a level without its worm is not saved, under any name.
void LevelFilesTest::saveUnderAnotherNameAsksForTheWormFirst()
{
    const test::ScratchFolder folder;
    test::writeFileBytes(folder.file(Dat), levelFile(3));
    StartedEditor editor(folder);
    editor.press(MouseButton::Right, 263);
    editor.choose(Other);
    editor.rules.SaveSetAsClick();
    QCOMPARE(editor.dialogs.shown, QStringList{Dialogs::message(Icon::Error, MissingWorm, MissingWormAt)});
    QVERIFY(editor.state.SaveFailed);
    QVERIFY(!QFile::exists(folder.file(Other)));
    QCOMPARE(editor.rules.editedFile().text(), folder.file(Dat));
}

// The dialog names the file edited by its whole path: that is the file read, no other editor's.
void LevelFilesTest::saveUnderTheNameOfTheFileEditedIsASave()
{
    const test::ScratchFolder folder;
    writeFiles(folder, {});
    StartedEditor editor(folder);
    editor.paint();
    editor.choose(QStringLiteral("../%1/./Tarso.dat").arg(QFileInfo(folder.path()).fileName()));
    editor.rules.SaveSetAsClick();
    QCOMPARE(editor.dialogs.shown, QStringList{QStringLiteral("save as: Tarso.dat")});
    QVERIFY(!editor.state.SaveFailed);
    QCOMPARE(editor.rules.editedFile().text(), folder.file(Dat));
    QCOMPARE(records(test::fileBytes(folder.file(Dat)))[1].cell(212), quint8(Block));
}

// A name in a folder that is not there cannot be written: the editor says so, keeps the
// change and goes on with the file it had, whose saves still go there.
void LevelFilesTest::failedSaveUnderAnotherNameStaysOnTheFile()
{
    const test::ScratchFolder folder;
    writeFiles(folder, {});
    StartedEditor editor(folder);
    editor.paint();
    editor.choose(QStringLiteral("nirgends/Andere.tarso"));
    editor.rules.SaveSetAsClick();
    QCOMPARE(editor.dialogs.shown,
             (QStringList{QStringLiteral("save as: Tarso.dat"),
                          Dialogs::message(Icon::Error, QStringLiteral("Kann Datei Andere.tarso nicht erstellen."),
                                           CannotCreateAt)}));
    QVERIFY(editor.state.SaveFailed);
    QVERIFY(editor.state.Modified);
    QCOMPARE(editor.rules.editedFile().text(), folder.file(Dat));

    editor.dialogs.shown.clear();
    editor.rules.SaveLevelClick();
    QCOMPARE(editor.dialogs.shown, QStringList());
    QCOMPARE(records(test::fileBytes(folder.file(Dat)))[1].cell(212), quint8(Block));
}

void LevelFilesTest::fileThatCannotBeReadIsNeverReplaced_data()
{
    QTest::addColumn<EditorCommand>("command");
    QTest::addColumn<QString>("box");

    const QString reason = QStringLiteral("it is no regular file");
    const QString cannotReadBox = Dialogs::message(Icon::Error, cannotRead(Other, reason), CannotReadAt);
    const QString cannotSaveBox =
        Dialogs::message(Icon::Error, QStringLiteral("Kann Datei Andere.tarso nicht erstellen."), CannotCreateAt);
    QTest::newRow("open") << EditorCommand::OpenLevelFile << cannotReadBox;
    QTest::newRow("save as") << EditorCommand::SaveSetAs << cannotSaveBox;
    QTest::newRow("new set") << EditorCommand::NewSet << cannotReadBox;
}

// A folder where the file should be: nothing is read from it, nothing written in its place,
// and the editor stays on its file, the changes kept.
void LevelFilesTest::fileThatCannotBeReadIsNeverReplaced()
{
    QFETCH(EditorCommand, command);
    QFETCH(QString, box);

    const test::ScratchFolder folder;
    test::writeFileBytes(folder.file(Dat), levelFile(3));
    QVERIFY(QDir().mkdir(folder.file(Other)));
    StartedEditor editor(folder);
    editor.paint();
    editor.choose(Other, {Answer::No});
    editor.rules.command(command);
    QVERIFY(editor.dialogs.shown.endsWith(box));
    QVERIFY(QFileInfo(folder.file(Other)).isDir());
    QVERIFY(!QFile::exists(folder.file(OtherBak)));
    QCOMPARE(editor.rules.editedFile().text(), folder.file(Dat));
    QVERIFY(editor.state.Modified);
    QCOMPARE(editor.state.CurLevel.cell(212), quint8(Block));
}

void LevelFilesTest::newSetStartsAsInAFolderWithoutLevelFile_data()
{
    QTest::addColumn<QByteArray>("standing"); // under the new name before

    QTest::newRow("a new file") << QByteArray();
    QTest::newRow("a set of the name") << levelFile(5);
}

// A fresh title record, no file until the first save, and a file of the name kept, with its
// backup, until then. The file edited before stays as it was.
void LevelFilesTest::newSetStartsAsInAFolderWithoutLevelFile()
{
    QFETCH(QByteArray, standing);

    const test::ScratchFolder folder;
    const QByteArray start = writeFiles(folder, standing);
    StartedEditor editor(folder);
    editor.paint();
    editor.choose(Other, {Answer::No});
    editor.rules.command(EditorCommand::NewSet);
    QCOMPARE(editor.dialogs.shown, (QStringList{Dialogs::question(ChangePrompt, true, ChangePromptAt),
                                                QStringLiteral("save as: Tarso.dat")}));
    QCOMPARE(editor.view.levelNr, QStringLiteral("Level: 0/0"));
    TLevel title = NewLevelTemplate();
    title.Password.assign(defaultPassword(0));
    QVERIFY(editor.state.CurLevel == title);
    QCOMPARE(editor.state.LastLevel, 0);
    QCOMPARE(editor.state.SavedLastLevel, -1);
    QCOMPARE(test::fileBytes(folder.file(Other)), standing);
    QCOMPARE(test::fileBytes(folder.file(OtherBak)), standing);

    editor.rules.SaveLevelClick();
    QCOMPARE(test::fileBytes(folder.file(Other)), levelBytes(std::vector<TLevel>{title}));
    QCOMPARE(test::fileBytes(folder.file(Dat)), start);
    QCOMPARE(editor.rules.editedFile().text(), folder.file(Other));
}

QTEST_GUILESS_MAIN(LevelFilesTest)
#include "tst_levelfiles.moc"
