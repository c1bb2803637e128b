// SPDX-License-Identifier: GPL-3.0-or-later

// The drawing tools in the editor's window: their keys, the panel's buttons, the preview drawn
// over the board while a drag is held, the cell under the mouse, and the selection's keys, which
// the password field keeps while it holds the focus.

#include "boardgeometry.h"
#include "boardpaintbox.h"
#include "editor/drawingtoolspanel.h"
#include "editor/mainform.h"
#include "editor/passwordfield.h"
#include "levelfile.h"
#include "levelfixtures.h"
#include "scratchfolder.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>
#include <QToolButton>

using namespace tarso;
using namespace tarso::editor;

namespace {

// The point lies half a cell in from cellPixel, so presses, moves and colour checks all land
// inside the cell and not on its edge.
QPoint cellCentre(int cell)
{
    return cellPixel(cell) + QPoint(CellSize / 2, CellSize / 2);
}

// A move over the board with the left button held, or none: QTest's own moves carry no buttons.
void moveOver(TMainForm &window, int cell, Qt::MouseButtons held)
{
    // A move event names no button of its own; the held ones travel in the buttons argument.
    // sendEvent delivers at once, so checks can follow without waiting.
    QMouseEvent move(QEvent::MouseMove, cellCentre(cell), window.Spielfeld->mapToGlobal(cellCentre(cell)), Qt::NoButton,
                     held, Qt::NoModifier);
    QApplication::sendEvent(window.Spielfeld, &move);
}

// Members are destroyed in reverse order, so the window goes before the folder it was opened on.
// It is optional because Tarso.dat has to be written before the window is built.
struct Window {
    test::ScratchFolder folder;
    std::optional<TMainForm> window;

    Window()
    {
        test::writeFileBytes(folder.file(QStringLiteral("Tarso.dat")), levelBytes(test::titleAndTwoLevels()));
        window.emplace(folder.path(), false);
        window->show();
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(&*window))
            qFatal("the editor's window did not become active");
        // Focus only takes hold in an active window, hence the wait above. Every test thus starts
        // with the password field holding the keys.
        window->EditPasswort->setFocus();
    }

    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // Sent to the native window and not to a widget, so shortcuts and the focus widget compete
        // for the key as they do for a user.
        QTest::keyClick(window->windowHandle(), key, modifiers);
    }
    // A reference to the live level: a test that wants the earlier state has to copy it.
    const TLevel &level() const { return window->editorState().CurLevel; }
};

} // namespace

// Each test builds its own Window; only the application and its clipboard carry over from one to
// the next.
class DrawingToolsPanelTest : public QObject {
    Q_OBJECT

private slots:
    void aDragShowsItsShapeOverTheBoardUntilLetGo();
    void thePanelsButtonsGiveTheirCommands();
    void theSelectionsKeysStayWithThePasswordFieldWhileItHasTheFocus();
};

void DrawingToolsPanelTest::aDragShowsItsShapeOverTheBoardUntilLetGo()
{
    Window editor;
    TMainForm &window = *editor.window;
    DrawingToolsPanel &panel = *window.drawingToolsPanel();
    editor.key(Qt::Key_2, Qt::ControlModifier);
    QVERIFY(panel.toolButton(Tool::Rectangle)->isChecked());
    const TLevel before = editor.level();
    const QImage kopie = window.kopie();

    QTest::mousePress(window.Spielfeld, Qt::LeftButton, {}, cellCentre(27));
    // With 25 cells a row, counted from 1, cell 133 is row 5, column 7 (132 = 5 * 25 + 7). The
    // drag from 27 thus spans rows 1 to 5 and columns 1 to 7.
    moveOver(window, 133, Qt::LeftButton);
    QCOMPARE(panel.pointerCellLabel()->text(), QStringLiteral("Feld 133, Zeile 5, Spalte 7"));
    // Until the release neither the level nor the board's stored picture changes.
    QVERIFY(editor.level() == before);
    QCOMPARE(window.kopie(), kopie);
    // The outline shows over the board, its inside does not.
    const QImage shown = window.Spielfeld->grab().toImage();
    const qreal ratio = shown.devicePixelRatio();
    // Cell centres are in logical pixels, the image in device pixels: at a ratio of 2, (30, 30) is
    // read at (60, 60). Each image is scaled by its own ratio.
    const auto shownAt = [&](int cell) { return shown.pixel(cellCentre(cell) * ratio); };
    const auto kopieAt = [&](int cell) { return kopie.pixel(cellCentre(cell) * kopie.devicePixelRatio()); };
    // 133 is the corner under the mouse, 52 lies on the left side (row 2, column 1) and 80 inside
    // (row 3, column 4).
    QVERIFY(shownAt(133) != kopieAt(133));
    QVERIFY(shownAt(52) != kopieAt(52));
    QCOMPARE(shownAt(80), kopieAt(80));

    QTest::mouseRelease(window.Spielfeld, Qt::LeftButton, {}, cellCentre(133));
    QCOMPARE(editor.level().cell(133), quint8(WallHorizontal));
    QCOMPARE(editor.level().cell(80), quint8(Floor));
    QCOMPARE(window.Spielfeld->grab().toImage().pixel(cellCentre(80) * ratio), kopieAt(80));
    // A single undo takes back the whole rectangle.
    editor.key(Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(editor.level() == before);
}

void DrawingToolsPanelTest::thePanelsButtonsGiveTheirCommands()
{
    Window editor;
    DrawingToolsPanel &panel = *editor.window->drawingToolsPanel();
    QTest::mouseClick(panel.toolButton(Tool::Fill), Qt::LeftButton);
    QCOMPARE(editor.window->editorState().SelectedCode, quint8(1));
    QTest::mouseClick(editor.window->Spielfeld, Qt::LeftButton, {}, cellCentre(30));
    QCOMPARE(editor.level().cell(30), quint8(WallHorizontal));
    // Cell 449 is row 17, column 23, so the fill begun in row 1 has spread to the far side of the
    // board.
    QCOMPARE(editor.level().cell(449), quint8(WallHorizontal));
    // The worm stays, and its front cell.
    QCOMPARE(editor.level().cell(262), quint8(Floor));
    editor.key(Qt::Key_0, Qt::ControlModifier);
    QVERIFY(panel.toolButton(Tool::None)->isChecked());
    // With no tool chosen, a click on the board leaves the focus where it was.
    QCOMPARE(editor.window->Spielfeld->focusPolicy(), Qt::NoFocus);
}

void DrawingToolsPanelTest::theSelectionsKeysStayWithThePasswordFieldWhileItHasTheFocus()
{
    Window editor;
    TMainForm &window = *editor.window;
    // Emptied first, so that text left from elsewhere can't pass for a copy.
    QApplication::clipboard()->clear();
    editor.key(Qt::Key_5, Qt::ControlModifier);
    QTest::mousePress(window.Spielfeld, Qt::LeftButton, {}, cellCentre(262));
    moveOver(window, 265, Qt::LeftButton);
    QTest::mouseRelease(window.Spielfeld, Qt::LeftButton, {}, cellCentre(265));
    // The board took the focus with the press.
    QVERIFY(window.Spielfeld->hasFocus());
    editor.key(Qt::Key_C, Qt::ControlModifier);
    // Cells 262 to 265 lie in one row: width 4, height 1, and a dot for each.
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("cells 4 1\n....\n"));

    window.EditPasswort->setFocus();
    window.EditPasswort->selectAll();
    editor.key(Qt::Key_C, Qt::ControlModifier);
    // The clipboard held the cells until now, so the new text shows that the field, not the board,
    // answered the same keys.
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("EINS"));
    editor.key(Qt::Key_Delete);
    QCOMPARE(window.EditPasswort->text(), QString());
}

QTEST_MAIN(DrawingToolsPanelTest)
#include "tst_drawingtoolspanel.moc"
