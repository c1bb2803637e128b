// SPDX-License-Identifier: GPL-3.0-or-later

#include "editorfixture.h"
#include "editormessages.h"
#include "filesizelimit.h"
#include "levelfile.h"
#include "levelfixtures.h"

#include <QFile>
#include <QTest>

#include <cerrno>

using namespace tarso;
using namespace tarso::editor;
using test::EditorFixture;
using Answer = EditorDialogs::Answer;

// QTest::addColumn and QFETCH know a column's type by its metatype. The macro has to stand at
// global scope, hence the fully qualified name.
Q_DECLARE_METATYPE(tarso::editor::EditorDialogs::Answer)

namespace {

// LastLevel is the index of the last record, with the title at 0, so the loop includes it:
// LastLevel 2 gives three texts.
QStringList passwords(const EditorState &state)
{
    QStringList texts;
    for (int i = 0; i <= state.LastLevel; ++i)
        texts.append(state.Levels[std::size_t(i)].Password.text());
    return texts;
}

using Dialogs = test::ScriptedEditorDialogs;
// The boxes expected are built by the same helpers the scripted dialogs use, so one string
// comparison covers the kind of box, its text and where it is placed.
const QString AskToSave = Dialogs::question(ChangePrompt, true, ChangePromptAt);
const QString AskToErase = Dialogs::question(EraseQuestion, false, EraseQuestionAt);
const QString NoWorm = Dialogs::message(EditorDialogs::Icon::Error, MissingWorm, MissingWormAt);

} // namespace

// QTest runs each private slot as a test, once per row if a slot of the same name ending in _data
// exists. Each test builds its own EditorFixture, so no state passes from one to the next and the
// order does not matter.
class LevelCommandsTest : public QObject {
    Q_OBJECT

private slots:
    void viewEnablesTheControls_data();
    void viewEnablesTheControls();
    void newLevel_data();
    void newLevel();
    void numberEntry_data();
    void numberEntry();
    void numberEntryDropsAnUnsavedNewLevelAtOnce();
    void numberEntryNeverShowsRecord100();
    void erase_data();
    void erase();
    void eraseThatCannotBeWrittenKeepsTheTableErased();
    void changePromptOfEachCommand_data();
    void changePromptOfEachCommand();
    void passwordField();
    void passwordLeftAsShownKeepsItsBytes();
    void passwordShownOtherwiseThanStoredIsNoChange_data();
    void passwordShownOtherwiseThanStoredIsNoChange();
    void levelBackTakesEveryChangeBack();
};

void LevelCommandsTest::viewEnablesTheControls_data()
{
    QTest::addColumn<std::vector<TLevel>>("levels");
    QTest::addColumn<int>("levelNo");
    // Kept apart from the table's own last index: a row with savedLastLevel below it has a new
    // level that is not yet saved.
    QTest::addColumn<int>("savedLastLevel");
    QTest::addColumn<bool>("cdRom");
    QTest::addColumn<QList<bool>>("enabled"); // NewLevel, EditLevel, EraseLevel, Board
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<QString>("caption");

    const auto on = [](bool newLevel, bool edit, bool erase, bool board) {
        return QList<bool>{newLevel, edit, erase, board};
    };
    // Three records are the title at 0 and levels 1 and 2, so level 1 is captioned "Level: 1/2".
    QTest::newRow("a level") << test::distinctLevels(3) << 1 << 2 << false << on(true, true, true, true) << "STUFE 1"
                             << false << "Level: 1/2";
    // With no record besides the title there is nothing to choose and nothing to erase, so both of
    // those buttons are off.
    QTest::newRow("the title alone") << test::distinctLevels(1) << 0 << 0 << false << on(true, false, false, true)
                                     << "STUFE 0" << false << "Level: 0/0";
    // Four records give LastLevel 3 against a saved 2. While that level is unsaved no further one
    // may be begun, but it can be edited, left or erased.
    QTest::newRow("an unsaved new level") << test::distinctLevels(4) << 3 << 2 << false << on(false, true, true, true)
                                          << "STUFE 3" << false << "Level: 3/3";
    // Records 0..100 fill the table, so NewLevel is off although nothing is unsaved.
    QTest::newRow("a full table") << test::distinctLevels(101) << 100 << 100 << false << on(false, true, true, true)
                                  << "STUFE 100" << false << "Level: 100/100";
    // The protected view leaves NewLevel as it found it: off here.
    QTest::newRow("protected title") << test::protectedSet(42) << 0 << 41 << false << on(false, true, false, false) << ""
                                     << true << "Level: 0/41";
    QTest::newRow("protected level 40") << test::protectedSet(42) << 40 << 41 << false << on(false, true, false, false)
                                        << "STUFE 40" << true << "Level: 40/41";
    // One step past the row before: in the same set, record 40 is still shown protected, while
    // record 41 is an ordinary level with every control on.
    QTest::newRow("level 41 of the protected set")
        << test::protectedSet(42) << 41 << 41 << false << on(true, true, true, true) << "STUFE 41" << false << "Level: 41/41";
    // A read-only medium leaves just the choice of a level. The password field is not marked
    // read-only here, unlike in the protected view.
    QTest::newRow("from a CD") << test::distinctLevels(3) << 1 << 2 << true << on(false, true, false, false)
                               << "STUFE 1" << false << "Level: 1/2";
}

void LevelCommandsTest::viewEnablesTheControls()
{
    QFETCH(std::vector<TLevel>, levels);
    QFETCH(int, levelNo);
    QFETCH(int, savedLastLevel);
    QFETCH(bool, cdRom);
    QFETCH(QList<bool>, enabled);
    EditorFixture editor;
    editor.state.LastLevel = loadLevelTable(editor.state.Levels, levels);
    // Set after the load and independently of it, so that a row can describe a table that has
    // outgrown its last save.
    editor.state.SavedLastLevel = savedLastLevel;
    editor.state.LevelNo = quint16(levelNo);
    editor.state.ReadOnlyMedium = cdRom;
    // Modified, SelectedCode and LevelBack start with values other than those checked below. The
    // checks can pass only if LevelAnsicht sets them itself.
    editor.state.Modified = true;
    editor.state.SelectedCode = 33;
    // Starts off, so a row that expects it on proves that the view switched it on.
    editor.view.enabled[Control::NewLevel] = false;
    editor.view.enabled[Control::LevelBack] = true;

    editor.rules.LevelAnsicht();

    const test::RecordingEditorView &view = editor.view;
    // The extra parentheses are needed: QCOMPARE is a macro, and the commas inside the braces
    // would otherwise split its arguments.
    QCOMPARE((QList<bool>{view.isEnabled(Control::NewLevel), view.isEnabled(Control::EditLevel),
                          view.isEnabled(Control::EraseLevel), view.isEnabled(Control::Board)}),
             enabled);
    QVERIFY(!view.isEnabled(Control::LevelBack));
    QTEST(view.password, "password");
    QTEST(view.passwordReadOnly, "readOnly");
    QTEST(view.levelNr, "caption");
    QVERIFY(!view.numberEntryShown);
    QVERIFY(!editor.state.Modified);
    QCOMPARE(editor.state.SelectedCode, 1);
    QCOMPARE(view.pfeil, QStringLiteral("<--"));
    QCOMPARE(view.pfeilTop, 5);
    // Exactly one paint: showing a level draws the whole board once, not once per setting changed.
    QCOMPARE(view.boardPaints, 1);
    QVERIFY(editor.state.CurLevel == levels[std::size_t(levelNo)]);
}

void LevelCommandsTest::newLevel_data()
{
    QTest::addColumn<std::vector<TLevel>>("levels");
    QTest::addColumn<int>("levelNo");
    QTest::addColumn<int>("lastLevel");
    QTest::addColumn<QString>("password");

    // A hundred records are 0..99, so the next one gets number 100, the last place the table has.
    QTest::newRow("at 99 levels: level 100") << test::distinctLevels(100) << 1 << 100 << "STUFE 100";
    QTest::newRow("at 100 levels: refused") << test::distinctLevels(101) << 1 << 100 << "STUFE 1";
    // The protected view leaves the button enabled on a full table of protected records.
    QTest::newRow("full protected table: refused") << test::protectedSet(101) << 40 << 100 << "STUFE 40";
}

void LevelCommandsTest::newLevel()
{
    QFETCH(std::vector<TLevel>, levels);
    QFETCH(int, levelNo);
    QFETCH(int, lastLevel);
    const test::ScratchFolder folder;
    EditorFixture editor(folder.path(), levels, levelNo);
    // Switched on by hand so that a refusal cannot come from the button's state, and so that the
    // check at the end sees the command switch it off.
    editor.view.enabled[Control::NewLevel] = true;

    editor.rules.NewLevelClick();

    QCOMPARE(editor.state.LastLevel, lastLevel);
    QTEST(editor.view.password, "password");
    // A row whose last index does not grow is a refusal: 101 records with lastLevel 100 stay on
    // the level shown and paint nothing. With 100 records, 99 differs from 100 and the checks go
    // on.
    if (lastLevel == int(levels.size()) - 1) {
        QCOMPARE(int(editor.state.LevelNo), levelNo);
        QCOMPARE(editor.view.boardPaints, 0);
        return;
    }
    TLevel expected = NewLevelTemplate();
    // The template's password is replaced by one made from the level's number, here "STUFE 100".
    expected.Password.assign(defaultPassword(lastLevel));
    QCOMPARE(int(editor.state.LevelNo), lastLevel);
    QVERIFY(editor.state.CurLevel == expected);
    // The new level enters the table at once, as well as the working copy. The file is a different
    // matter: none exists until a save.
    QVERIFY(editor.state.Levels[std::size_t(lastLevel)] == expected);
    QVERIFY(!editor.view.isEnabled(Control::NewLevel));
    QVERIFY(!QFile::exists(folder.file(QStringLiteral("Tarso.dat"))));
}

void LevelCommandsTest::numberEntry_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("escape");
    // -1 marks a refused entry and is no level number. The row that types "-1" is refused like the
    // letters are. Escape expects 2, the level already on screen.
    QTest::addColumn<int>("levelNo");

    // Level 2 is on screen when the entry opens; the table holds records 0..5.
    QTest::newRow("a level") << "4" << false << 4;
    QTest::newRow("the last level") << "5" << false << 5;
    QTest::newRow("the title") << "0" << false << 0;
    QTest::newRow("with a leading zero") << "03" << false << 3;
    QTest::newRow("empty") << "" << false << -1;
    QTest::newRow("letters") << "ab" << false << -1;
    QTest::newRow("above the last level") << "6" << false << -1;
    QTest::newRow("negative") << "-1" << false << -1;
    QTest::newRow("escape") << "4" << true << 2;
}

void LevelCommandsTest::numberEntry()
{
    QFETCH(QString, typed);
    QFETCH(bool, escape);
    QFETCH(int, levelNo);
    EditorFixture editor(test::distinctLevels(6), 2);
    // An unsaved change, so that opening the entry has to ask first. The answer No drops it, which
    // the escape row proves further down: level 2 must then equal its untouched record.
    editor.press(MouseButton::Left, 212);
    editor.dialogs.answers = {Answer::No};

    editor.rules.EditLevelClick();
    QCOMPARE(editor.dialogs.shown, QStringList{AskToSave});
    QVERIFY(editor.view.numberEntryShown);
    QVERIFY(!editor.view.isEnabled(Control::Board));
    // EntryMode tells FormKeyPress which entry Escape belongs to, so it must be set as soon as the
    // entry opens.
    QCOMPARE(editor.state.EntryMode, OpenEntry::LevelNumber);
    editor.view.numberEntry = typed;
    // Escape closes the entry without taking in the "4" typed there; leaving the entry reads the
    // text and checks it.
    if (escape)
        editor.rules.FormKeyPress(EscapeKey);
    else
        editor.rules.EditNrExit(EditorRules::Sender::Entry);

    if (levelNo < 0) {
        // The entry stays open with the focus, and nothing else happens.
        QVERIFY(editor.view.numberEntryShown);
        // The count shows that the focus was sent back once for the one attempt to leave.
        QCOMPARE(editor.view.numberEntryRefocused, 1);
        QCOMPARE(int(editor.state.LevelNo), 2);
        QVERIFY(!editor.view.isEnabled(Control::Board));
        return;
    }
    QVERIFY(!editor.view.numberEntryShown);
    QCOMPARE(int(editor.state.LevelNo), levelNo);
    QVERIFY(editor.state.CurLevel == test::distinctLevels(6)[std::size_t(levelNo)]);
    QCOMPARE(editor.view.levelNr, QStringLiteral("Level: %1/5").arg(levelNo));
    QVERIFY(editor.view.isEnabled(Control::Board));
    // The focus left with the entry for the password field, which it entered.
    QCOMPARE(editor.state.EntryMode, OpenEntry::Password);
}

// Choosing a level by number means leaving an unsaved new one, and it is dropped when the entry
// opens, not when a number is accepted. Here LastLevel goes from 3 to 2 before anything is typed.
void LevelCommandsTest::numberEntryDropsAnUnsavedNewLevelAtOnce()
{
    const test::ScratchFolder folder;
    EditorFixture editor(folder.path(), test::distinctLevels(3), 1);
    editor.rules.NewLevelClick();
    QCOMPARE(editor.state.LastLevel, 3);

    editor.rules.EditLevelClick();

    // Erase, save and Escape now act on the last saved record, not on the dropped one.
    QCOMPARE(editor.state.LastLevel, 2);
    // The level shown is now 2, the last one left, and not level 1, from which the new level was
    // begun.
    QCOMPARE(int(editor.state.LevelNo), 2);
    QVERIFY(editor.state.CurLevel == test::distinctLevels(3)[2]);
    QVERIFY(editor.view.numberEntryShown);
    // With the unsaved level gone, another may be begun.
    QVERIFY(editor.view.isEnabled(Control::NewLevel));
    editor.rules.FormKeyPress(EscapeKey);
    QCOMPARE(editor.view.levelNr, QStringLiteral("Level: 2/2"));
}

void LevelCommandsTest::numberEntryNeverShowsRecord100()
{
    // The table holds records 0..100, so 100 exists and is still refused. This differs from a
    // number above the last level, such as 6 in a table that ends at 5.
    EditorFixture editor(test::distinctLevels(101), 1);
    editor.rules.EditLevelClick();
    editor.view.numberEntry = QStringLiteral("100");

    editor.rules.EditNrExit(EditorRules::Sender::Entry);

    QCOMPARE(editor.view.numberEntryRefocused, 1);
    QCOMPARE(int(editor.state.LevelNo), 1);
}

void LevelCommandsTest::erase_data()
{
    QTest::addColumn<int>("levelNo");
    // Records listed here get a password of their own, "L" and their number, in place of the
    // default "STUFE" and number.
    QTest::addColumn<QList<int>>("custom");
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<int>("shown");
    QTest::addColumn<QList<int>>("order"); // which former record stands at each place afterwards
    QTest::addColumn<QStringList>("passwords");

    const QStringList defaults{"STUFE 0", "STUFE 1", "STUFE 2", "STUFE 3", "STUFE 4",
                               "STUFE 5", "STUFE 6", "STUFE 7", "STUFE 8", "STUFE 9"};
    // Records 6..10 each move down one place. Default passwords are renumbered with them: former
    // record 6 stands at place 5 and reads "STUFE 5", not "STUFE 6".
    QTest::newRow("record 5 of 0..10, default passwords")
        << 5 << QList<int>{} << Answer::Yes << 5 << QList<int>{0, 1, 2, 3, 4, 6, 7, 8, 9, 10} << defaults;
    // Former records 7 and 9 arrive at places 6 and 8 and still read "L7" and "L9", while record 8
    // between them is renumbered to "STUFE 7".
    QTest::newRow("custom passwords move unchanged")
        << 5 << QList<int>{7, 9} << Answer::Yes << 5 << QList<int>{0, 1, 2, 3, 4, 6, 7, 8, 9, 10}
        << QStringList{"STUFE 0", "STUFE 1", "STUFE 2", "STUFE 3", "STUFE 4",
                       "STUFE 5", "L7",      "STUFE 7", "L9",      "STUFE 9"};
    // No record moves up into place 10, so the level shown steps back to 9.
    QTest::newRow("the last record: the new last is shown")
        << 10 << QList<int>{} << Answer::Yes << 9 << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9} << defaults;
    QTest::newRow("the title: level 1 takes its place")
        << 0 << QList<int>{} << Answer::Yes << 0 << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10} << defaults;
    // All eleven records stay, so the ten default passwords need "STUFE 10" added.
    QTest::newRow("answered no: nothing changes")
        << 5 << QList<int>{} << Answer::No << 5 << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}
        << (defaults + QStringList{"STUFE 10"});
}

void LevelCommandsTest::erase()
{
    QFETCH(int, levelNo);
    QFETCH(QList<int>, custom);
    QFETCH(Answer, answer);
    QFETCH(int, shown);
    QFETCH(QList<int>, order);
    const test::ScratchFolder folder;
    const std::vector<TLevel> before = test::distinctLevels(11, custom);
    EditorFixture editor(folder.path(), before, levelNo);
    editor.dialogs.answers = {answer};

    editor.rules.EraseLevelClick();

    QCOMPARE(editor.dialogs.shown, QStringList{AskToErase});
    QTEST(passwords(editor.state), "passwords");
    std::vector<TLevel> expected;
    for (int place = 0; place < order.size(); ++place) {
        TLevel moved = before[std::size_t(order[place])];
        // The passwords were compared with their own column above. Taking over the one found here
        // limits this comparison to the rest of the record, which must have moved unchanged.
        moved.Password = editor.state.Levels[std::size_t(place)].Password;
        expected.push_back(moved);
        QVERIFY(editor.state.Levels[std::size_t(place)] == moved);
    }
    QCOMPARE(editor.state.LastLevel, order.size() - 1);
    QCOMPARE(int(editor.state.LevelNo), shown);
    QVERIFY(editor.state.CurLevel == expected[std::size_t(shown)]);
    // An erase is written at once.
    QCOMPARE(test::fileBytes(folder.file(QStringLiteral("Tarso.dat"))),
             answer == Answer::Yes ? levelBytes(expected) : QByteArray());
    // The caption counts from the title at 0: after erasing record 5 of eleven, ten are left and
    // it reads "Level: 5/9".
    if (answer == Answer::Yes) {
        QCOMPARE(editor.state.SavedLastLevel, editor.state.LastLevel);
        QCOMPARE(editor.view.levelNr, QStringLiteral("Level: %1/%2").arg(shown).arg(order.size() - 1));
    }
}

// The erase happens in memory first and is then written. If the write fails, the file keeps its
// four old records while the table stays at three, and the user is told.
void LevelCommandsTest::eraseThatCannotBeWrittenKeepsTheTableErased()
{
    const test::ScratchFolder folder;
    const QByteArray old = levelBytes(test::distinctLevels(4));
    test::writeFileBytes(folder.file(QStringLiteral("Tarso.dat")), old);
    EditorFixture editor(folder.path(), test::distinctLevels(4), 2);
    editor.dialogs.answers = {Answer::Yes};

    {
        // Three records have to be written, but the limit allows the size of one, so the write
        // fails partway. The inner block lifts the limit before the checks run.
        const test::FileSizeLimit fullDisk(RecordSize);
        editor.rules.EraseLevelClick();
    }

    QCOMPARE(editor.dialogs.shown,
             (QStringList{AskToErase, Dialogs::message(EditorDialogs::Icon::Error, QStringLiteral("Kann Datei Tarso.dat nicht erstellen."),
                                                       CannotCreateAt)}));
    // The box names just the file; the system's reason, here EFBIG, goes to standard error.
    QCOMPARE(editor.dialogs.standardError,
             QStringList{cannotCreateBecause(QStringLiteral("Tarso.dat"), qt_error_string(EFBIG))});
    QCOMPARE(test::fileBytes(folder.file(QStringLiteral("Tarso.dat"))), old);
    QCOMPARE(editor.state.LastLevel, 2);
    // Former record 3 has moved to place 2 and taken that place's default password.
    QCOMPARE(passwords(editor.state), (QStringList{"STUFE 0", "STUFE 1", "STUFE 2"}));
}

void LevelCommandsTest::changePromptOfEachCommand_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("withWorm");
    QTest::addColumn<Answer>("answer");
    // goesOn tells whether the command was carried out after the prompt, saved whether the file
    // was written first.
    QTest::addColumn<bool>("goesOn");
    QTest::addColumn<bool>("saved");

    for (const QString &command : {QStringLiteral("new"), QStringLiteral("edit"), QStringLiteral("close")}) {
        const QByteArray name = command.toLatin1();
        QTest::newRow(name + ", yes") << command << true << Answer::Yes << true << true;
        QTest::newRow(name + ", no") << command << true << Answer::No << true << false;
        QTest::newRow(name + ", abort") << command << true << Answer::Abort << false << false;
        // Yes asks for a save, but a level without its worm is not saved. The command must then
        // stop as on Abort, or the change would be lost.
        QTest::newRow(name + ", yes without a worm") << command << false << Answer::Yes << false << false;
    }
}

void LevelCommandsTest::changePromptOfEachCommand()
{
    QFETCH(QString, command);
    QFETCH(bool, withWorm);
    QFETCH(Answer, answer);
    QFETCH(bool, goesOn);
    QFETCH(bool, saved);
    const test::ScratchFolder folder;
    EditorFixture editor(folder.path(), test::distinctLevels(3), 1);
    editor.state.SelectedCode = 7;
    editor.press(MouseButton::Left, 212);
    // The right button takes the worm off cell 263, which makes the save fail.
    if (!withWorm)
        editor.press(MouseButton::Right, 263);
    editor.dialogs.answers = {answer};

    bool wentOn = false;
    if (command == u"new") {
        editor.rules.NewLevelClick();
        // Records 0..2 exist, so a new level that was begun has number 3.
        wentOn = editor.state.LevelNo == 3;
    } else if (command == u"edit") {
        editor.rules.EditLevelClick();
        wentOn = editor.state.EntryMode == OpenEntry::LevelNumber;
    } else {
        // The close query's return value is itself the answer: false keeps the window open.
        wentOn = editor.rules.FormCloseQuery();
    }

    QCOMPARE(wentOn, goesOn);
    // The box about the worm comes after the prompt, since it is the save chosen there that finds
    // the worm missing.
    QCOMPARE(editor.dialogs.shown, withWorm ? QStringList{AskToSave} : (QStringList{AskToSave, NoWorm}));
    // The scratch folder starts empty, so the file exists only if this command saved.
    QCOMPARE(QFile::exists(folder.file(QStringLiteral("Tarso.dat"))), saved);
    if (saved)
        QCOMPARE(parseLevelBytes(test::fileBytes(folder.file(QStringLiteral("Tarso.dat")))).records[1].cell(212),
                 Block);
}

void LevelCommandsTest::passwordField()
{
    EditorFixture editor(test::distinctLevels(3), 1);
    // One visit to the field: focus in, text replaced, focus out. A change is taken in on leaving,
    // so the checks come after it.
    const auto leave = [&](const QString &typed) {
        editor.rules.EditPasswortEnter();
        editor.view.password = typed;
        editor.rules.EditPasswortExit(EditorRules::Sender::Entry);
    };

    leave(QStringLiteral("STUFE 1"));
    QVERIFY(!editor.state.Modified);
    // Leaving the field does not reset EntryMode; Escape does so below.
    QCOMPARE(editor.state.EntryMode, OpenEntry::Password);

    leave(QStringLiteral("NEU"));
    QVERIFY(editor.state.Modified);
    QVERIFY(editor.view.isEnabled(Control::LevelBack));
    QCOMPARE(editor.state.CurLevel.Password.text(), QStringLiteral("NEU"));

    // Typed back to the stored one, it still counts as changed.
    leave(QStringLiteral("STUFE 1"));
    QVERIFY(editor.state.Modified);

    // Escape gives the field back the working copy's password, and ends the entry.
    editor.rules.EditPasswortEnter();
    editor.view.password = QStringLiteral("VERTIPPT");
    editor.rules.FormKeyPress(EscapeKey);
    QCOMPARE(editor.view.password, QStringLiteral("STUFE 1"));
    QCOMPARE(editor.state.EntryMode, OpenEntry::None);
    // With no entry open, a second Escape must leave the field as it is.
    editor.rules.FormKeyPress(EscapeKey);
    QCOMPARE(editor.view.password, QStringLiteral("STUFE 1"));

    // A character without a Windows-1252 byte is kept as the game keeps such name characters.
    leave(QStringLiteral(u"ŁÓDŹ"));
    // Ł and Ź have no byte and become "?", Ó is D3. The literal is split because a hex escape
    // takes every hex digit that follows, and the D would be read as part of it.
    QCOMPARE(editor.state.CurLevel.Password.significant(), QByteArray("?\xD3"
                                                                      "D?"));

    // The protected view's field takes nothing.
    std::vector<TLevel> stock = test::protectedSet(3);
    EditorFixture protectedEditor(stock, 1);
    protectedEditor.view.password = QStringLiteral("ANDERS");
    protectedEditor.rules.EditPasswortExit(EditorRules::Sender::Entry);
    QVERIFY(!protectedEditor.state.Modified);
    QVERIFY(protectedEditor.state.CurLevel == stock[1]);
}

void LevelCommandsTest::passwordLeftAsShownKeepsItsBytes()
{
    // A length byte beyond the field's ten characters, as a damaged file may hold.
    std::vector<TLevel> levels = test::distinctLevels(3);
    // The characters stay valid and only the length byte is wrong, so any rewriting of the
    // password would show as a changed byte.
    levels[1].Password.Length = 81;
    const test::ScratchFolder folder;
    EditorFixture editor(folder.path(), levels, 1);

    // Entered and left with nothing typed. The text shown must not be stored back, as that would
    // replace the 81 by the true length and count as a change.
    editor.rules.EditPasswortEnter();
    editor.rules.EditPasswortExit(EditorRules::Sender::Entry);
    QVERIFY(editor.state.CurLevel == levels[1]);
    QVERIFY(!editor.state.Modified);
    QVERIFY(!editor.view.isEnabled(Control::Undo));

    editor.rules.SaveLevelClick();
    QVERIFY(!editor.state.SaveFailed);
    // The whole file is compared, so the odd length byte has to survive the save as well.
    QCOMPARE(test::fileBytes(folder.file(QString::fromLatin1(LevelFileName))), levelBytes(levels));

    // Typed over, the password is stored afresh with a length byte of its own.
    editor.view.password = QStringLiteral("NEU");
    editor.rules.EditPasswortExit(EditorRules::Sender::Entry);
    QCOMPARE(int(editor.state.CurLevel.Password.Length), 3);
    QVERIFY(editor.state.Modified);
}

void LevelCommandsTest::passwordShownOtherwiseThanStoredIsNoChange_data()
{
    QTest::addColumn<QByteArray>("stored");

    // The field shows "STUFE 1" for this, so comparing the text shown with the stored bytes would
    // wrongly find a change.
    QTest::newRow("small letters") << QByteArray("stufe 1");
    QTest::newRow("letters above 127") << QByteArray("\xE4\xFF\x9A");
    // Its capital has no Windows-1252 byte: taken, it would become "?".
    QTest::newRow("a letter whose capital has no byte") << QByteArray("MIKRO\xB5");
}

// A field may show a stored password otherwise than it is stored. Left as it shows it, the
// password is no change: nothing asks to save, and a save keeps its bytes.
void LevelCommandsTest::passwordShownOtherwiseThanStoredIsNoChange()
{
    QFETCH(QByteArray, stored);
    const test::ScratchFolder folder;
    std::vector<TLevel> levels = test::distinctLevels(3);
    levels[1].Password.assign(stored);
    EditorFixture editor(folder.path(), levels, 1);
    editor.view.capitalsShown = true;
    // The fixture had filled the field before capitalsShown was set, so the level must be shown
    // again to get the capitals.
    editor.rules.LevelAnsicht();
    // Guards the test itself: if the field showed the password as stored, the checks below would
    // prove nothing.
    QVERIFY(editor.view.password != levels[1].Password.text());

    editor.rules.moveFocus(Entry::Password);
    editor.rules.moveFocus(Entry::None);
    QVERIFY(!editor.state.Modified);
    // Closing asks about unsaved changes, so going through with no box shown confirms that the
    // visit to the field counted as none.
    QVERIFY(editor.rules.requestClose());
    QCOMPARE(editor.dialogs.shown, QStringList());

    editor.rules.command(EditorCommand::SaveLevel);
    QCOMPARE(test::fileBytes(folder.file(QString::fromLatin1(LevelFileName))), levelBytes(levels));

    // Typed over, it is the text typed.
    editor.rules.moveFocus(Entry::Password);
    editor.view.password = QStringLiteral("NEU");
    // Return takes in the text while the focus is still in the field; no move to another entry is
    // needed.
    editor.rules.returnPressed(Entry::Password);
    QVERIFY(editor.state.Modified);
    QCOMPARE(editor.state.CurLevel.Password.significant(), QByteArray("NEU"));
}

// Three kinds of change are made, a block painted, the worm removed and a new password, and one
// LevelBack has to undo them together from the table's record.
void LevelCommandsTest::levelBackTakesEveryChangeBack()
{
    EditorFixture editor(test::distinctLevels(3), 1);
    editor.state.SelectedCode = 7;
    editor.press(MouseButton::Left, 212);
    editor.press(MouseButton::Right, 263);
    editor.view.password = QStringLiteral("NEU");
    editor.rules.EditPasswortExit(EditorRules::Sender::Entry);

    editor.rules.LevelBackClick();

    QVERIFY(editor.state.CurLevel == test::distinctLevels(3)[1]);
    QVERIFY(!editor.state.Modified);
    QVERIFY(!editor.view.isEnabled(Control::LevelBack));
    QCOMPARE(editor.view.password, QStringLiteral("STUFE 1"));
    // The state alone would not show a board left unpainted, so the tile drawn on the cell is
    // checked too: plain floor again.
    QVERIFY(editor.view.shownOn(212) == (Tile{Strip::Rahmen, FloorTileNumber}));
}

// Runs without a GUI application, which works because the fixture's view and dialogs are recording
// and scripted ones. The moc output is included below because the Q_OBJECT class is defined in
// this source file.
QTEST_GUILESS_MAIN(LevelCommandsTest)
#include "tst_levelcommands.moc"
