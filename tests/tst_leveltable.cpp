// SPDX-License-Identifier: GPL-3.0-or-later

#include "editorfixture.h"
#include "editormessages.h"
#include "filesizelimit.h"
#include "levelfile.h"
#include "levelfixtures.h"

#include <QFile>
#include <QTest>

#include <span>

using namespace tarso;
using namespace tarso::editor;
using test::EditorFixture;
using Answer = EditorDialogs::Answer;

// Runs short command scripts against the editor's level table and compares the order of the
// records, their passwords, the record on screen and the saved file with what is expected. A
// fixture holds the state, the rules and the scripted dialogs; run turns a script line into a call
// on the rules, and tableFrom turns the state back into a string. Records are recognised by a
// block that travels with them, so a record can be told from its place. An answer has to be queued
// before the command that asks for it.
Q_DECLARE_METATYPE(tarso::editor::EditorDialogs::Answer)

namespace {

using Dialogs = test::ScriptedEditorDialogs;
// The dialogs record what they showed as strings, so a test compares that list with these two and
// thereby checks wording, position and number of questions at once.
const QString AskToSave = Dialogs::question(ChangePrompt, true, ChangePromptAt);
const QString AskToErase = Dialogs::question(EraseQuestion, false, EraseQuestionAt);
const QString Dat = QStringLiteral("Tarso.dat");

// The marker in the title's password is what makes the rules treat records 0..40 as protected. It
// replaces the title's default password, so a copy of the title reads "0=WURMBAU" in the tables
// below.
std::vector<TLevel> stockLikeSet(int count, const QList<int> &custom)
{
    std::vector<TLevel> levels = test::distinctLevels(count, custom);
    levels[0].Password.assign(ProtectionMarker);
    return levels;
}

// Record k of distinctLevels has its block at cell 30 + k; a level from the template has none.
QString recordName(const TLevel &record)
{
    // The lowest matching k wins. The cells looked at are 30 to 130, so the block that other tests
    // paint on cell 212 never changes a record's name.
    for (int k = 0; k <= HighestLevelIndex; ++k) {
        if (record.cell(30 + k) == Block)
            return QString::number(k);
    }
    return QStringLiteral("new");
}

// Each place of the table from `first` on as "former record=password".
QString tableFrom(const EditorState &state, int first = 0)
{
    QStringList places;
    // Runs to LastLevel, not SavedLastLevel, so a new level that is not saved yet would show up as
    // a place too.
    for (int i = first; i <= state.LastLevel; ++i) {
        const TLevel &record = state.Levels[std::size_t(i)];
        places.append(recordName(record) + u'=' + record.Password.text());
    }
    return places.join(u',');
}

// What the file must hold: the saved records only, without an unsaved new level. SavedLastLevel is
// an index, hence the + 1: 5 stands for six records.
QByteArray tableBytes(const EditorState &state)
{
    return levelBytes(std::span(state.Levels).first(std::size_t(state.SavedLastLevel + 1)));
}

// One command of a script: "show N", "move A B", "insert N", "duplicate N", "restore", or a
// key's command on the record on screen: "up", "down", "next", "previous", "Ctrl+I", "Ctrl+D",
// "erase", "restore key".
void run(EditorFixture &editor, const QString &line)
{
    const QStringList words = line.split(u' ');
    // A missing number reads as 0, because value() gives an empty string beyond the end and
    // toInt() turns that into 0. A command that needs a number has to spell it out.
    const auto number = [&words](int k) { return words.value(k).toInt(); };
    const QString &verb = words.front();
    if (verb == u"show")
        editor.rules.showRecord(number(1));
    else if (verb == u"move")
        editor.rules.moveLevel(number(1), number(2));
    else if (verb == u"insert")
        editor.rules.insertLevel(number(1));
    else if (verb == u"duplicate")
        editor.rules.duplicateLevel(number(1));
    else if (line == u"restore")
        editor.rules.restoreErasedLevel();
    else if (verb == u"erase") {
        // An erase always asks first, so its Yes is queued here, ahead of answers a test may have
        // queued for later commands. Scripts therefore need no answers of their own for erases.
        editor.dialogs.answers.prepend(Answer::Yes);
        editor.rules.command(EditorCommand::EraseLevel);
    } else {
        // These names are compared with the whole line, as "restore" is above. By its first word
        // alone, "restore key" would be taken for the direct call and the key's command would go
        // untested.
        const std::pair<const char *, EditorCommand> keys[] = {
            {"up", EditorCommand::MoveLevelUp},
            {"down", EditorCommand::MoveLevelDown},
            {"next", EditorCommand::NextLevel},
            {"previous", EditorCommand::PreviousLevel},
            {"Ctrl+I", EditorCommand::InsertLevel},
            {"Ctrl+D", EditorCommand::DuplicateLevel},
            {"restore key", EditorCommand::RestoreErasedLevel},
        };
        for (const auto &[name, command] : keys) {
            if (line == QLatin1String(name)) {
                editor.rules.command(command);
                return;
            }
        }
        // QFAIL leaves only this function. The test is marked as failed, but runAll still goes on
        // to the next line of the script.
        QFAIL(qPrintable(QStringLiteral("no such command: ") + line));
    }
}

void runAll(EditorFixture &editor, const QStringList &script)
{
    for (const QString &line : script)
        run(editor, line);
}

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// one of the same name. Every test makes its own scratch folder and editor, so no file or state
// carries over from one row to the next.
class LevelTableTest : public QObject {
    Q_OBJECT

private slots:
    void tableChanges_data();
    void tableChanges();
    void protectedSet_data();
    void protectedSet();
    void changePromptComesFirst_data();
    void changePromptComesFirst();
    void unsavedNewLevelIsDropped();
    void failedWriteKeepsTheTable();
    void readOnlyMediumChangesNothing();
    void fullTableRefuses();
};

// "custom" lists the records that start with a password of their own, "L3" for record 3; the
// others start with the default "STUFE n". The rule behind the expected tables is that a default
// password takes the number of its new place, while any other password stays with its record.
void LevelTableTest::tableChanges_data()
{
    QTest::addColumn<QList<int>>("custom");
    QTest::addColumn<int>("levelNo");
    QTest::addColumn<QStringList>("script");
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("shown");

    const QString asLoaded = "0=STUFE 0,1=STUFE 1,2=STUFE 2,3=STUFE 3,4=STUFE 4,5=STUFE 5";
    // The target is the place the record has afterwards: with 2 taken out, 0,1,3,4,5 remain, and
    // putting it at place 4 gives 0,1,3,4,2,5. The screen goes from record 1 to place 4, following
    // the moved record.
    QTest::newRow("a move down: default passwords follow")
        << QList<int>{} << 1 << QStringList{"move 2 4"} << "0=STUFE 0,1=STUFE 1,3=STUFE 2,4=STUFE 3,2=STUFE 4,5=STUFE 5"
        << 4;
    // Record 3 is pushed from place 3 to 4 and keeps L3, while its neighbours are renumbered
    // around it.
    QTest::newRow("a move up: other passwords stay") << QList<int>{3} << 1 << QStringList{"move 4 1"}
                                                     << "0=STUFE 0,4=STUFE 1,1=STUFE 2,2=STUFE 3,3=L3,5=STUFE 5" << 1;
    QTest::newRow("a level moved into the title's place")
        << QList<int>{} << 1 << QStringList{"up"} << "1=STUFE 0,0=STUFE 1,2=STUFE 2,3=STUFE 3,4=STUFE 4,5=STUFE 5" << 0;
    QTest::newRow("the key moves the record on screen down")
        << QList<int>{} << 3 << QStringList{"down"} << "0=STUFE 0,1=STUFE 1,2=STUFE 2,4=STUFE 3,3=STUFE 4,5=STUFE 5"
        << 4;
    QTest::newRow("down from the last place: nothing") << QList<int>{} << 5 << QStringList{"down"} << asLoaded << 5;
    QTest::newRow("up from the title: nothing") << QList<int>{} << 0 << QStringList{"up"} << asLoaded << 0;
    // Six records end at place 5, so 6 is one too far, and the move is refused rather than cut
    // down to 5.
    QTest::newRow("a move beyond the table: nothing") << QList<int>{} << 2 << QStringList{"move 2 6"} << asLoaded << 2;
    // Everything from place 2 on shifts by one: record 4 lands on place 5 still with L4, and
    // record 5 becomes STUFE 6.
    QTest::newRow("insert before record 2")
        << QList<int>{4} << 1 << QStringList{"insert 2"}
        << "0=STUFE 0,1=STUFE 1,new=STUFE 2,2=STUFE 3,3=STUFE 4,4=L4,5=STUFE 6" << 2;
    QTest::newRow("insert by key before the record on screen")
        << QList<int>{} << 5 << QStringList{"Ctrl+I"}
        << "0=STUFE 0,1=STUFE 1,2=STUFE 2,3=STUFE 3,4=STUFE 4,new=STUFE 5,5=STUFE 6" << 5;
    QTest::newRow("duplicate: the copy right behind, its default password following")
        << QList<int>{} << 2 << QStringList{"Ctrl+D"}
        << "0=STUFE 0,1=STUFE 1,2=STUFE 2,2=STUFE 3,3=STUFE 4,4=STUFE 5,5=STUFE 6" << 3;
    // Two records may share a password: the copy at place 3 keeps L2 although place 2 has it as
    // well.
    QTest::newRow("duplicate: a copy keeps its own password")
        << QList<int>{2} << 1 << QStringList{"duplicate 2"}
        << "0=STUFE 0,1=STUFE 1,2=L2,2=L2,3=STUFE 4,4=STUFE 5,5=STUFE 6" << 3;
    QTest::newRow("duplicate the last") << QList<int>{} << 5 << QStringList{"Ctrl+D"}
                                        << "0=STUFE 0,1=STUFE 1,2=STUFE 2,3=STUFE 3,4=STUFE 4,5=STUFE 5,5=STUFE 6" << 6;
    QTest::newRow("an erase brought back at its place")
        << QList<int>{3} << 2 << QStringList{"erase", "restore key"}
        << "0=STUFE 0,1=STUFE 1,2=STUFE 2,3=L3,4=STUFE 4,5=STUFE 5" << 2;
    // The first erase leaves 0,1,3,4,5, so place 4 now shows record 5, which is erased next. One
    // restore brings back 5 at place 4, and record 2 stays out.
    QTest::newRow("the last erased comes back first")
        << QList<int>{} << 2 << QStringList{"erase", "show 4", "erase", "restore"}
        << "0=STUFE 0,1=STUFE 1,3=STUFE 2,4=STUFE 3,5=STUFE 4" << 4;
    QTest::newRow("two erases brought back")
        << QList<int>{} << 2 << QStringList{"erase", "show 4", "erase", "restore", "restore"} << asLoaded << 2;
    // The erased place 5 is by then one behind the last record, so the restore has to accept an
    // index equal to the current length.
    QTest::newRow("the last record erased and brought back")
        << QList<int>{} << 5 << QStringList{"erase", "restore"} << asLoaded << 5;
    QTest::newRow("nothing to bring back") << QList<int>{} << 2 << QStringList{"restore"} << asLoaded << 2;
    QTest::newRow("next and previous") << QList<int>{} << 2 << QStringList{"next", "next", "previous"} << asLoaded << 3;
    QTest::newRow("next at the last: nothing") << QList<int>{} << 5 << QStringList{"next"} << asLoaded << 5;
    QTest::newRow("previous at the title: nothing") << QList<int>{} << 0 << QStringList{"previous"} << asLoaded << 0;
}

// Every change is in the file at once, and the record it concerns is on screen.
void LevelTableTest::tableChanges()
{
    QFETCH(QList<int>, custom);
    QFETCH(int, levelNo);
    QFETCH(QStringList, script);
    QFETCH(int, shown);
    const test::ScratchFolder folder;
    EditorFixture editor(folder.path(), test::distinctLevels(6, custom), levelNo);

    runAll(editor, script);

    // QTEST fetches the expected value from the named column itself, which is why "table" has no
    // QFETCH above.
    QTEST(tableFrom(editor.state), "table");
    QCOMPARE(int(editor.state.LevelNo), shown);
    // CurLevel is the working copy on screen. It has to be reloaded after a change, or the next
    // save would write an old level into the wrong place.
    QVERIFY(editor.state.CurLevel == editor.state.Levels[std::size_t(shown)]);
    QVERIFY(!editor.state.Modified);
    QCOMPARE(editor.state.SavedLastLevel, editor.state.LastLevel);
    QCOMPARE(editor.view.levelNr, QStringLiteral("Level: %1/%2").arg(shown).arg(editor.state.LastLevel));
    const QByteArray written = test::fileBytes(editor.file(Dat));
    // Rows whose commands change nothing leave no file behind, so there is nothing to compare.
    if (!written.isEmpty())
        QCOMPARE(written, tableBytes(editor.state));
    // Only the erases ask.
    QCOMPARE(editor.dialogs.shown, QStringList(script.count(QStringLiteral("erase")), AskToErase));
}

// The set has 43 records: 0..40 are protected, and only 41 and 42 are free. The tail starts at 39
// so that both sides of the border are seen.
void LevelTableTest::protectedSet_data()
{
    QTest::addColumn<QList<int>>("custom");
    QTest::addColumn<int>("levelNo");
    QTest::addColumn<QStringList>("script");
    QTest::addColumn<QString>("tail"); // records 39.. afterwards
    QTest::addColumn<int>("shown");

    const QString asLoaded = "39=STUFE 39,40=STUFE 40,41=STUFE 41,42=STUFE 42";
    QTest::newRow("a move behind the protected records")
        << QList<int>{} << 41 << QStringList{"down"} << "39=STUFE 39,40=STUFE 40,42=STUFE 41,41=STUFE 42" << 42;
    QTest::newRow("no move into them") << QList<int>{} << 41 << QStringList{"up"} << asLoaded << 41;
    QTest::newRow("no move out of them") << QList<int>{} << 40 << QStringList{"down"} << asLoaded << 40;
    QTest::newRow("no move within them") << QList<int>{} << 10 << QStringList{"move 10 20"} << asLoaded << 10;
    // An insert before 40 would push record 40 to place 41. Before 41, as in the next row, only
    // free records shift.
    QTest::newRow("no insert before 41") << QList<int>{} << 40 << QStringList{"Ctrl+I"} << asLoaded << 40;
    QTest::newRow("an insert before 41") << QList<int>{} << 41 << QStringList{"Ctrl+I"}
                                         << "39=STUFE 39,40=STUFE 40,new=STUFE 41,41=STUFE 42,42=STUFE 43" << 41;
    // Right behind record 10 would be place 11, inside the protected range. The copy goes to place
    // 43 instead, behind the last record, and its default password becomes STUFE 43.
    QTest::newRow("a protected record's copy goes behind the last")
        << QList<int>{} << 10 << QStringList{"Ctrl+D"} << asLoaded + ",10=STUFE 43" << 43;
    QTest::newRow("a copy behind the last keeps its own password")
        << QList<int>{7} << 7 << QStringList{"Ctrl+D"} << asLoaded + ",7=L7" << 43;
    QTest::newRow("the title's copy") << QList<int>{} << 0 << QStringList{"Ctrl+D"} << asLoaded + ",0=WURMBAU" << 43;
    QTest::newRow("a free record's copy right behind it")
        << QList<int>{} << 41 << QStringList{"Ctrl+D"} << "39=STUFE 39,40=STUFE 40,41=STUFE 41,41=STUFE 42,42=STUFE 43"
        << 42;
    // The copy of record 5 starts at place 43, and one step up swaps it with record 42. Both
    // default passwords are renumbered.
    QTest::newRow("the copy of a protected level edited where it is")
        << QList<int>{} << 5 << QStringList{"Ctrl+D", "up"}
        << "39=STUFE 39,40=STUFE 40,41=STUFE 41,5=STUFE 42,42=STUFE 43" << 42;
    QTest::newRow("an erase behind them brought back")
        << QList<int>{} << 41 << QStringList{"erase", "restore"} << asLoaded << 41;
}

// Nothing changes among records 0..40 of the stock set; its levels serve as templates.
void LevelTableTest::protectedSet()
{
    QFETCH(QList<int>, custom);
    QFETCH(int, levelNo);
    QFETCH(QStringList, script);
    QFETCH(int, shown);
    const test::ScratchFolder folder;
    const std::vector<TLevel> set = stockLikeSet(43, custom);
    EditorFixture editor(folder.path(), set, levelNo);

    runAll(editor, script);

    QTEST(tableFrom(editor.state, 39), "tail");
    QCOMPARE(int(editor.state.LevelNo), shown);
    // ProtectedRecords is the last protected index and not a count, hence the <=. Whole records
    // are compared, so a renumbered password among them would fail as well.
    for (int i = 0; i <= ProtectedRecords; ++i)
        QVERIFY(editor.state.Levels[std::size_t(i)] == set[std::size_t(i)]);
    // A copy behind the last is edited like any level there.
    QCOMPARE(editor.view.isEnabled(Control::Board), shown > ProtectedRecords);
}

// The rule is that a command which leaves or changes the table first settles the unsaved change:
// Yes saves it and goes on, No drops it and goes on, Abort stops the command and keeps the change
// on screen.
void LevelTableTest::changePromptComesFirst_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<int>("lastLevel");
    QTest::addColumn<int>("shown");
    QTest::addColumn<QList<int>>("changedPlaces"); // records in the table that hold the change
    QTest::addColumn<bool>("modified");

    // The change is saved into record 2 before the copy is made, so places 2 and 3 both hold it.
    // With No, the copy is taken from the record as the table has it.
    QTest::newRow("duplicate, yes: saved, then copied")
        << "Ctrl+D" << Answer::Yes << 6 << 3 << QList<int>{2, 3} << false;
    QTest::newRow("duplicate, no: the change dropped") << "Ctrl+D" << Answer::No << 6 << 3 << QList<int>{} << false;
    QTest::newRow("duplicate, abort: nothing") << "Ctrl+D" << Answer::Abort << 5 << 2 << QList<int>{} << true;
    // The saved change travels with its record: stored at place 2, then moved to place 4.
    QTest::newRow("move, yes") << "move 2 4" << Answer::Yes << 5 << 4 << QList<int>{4} << false;
    QTest::newRow("move, no") << "move 2 4" << Answer::No << 5 << 4 << QList<int>{} << false;
    QTest::newRow("a click in the overview, yes") << "show 4" << Answer::Yes << 5 << 4 << QList<int>{2} << false;
    QTest::newRow("page down, no") << "next" << Answer::No << 5 << 3 << QList<int>{} << false;
    QTest::newRow("page up, abort") << "previous" << Answer::Abort << 5 << 2 << QList<int>{} << true;
    QTest::newRow("insert, abort") << "Ctrl+I" << Answer::Abort << 5 << 2 << QList<int>{} << true;
}

// A block painted on record 2 is the unsaved change.
void LevelTableTest::changePromptComesFirst()
{
    QFETCH(QString, command);
    QFETCH(Answer, answer);
    QFETCH(int, lastLevel);
    QFETCH(int, shown);
    QFETCH(QList<int>, changedPlaces);
    const test::ScratchFolder folder;
    EditorFixture editor(folder.path(), test::distinctLevels(6), 2);
    editor.state.SelectedCode = Block;
    editor.press(MouseButton::Left, 212);
    editor.dialogs.answers = {answer};

    run(editor, command);

    // Exactly one question, so the command must not ask again once the change is settled.
    QCOMPARE(editor.dialogs.shown, QStringList{AskToSave});
    QCOMPARE(editor.state.LastLevel, lastLevel);
    QCOMPARE(int(editor.state.LevelNo), shown);
    QList<int> changed;
    for (int i = 0; i <= editor.state.LastLevel; ++i) {
        if (editor.state.Levels[std::size_t(i)].cell(212) == Block)
            changed.append(i);
    }
    QCOMPARE(changed, changedPlaces);
    QTEST(editor.state.Modified, "modified");
    // After Abort the block is on screen but in no record. Otherwise the screen shows it only if
    // the shown record holds it: "show 4" with Yes saves it in record 2, and record 4 is shown
    // without it.
    QCOMPARE(editor.state.CurLevel.cell(212) == Block, answer == Answer::Abort || changedPlaces.contains(shown));
    const QByteArray written = test::fileBytes(editor.file(Dat));
    if (!written.isEmpty())
        QCOMPARE(written, tableBytes(editor.state));
}

// The table's commands act on saved records: an unsaved new level is no record to act on, and
// is dropped, as the number entry drops it, before any other is acted on.
void LevelTableTest::unsavedNewLevelIsDropped()
{
    const test::ScratchFolder folder;
    EditorFixture editor(folder.path(), test::distinctLevels(6), 2);
    editor.rules.command(EditorCommand::NewLevel);
    QCOMPARE(editor.state.LastLevel, 6);

    // None of these may act while the unsaved level is on screen, not even "next", as it is the
    // last place.
    for (const char *onTheNewLevel : {"Ctrl+I", "Ctrl+D", "up", "next"})
        run(editor, QLatin1String(onTheNewLevel));
    QCOMPARE(editor.state.LastLevel, 6);
    QCOMPARE(int(editor.state.LevelNo), 6);
    QVERIFY(!QFile::exists(editor.file(Dat)));

    // Going back leaves the new level, which is dropped without a question: the last place falls
    // from 6 to 5, and record 5 is shown.
    run(editor, QStringLiteral("previous"));
    QCOMPARE(editor.state.LastLevel, 5);
    QCOMPARE(int(editor.state.LevelNo), 5);

    editor.rules.command(EditorCommand::NewLevel);
    run(editor, QStringLiteral("insert 1"));
    // Just one "new" is expected, the inserted one. If the unsaved level had been kept, a second
    // would stand at the end.
    QCOMPARE(tableFrom(editor.state),
             QStringLiteral("0=STUFE 0,new=STUFE 1,1=STUFE 2,2=STUFE 3,3=STUFE 4,4=STUFE 5,5=STUFE 6"));
    QCOMPARE(int(editor.state.LevelNo), 1);
    QCOMPARE(test::fileBytes(editor.file(Dat)), tableBytes(editor.state));
    QVERIFY(editor.dialogs.shown.isEmpty());
}

// A table the file does not hold is never shown as written: it stays as the file still is,
// and what was erased can still be brought back.
void LevelTableTest::failedWriteKeepsTheTable()
{
    const test::ScratchFolder folder;
    EditorFixture editor(folder.path(), test::distinctLevels(6), 2);
    // This erase succeeds. It creates the file the later writes must leave alone, and gives
    // "restore" a record to bring back.
    run(editor, QStringLiteral("erase"));
    const QByteArray erased = test::fileBytes(editor.file(Dat));
    const QString tableErased = tableFrom(editor.state);
    const QString cannotSave = Dialogs::message(EditorDialogs::Icon::Error, cannotCreate(Dat), CannotCreateAt);

    for (const char *command : {"Ctrl+D", "Ctrl+I", "down", "restore"}) {
        // The erase question and the error of the previous round are still in the list.
        editor.dialogs.shown.clear();
        {
            // The limit leaves room for one record, while the table needs at least five, so the
            // write fails part way. The inner block ends the limit before the checks and the next
            // round.
            const test::FileSizeLimit fullDisk(RecordSize);
            run(editor, QLatin1String(command));
        }
        QCOMPARE(editor.dialogs.shown, QStringList{cannotSave});
        QCOMPARE(test::fileBytes(editor.file(Dat)), erased);
        QCOMPARE(tableFrom(editor.state), tableErased);
        // Five records are left after the erase, so the last saved place is 4.
        QCOMPARE(editor.state.SavedLastLevel, 4);
        QCOMPARE(int(editor.state.LevelNo), 2);
    }
    // The restore that failed in the loop must not have used up the erased record; with room to
    // write, it comes back at place 2.
    run(editor, QStringLiteral("restore"));
    QCOMPARE(tableFrom(editor.state), QStringLiteral("0=STUFE 0,1=STUFE 1,2=STUFE 2,3=STUFE 3,4=STUFE 4,5=STUFE 5"));
}

void LevelTableTest::readOnlyMediumChangesNothing()
{
    const test::ScratchFolder folder;
    EditorFixture editor(folder.path(), test::distinctLevels(6), 2);
    // Set after the levels are loaded, so the rules have to look at the flag when a command comes
    // in.
    editor.state.ReadOnlyMedium = true;
    const QString before = tableFrom(editor.state);

    runAll(editor, {"Ctrl+D", "Ctrl+I", "down", "up", "move 1 4", "restore"});
    QCOMPARE(tableFrom(editor.state), before);
    QCOMPARE(int(editor.state.LevelNo), 2);
    // Looking through the set is no change.
    run(editor, QStringLiteral("next"));
    QCOMPARE(int(editor.state.LevelNo), 3);
    QVERIFY(!QFile::exists(editor.file(Dat)));
}

// Record 100 is the last the table holds.
void LevelTableTest::fullTableRefuses()
{
    const test::ScratchFolder folder;
    EditorFixture editor(folder.path(), test::distinctLevels(LevelCapacity), 50);
    // Both commands need a free place and there is none: the table is full at places 0..100. A
    // refusal writes nothing, so no file appears.
    runAll(editor, {"Ctrl+I", "Ctrl+D"});
    QCOMPARE(editor.state.LastLevel, HighestLevelIndex);
    QVERIFY(!QFile::exists(editor.file(Dat)));

    // The erase at place 50 makes room and moves record 51 there. The duplicate fills the table
    // again with a second 51 at place 51, so the restore finds no room and record 50 stays out.
    runAll(editor, {"erase", "Ctrl+D", "restore"});
    QCOMPARE(editor.state.LastLevel, HighestLevelIndex);
    QCOMPARE(recordName(editor.state.Levels[50]), QStringLiteral("51"));
    QCOMPARE(recordName(editor.state.Levels[51]), QStringLiteral("51"));
    QVERIFY(!editor.rules.mayRestoreErasedLevel());
}

// No window is opened, so a QCoreApplication is enough. The .moc include below is needed because
// the class with Q_OBJECT is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(LevelTableTest)
#include "tst_leveltable.moc"
