// SPDX-License-Identifier: GPL-3.0-or-later

#include "editorfixture.h"
#include "editormessages.h"
#include "filesizelimit.h"
#include "levelfile.h"
#include "levelfixtures.h"

#include <QTest>

using namespace tarso;
using namespace tarso::editor;
using test::EditorFixture;
using Answer = EditorDialogs::Answer;

// Drives the editor's rules without a window: EditorFixture bundles the rules, their state, a view
// that records what it is told and dialogs that answer from a script. A test prepares levels,
// sends commands, clicks and focus moves, then compares the state, the recorded view and, in
// places, the file. The rules keep a working copy, CurLevel, beside the table Levels, and many
// checks concern how the two stay apart until a save. The order of steps matters: text put into
// the view counts once a later command, key or focus move takes it.
Q_DECLARE_METATYPE(tarso::editor::EditorCommand)

namespace {

// Level 1 of these has its worm at 263..265, a block at cell 31 and the password "STUFE 1".
std::vector<TLevel> levels()
{
    // Record 0 is the title, so three records give the levels 1 and 2; the tests rely on 2 being
    // the last number.
    return test::distinctLevels(3);
}

// The editor as the window starts it: the password field holds the focus.
struct ShownEditor : EditorFixture {
    explicit ShownEditor(const std::vector<TLevel> &levels, int levelNo = 1) : EditorFixture(levels, levelNo)
    {
        // With no real field to send focus events, the fixture reports the focus itself; this
        // opens the password entry that Escape can cancel.
        rules.moveFocus(Entry::Password);
    }

    // Letters typed into the focused password field, which has not been left.
    void type(const QString &text) { view.password = text; }
};

const QString AskToSave = test::ScriptedEditorDialogs::question(ChangePrompt, true, ChangePromptAt);

} // namespace

class EditorCommandsTest : public QObject {
    Q_OBJECT

private slots:
    void disabledCommandDoesNothing_data();
    void disabledCommandDoesNothing();
    void typedPasswordIsTakenBeforeACommand_data();
    void typedPasswordIsTakenBeforeACommand();
    void escapeCancelsTheEntryThatHasTheFocus_data();
    void escapeCancelsTheEntryThatHasTheFocus();
    void numberEntryKeepsTheFocusUntilARecordsNumber();
    void failedSaveKeepsTheTableAndTheChangeFlagTrue();
    void cleanStateFollowsUndoAndSave_data();
    void cleanStateFollowsUndoAndSave();
};

// Each row pairs a command with a state in which it is disabled: a protected set, a read-only
// medium, no level beside the title, or nothing to take back or do again.
void EditorCommandsTest::disabledCommandDoesNothing_data()
{
    QTest::addColumn<std::vector<TLevel>>("levels");
    QTest::addColumn<bool>("cdRom");
    QTest::addColumn<EditorCommand>("command");

    std::vector<TLevel> stock = levels();
    // The marker in the title record's password protects the whole set, so level 1 is shown
    // protected although its own record is untouched.
    stock[0].Password.assign(ProtectionMarker);
    QTest::newRow("erase in the protected view") << stock << false << EditorCommand::EraseLevel;
    QTest::newRow("save from a CD") << levels() << true << EditorCommand::SaveLevel;
    QTest::newRow("new level from a CD") << levels() << true << EditorCommand::NewLevel;
    QTest::newRow("edit level with the title alone") << test::distinctLevels(1) << false << EditorCommand::EditLevel;
    QTest::newRow("level back with nothing changed") << levels() << false << EditorCommand::LevelBack;
    QTest::newRow("undo with nothing done") << levels() << false << EditorCommand::Undo;
    QTest::newRow("redo with nothing undone") << levels() << false << EditorCommand::Redo;
}

// The window's disabled buttons pass no click on; their keys and every other driver meet the
// same rule here. Nothing is asked, drawn, written or changed.
void EditorCommandsTest::disabledCommandDoesNothing()
{
    QFETCH(std::vector<TLevel>, levels);
    QFETCH(bool, cdRom);
    QFETCH(EditorCommand, command);
    const test::ScratchFolder folder;
    const QByteArray file = levelBytes(levels);
    test::writeFileBytes(folder.file(QStringLiteral("Tarso.dat")), file);
    EditorFixture editor(folder.path());
    editor.rules.FormCreate(cdRom);
    // The startup may itself draw and ask, so the state is copied and the records of the view and
    // dialogs are emptied only after it; what they hold later comes from the command alone.
    const EditorState before = editor.state;
    editor.dialogs.shown.clear();
    editor.view.drawn.clear();
    editor.view.boardPaints = 0;

    editor.rules.command(command);

    QCOMPARE(editor.dialogs.shown, QStringList());
    QCOMPARE(editor.view.drawn.size(), qsizetype(0));
    QCOMPARE(editor.view.boardPaints, 0);
    QVERIFY(!editor.view.numberEntryShown);
    QCOMPARE(test::fileBytes(folder.file(QStringLiteral("Tarso.dat"))), file);
    QCOMPARE(editor.state.LastLevel, before.LastLevel);
    QCOMPARE(editor.state.LevelNo, before.LevelNo);
    QVERIFY(editor.state.CurLevel == before.CurLevel);
    QVERIFY(editor.state.Levels == before.Levels);
}

void EditorCommandsTest::typedPasswordIsTakenBeforeACommand_data()
{
    QTest::addColumn<EditorCommand>("command");
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<QString>("password"); // of the working copy afterwards

    // The change prompt is answered Abort, the erase question No.
    QTest::newRow("new level asks first") << EditorCommand::NewLevel << QStringList{AskToSave} << "NEU";
    QTest::newRow("edit level asks first") << EditorCommand::EditLevel << QStringList{AskToSave} << "NEU";
    QTest::newRow("erase keeps it when answered No")
        << EditorCommand::EraseLevel
        << QStringList{test::ScriptedEditorDialogs::question(EraseQuestion, false, EraseQuestionAt)} << "NEU";
    // Taking the typed NEU makes one step in the history, and undo removes that same step: the
    // copy ends at STUFE 1 and counts as unchanged.
    QTest::newRow("undo takes it back whole") << EditorCommand::Undo << QStringList{} << "STUFE 1";
    QTest::newRow("level back takes it back") << EditorCommand::LevelBack << QStringList{} << "STUFE 1";
    QTest::newRow("the test game plays it") << EditorCommand::TestLevel << QStringList{} << "NEU";
    QTest::newRow("the proof proves it") << EditorCommand::ProveLevel << QStringList{} << "NEU";
}

// The tool bar's buttons take no focus: a password typed and not yet left counts as a change
// when a command comes, as if the field had been left.
void EditorCommandsTest::typedPasswordIsTakenBeforeACommand()
{
    QFETCH(EditorCommand, command);
    QFETCH(QStringList, asked);
    QFETCH(QString, password);
    ShownEditor editor(levels());
    editor.dialogs.answers = {Answer::Abort};
    if (command == EditorCommand::EraseLevel)
        editor.dialogs.answers = {Answer::No};
    editor.type(QStringLiteral("NEU"));

    editor.rules.command(command);

    QCOMPARE(editor.dialogs.shown, asked);
    QCOMPARE(editor.state.CurLevel.Password.text(), password);
    // NEU differs from the stored STUFE 1, so the flag must be set in exactly the rows that end
    // with NEU.
    QCOMPARE(editor.state.Modified, password == u"NEU");
    if (command == EditorCommand::TestLevel) {
        QCOMPARE(editor.view.testGames, 1);
        // The game file carries the working copy with the password just typed, although nothing
        // was saved; record 1 is the level shown.
        QCOMPARE(parseLevelBytes(editor.view.testGameFile).records.at(1).Password.text(), QStringLiteral("NEU"));
    }
    if (command == EditorCommand::ProveLevel)
        QCOMPARE(editor.view.proofs, 1);
}

void EditorCommandsTest::escapeCancelsTheEntryThatHasTheFocus_data()
{
    // "edit" opens the number entry, "number N" enters N there, "type T" types into the
    // password field (clicking into it first), "escape" is the key.
    QTest::addColumn<QStringList>("script");
    QTest::addColumn<QString>("shownPassword");
    QTest::addColumn<int>("levelNo");

    QTest::newRow("in the password field") << QStringList{"type ABC", "escape"} << "STUFE 1" << 1;
    // The first Escape ends the entry, and moving the focus to the field that already has it opens
    // no new one; XYZ therefore stays in the field.
    QTest::newRow("a second Escape does nothing")
        << QStringList{"type ABC", "escape", "type XYZ", "escape"} << "XYZ" << 1;
    QTest::newRow("in the number entry, then in the password field it moved to")
        << QStringList{"edit", "escape", "type ABC", "escape"} << "STUFE 1" << 1;
    // Return on 2 shows level 2 and moves the focus on, so Escape brings back that level's STUFE
    // 2, not the password shown at the start.
    QTest::newRow("after a number, in the password field it moved to")
        << QStringList{"edit", "number 2", "type ABC", "escape"} << "STUFE 2" << 2;
}

void EditorCommandsTest::escapeCancelsTheEntryThatHasTheFocus()
{
    QFETCH(QStringList, script);
    ShownEditor editor(levels());
    for (const QString &line : script) {
        // The part after the first space: "type ABC" gives ABC, while "edit" and "escape" give an
        // empty string.
        const QString argument = line.section(u' ', 1);
        if (line == u"edit") {
            editor.rules.command(EditorCommand::EditLevel);
        } else if (line.startsWith(u"number")) {
            editor.view.numberEntry = argument;
            editor.rules.returnPressed(Entry::NumberEntry);
        } else if (line.startsWith(u"type")) {
            editor.rules.moveFocus(Entry::Password);
            editor.type(argument);
        } else {
            editor.rules.FormKeyPress(EscapeKey);
        }
    }
    QTEST(editor.view.password, "shownPassword");
    QTEST(int(editor.state.LevelNo), "levelNo");
    QVERIFY(!editor.view.numberEntryShown);
    // The focus ends in the password field in each row, even where Escape has closed its entry:
    // cancelling that entry does not move the focus away.
    QCOMPARE(editor.rules.focusedEntry(), Entry::Password);
}

// Leaving the number entry counts as entering its number. With records 0 to 2 in the table, an
// empty text, a letter and 7 are refused and the focus goes back, while 0 is accepted without
// Return because it names the title.
void EditorCommandsTest::numberEntryKeepsTheFocusUntilARecordsNumber()
{
    ShownEditor editor(levels());
    editor.rules.command(EditorCommand::EditLevel);
    QCOMPARE(editor.rules.focusedEntry(), Entry::NumberEntry);
    QCOMPARE(editor.state.EntryMode, OpenEntry::LevelNumber);

    for (const QString &typed : {QStringLiteral(""), QStringLiteral("x"), QStringLiteral("7")}) {
        editor.view.numberEntry = typed;
        editor.rules.moveFocus(Entry::Password);
        QCOMPARE(editor.rules.focusedEntry(), Entry::NumberEntry);
        QVERIFY(editor.view.numberEntryShown);
    }
    QCOMPARE(editor.view.numberEntryRefocused, 3);

    editor.view.numberEntry = QStringLiteral("0");
    editor.rules.moveFocus(Entry::Password);
    QCOMPARE(editor.rules.focusedEntry(), Entry::Password);
    QVERIFY(!editor.view.numberEntryShown);
    QCOMPARE(int(editor.state.LevelNo), 0);
    QCOMPARE(editor.state.EntryMode, OpenEntry::Password);
}

// A save that cannot be written leaves the table as saved: taking the changes back then shows
// the record as it is in the file, and until then the change flag stays, so closing asks.
void EditorCommandsTest::failedSaveKeepsTheTableAndTheChangeFlagTrue()
{
    ShownEditor editor(levels());
    const TLevel saved = editor.state.Levels[1];
    editor.state.SelectedCode = 7;
    editor.press(MouseButton::Left, 212);
    editor.type(QStringLiteral("NEU"));
    {
        // Record 1 starts at offset RecordSize, so a file limited to that size takes none of its
        // bytes. The inner block lifts the limit before the checks.
        const test::FileSizeLimit full(RecordSize);
        editor.rules.command(EditorCommand::SaveLevel);
    }
    QVERIFY(editor.state.SaveFailed);
    QVERIFY(editor.state.Levels[1] == saved);
    QVERIFY(editor.state.Modified);
    QVERIFY(editor.rules.isEnabled(Control::LevelBack));
    QCOMPARE(editor.state.CurLevel.Password.text(), QStringLiteral("NEU"));

    editor.rules.command(EditorCommand::LevelBack);
    QVERIFY(editor.state.CurLevel == saved);
    QVERIFY(!editor.state.Modified);
}

// Clean means equal to the record last saved or shown, wherever that lies in the history: after a
// save in the middle, the states on both sides of it count as changed.
void EditorCommandsTest::cleanStateFollowsUndoAndSave_data()
{
    // "paint N" puts a block on N, "save", "undo", "redo", "type" puts a password into the field,
    // "hold" presses on the border (a drag begun there changes nothing yet), "drag N" moves the
    // held button onto N; after the script, whether the level counts as changed.
    QTest::addColumn<QStringList>("script");
    QTest::addColumn<bool>("modified");

    QTest::newRow("an edit") << QStringList{"paint 212"} << true;
    QTest::newRow("undone back to the record shown") << QStringList{"paint 212", "undo"} << false;
    QTest::newRow("and done again") << QStringList{"paint 212", "undo", "redo"} << true;
    QTest::newRow("saved") << QStringList{"paint 212", "save"} << false;
    QTest::newRow("undone behind the save") << QStringList{"paint 212", "save", "undo"} << true;
    QTest::newRow("back to the save") << QStringList{"paint 212", "save", "undo", "redo"} << false;
    QTest::newRow("edited after the save and undone")
        << QStringList{"paint 212", "save", "paint 213", "undo"} << false;
    // Painting 214 after the undo drops the saved state from what redo can reach; the last undo
    // returns to the level before 212, which differs from the file.
    QTest::newRow("the saved state undone and replaced")
        << QStringList{"paint 212", "save", "undo", "paint 214", "undo"} << true;
    // The button stays held after the paint, so the drag goes on behind the save. The save has to
    // split it: undo takes back cell 213 alone and lands on the saved state with 212 painted.
    QTest::newRow("a drag held through a save, undone")
        << QStringList{"paint 212", "save", "drag 213", "undo"} << false;
    QTest::newRow("a drag held through a save, undone and done again")
        << QStringList{"paint 212", "save", "drag 213", "undo", "redo"} << true;
    // Here the drag has changed nothing before the save, but the save takes in NEU; undoing cell
    // 213 must keep that password, or the level would differ from the file.
    QTest::newRow("a drag held through a save with a new password, undone")
        << QStringList{"hold", "type", "save", "drag 213", "undo"} << false;
    QTest::newRow("a drag held through a save with a new password, undone and done again")
        << QStringList{"hold", "type", "save", "drag 213", "undo", "redo"} << true;
}

// As in an undo stack: the state last shown or saved is clean, and undo or redo reaching it
// clears the change flag; a save keeps the history.
void EditorCommandsTest::cleanStateFollowsUndoAndSave()
{
    QFETCH(QStringList, script);
    ShownEditor editor(levels());
    editor.state.SelectedCode = 7;
    for (const QString &line : script) {
        if (line.startsWith(u"paint"))
            editor.press(MouseButton::Left, line.section(u' ', 1).toInt());
        else if (line == u"save")
            editor.rules.command(EditorCommand::SaveLevel);
        else if (line == u"type")
            editor.type(QStringLiteral("NEU"));
        else if (line == u"hold")
            editor.pressAt(MouseButton::Left, QPoint(1, 1));
        else if (line.startsWith(u"drag"))
            editor.moveThrough(MouseButton::Left, {EditorFixture::pixelIn(line.section(u' ', 1).toInt())});
        else
            editor.rules.command(line == u"undo" ? EditorCommand::Undo : EditorCommand::Redo);
    }
    QTEST(editor.state.Modified, "modified");
    QTEST(editor.rules.isEnabled(Control::LevelBack), "modified");
    QCOMPARE(editor.state.CurLevel != editor.state.Levels[1], editor.state.Modified);
}

// Needs no display: the guiless main makes a QCoreApplication, which is enough because no widget
// is created.
QTEST_GUILESS_MAIN(EditorCommandsTest)
#include "tst_editorcommands.moc"
