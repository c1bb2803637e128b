// SPDX-License-Identifier: GPL-3.0-or-later

#include "boardgeometry.h"
#include "edithistory.h"
#include "editorfixture.h"
#include "levelfixtures.h"

#include <QSet>
#include <QTest>

#include <algorithm>

using namespace tarso;
using namespace tarso::editor;
using test::EditorFixture;
using Answer = EditorDialogs::Answer;

namespace {

// Level 1 of these has its worm at 263..265, a block at cell 31 and the password "STUFE 1".
std::vector<TLevel> levels()
{
    return test::distinctLevels(3);
}

// One line of an edit script: "paint N" puts a block on cell N, "drag A B" arrows from cell A
// to cell B in one move, "move N" goes on with the left button to cell N, "worm N" places the
// worm with its head on N, "clear N" is a right press on N, "password TEXT" leaves the field
// holding TEXT; "undo" and "redo".
void run(EditorFixture &editor, const QString &line)
{
    const QStringList words = line.split(u' ');
    const QString verb = words.front();
    const int cell = words.size() > 1 ? words[1].toInt() : 0;
    if (verb == u"paint" || verb == u"worm") {
        editor.state.SelectedCode = verb == u"paint" ? 7 : 12;
        editor.press(MouseButton::Left, cell);
    } else if (verb == u"drag") {
        editor.state.SelectedCode = 9;
        editor.drag(MouseButton::Left, {EditorFixture::pixelIn(cell), EditorFixture::pixelIn(words[2].toInt())});
    } else if (verb == u"move") {
        editor.moveThrough(MouseButton::Left, {EditorFixture::pixelIn(cell)});
    } else if (verb == u"clear") {
        editor.press(MouseButton::Right, cell);
    } else if (verb == u"password") {
        editor.rules.EditPasswortEnter();
        editor.view.password = line.section(u' ', 1);
        editor.rules.EditPasswortExit(EditorRules::Sender::Entry);
    } else if (verb == u"undo") {
        editor.rules.UndoClick();
    } else if (verb == u"redo") {
        editor.rules.RedoClick();
    } else {
        QFAIL(qPrintable(QStringLiteral("no such script line: ") + line));
    }
}

// "U" and "R" for the undo and redo buttons that are enabled.
QString enabledButtons(const test::RecordingEditorView &view)
{
    return QString(view.isEnabled(Control::Undo) ? QStringLiteral("U") : QString())
           + (view.isEnabled(Control::Redo) ? QStringLiteral("R") : QString());
}

// What a full redraw of the level puts on each cell.
QList<Tile> fullRedrawOf(const TLevel &level)
{
    EditorFixture reference;
    reference.state.CurLevel = level;
    reference.rules.SpielfeldPaint();
    QList<Tile> tiles;
    for (int n = 1; n <= CellCount; ++n)
        tiles.append(*reference.view.shownOn(n));
    return tiles;
}

QList<Tile> shownTiles(const test::RecordingEditorView &view)
{
    QList<Tile> tiles;
    for (int n = 1; n <= CellCount; ++n)
        tiles.append(*view.shownOn(n));
    return tiles;
}

} // namespace

class UndoRedoTest : public QObject {
    Q_OBJECT

private slots:
    void editSequences_data();
    void editSequences();
    void freshHistory_data();
    void freshHistory();
    void levelBackIsOneStep();
    void undoNeedsAnEditableBoard();
    void historyKeepsTheLatestSteps();
};

void UndoRedoTest::editSequences_data()
{
    QTest::addColumn<QStringList>("script");
    // After each undo and redo: "k:buttons", the working copy as it was after the script's
    // k-th edit (0: as shown), and the buttons enabled.
    QTest::addColumn<QStringList>("after");

    QTest::newRow("a paint") << QStringList{"paint 212", "undo", "redo"} << QStringList{"0:R", "1:U"};
    QTest::newRow("a drag is one step") << QStringList{"drag 227 235", "undo", "redo"} << QStringList{"0:R", "1:U"};
    QTest::newRow("a drag still held after its undo does nothing more")
        << QStringList{"drag 212 214", "undo", "move 218", "redo", "undo"} << QStringList{"0:R", "1:U", "0:R"};
    QTest::newRow("a drag begun on the border")
        << QStringList{"drag 226 230", "undo", "redo"} << QStringList{"0:R", "1:U"};
    QTest::newRow("a clear") << QStringList{"paint 212", "clear 212", "undo", "undo"} << QStringList{"1:UR", "0:R"};
    QTest::newRow("the worm moved") << QStringList{"worm 212", "undo", "redo"} << QStringList{"0:R", "1:U"};
    QTest::newRow("the worm moved one cell left")
        << QStringList{"worm 262", "undo", "redo"} << QStringList{"0:R", "1:U"};
    QTest::newRow("the worm removed") << QStringList{"clear 264", "undo", "redo"} << QStringList{"0:R", "1:U"};
    QTest::newRow("a password") << QStringList{"password NEU", "undo", "redo"} << QStringList{"0:R", "1:U"};
    QTest::newRow("presses that change nothing are no steps")
        << QStringList{"paint 212", "paint 264", "paint 212", "clear 300", "password STUFE 1", "undo", "undo"}
        << QStringList{"0:R", "0:R"};
    QTest::newRow("all the way back and forward")
        << QStringList{"paint 212", "drag 227 235", "worm 170", "password NEU", "clear 171", "undo",
                       "undo",      "undo",         "undo",     "undo",         "undo",      "redo",
                       "redo",      "redo",         "redo",     "redo",         "redo"}
        << QStringList{"4:UR", "3:UR", "2:UR", "1:UR", "0:R", "0:R", "1:UR", "2:UR", "3:UR", "4:UR", "5:U", "5:U"};
    QTest::newRow("a new edit drops what could be redone")
        << QStringList{"paint 212", "paint 213", "undo", "paint 214", "redo", "undo", "undo"}
        << QStringList{"1:UR", "3:U", "1:UR", "0:R"};
}

// Undo and redo give back the working copy exactly, redraw only the cells whose picture
// differs, show its password, and set the change flag exactly away from the record as shown.
void UndoRedoTest::editSequences()
{
    QFETCH(QStringList, script);
    QFETCH(QStringList, after);
    EditorFixture editor(levels(), 1);
    // Every cell drawn once, so that each shows what it holds; the undos then paint no more.
    editor.rules.SpielfeldPaint();
    editor.view.boardPaints = 0;
    QList<TLevel> edited{editor.state.CurLevel};
    QStringList seen;

    for (const QString &line : script) {
        const QList<Tile> tilesBefore = shownTiles(editor.view);
        const qsizetype drawnBefore = editor.view.drawn.size();
        run(editor, line);
        if (line != u"undo" && line != u"redo") {
            edited.append(editor.state.CurLevel);
            continue;
        }
        const qsizetype k = std::find(edited.cbegin(), edited.cend(), editor.state.CurLevel) - edited.cbegin();
        seen.append(QStringLiteral("%1:%2").arg(k).arg(enabledButtons(editor.view)));
        QVERIFY2(k < edited.size(), qPrintable(line));
        QCOMPARE(editor.state.Modified, k != 0);
        QCOMPARE(editor.view.isEnabled(Control::LevelBack), k != 0);
        QCOMPARE(editor.view.password, editor.state.CurLevel.Password.text());
        const QList<Tile> tilesAfter = shownTiles(editor.view);
        QCOMPARE(tilesAfter, fullRedrawOf(editor.state.CurLevel));
        QSet<int> changedPictures;
        for (int n = 1; n <= CellCount; ++n)
            if (tilesBefore[n - 1] != tilesAfter[n - 1])
                changedPictures.insert(n);
        QSet<int> redrawn;
        for (const auto &tile : editor.view.drawn.sliced(drawnBefore)) {
            QVERIFY(tile.onScreen);
            redrawn.insert(tile.cell);
        }
        QCOMPARE(redrawn, changedPictures);
        QCOMPARE(editor.view.drawn.size() - drawnBefore, qsizetype(redrawn.size()));
        QCOMPARE(editor.view.boardPaints, 0);
    }
    // Each script's working copies tell themselves apart where a row names them.
    QCOMPARE(seen, after);
}

void UndoRedoTest::freshHistory_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("fresh");

    QTest::newRow("showing another record") << "view" << true;
    QTest::newRow("a save keeps the history") << "save" << false;
    QTest::newRow("a save refused for the missing worm") << "refused save" << false;
}

void UndoRedoTest::freshHistory()
{
    QFETCH(QString, command);
    QFETCH(bool, fresh);
    const test::ScratchFolder folder;
    EditorFixture editor(folder.path(), levels(), 1);
    for (const QString &line :
         {QStringLiteral("paint 212"), QStringLiteral("password NEU"), QStringLiteral("clear 264")})
        run(editor, line);

    if (command == u"view") {
        editor.dialogs.answers = {Answer::No};
        editor.rules.EditLevelClick();
        editor.view.numberEntry = QStringLiteral("2");
        editor.rules.EditNrExit(EditorRules::Sender::Entry);
    } else {
        if (command == u"save")
            run(editor, QStringLiteral("worm 170"));
        editor.rules.SaveLevelClick();
    }
    const TLevel afterCommand = editor.state.CurLevel;

    QCOMPARE(enabledButtons(editor.view), fresh ? QString() : QStringLiteral("U"));
    editor.rules.UndoClick();
    if (!fresh) {
        // The last edit is taken back: the worm placed for the save, or the worm's removal.
        QCOMPARE(int(editor.state.CurLevel.HeadCell), command == u"save" ? 0 : 263);
        return;
    }
    QVERIFY(editor.state.CurLevel == afterCommand);
    // A new edit is then the only step.
    run(editor, QStringLiteral("paint 213"));
    editor.rules.UndoClick();
    QVERIFY(editor.state.CurLevel == afterCommand);
    QCOMPARE(enabledButtons(editor.view), QStringLiteral("R"));
}

// Taking the changes back loses nothing for good: undo brings them all back at once, and the
// change flag follows whether the working copy is the record as stored.
void UndoRedoTest::levelBackIsOneStep()
{
    const test::ScratchFolder folder;
    EditorFixture editor(folder.path(), levels(), 1);
    for (const QString &line :
         {QStringLiteral("paint 212"), QStringLiteral("password NEU"), QStringLiteral("clear 264")})
        run(editor, line);
    const TLevel changed = editor.state.CurLevel;
    const TLevel stored = editor.state.Levels[1];

    editor.rules.command(EditorCommand::LevelBack);
    QVERIFY(editor.state.CurLevel == stored);
    QVERIFY(!editor.state.Modified);
    QVERIFY(!editor.view.isEnabled(Control::LevelBack));
    QCOMPARE(editor.view.password, QStringLiteral("STUFE 1"));
    QCOMPARE(enabledButtons(editor.view), QStringLiteral("U"));

    editor.rules.command(EditorCommand::Undo);
    QVERIFY(editor.state.CurLevel == changed);
    QVERIFY(editor.state.Modified);
    QVERIFY(editor.view.isEnabled(Control::LevelBack));
    QCOMPARE(editor.view.password, QStringLiteral("NEU"));
    QCOMPARE(shownTiles(editor.view), fullRedrawOf(changed));

    editor.rules.command(EditorCommand::Redo);
    QVERIFY(editor.state.CurLevel == stored);
    QVERIFY(!editor.state.Modified);
    QCOMPARE(shownTiles(editor.view), fullRedrawOf(stored));

    // The edits before it are still steps of their own.
    editor.rules.command(EditorCommand::Undo);
    editor.rules.command(EditorCommand::Undo);
    QCOMPARE(int(editor.state.CurLevel.HeadCell), 263);
    QVERIFY(editor.state.Modified);
    // Closing asks, as for any change.
    QVERIFY(!editor.rules.requestClose());
    QCOMPARE(editor.dialogs.shown.size(), 1);
}

void UndoRedoTest::undoNeedsAnEditableBoard()
{
    EditorFixture editor(levels(), 1);
    run(editor, QStringLiteral("paint 212"));
    QCOMPARE(enabledButtons(editor.view), QStringLiteral("U"));

    // While the number entry is open the board is off, and undo with it.
    editor.dialogs.answers = {Answer::No};
    editor.rules.EditLevelClick();
    QVERIFY(!editor.view.isEnabled(Control::Board));
    QCOMPARE(enabledButtons(editor.view), QString());
    editor.rules.UndoClick();
    QCOMPARE(editor.state.CurLevel.cell(212), Block);

    // The protected view's board never is.
    std::vector<TLevel> stock = levels();
    stock[0].Password.assign(ProtectionMarker);
    EditorFixture protectedEditor(stock, 1);
    QCOMPARE(enabledButtons(protectedEditor.view), QString());
}

void UndoRedoTest::historyKeepsTheLatestSteps()
{
    EditorFixture editor(levels(), 1);
    QList<int> painted;
    for (int n = 1; n <= CellCount && painted.size() <= qsizetype(EditHistory::StepLimit); ++n) {
        if (isInnerCell(n) && editor.state.CurLevel.cell(n) == Floor && n + 1 != 263) {
            run(editor, QStringLiteral("paint %1").arg(n));
            painted.append(n);
        }
    }
    for (std::size_t step = 0; step < EditHistory::StepLimit; ++step)
        editor.rules.UndoClick();

    QCOMPARE(enabledButtons(editor.view), QStringLiteral("R"));
    editor.rules.UndoClick();
    QCOMPARE(editor.state.CurLevel.cell(painted.front()), Block);
    QCOMPARE(editor.state.CurLevel.cell(painted[1]), Floor);
}

QTEST_GUILESS_MAIN(UndoRedoTest)
#include "tst_undoredo.moc"
