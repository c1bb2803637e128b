// SPDX-License-Identifier: GPL-3.0-or-later

#include "boardpaintbox.h"
#include "boardpicture.h"
#include "editor/mainform.h"
#include "editor/passwordfield.h"
#include "editorfixture.h"
#include "levelfile.h"
#include "levelfixtures.h"
#include "levelrating.h"
#include "modaldialogs.h"
#include "programlanguage.h"
#include "textlevel.h"
#include "tinfobox.h"
#include "windowframes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <optional>

using namespace tarso;
using namespace tarso::editor;

namespace {

// Drives the editor's real main window with mouse and key events and compares what its widgets
// show, the working copy behind them and the bytes of the level file. A test writes a level set
// into its own scratch folder, builds a window on that folder, acts on it and then reads back the
// widgets, the state or the file. The bytes returned here serve as the expected file, either
// untouched or patched at one cell's offset. Modal boxes run an event loop of their own, so the
// code that answers one is set up before the action that opens it.
QByteArray writeLevels(const test::ScratchFolder &folder, const std::vector<TLevel> &levels)
{
    const QByteArray bytes = levelBytes(levels);
    test::writeFileBytes(folder.file(QStringLiteral("Tarso.dat")), bytes);
    return bytes;
}

// The point is relative to the board widget Spielfeld, which receives the mouse events. Half a
// cell from the corner keeps it clear of the neighbouring cells.
QPoint cellCentre(int cell)
{
    return cellPixel(cell) + QPoint(CellSize / 2, CellSize / 2);
}

// The columns and rows of a picture that hold dark pixels, the letters' ink, from column `from`
// on; an empty rectangle when there are none.
QRect inkOf(const QImage &picture, int from = 0)
{
    // A null rectangle united with another gives that other, so the first dark pixel sets the
    // bounds and later ones widen them: ink at (3, 2) and (7, 5) gives columns 3 to 7 and rows 2
    // to 5.
    QRect ink;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = from; x < picture.width(); ++x)
            if (qGray(picture.pixel(x, y)) < 128)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

} // namespace

// QTest runs the private slots one after the other and calls a slot of the same name ending in
// _data first, for its rows. The tests share no members: each builds its own folder and window.
// The folder is declared before the window, so it is destroyed after it and the window's files
// stay in place as long as the window lives.
class EditorWindowTest : public QObject {
    Q_OBJECT

private slots:
    void controlsStandWhereTheLayoutPutsThem_data();
    void controlsStandWhereTheLayoutPutsThem();
    void windowStandsInTheMiddleOfTheScreenByItsFrame();
    void startsOnLevelOneWithItsBackup();
    void protectedBoardKeepsItsLoweredBevel();
    void palettesShowTheirEntriesWithSilverGaps();
    void paletteClickBoardPressAndSaveChangeExactlyThoseBytes();
    void dragAndItsUndoChangeAndRestoreExactlyThoseCells();
    void changePromptStandsBesideTheWindowInItsLanguage_data();
    void changePromptStandsBesideTheWindowInItsLanguage();
    void passwordFieldTakesEightCapitalsAndShowsLongerOnesWhole();
    void storedPasswordShowsAsStoredAndIsNoChange();
    void numberEntryKeepsTheFocusUntilANumberOrEscape();
    void passwordKeepsItsSelectionAndIsNotEnteredAgainOnActivation();
    void saveUndoAndRedoKeys();
    void levelTextKeysGoThroughTheClipboard();
    void saveUnderAnotherNameAsksInAFileDialog();
    void captionIsTheEditorsNameAlone_data();
    void captionIsTheEditorsNameAlone();
    void numberEntryCoversTheLabelsDigitsInAnyFont_data();
    void numberEntryCoversTheLabelsDigitsInAnyFont();
    void levelMadeInTheWindowPlaysToItsExit();
    void infoStandsCentredOverTheWindow_data();
    void infoStandsCentredOverTheWindow();
    void proofReportsTheLevelAndLeavesItAsItWas();

private:
    // The window on the screen and active, so that focus and keys behave as on a desktop.
    static void showActive(TMainForm &window);
};

// Being exposed is not enough for tests that read hasFocus() or send keys by way of the window: Qt
// gives the keyboard focus to a widget of the active window, so the helper waits for the
// activation as well.
void EditorWindowTest::showActive(TMainForm &window)
{
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

// Rectangles are relative to the parent named in the row, not to the window. An empty parent
// stands for the central widget, and an empty hint means that the control has no tool tip.
void EditorWindowTest::controlsStandWhereTheLayoutPutsThem_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("hint");

    const QString window;
    const QString menu = QStringLiteral("MenuPanel");
    const QString none;
    QTest::newRow("MenuPanel") << menu << window << QRect(10, 7, 510, 30) << none;
    QTest::newRow("NewLevel") << "NewLevel" << menu << QRect(8, 4, 23, 22) << "Neuer Level";
    QTest::newRow("EditLevel") << "EditLevel" << menu << QRect(40, 4, 23, 22) << "Level bearbeiten";
    QTest::newRow("LevelBack") << "LevelBack" << menu << QRect(72, 4, 23, 22) << "Änderungen zurücknehmen";
    QTest::newRow("EraseLevel") << "EraseLevel" << menu << QRect(104, 4, 23, 22) << "Level löschen";
    QTest::newRow("SaveLevel") << "SaveLevel" << menu << QRect(136, 4, 23, 22) << "Speichern Level";
    QTest::newRow("UndoButton") << "UndoButton" << menu << QRect(160, 4, 17, 22) << "Rückgängig";
    QTest::newRow("LPasswort") << "LPasswort" << menu << QRect(195, 8, 55, 13) << none;
    QTest::newRow("EditPasswort") << "EditPasswort" << menu << QRect(255, 4, 121, 21) << none;
    QTest::newRow("RedoButton") << "RedoButton" << menu << QRect(177, 4, 17, 22) << "Wiederholen";
    QTest::newRow("TestLevel") << "TestLevel" << menu << QRect(378, 4, 18, 22) << "Level testen";
    QTest::newRow("ProveLevel") << "ProveLevel" << menu << QRect(397, 4, 18, 22) << "Level prüfen";
    QTest::newRow("InfoButton") << "InfoButton" << menu << QRect(416, 4, 23, 22) << "Info";
    QTest::newRow("HilfeButton") << "HilfeButton" << menu << QRect(448, 4, 23, 22) << "Hilfe";
    QTest::newRow("BeendenButton") << "BeendenButton" << menu << QRect(480, 4, 22, 22) << "Beenden";
    // The board's 500 by 400 pixels sit at (5, 5) in a panel of 510 by 410, which leaves 5 pixels
    // for the edge on each side.
    QTest::newRow("SpielFeldPanel") << "SpielFeldPanel" << window << QRect(10, 48, 510, 410) << none;
    QTest::newRow("Spielfeld") << "Spielfeld"
                               << "SpielFeldPanel" << QRect(5, 5, 500, 400) << none;
    QTest::newRow("Panel1") << "Panel1" << window << QRect(530, 48, 90, 410) << none;
    QTest::newRow("Auswahl1") << "Auswahl1"
                              << "Panel1" << QRect(5, 5, 20, 400) << none;
    QTest::newRow("Auswahl2") << "Auswahl2"
                              << "Panel1" << QRect(65, 5, 20, 400) << none;
    // The arrow stands between the two palettes: the left one ends at column 24, the arrow takes
    // 31 to 58, the right one begins at 65. Its top is that of the chosen entry, here entry 0 at
    // the palettes' own top of 5.
    QTest::newRow("Pfeil at the first entry") << "Pfeil"
                                              << "Panel1" << QRect(31, 5, 28, 21) << none;
    QTest::newRow("LevelNr") << "LevelNr" << window << QRect(531, 13, 72, 16) << none;
    // The entry overlaps the label on purpose: the label takes columns 531 to 602, the entry 576
    // to 617, so that the entry lies over the number and leaves the word before it in sight.
    QTest::newRow("EditNr") << "EditNr" << window << QRect(576, 11, 42, 22) << none;
}

void EditorWindowTest::controlsStandWhereTheLayoutPutsThem()
{
    QFETCH(QString, control);
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);
    QFETCH(QString, hint);
    const test::ScratchFolder folder;
    writeLevels(folder, test::decoratedTitleAndTwoLevels());
    TMainForm window(folder.path(), false);

    const auto *widget = window.findChild<QWidget *>(control);
    QVERIFY(widget);
    QCOMPARE(widget->geometry(), geometry);
    // Comparing the parent as well as the geometry pins the place in the window, since the same
    // rectangle under another parent would stand elsewhere.
    QCOMPARE(widget->parentWidget(), parent.isEmpty() ? window.centralWidget() : window.findChild<QWidget *>(parent));
    QCOMPARE(widget->toolTip(), hint);
    QCOMPARE(window.centralWidget()->size(), QSize(634, 465));
    QCOMPARE(window.windowTitle(), QStringLiteral("Tarso - Editor"));
    QVERIFY(!window.isWindowModified());
    QVERIFY(!(window.windowFlags() & Qt::WindowMaximizeButtonHint));
}

void EditorWindowTest::windowStandsInTheMiddleOfTheScreenByItsFrame()
{
    const test::ScratchFolder folder;
    writeLevels(folder, test::decoratedTitleAndTwoLevels());
    TMainForm window(folder.path(), false);
    window.show();
    // The frame around the window comes from the window system, so it can be measured only after
    // the window has been shown.
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // The frame is centred, not the content: with a title bar on top, a centred content area would
    // leave the whole window too high. The area used is the one left free by task bars and the
    // like.
    const QRect frame = test::drawnFrame(window);
    QCOMPARE(frame.topLeft(), test::centredIn(window.screen()->availableGeometry(), frame.size()));
}

void EditorWindowTest::startsOnLevelOneWithItsBackup()
{
    const test::ScratchFolder folder;
    const QByteArray file = writeLevels(folder, test::decoratedTitleAndTwoLevels());
    TMainForm window(folder.path(), false);

    // Building the window is enough to write the backup; nothing has been shown or saved at this
    // point.
    QCOMPARE(test::fileBytes(folder.file(QStringLiteral("Tarso.bak"))), file);
    // Record 0 is the title and is not counted: the three records in the file give levels 1 and 2,
    // so the label reads 1 of 2.
    QCOMPARE(window.LevelNr->text(), QStringLiteral("Level: 1/2"));
    QCOMPARE(window.EditPasswort->text(), QStringLiteral("EINS"));
    QCOMPARE(window.Pfeil->text(), QStringLiteral("<--"));
    // isHidden() tells whether the entry itself was hidden. isVisible() would be false for every
    // control here, because the window has not been shown.
    QVERIFY(window.EditNr->isHidden());
    QVERIFY(!window.LevelBack->isEnabled());
    QVERIFY(window.SpielFeldPanel->isEnabled());
    QVERIFY(!window.Pfeil->isEnabled());
    // The expected picture is drawn from the record itself with the editor's tiles, so the board
    // has to match the level in every pixel.
    QCOMPARE(window.kopie(), levelPicture(test::decoratedTitleAndTwoLevels()[1], TileStrips::load(TileSet::Editor, 1)));
}

// Only the board inside takes no clicks; its panel's edge looks as it always does.
void EditorWindowTest::protectedBoardKeepsItsLoweredBevel()
{
    const test::ScratchFolder folder;
    std::vector<TLevel> levels = test::decoratedTitleAndTwoLevels();
    // The marker in the title's password protects the whole set, so level 1 opens with its board
    // locked although its own record carries no mark.
    levels[0].Password.assign(ProtectionMarker);
    writeLevels(folder, levels);
    TMainForm window(folder.path(), false);
    QVERIFY(!window.SpielFeldPanel->isEnabled());

    const QImage disabled = window.SpielFeldPanel->grab().toImage();
    // The same panel is enabled by hand and grabbed again, so the two pictures can differ only by
    // the enabled state.
    window.SpielFeldPanel->setEnabled(true);
    const QImage enabled = window.SpielFeldPanel->grab().toImage();

    const int bevel = window.SpielFeldPanel->frameWidth();
    // With a frame width of 0 the inner rectangle would cover the whole picture and the loop below
    // would compare nothing, yet pass.
    QVERIFY(bevel > 0);
    // Pixels inside are left out because a disabled board may look different there. With a bevel
    // of 2, a panel of 510 by 410 has its inside at columns 2 to 507 and rows 2 to 407.
    const QRect inside = QRect(QPoint(0, 0), disabled.size()).adjusted(bevel, bevel, -bevel, -bevel);
    for (int y = 0; y < disabled.height(); ++y)
        for (int x = 0; x < disabled.width(); ++x)
            if (!inside.contains(x, y) && disabled.pixel(x, y) != enabled.pixel(x, y))
                QFAIL(qPrintable(QStringLiteral("the bevel differs at %1, %2: %3 instead of %4")
                                     .arg(x)
                                     .arg(y)
                                     .arg(QColor(disabled.pixel(x, y)).name(), QColor(enabled.pixel(x, y)).name())));
}

void EditorWindowTest::palettesShowTheirEntriesWithSilverGaps()
{
    const test::ScratchFolder folder;
    writeLevels(folder, test::decoratedTitleAndTwoLevels());
    TMainForm window(folder.path(), false);
    const TileStrips strips = TileStrips::load(TileSet::Editor, 1);
    const QColor silver(192, 192, 192);

    // The left palette: the walls, block and arrows, the worm's head, clock to exit; the right
    // one the doors and keys.
    QList<Tile> left;
    // Tile numbers count from 1. The left list gets 11 + 1 + 4 = 16 entries, which at 25 pixels
    // each fill the palette's 400 rows; the right one gets 6 and is silver from row 150 down.
    for (int t = 1; t <= 11; ++t)
        left.append({Strip::Rahmen, t});
    left.append({Strip::Wurm, 4});
    for (int t = 3; t <= 6; ++t)
        left.append({Strip::Things, t});
    QList<Tile> right;
    for (int t = 7; t <= 12; ++t)
        right.append({Strip::Things, t});

    const auto check = [&](QWidget *palette, const QList<Tile> &entries) {
        // QColor compares the alpha value too; the format without alpha makes each grabbed pixel
        // opaque, like the silver it is compared with.
        const QImage shown = palette->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown.size(), QSize(20, 400));
        for (int y = 0; y < 400; ++y) {
            // Entries repeat every 25 rows and the tile takes the first CellSize of them. Row 30
            // is row 5 of entry 1, the second one.
            const int k = y / 25;
            const int inEntry = y % 25;
            for (int x = 0; x < 20; ++x) {
                // A strip holds its tiles side by side, 20 pixels wide, so tile 4 begins at column
                // 60. The test of k comes first, which keeps rows below the last entry from
                // reading past the end of the list.
                const QColor expected =
                    k < entries.size() && inEntry < CellSize
                        ? strips.strip(entries[k].strip).pixelColor(20 * (entries[k].number - 1) + x, inEntry)
                        : silver;
                if (shown.pixelColor(x, y) != expected)
                    QFAIL(qPrintable(QStringLiteral("%1 at (%2, %3)").arg(palette->objectName()).arg(x).arg(y)));
            }
        }
    };
    check(window.Auswahl1, left);
    check(window.Auswahl2, right);
}

void EditorWindowTest::paletteClickBoardPressAndSaveChangeExactlyThoseBytes()
{
    const test::ScratchFolder folder;
    // Starts as the file on disk and gets the one expected change below, so the comparison also
    // shows that no other byte was touched.
    QByteArray expected = writeLevels(folder, test::decoratedTitleAndTwoLevels());
    TMainForm window(folder.path(), false);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // Row 30 of the palette lies in the second entry, 30 / 25 = 1. The arrow then points to the
    // right and stands at 5 + 1 * 25 = 30. The right button chooses here, and the left button puts
    // the choice on the board.
    QTest::mouseClick(window.Auswahl2, Qt::RightButton, {}, QPoint(10, 30));
    QCOMPARE(window.Pfeil->text(), QStringLiteral("-->"));
    QCOMPARE(window.Pfeil->pos(), QPoint(31, 30));
    QTest::mouseClick(window.Spielfeld, Qt::LeftButton, {}, cellCentre(212));
    QVERIFY(window.LevelBack->isEnabled());
    QTest::mouseClick(window.SaveLevel, Qt::LeftButton);

    // Cells count from 1 and open the record, so cell 212 is byte 211 of its record; level 1
    // begins one RecordSize into the file, behind the title.
    expected[RecordSize + 211] = char(BlueKey);
    QCOMPARE(test::fileBytes(folder.file(QStringLiteral("Tarso.dat"))), expected);
    QVERIFY(!window.LevelBack->isEnabled());
    // The level was saved, so closing asks nothing. A change prompt would wait here for an answer,
    // as none has been prepared.
    window.close();
    QVERIFY(!window.isVisible());
}

// A drag with the left button paints the row it crosses; Ctrl+Z takes the whole drag back and
// Ctrl+Y does it again, also while the password field holds the focus, as it mostly does.
void EditorWindowTest::dragAndItsUndoChangeAndRestoreExactlyThoseCells()
{
    const test::ScratchFolder folder;
    writeLevels(folder, test::decoratedTitleAndTwoLevels());
    TMainForm window(folder.path(), false);
    showActive(window);
    // A line edit has its own undo and claims Ctrl+Z while it holds the focus. With the focus here
    // the keys below show that the editor's history gets them instead.
    window.EditPasswort->setFocus();
    const TLevel before = window.editorState().CurLevel;
    const QImage shownBefore = window.kopie();

    QTest::mousePress(window.Spielfeld, Qt::LeftButton, {}, cellCentre(227));
    // The pointer jumps from 227 to 229 and on to 233, as a fast hand moves it. The cells in
    // between get no event of their own and must still be painted.
    for (const int cell : {229, 233}) {
        // QTest's own moves carry no buttons held.
        QMouseEvent move(QEvent::MouseMove, cellCentre(cell), window.Spielfeld->mapToGlobal(cellCentre(cell)),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window.Spielfeld, &move);
    }
    QTest::mouseRelease(window.Spielfeld, Qt::LeftButton, {}, cellCentre(233));

    // The expected level is the old one with the seven cells 227 to 233 replaced. The wall is what
    // a new window has selected, since no palette was clicked.
    TLevel painted = before;
    for (int cell = 227; cell <= 233; ++cell)
        painted.cell(cell) = WallHorizontal;
    QVERIFY(window.editorState().CurLevel == painted);
    QVERIFY(window.UndoButton->isEnabled());
    QVERIFY(!window.RedoButton->isEnabled());
    const QImage shownPainted = window.kopie();

    // Through the window, as the system delivers keys: the focused field is asked first.
    QTest::keyClick(window.windowHandle(), Qt::Key_Z, Qt::ControlModifier);
    // One Ctrl+Z restores all seven cells: the press and the moves up to the release form a single
    // step.
    QVERIFY(window.editorState().CurLevel == before);
    QCOMPARE(window.kopie(), shownBefore);
    QVERIFY(!window.UndoButton->isEnabled());
    QVERIFY(window.RedoButton->isEnabled());
    // Back at the record as shown, nothing is left to take back.
    QVERIFY(!window.LevelBack->isEnabled());

    QTest::keyClick(window.windowHandle(), Qt::Key_Y, Qt::ControlModifier);
    QVERIFY(window.editorState().CurLevel == painted);
    QCOMPARE(window.kopie(), shownPainted);

    // A password being typed is the latest step, taken back whole.
    window.EditPasswort->selectAll();
    // The field is not left before the undo key comes, so the typed text has to enter the history
    // at that moment. The undo then takes back the three letters together and leaves the painted
    // cells alone.
    QTest::keyClicks(window.EditPasswort, QStringLiteral("neu"));
    QTest::keyClick(window.windowHandle(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(window.EditPasswort->text(), QStringLiteral("EINS"));
    QVERIFY(window.editorState().CurLevel == painted);
    // Ctrl+Shift+Z does the same as Ctrl+Y. Afterwards the field and the working copy must agree
    // again.
    QTest::keyClick(window.windowHandle(), Qt::Key_Z, Qt::ShiftModifier | Qt::ControlModifier);
    QCOMPARE(window.EditPasswort->text(), QStringLiteral("NEU"));
    QCOMPARE(window.editorState().CurLevel.Password.text(), QStringLiteral("NEU"));
}

void EditorWindowTest::changePromptStandsBesideTheWindowInItsLanguage_data()
{
    QTest::addColumn<platform::Language>("language");
    QTest::addColumn<QStringList>("texts");
    // The button texts are listed in sorted order, because the test sorts what it finds; a new
    // language has to keep to that.
    QTest::addColumn<QStringList>("buttons");

    QTest::newRow("German") << platform::Language::German
                            << QStringList{QStringLiteral("Bestätigen"),
                                           QStringLiteral("Level wurde verändert - Speichern ?")}
                            << QStringList{QStringLiteral("&Abbrechen"), QStringLiteral("&Ja"), QStringLiteral("&Nein")};
    QTest::newRow("English") << platform::Language::English
                             << QStringList{QStringLiteral("Confirm"), QStringLiteral("The level has changed - save it?")}
                             << QStringList{QStringLiteral("&Cancel"), QStringLiteral("&No"), QStringLiteral("&Yes")};
}

void EditorWindowTest::changePromptStandsBesideTheWindowInItsLanguage()
{
    QFETCH(platform::Language, language);
    QFETCH(QStringList, texts);
    QFETCH(QStringList, buttons);
    platform::ProgramLanguage spoken(language);
    spoken.install();
    const test::ScratchFolder folder;
    const QByteArray file = writeLevels(folder, test::decoratedTitleAndTwoLevels());
    TMainForm window(folder.path(), false);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The press changes the level, and without a change closing would not ask.
    QTest::mouseClick(window.Spielfeld, Qt::LeftButton, {}, cellCentre(212));

    QPoint boxAt;
    QStringList shownTexts;
    QStringList shownButtons;
    // The answer is set up before close(), which does not return until the box has been answered.
    // Texts and position are copied out here, while the box surely exists.
    test::whenShown<QMessageBox>([&](QMessageBox *box) {
        boxAt = box->frameGeometry().topLeft();
        shownTexts = QStringList{box->windowTitle(), box->text()};
        for (QAbstractButton *button : box->buttons())
            shownButtons.append(button->text());
        box->button(QMessageBox::Abort)->click();
    });
    window.close();

    // Abort calls off the closing: the window stays, and the file is as it was.
    QVERIFY(window.isVisible());
    // The offset is measured from the window's frame, so the box goes along wherever the window
    // stands.
    QCOMPARE(boxAt, window.frameGeometry().topLeft() + QPoint(145, 210));
    QCOMPARE(shownTexts, texts);
    // A message box orders its buttons by the conventions of the platform, so the order found says
    // nothing and is evened out before comparing.
    shownButtons.sort();
    QCOMPARE(shownButtons, buttons);
    QCOMPARE(test::fileBytes(folder.file(QStringLiteral("Tarso.dat"))), file);

    // The change is still there after Abort, so the second close asks again. No closes the window
    // and leaves the file alone.
    test::whenShown<QMessageBox>([](QMessageBox *box) { box->button(QMessageBox::No)->click(); });
    window.close();
    QVERIFY(!window.isVisible());
    QCOMPARE(test::fileBytes(folder.file(QStringLiteral("Tarso.dat"))), file);
}

void EditorWindowTest::passwordFieldTakesEightCapitalsAndShowsLongerOnesWhole()
{
    const test::ScratchFolder folder;
    std::vector<TLevel> levels = test::decoratedTitleAndTwoLevels();
    // Nine characters, one more than can be typed, to show that a longer stored password survives
    // being shown and saved.
    levels[2].Password.assign("STUFE 100");
    writeLevels(folder, levels);
    TMainForm window(folder.path(), false);
    showActive(window);

    window.EditPasswort->setFocus();
    window.EditPasswort->selectAll();
    QTest::keyClicks(window.EditPasswort, QStringLiteral("wurmloch1"));
    // Of the nine characters typed the first eight stay, as capitals; the 1 is refused.
    QCOMPARE(window.EditPasswort->text(), QStringLiteral("WURMLOCH"));
    // Escape, seen by the window first, gives the field back the working copy's password.
    QTest::keyClick(window.windowHandle(), Qt::Key_Escape);
    // This Escape also matters for what follows: a typed password counts as a change, and the
    // command for another level would then ask before leaving this one.
    QCOMPARE(window.EditPasswort->text(), QStringLiteral("EINS"));

    // Level 2's stored password is longer than the field lets anyone type; it stays whole, and
    // typing may change it but not make it longer.
    QTest::mouseClick(window.EditLevel, Qt::LeftButton);
    QTest::keyClicks(window.EditNr, QStringLiteral("2"));
    QTest::keyClick(window.EditNr, Qt::Key_Return);
    QCOMPARE(window.EditPasswort->text(), QStringLiteral("STUFE 100"));
    // At the end of nine characters one more would make ten, so the key has no effect.
    window.EditPasswort->end(false);
    QTest::keyClicks(window.EditPasswort, QStringLiteral("1"));
    QCOMPARE(window.EditPasswort->text(), QStringLiteral("STUFE 100"));
    // Position 6 is the 1 of "100", counted from 0. Replacing it keeps the length at nine, which
    // is allowed because the text was that long already.
    window.EditPasswort->setSelection(6, 1);
    QTest::keyClicks(window.EditPasswort, QStringLiteral("2"));
    QCOMPARE(window.EditPasswort->text(), QStringLiteral("STUFE 200"));
    // Backspace removes the 2 just typed and leaves eight characters. From then on the usual limit
    // of eight holds: the 9 would bring the text back to nine and is refused.
    QTest::keyClick(window.EditPasswort, Qt::Key_Backspace);
    QTest::keyClicks(window.EditPasswort, QStringLiteral("9"));
    QCOMPARE(window.EditPasswort->text(), QStringLiteral("STUFE 00"));
    QTest::keyClick(window.windowHandle(), Qt::Key_Escape);
    QCOMPARE(window.EditPasswort->text(), QStringLiteral("STUFE 100"));
    // The block gives the save a change to write, so the record goes to the file anew and its
    // password must still have all nine characters.
    QTest::mouseClick(window.Spielfeld, Qt::LeftButton, {}, cellCentre(212));
    QTest::mouseClick(window.SaveLevel, Qt::LeftButton);
    QCOMPARE(
        parseLevelBytes(test::fileBytes(folder.file(QStringLiteral("Tarso.dat")))).records[2].Password.significant(),
        QByteArray("STUFE 100"));
}

// Typed letters become capitals, but a stored password with small letters or letters above 127
// shows as stored: left as it shows, it is no change, and a save keeps its bytes.
void EditorWindowTest::storedPasswordShowsAsStoredAndIsNoChange()
{
    const test::ScratchFolder folder;
    std::vector<TLevel> levels = test::decoratedTitleAndTwoLevels();
    // The byte E4 is a small letter with an umlaut in Latin-1, which tests both the small letters
    // and the range above 127.
    levels[1].Password.assign("Wurm\xE4");
    const QByteArray file = writeLevels(folder, levels);
    TMainForm window(folder.path(), false);
    showActive(window);
    QCOMPARE(window.EditPasswort->text(), QString::fromLatin1("Wurm\xE4"));

    window.EditPasswort->setFocus();
    // The save key comes while the field holds the focus, when the shown text is taken as if the
    // field had been left. Turning it into capitals at that point would change the record.
    QTest::keyClick(window.windowHandle(), Qt::Key_S, Qt::ControlModifier);
    QVERIFY(!window.editorState().Modified);
    QCOMPARE(test::fileBytes(folder.file(QStringLiteral("Tarso.dat"))), file);

    window.EditPasswort->end(false);
    QTest::keyClicks(window.EditPasswort, QStringLiteral("x"));
    // Typing one letter turns the whole text into capitals, not just the new letter: E4 becomes
    // C4, its capital. The X that follows is no hexadecimal digit, so the escape ends before it.
    QCOMPARE(window.EditPasswort->text(), QString::fromLatin1("WURM\xC4X"));
}

void EditorWindowTest::numberEntryKeepsTheFocusUntilANumberOrEscape()
{
    const test::ScratchFolder folder;
    writeLevels(folder, test::decoratedTitleAndTwoLevels());
    TMainForm window(folder.path(), false);
    showActive(window);

    // While the number entry is open the board is locked, so no press can change a level that is
    // about to be left.
    QTest::mouseClick(window.EditLevel, Qt::LeftButton);
    QVERIFY(window.EditNr->isVisible());
    QVERIFY(window.EditNr->hasFocus());
    QVERIFY(!window.SpielFeldPanel->isEnabled());

    // Above the last level, then away to the password field: the entry takes the focus back.
    QTest::keyClicks(window.EditNr, QStringLiteral("7"));
    QTest::keyClick(window.EditNr, Qt::Key_Return);
    // Return has refused the 7, as the last level is 2. Moving the focus away does not get round
    // the check: the entry stays open and takes the focus back.
    window.EditPasswort->setFocus(Qt::MouseFocusReason);
    QVERIFY(window.EditNr->hasFocus());
    QVERIFY(window.EditNr->isVisible());
    QCOMPARE(window.LevelNr->text(), QStringLiteral("Level: 1/2"));

    QTest::keyClick(window.windowHandle(), Qt::Key_Escape);
    QVERIFY(window.EditNr->isHidden());
    QCOMPARE(window.LevelNr->text(), QStringLiteral("Level: 1/2"));
    QVERIFY(window.SpielFeldPanel->isEnabled());

    QTest::mouseClick(window.EditLevel, Qt::LeftButton);
    // The entry opens empty; the 7 refused before does not come back.
    QCOMPARE(window.EditNr->text(), QString());
    QTest::keyClicks(window.EditNr, QStringLiteral("0"));
    // Leaving the entry with a valid number works like Return. 0 is valid and opens the title,
    // which the label counts as level 0 of 2.
    window.EditPasswort->setFocus(Qt::TabFocusReason);
    QVERIFY(window.EditNr->isHidden());
    QCOMPARE(window.LevelNr->text(), QStringLiteral("Level: 0/2"));
}

// The number entry taking the focus leaves the password's selection in sight; the window
// activated anew gives the field its focus back without entering it again, so that an Escape
// already spent stays spent.
void EditorWindowTest::passwordKeepsItsSelectionAndIsNotEnteredAgainOnActivation()
{
    const test::ScratchFolder folder;
    writeLevels(folder, test::decoratedTitleAndTwoLevels());
    TMainForm window(folder.path(), false);
    showActive(window);
    QVERIFY(window.EditPasswort->hasFocus());

    // Two characters from position 1 of "EINS" are "IN". The selection must outlast the loss of
    // focus to the number entry.
    window.EditPasswort->setSelection(1, 2);
    QTest::mouseClick(window.EditLevel, Qt::LeftButton);
    QVERIFY(window.EditNr->hasFocus());
    QCOMPARE(window.EditPasswort->selectedText(), QStringLiteral("IN"));

    QTest::keyClick(window.windowHandle(), Qt::Key_Escape);
    // The first Escape closes the number entry and the focus goes back to the password field,
    // which thereby counts as entered. The second one cancels that entry and leaves none open.
    QVERIFY(window.EditPasswort->hasFocus());
    QCOMPARE(window.editorState().EntryMode, OpenEntry::Password);
    QTest::keyClick(window.windowHandle(), Qt::Key_Escape);
    QCOMPARE(window.editorState().EntryMode, OpenEntry::None);

    // The event is sent by hand with the reason Qt gives when a window becomes active. Treating it
    // like a click or Tab into the field would open the entry again and let another Escape take
    // effect.
    QFocusEvent activated(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(window.EditPasswort, &activated);
    QCOMPARE(window.editorState().EntryMode, OpenEntry::None);
}

// Ctrl+S saves as the button does; Ctrl+Z and Ctrl+Y step away from the state saved and back.
void EditorWindowTest::saveUndoAndRedoKeys()
{
    const test::ScratchFolder folder;
    QByteArray expected = writeLevels(folder, test::decoratedTitleAndTwoLevels());
    TMainForm window(folder.path(), false);
    showActive(window);

    QTest::mouseClick(window.Spielfeld, Qt::LeftButton, {}, cellCentre(212));
    QVERIFY(window.editorState().Modified);
    QTest::keyClick(window.windowHandle(), Qt::Key_S, Qt::ControlModifier);
    // The first palette entry is selected in a new window, so the press puts a horizontal wall on
    // cell 212, byte 211 of level 1's record.
    expected[RecordSize + 211] = char(WallHorizontal);
    QCOMPARE(test::fileBytes(folder.file(QStringLiteral("Tarso.dat"))), expected);
    QVERIFY(!window.editorState().Modified);

    // The save keeps the history, so the undo goes back behind it. The level then differs from the
    // file and counts as changed until the redo reaches the saved state again.
    QTest::keyClick(window.windowHandle(), Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(window.editorState().Modified);
    QTest::keyClick(window.windowHandle(), Qt::Key_Y, Qt::ControlModifier);
    QVERIFY(!window.editorState().Modified);
}

// Ctrl+Shift+C puts the level on screen onto the system's clipboard as its text, also while the
// password field has the focus; Ctrl+Alt+V takes a text from there over the level.
void EditorWindowTest::levelTextKeysGoThroughTheClipboard()
{
    const test::ScratchFolder folder;
    const std::vector<TLevel> levels = test::decoratedTitleAndTwoLevels();
    writeLevels(folder, levels);
    TMainForm window(folder.path(), false);
    showActive(window);
    QVERIFY(window.EditPasswort->hasFocus());

    // The focused password field knows a copy key of its own; the clipboard must hold the text of
    // the whole level, not a piece of the password.
    QTest::keyClick(window.windowHandle(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), formatTextLevel(1, levels[1]));

    // The text of level 2 is pasted while level 1 is open. The working copy then equals record 2,
    // password included, and counts as changed, since nothing has been saved.
    QGuiApplication::clipboard()->setText(formatTextLevel(2, levels[2]));
    QTest::keyClick(window.windowHandle(), Qt::Key_V, Qt::ControlModifier | Qt::AltModifier);
    QVERIFY(window.editorState().CurLevel == levels[2]);
    QCOMPARE(window.EditPasswort->text(), QStringLiteral("ZWEI"));
    QVERIFY(window.editorState().Modified);
}

// Ctrl+Shift+S asks for the new name in the file dialog; the set is then saved there.
void EditorWindowTest::saveUnderAnotherNameAsksInAFileDialog()
{
    const test::ScratchFolder folder;
    const QByteArray start = writeLevels(folder, test::decoratedTitleAndTwoLevels());
    TMainForm window(folder.path(), false);
    showActive(window);
    QTest::mouseClick(window.Spielfeld, Qt::LeftButton, {}, cellCentre(212));

    const QString other = folder.file(QStringLiteral("Insel.tarso"));
    QString dialogFolder;
    // The file dialog runs the event loop before it shows: it is answered once it is there.
    QTimer answer;
    // The key press below does not return while the dialog is open, so the timer does the
    // answering from inside the dialog's event loop. A tick that finds no file dialog yet returns
    // and leaves the next one to look again.
    connect(&answer, &QTimer::timeout, this, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        // Stopped first, so that no further tick answers the dialog a second time while it is
        // closing.
        answer.stop();
        dialogFolder = dialog->directory().absolutePath();
        dialog->selectFile(other);
        static_cast<QDialog *>(dialog)->accept(); // QFileDialog keeps its own accept() protected
    });
    answer.start(0);
    QTest::keyClick(window.windowHandle(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    // The dialog opens in the folder of the set being edited.
    QCOMPARE(dialogFolder, QDir(folder.path()).absolutePath());
    QCOMPARE(window.editorState().Modified, false);
    QCOMPARE(parseLevelBytes(test::fileBytes(other)).records[1].cell(212), quint8(WallHorizontal));
    // The new file gets a backup under its own name with the ending replaced, equal to what was
    // just saved. The set that was open before keeps its old bytes, without the block.
    QCOMPARE(test::fileBytes(folder.file(QStringLiteral("Insel.bak"))), test::fileBytes(other));
    QCOMPARE(test::fileBytes(folder.file(QStringLiteral("Tarso.dat"))), start);
}

void EditorWindowTest::captionIsTheEditorsNameAlone_data()
{
    QTest::addColumn<bool>("protectedSet");
    QTest::addColumn<bool>("cdRom");
    QTest::addColumn<int>("levelNo");

    QTest::newRow("a level") << false << false << 1;
    QTest::newRow("a protected level") << true << false << 1;
    QTest::newRow("the protected title") << true << false << 0;
    QTest::newRow("a level from a CD") << false << true << 1;
}

// Neither a change nor a record that cannot be changed marks the caption.
void EditorWindowTest::captionIsTheEditorsNameAlone()
{
    QFETCH(bool, protectedSet);
    QFETCH(bool, cdRom);
    QFETCH(int, levelNo);
    const test::ScratchFolder folder;
    std::vector<TLevel> levels = test::decoratedTitleAndTwoLevels();
    if (protectedSet)
        levels[0].Password.assign(ProtectionMarker);
    writeLevels(folder, levels);
    // With a CD the window shows a notice while it is being built, so the answer has to be ready
    // before the constructor runs.
    if (cdRom)
        test::whenShown<QMessageBox>([](QMessageBox *notice) { notice->button(QMessageBox::Ok)->click(); });
    TMainForm window(folder.path(), cdRom);
    // The window starts on level 1; another record is reached by way of the number entry, as a
    // user would do it.
    if (levelNo != 1) {
        window.EditLevel->click();
        QTest::keyClicks(window.EditNr, QString::number(levelNo));
        QTest::keyClick(window.EditNr, Qt::Key_Return);
    }
    QCOMPARE(int(window.editorState().LevelNo), levelNo);
    QCOMPARE(window.windowTitle(), QStringLiteral("Tarso - Editor"));

    window.LevelNr->setFocus();
    // Read before the press, since it decides what the press may do: an open board takes the block
    // and the level counts as changed, a locked one stays as it was. The caption is the same
    // either way.
    const bool boardEditable = window.SpielFeldPanel->isEnabled();
    QTest::mouseClick(window.Spielfeld, Qt::LeftButton, {}, cellCentre(212));
    QCOMPARE(window.editorState().Modified, boardEditable);
    QCOMPARE(window.windowTitle(), QStringLiteral("Tarso - Editor"));
    QVERIFY(!window.isWindowModified());
}

void EditorWindowTest::numberEntryCoversTheLabelsDigitsInAnyFont_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("letterSpacing");

    // An empty family keeps the label's font. The spacing is added to each letter in pixels, so 4
    // pushes the digits to the right and -2 draws them to the left, where a fixed place for the
    // entry would miss them.
    QTest::newRow("the font as found") << QString() << 0;
    QTest::newRow("the wider fallback") << QStringLiteral("DejaVu Sans") << 0;
    QTest::newRow("wide letters") << QString() << 4;
    QTest::newRow("narrow letters") << QString() << -2;
}

// A number typed into the open entry never reads together with a digit of the label beneath:
// the entry hides every digit of it, and none of "Level:".
void EditorWindowTest::numberEntryCoversTheLabelsDigitsInAnyFont()
{
    QFETCH(QString, family);
    QFETCH(int, letterSpacing);
    const test::ScratchFolder folder;
    // The title and 100 levels, so that the total has three digits.
    writeLevels(folder, test::distinctLevels(101));
    TMainForm window(folder.path(), false);
    QFont font = window.LevelNr->font();
    if (!family.isEmpty())
        font.setFamilies({family});
    font.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    window.LevelNr->setFont(font);
    showActive(window);

    // The label is shown anew in its font, with the widest numbers its digits get.
    QTest::mouseClick(window.EditLevel, Qt::LeftButton);
    QTest::keyClicks(window.EditNr, QStringLiteral("100"));
    QTest::keyClick(window.EditNr, Qt::Key_Return);
    // The entry takes two digits, so the last 0 of "100" is dropped and level 10 opens. With the
    // total that makes five digits to cover.
    QCOMPARE(window.LevelNr->text(), QStringLiteral("Level: 10/100"));
    // Opened again, because the entry has to be placed for the number and font shown now.
    QTest::mouseClick(window.EditLevel, Qt::LeftButton);
    QVERIFY(window.EditNr->isVisible());

    // A label of its own holds only the part before the number, in the same font. Its ink shows
    // where that part ends, which could not be told from the full label's picture.
    QLabel prefix(QStringLiteral("Level: "));
    prefix.setFont(font);
    prefix.adjustSize();
    const QRect prefixInk = inkOf(prefix.grab().toImage());
    // What the window cuts off at its edge is not seen either way.
    const QRect digitsInk = inkOf(window.LevelNr->grab().toImage(), prefixInk.right() + 1)
                                .translated(window.LevelNr->pos())
                                .intersected(window.centralWidget()->rect());
    // Both must have ink, since an empty rectangle would make the comparisons below meaningless.
    QVERIFY(!prefixInk.isEmpty());
    QVERIFY(!digitsInk.isEmpty());

    const QRect entry = window.EditNr->geometry();
    QVERIFY2(entry.contains(digitsInk),
             qPrintable(QStringLiteral("the digits at %1..%2 stand beside the entry at %3..%4")
                            .arg(digitsInk.left())
                            .arg(digitsInk.right())
                            .arg(entry.left())
                            .arg(entry.right())));
    // The ink's right edge is a column within the label, so the label's own position is added. If
    // the colon ends at column 40 of a label at 531, the entry must begin at 572 or later.
    QVERIFY2(entry.left() > window.LevelNr->x() + prefixInk.right(),
             qPrintable(QStringLiteral("the entry at %1 hides \"Level:\" up to %2")
                            .arg(entry.left())
                            .arg(window.LevelNr->x() + prefixInk.right())));
}

// A level made with the mouse and saved is played by the game's own rules to its exit.
void EditorWindowTest::levelMadeInTheWindowPlaysToItsExit()
{
    const test::ScratchFolder folder;
    writeLevels(folder, test::decoratedTitleAndTwoLevels());
    TMainForm window(folder.path(), false);
    showActive(window);

    QTest::mouseClick(window.NewLevel, Qt::LeftButton);
    // The new level is added behind the last one and opened at once, so both numbers go up to 3.
    QCOMPARE(window.LevelNr->text(), QStringLiteral("Level: 3/3"));
    // 11 * 25 + 10 = 285 lies inside the entry with index 11, the twelfth; the exit below has
    // index 15, the last of the 16.
    QTest::mouseClick(window.Auswahl1, Qt::LeftButton, {}, QPoint(10, 11 * 25 + 10)); // the worm
    QTest::mouseClick(window.Spielfeld, Qt::LeftButton, {}, cellCentre(263));
    QTest::mouseClick(window.Auswahl1, Qt::LeftButton, {}, QPoint(10, 15 * 25 + 10)); // the exit
    QTest::mouseClick(window.Spielfeld, Qt::LeftButton, {}, cellCentre(261));
    window.EditPasswort->setFocus();
    window.EditPasswort->selectAll();
    // The field is still focused when the save button is clicked. The save has to take the typed
    // text along, which the check of the stored password at the end confirms.
    QTest::keyClicks(window.EditPasswort, QStringLiteral("ziel"));
    QTest::mouseClick(window.SaveLevel, Qt::LeftButton);
    QVERIFY(window.NewLevel->isEnabled());

    QProcess play;
    // The level is played by a separate program that reads the saved file, so what counts is what
    // reached the disk and not the window's state.
    play.start(QStringLiteral(TARSO_LEVELS_TOOL),
               {QStringLiteral("play"), folder.file(QStringLiteral("Tarso.dat")), QStringLiteral("3")});
    // The worm's head starts on 263 and the exit is on 261, so two ticks without any key bring it
    // there. Closing the channel tells the program that no more commands follow.
    play.write("tick\ntick\n");
    play.closeWriteChannel();
    QVERIFY(play.waitForFinished(60000));
    QCOMPARE(play.exitCode(), 0);
    // The output is trimmed first, as the final line break would otherwise give an empty last
    // entry and the wrong line would be taken off. The line before the board is the state after
    // the second tick.
    QList<QByteArray> lines = play.readAllStandardOutput().trimmed().split('\n');
    lines.removeLast(); // the board
    const QJsonObject last = QJsonDocument::fromJson(lines.last()).object();
    QCOMPARE(last[QStringLiteral("death")].toInt(), 0);
    QCOMPARE(last[QStringLiteral("dialogs")].toArray(), QJsonArray{QStringLiteral("gameover")});
    QCOMPARE(last[QStringLiteral("score")].toInt(), 1000);

    // Record 3 is the new level, as record 0 is the title. The head must be stored on the cell
    // that was clicked.
    const TLevel saved = parseLevelBytes(test::fileBytes(folder.file(QStringLiteral("Tarso.dat")))).records[3];
    QCOMPARE(saved.Password.text(), QStringLiteral("ZIEL"));
    QCOMPARE(int(saved.HeadCell), 263);
}

void EditorWindowTest::infoStandsCentredOverTheWindow_data()
{
    QTest::addColumn<bool>("framedLate");
    QTest::newRow("framed as it showed") << false;
    QTest::newRow("framed after its last move") << true;
}

void EditorWindowTest::infoStandsCentredOverTheWindow()
{
    QFETCH(bool, framedLate);
    const test::ScratchFolder folder;
    writeLevels(folder, test::decoratedTitleAndTwoLevels());
    TMainForm window(folder.path(), false);
    showActive(window);
    window.move(150, 100);
    if (framedLate)
        QVERIFY(test::frameLate(window));

    // Measured after the move and after a late frame, because the info box is centred over the
    // frame as it is now.
    const QRect frame = test::drawnFrame(window);
    bool shown = false;
    test::whenShown<tarso::TInfoBox>([&](tarso::TInfoBox *dialog) {
        // The box is 275 by 210 and its spare room is halved in whole pixels. Over a frame 640
        // wide at column 150 it stands at 150 + 365 / 2 = 332.
        QCOMPARE(test::drawnFrame(*dialog).topLeft(),
                 QPoint(frame.left() + (frame.width() - 275) / 2, frame.top() + (frame.height() - 210) / 2));
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Tarso - Editor  - Info über ..."));
        QCOMPARE(dialog->Version->text(), QStringLiteral("Version : 1.0.2.0"));
        shown = true;
        static_cast<QDialog *>(dialog)->accept(); // QFileDialog keeps its own accept() protected
    });
    QTest::mouseClick(window.InfoButton, Qt::LeftButton);
    // The comparisons stand in the callback, so without this flag the test would pass even if no
    // box had come up.
    QVERIFY(shown);
}

// The proof answers on its own time, inside the box's own event loop: a watcher reads the box.
void EditorWindowTest::proofReportsTheLevelAndLeavesItAsItWas()
{
    const test::ScratchFolder folder;
    const std::vector<TLevel> levels = test::decoratedTitleAndTwoLevels();
    const QByteArray file = writeLevels(folder, levels);
    TMainForm window(folder.path(), false);
    showActive(window);
    const TLevel before = window.editorState().CurLevel;

    // These are declared before the timer whose slot writes to them, so the timer is destroyed
    // first and cannot reach them once they are gone.
    QString reported;
    QStringList buttons;
    QTimer watcher;
    watcher.setInterval(20);
    connect(&watcher, &QTimer::timeout, this, [&reported, &buttons] {
        // Other ticks find no message box and do nothing. The text and buttons are read before the
        // box is closed.
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            reported = box->text();
            for (const QAbstractButton *button : box->buttons())
                buttons.append(button->text());
            box->close();
        }
    });
    watcher.start();
    QTest::keyClick(window.windowHandle(), Qt::Key_F8);
    // Waiting here keeps the event loop running, so the proof can finish and the watcher can tick.
    // It ends as soon as a text has been read, after a minute at the latest.
    QTRY_VERIFY_WITH_TIMEOUT(!reported.isEmpty(), 60000);

    QVERIFY2(reported.startsWith(QStringLiteral("Level ist lösbar: ")), qPrintable(reported));
    // The expected figures come from the rating function itself, run on the same levels, so a
    // change of the rating needs no new numbers here.
    const std::optional<difficulty::LevelRating> rating = difficulty::rateLevel(levels, window.editorState().LevelNo);
    QVERIFY(rating);
    // Each arg() fills the lowest marker left, in all its places: the number of tries comes last
    // and replaces both occurrences of %4.
    const QString difficultyLine =
        QStringLiteral("Schwierigkeit %1 von 10, aus den Versuchen zweier simulierter Spieler: Der vorsichtige schafft "
                       "den Level in %2 von %4, der gierige in %3 von %4.")
            .arg(rating->rating)
            .arg(rating->cautiousCompleted)
            .arg(rating->greedyCompleted)
            .arg(rating->tries);
    // Split at the line breaks, so the sentence must be a whole line of the report and not just
    // part of one.
    QVERIFY2(reported.split(u'\n').contains(difficultyLine), qPrintable(reported));
    // A solvable level's report offers its route in the game; closed, it shows nothing.
    QVERIFY2(buttons.contains(QStringLiteral("Lösung zeigen")), qPrintable(buttons.join(u'|')));
    QVERIFY(window.editorState().CurLevel == before);
    QVERIFY(!window.editorState().Modified);
    QCOMPARE(test::fileBytes(folder.file(QStringLiteral("Tarso.dat"))), file);
}

// Widgets need a QApplication, which this macro creates before it runs the tests. The moc file is
// included below because the class with Q_OBJECT is declared in a source file and not in a header.
QTEST_MAIN(EditorWindowTest)
#include "tst_editorwindow.moc"
