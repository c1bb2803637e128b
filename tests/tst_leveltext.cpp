// SPDX-License-Identifier: GPL-3.0-or-later

// Levels as text on the clipboard: copied from one editor and pasted into another, over the
// level on screen or as a new level behind the last; and a generated level, which comes in as a
// new level pasted does.

#include "boardgeometry.h"
#include "editorfixture.h"
#include "editormessages.h"
#include "levelfile.h"
#include "levelfixtures.h"
#include "levelgenerator.h"
#include "palette.h"
#include "textlevel.h"

#include <QTest>

using namespace tarso;
using namespace tarso::editor;
using test::EditorFixture;
using Answer = EditorDialogs::Answer;
using Target = EditorRules::PasteTarget;

Q_DECLARE_METATYPE(tarso::editor::EditorRules::PasteTarget)
Q_DECLARE_METATYPE(tarso::editor::EditorDialogs::Answer)

namespace {

using Dialogs = test::ScriptedEditorDialogs;

// A level of the text format with a wall across row 5 and a key beside the worm.
const QString WallLevel = QStringLiteral(R"(level 7
password "MAUER"
worm head 263 mid 264 tail 265 heading -1
/-----------------------\
|.......................|
|.......................|
|.......................|
|..-----------------....|
|.......................|
|.......................|
|.......................|
|.......................|
|.......................|
|..........bwww.........|
|.......................|
|.......................|
|.......................|
|.......................|
|.......................|
|.......................|
|.......................|
|.......................|
L-----------------------J
)");

TLevel wallLevel()
{
    return parseOneTextLevel(WallLevel).levels.front().level;
}

// The editor writes its password as typed into the field.
void typePassword(EditorFixture &editor, const QString &typed)
{
    editor.rules.moveFocus(Entry::Password);
    editor.view.password = typed;
    editor.rules.returnPressed(Entry::Password);
}

// Every entry of both palettes but the worm's, each on a cell of its own from `firstCell` on.
void paintEveryCode(EditorFixture &editor, int firstCell)
{
    int cell = firstCell;
    const auto paintAll = [&](const auto &entries) {
        for (const PaletteEntry &entry : entries) {
            if (entry.selectedCode == WormSelection)
                continue;
            editor.state.SelectedCode = entry.selectedCode;
            editor.press(MouseButton::Left, cell++);
        }
    };
    paintAll(Auswahl1Entries);
    paintAll(Auswahl2Entries);
}

void placeWorm(EditorFixture &editor, int head)
{
    editor.state.SelectedCode = WormSelection;
    editor.press(MouseButton::Left, head);
}

// Cell n is where the editor lets the worm's head go on the template.
bool wormFits(int n)
{
    const auto editable = [](int cell) { return EditorRules::Randfeld(cellPixel(cell).x(), cellPixel(cell).y()) != 0; };
    return editable(n) && editable(n + 1) && editable(n + 2) && cellColumn(n) + 2 < BoardColumns
           && NewLevelTemplate().cell(n - 1) == Floor;
}

// What an editor's state holds that a refused paste must leave alone.
struct Snapshot {
    LevelTable levels;
    TLevel curLevel;
    qint32 lastLevel;
    qint32 savedLastLevel;
    quint16 levelNo;
    bool modified;

    explicit Snapshot(const EditorState &state)
        : levels(state.Levels), curLevel(state.CurLevel), lastLevel(state.LastLevel),
          savedLastLevel(state.SavedLastLevel), levelNo(state.LevelNo), modified(state.Modified)
    {
    }
    bool operator==(const Snapshot &) const = default;
};

} // namespace

class LevelTextTest : public QObject {
    Q_OBJECT

private slots:
    void copiedLevelPastesBackAsItWas_data();
    void copiedLevelPastesBackAsItWas();
    void wormCopiesFromEveryPlace();
    void textOfNoLevelIsRefusedWithItsLine_data();
    void textOfNoLevelIsRefusedWithItsLine();
    void pasteOverIsOneStepOfUndo();
    void pastedDefaultPasswordTakesTheRecordsNumber_data();
    void pastedDefaultPasswordTakesTheRecordsNumber();
    void titleTakesNoWormAndNoMarker();
    void pasteOverWhereTheBoardCannotBeEditedChangesNothing_data();
    void pasteOverWhereTheBoardCannotBeEditedChangesNothing();
    void pasteAsNewMakesTheOneUnsavedNewLevel();
    void pasteAsNewGoesAsNewLevelWould_data();
    void pasteAsNewGoesAsNewLevelWould();
    void generatedLevelIsOneStepBehindTheLast();
    void commandsTakeTheClipboard();
};

void LevelTextTest::copiedLevelPastesBackAsItWas_data()
{
    QTest::addColumn<int>("record");
    QTest::addColumn<bool>("everyCode");
    QTest::addColumn<int>("wormHead"); // 0: none
    QTest::addColumn<QString>("password");

    QTest::newRow("title, no worm, no password") << 0 << false << 0 << QString();
    QTest::newRow("title with every code") << 0 << true << 0 << QStringLiteral("TITEL");
    QTest::newRow("level without worm") << 2 << false << 0 << QStringLiteral("STUFE 2");
    QTest::newRow("every code and a worm") << 2 << true << 288 << QStringLiteral("ALLES");
    QTest::newRow("worm at the top left") << 3 << false << 28 << QStringLiteral("A");
    QTest::newRow("worm at the bottom right") << 3 << false << 470 << QStringLiteral("AB");
    // Every length the record holds, umlauts among the letters.
    const QString letters = QStringLiteral("ÄBCÖEFÜßIJ");
    for (int length = 0; length <= letters.size(); ++length)
        QTest::addRow("password of %d characters", length) << 1 << (length % 2 == 0) << 263 << letters.first(length);
    QTest::newRow("small umlauts, nine characters") << 1 << false << 263 << QStringLiteral("äöü ÄÖÜ ß");
    QTest::newRow("quote and backslash") << 1 << false << 263 << QStringLiteral("\"A\\B\"");
}

// What an editor wrote, copied, pastes into another editor's level of the same number as the
// very record it was, the password field showing its password.
void LevelTextTest::copiedLevelPastesBackAsItWas()
{
    QFETCH(int, record);
    QFETCH(bool, everyCode);
    QFETCH(int, wormHead);
    QFETCH(QString, password);

    EditorFixture writer(test::distinctLevels(4), record);
    if (everyCode)
        paintEveryCode(writer, 53);
    if (wormHead)
        placeWorm(writer, wormHead);
    typePassword(writer, password);
    QCOMPARE(writer.state.CurLevel.Password.text(), password);
    writer.rules.command(EditorCommand::CopyLevelText);

    EditorFixture reader(test::distinctLevels(5, {1, 2, 3}), record);
    reader.rules.pasteLevelText(writer.view.clipboard, Target::OverLevel);
    QCOMPARE(reader.dialogs.shown, QStringList());
    QVERIFY(reader.state.CurLevel == writer.state.CurLevel);
    QCOMPARE(reader.view.password, password);
    QVERIFY(reader.state.Modified);
}

// The editor's worm, wherever it may lie, reads back from its text as the same record.
void LevelTextTest::wormCopiesFromEveryPlace()
{
    EditorFixture editor(std::vector<TLevel>{NewLevelTemplate(), NewLevelTemplate()}, 1);
    int places = 0;
    for (int head = 1; head <= CellCount; ++head) {
        if (!wormFits(head))
            continue;
        if (editor.state.CurLevel.hasWorm())
            editor.press(MouseButton::Right, editor.state.CurLevel.HeadCell);
        placeWorm(editor, head);
        QCOMPARE(editor.state.CurLevel.HeadCell, head);
        editor.rules.command(EditorCommand::CopyLevelText);
        const TextLevelParse parse = parseOneTextLevel(editor.view.clipboard);
        QCOMPARE(parse.error, QString());
        QVERIFY2(parse.levels.front().level == editor.state.CurLevel, qPrintable(editor.view.clipboard));
        ++places;
    }
    QCOMPARE(places, 18 * 20);
}

void LevelTextTest::textOfNoLevelIsRefusedWithItsLine_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("readerSays");

    QString shortRow = WallLevel;
    shortRow.replace(QStringLiteral("|..-----------------....|"), QStringLiteral("|..-----------------...|"));
    QString badSymbol = WallLevel;
    badSymbol.replace(QStringLiteral("bwww"), QStringLiteral("b#ww"));
    QString twoLevels = WallLevel + WallLevel;
    twoLevels.replace(QStringLiteral("\nlevel 7\n"), QStringLiteral("\nlevel 8\n"));

    QTest::newRow("empty clipboard") << QString() << QStringLiteral("no level in the text");
    QTest::newRow("a greeting before the level") << QStringLiteral("Hallo,\nhier mein Level:\n") + WallLevel
                                                 << QStringLiteral("line 1: a level text starts with \"level N\"");
    QTest::newRow("a board row too short") << shortRow << QStringLiteral("line 8: a board row has 24 cells, not 25");
    QTest::newRow("no cell symbol") << badSymbol << QStringLiteral("line 14: \"#\" in column 13 is no cell symbol");
    QTest::newRow("two levels") << twoLevels
                                << QStringLiteral("line 24: a second level in the text, where one level is expected");
    QTest::newRow("a level without its number")
        << QString(WallLevel).replace(QStringLiteral("level 7"), QStringLiteral("level x"))
        << QStringLiteral("line 1: expected \"level N\" with a number");
}

// The box gives the reader's words with the line they name, and neither target changes.
void LevelTextTest::textOfNoLevelIsRefusedWithItsLine()
{
    QFETCH(QString, text);
    QFETCH(QString, readerSays);

    for (const Target target : {Target::OverLevel, Target::NewLevel}) {
        EditorFixture editor(test::distinctLevels(3), 1);
        editor.press(MouseButton::Left, 212);
        const Snapshot before(editor.state);
        editor.view.drawn.clear();
        editor.rules.pasteLevelText(text, target);
        QCOMPARE(editor.dialogs.shown,
                 QStringList{Dialogs::message(EditorDialogs::Icon::Error, notALevelText(readerSays), NotALevelTextAt)});
        QVERIFY(Snapshot(editor.state) == before);
        QVERIFY(editor.view.drawn.isEmpty());
    }
}

// A paste over the level is one change: undo brings back the level as it was, with its
// password, and redo the pasted one; only the cells that differ are drawn.
void LevelTextTest::pasteOverIsOneStepOfUndo()
{
    EditorFixture editor(test::distinctLevels(3, {2}), 2);
    editor.state.SelectedCode = 7;
    editor.press(MouseButton::Left, 212);
    const TLevel painted = editor.state.CurLevel;
    editor.view.drawn.clear();

    editor.rules.pasteLevelText(WallLevel, Target::OverLevel);
    const TLevel pasted = wallLevel();
    QVERIFY(editor.state.CurLevel == pasted);
    QCOMPARE(editor.view.password, QStringLiteral("MAUER"));
    QVERIFY(editor.state.Modified);
    // The wall's 17 cells, the key, and the two blocks gone; the worm lay there already.
    QCOMPARE(editor.view.cellsOnScreen().size(), 17 + 1 + 2);

    editor.rules.command(EditorCommand::Undo);
    QVERIFY(editor.state.CurLevel == painted);
    QCOMPARE(editor.view.password, QStringLiteral("L2"));
    editor.rules.command(EditorCommand::Undo);
    QVERIFY(editor.state.CurLevel == editor.state.Levels[2]);
    QVERIFY(!editor.state.Modified);
    editor.rules.command(EditorCommand::Redo);
    editor.rules.command(EditorCommand::Redo);
    QVERIFY(editor.state.CurLevel == pasted);

    // The level pasted once more is no further change.
    editor.rules.pasteLevelText(WallLevel, Target::OverLevel);
    editor.rules.command(EditorCommand::Undo);
    QVERIFY(editor.state.CurLevel == painted);
}

void LevelTextTest::pastedDefaultPasswordTakesTheRecordsNumber_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<Target>("target");
    QTest::addColumn<QString>("takes");

    QTest::newRow("default, over level 2") << "STUFE 7" << Target::OverLevel << "STUFE 2";
    QTest::newRow("default, as new level 3") << "STUFE 7" << Target::NewLevel << "STUFE 3";
    QTest::newRow("any STUFE, as new level 3") << "STUFEN" << Target::NewLevel << "STUFE 3";
    QTest::newRow("own, over level 2") << "MAUER" << Target::OverLevel << "MAUER";
    QTest::newRow("own, as new level 3") << "MAUER" << Target::NewLevel << "MAUER";
}

// As on an erase: a default password follows the number of the record it lands on.
void LevelTextTest::pastedDefaultPasswordTakesTheRecordsNumber()
{
    QFETCH(QString, password);
    QFETCH(Target, target);
    QFETCH(QString, takes);

    EditorFixture editor(test::distinctLevels(3), 2);
    editor.rules.pasteLevelText(QString(WallLevel).replace(QStringLiteral("MAUER"), password), target);
    QCOMPARE(editor.state.CurLevel.Password.text(), takes);
    QCOMPARE(editor.view.password, takes);
}

// The title holds a picture and no worm; and a title copied from the stock set, marker and
// all, would make records 0..40 of this set read-only for good.
void LevelTextTest::titleTakesNoWormAndNoMarker()
{
    EditorFixture stock(test::protectedSet(42), 0);
    stock.rules.command(EditorCommand::CopyLevelText);
    QVERIFY(stock.view.clipboard.contains(QLatin1String(ProtectionMarker)));

    EditorFixture editor(test::distinctLevels(3), 0);
    editor.rules.pasteLevelText(QString(WallLevel).replace(QStringLiteral("MAUER"), QLatin1String(ProtectionMarker)),
                                Target::OverLevel);
    QVERIFY(!editor.state.CurLevel.hasWorm());
    QCOMPARE(editor.state.CurLevel.MidCell, 0);
    QCOMPARE(editor.state.CurLevel.TailCell, 0);
    for (int n = 1; n <= CellCount; ++n)
        QVERIFY(editor.state.CurLevel.cell(n) != WormCell);
    QCOMPARE(editor.state.CurLevel.cell(262), quint8(BlueKey));
    QCOMPARE(editor.state.CurLevel.Password.text(), QString());
    editor.rules.SaveLevelClick();
    QVERIFY(!editor.state.SaveFailed);
    QVERIFY(editor.state.Levels[0].Password.significant() != ProtectionMarker);
}

void LevelTextTest::pasteOverWhereTheBoardCannotBeEditedChangesNothing_data()
{
    QTest::addColumn<std::vector<TLevel>>("levels");
    QTest::addColumn<int>("levelNo");
    QTest::addColumn<bool>("readOnlyMedium");
    QTest::addColumn<bool>("numberEntryOpen");

    QTest::newRow("protected view") << test::protectedSet(42) << 5 << false << false;
    QTest::newRow("protected title") << test::protectedSet(42) << 0 << false << false;
    QTest::newRow("read-only medium") << test::distinctLevels(3) << 1 << true << false;
    QTest::newRow("number entry open") << test::distinctLevels(3) << 1 << false << true;
}

void LevelTextTest::pasteOverWhereTheBoardCannotBeEditedChangesNothing()
{
    QFETCH(std::vector<TLevel>, levels);
    QFETCH(int, levelNo);
    QFETCH(bool, readOnlyMedium);
    QFETCH(bool, numberEntryOpen);

    EditorFixture editor;
    editor.state.ReadOnlyMedium = readOnlyMedium;
    editor.showTable(levels, levelNo);
    if (numberEntryOpen)
        editor.rules.command(EditorCommand::EditLevel);
    editor.view.drawn.clear();
    const Snapshot before(editor.state);
    editor.rules.pasteLevelText(WallLevel, Target::OverLevel);
    QVERIFY(Snapshot(editor.state) == before);
    QCOMPARE(editor.dialogs.shown, QStringList());
    QVERIFY(editor.view.drawn.isEmpty());
}

// As NewLevel makes a level, with the text over its template: the one unsaved new level, marked
// as changed, its save refused until it has a worm, and the file holding it once saved.
void LevelTextTest::pasteAsNewMakesTheOneUnsavedNewLevel()
{
    EditorFixture editor(test::distinctLevels(3), 1);
    editor.rules.pasteLevelText(QString(WallLevel)
                                    .remove(QStringLiteral("worm head 263 mid 264 tail 265 heading -1\n"))
                                    .replace(QStringLiteral("www"), QStringLiteral("...")),
                                Target::NewLevel);
    QCOMPARE(editor.state.LastLevel, 3);
    QCOMPARE(editor.state.SavedLastLevel, 2);
    QCOMPARE(editor.state.LevelNo, 3);
    QCOMPARE(editor.view.levelNr, QStringLiteral("Level: 3/3"));
    QVERIFY(editor.state.Modified);
    QVERIFY(!editor.view.isEnabled(Control::NewLevel));
    QCOMPARE(editor.state.CurLevel.cell(262), quint8(BlueKey));

    // A second paste as new waits for this one to be saved.
    editor.rules.pasteLevelText(WallLevel, Target::NewLevel);
    QCOMPARE(editor.state.LastLevel, 3);

    editor.rules.SaveLevelClick();
    QCOMPARE(editor.dialogs.shown,
             QStringList{Dialogs::message(EditorDialogs::Icon::Error, MissingWorm, MissingWormAt)});
    placeWorm(editor, 288);
    editor.rules.SaveLevelClick();
    QVERIFY(!editor.state.SaveFailed);
    const std::vector<TLevel> saved =
        parseLevelBytes(test::fileBytes(editor.file(QStringLiteral("Tarso.dat")))).records;
    QCOMPARE(saved.size(), std::size_t(4));
    QVERIFY(saved[3] == editor.state.CurLevel);
    QCOMPARE(saved[3].cell(262), quint8(BlueKey));

    // Undone, the new level is the template it started from.
    editor.rules.pasteLevelText(WallLevel, Target::NewLevel);
    QCOMPARE(editor.state.LastLevel, 4);
    editor.rules.command(EditorCommand::Undo);
    TLevel fresh = NewLevelTemplate();
    fresh.Password.assign(defaultPassword(4));
    QVERIFY(editor.state.CurLevel == fresh);
}

void LevelTextTest::pasteAsNewGoesAsNewLevelWould_data()
{
    QTest::addColumn<bool>("generated"); // added as a generated level is, not pasted as text
    QTest::addColumn<std::vector<TLevel>>("levels");
    QTest::addColumn<bool>("readOnlyMedium");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<QList<Answer>>("answers");
    QTest::addColumn<int>("lastLevel"); // afterwards

    const QList<Answer> none;
    for (const bool generated : {false, true}) {
        const char *entry = generated ? "generated" : "pasted";
        QTest::addRow("%s: full table", entry) << generated << test::distinctLevels(101) << false << false << none << 100;
        QTest::addRow("%s: full protected table", entry)
            << generated << test::protectedSet(101) << false << false << none << 100;
        QTest::addRow("%s: read-only medium", entry) << generated << test::distinctLevels(3) << true << false << none << 2;
        QTest::addRow("%s: change prompt aborted", entry)
            << generated << test::distinctLevels(3) << false << true << QList{Answer::Abort} << 2;
        QTest::addRow("%s: change prompt: no", entry)
            << generated << test::distinctLevels(3) << false << true << QList{Answer::No} << 3;
        QTest::addRow("%s: change prompt: yes, saved", entry)
            << generated << test::distinctLevels(3) << false << true << QList{Answer::Yes} << 3;
        QTest::addRow("%s: protected set: behind the last", entry)
            << generated << test::protectedSet(42) << false << false << none << 42;
    }
}

// A generated level comes in through the same door as a pasted one.
void LevelTextTest::pasteAsNewGoesAsNewLevelWould()
{
    QFETCH(bool, generated);
    QFETCH(std::vector<TLevel>, levels);
    QFETCH(bool, readOnlyMedium);
    QFETCH(bool, changed);
    QFETCH(QList<Answer>, answers);
    QFETCH(int, lastLevel);

    EditorFixture editor;
    editor.state.ReadOnlyMedium = readOnlyMedium;
    editor.showTable(levels, 1);
    if (changed)
        editor.press(MouseButton::Left, 212);
    editor.dialogs.answers = answers;
    const bool mayAdd = editor.rules.mayAddLevelBehindLast();
    if (generated)
        editor.rules.addLevelBehindLast(wallLevel());
    else
        editor.rules.pasteLevelText(WallLevel, Target::NewLevel);
    QCOMPARE(editor.state.LastLevel, lastLevel);
    const bool made = lastLevel == int(levels.size());
    QCOMPARE(editor.state.LevelNo, made ? lastLevel : 1);
    QCOMPARE(editor.state.CurLevel == wallLevel(), made);
    QVERIFY(mayAdd || !made);
}

// A generated level lands behind the last as one step of undo, with a password the table does
// not hold yet, and saves as it was made.
void LevelTextTest::generatedLevelIsOneStepBehindTheLast()
{
    EditorFixture editor(test::distinctLevels(3), 1);
    generator::GenerationRequest request;
    request.rating = 3;
    request.style = generator::LevelStyle::OpenGround;
    request.takenPasswords = editor.rules.passwordsInUse();
    const generator::GenerationResult result = generator::generateLevel(request);
    QVERIFY(result.level);
    QVERIFY(!request.takenPasswords.contains(result.level->Password.significant()));

    editor.rules.addLevelBehindLast(*result.level);
    QCOMPARE(editor.state.LastLevel, 3);
    QCOMPARE(editor.state.SavedLastLevel, 2);
    QVERIFY(editor.state.CurLevel == *result.level);
    QVERIFY(editor.state.Modified);
    editor.rules.command(EditorCommand::Undo);
    TLevel fresh = NewLevelTemplate();
    fresh.Password.assign(defaultPassword(3));
    QVERIFY(editor.state.CurLevel == fresh);
    editor.rules.command(EditorCommand::Redo);
    editor.rules.SaveLevelClick();
    QVERIFY(!editor.state.SaveFailed);
    const std::vector<TLevel> saved =
        parseLevelBytes(test::fileBytes(editor.file(QStringLiteral("Tarso.dat")))).records;
    QCOMPARE(saved.size(), std::size_t(4));
    QVERIFY(saved[3] == *result.level);
}

// The window's keys come as commands, which take the clipboard's text.
void LevelTextTest::commandsTakeTheClipboard()
{
    EditorFixture editor(test::distinctLevels(3), 1);
    editor.view.clipboard = WallLevel;
    editor.rules.command(EditorCommand::PasteLevelOver);
    QVERIFY(editor.state.CurLevel == wallLevel());
    editor.dialogs.answers = {Answer::No};
    editor.rules.command(EditorCommand::PasteLevelAsNew);
    QCOMPARE(editor.state.LastLevel, 3);
    QVERIFY(editor.state.CurLevel == wallLevel());
    editor.rules.command(EditorCommand::CopyLevelText);
    QCOMPARE(editor.view.clipboard, formatTextLevel(3, wallLevel()));
}

QTEST_GUILESS_MAIN(LevelTextTest)
#include "tst_leveltext.moc"
