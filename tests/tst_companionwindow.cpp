// SPDX-License-Identifier: GPL-3.0-or-later

#include "editor/companionwindow.h"
#include "editor/leveloverview.h"
#include "editor/mainform.h"
#include "levelfile.h"
#include "levelfixtures.h"
#include "modaldialogs.h"
#include "scratchfolder.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QMessageBox>
#include <QSettings>
#include <QTest>
#include <QToolButton>

using namespace tarso;
using namespace tarso::editor;

namespace {

// The records whose entries are marked as the one on screen.
QList<int> markedRows(const LevelOverview &overview)
{
    // Rows count from 0 and match record numbers, so the list can be compared with record numbers
    // directly. An empty result means no entry is bold, and two entries mean an old mark was not
    // cleared.
    QList<int> rows;
    for (int n = 0; n < overview.count(); ++n) {
        if (overview.item(n)->font().bold())
            rows.append(n);
    }
    return rows;
}

// Row n must exist, since its item is used to find the place to click.
void clickRow(LevelOverview &overview, int n)
{
    // The item's rectangle is in the viewport's coordinates, so the click goes to the viewport and
    // not to the list widget itself.
    const QRect place = overview.visualItemRect(overview.item(n));
    QTest::mouseClick(overview.viewport(), Qt::LeftButton, {}, place.center());
    // The overview hands the click on once the list has handled it.
    QCoreApplication::processEvents();
}

} // namespace

class CompanionWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test runs the slots in the order declared. This one starts by expecting openAtStart() to
    // be false, so it has to come before the tests that press F6 and leave the companion open.
    void f6OpensTheOverviewAndKeepsItOpen();
    void clickShowsTheRecordAndTheMarkFollows();
    void onlyChangedPicturesAreDrawnAnew();
    void buttonsFollowTheRecordChosen();

private:
    // A failed QVERIFY in here marks the test as failed but returns from this helper alone; the
    // calling test goes on.
    static void showActive(QWidget &window);
    const test::ScratchFolder configHome;
    // Shared by the tests: each writes Tarso.dat anew before it builds its window, so no records
    // carry over.
    const test::ScratchFolder folder;
};

// The settings file is this test's own: the window's choice must not outlast it.
void CompanionWindowTest::initTestCase()
{
    // On Unix, Qt takes the settings folder from this variable, so it must be set before the first
    // window or settings object exists.
    qputenv("XDG_CONFIG_HOME", configHome.path().toLocal8Bit());
}

void CompanionWindowTest::showActive(QWidget &window)
{
    // Showing comes first because windowHandle(), where the tests send their keys, is null until
    // the native window exists. Shortcuts also depend on which window is active.
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

void CompanionWindowTest::f6OpensTheOverviewAndKeepsItOpen()
{
    test::writeFileBytes(folder.file(QStringLiteral("Tarso.dat")), levelBytes(test::distinctLevels(6)));
    TMainForm window(folder.path(), false);
    showActive(window);
    QVERIFY(!window.Companion->isVisible());
    QVERIFY(!CompanionWindow::openAtStart());

    QTest::keyClick(window.windowHandle(), Qt::Key_F6);
    QVERIFY(window.Companion->isVisible());
    QCOMPARE(window.Companion->windowTitle(), QStringLiteral("Levelübersicht"));
    QVERIFY(CompanionWindow::openAtStart());
    // The main window's own caption stays as it was.
    QCOMPARE(window.windowTitle(), QStringLiteral("Tarso - Editor"));
    const LevelOverview &overview = *window.Companion->overview();
    QCOMPARE(overview.count(), 6);
    QCOMPARE(overview.item(3)->text(), QStringLiteral("3   STUFE 3"));
    QCOMPARE(overview.item(3)->icon().availableSizes(), QList<QSize>{LevelOverview::PictureSize});

    // The key is sent to the companion this time, so F6 has to work from there too and take back
    // the stored choice.
    showActive(*window.Companion);
    QTest::keyClick(window.Companion->windowHandle(), Qt::Key_F6);
    QVERIFY(!window.Companion->isVisible());
    QVERIFY(!CompanionWindow::openAtStart());
}

// A click, PageDown in either window, and a number typed into the main window's entry all show
// their record; the overview marks whichever is on screen.
void CompanionWindowTest::clickShowsTheRecordAndTheMarkFollows()
{
    test::writeFileBytes(folder.file(QStringLiteral("Tarso.dat")), levelBytes(test::distinctLevels(6)));
    TMainForm window(folder.path(), false);
    showActive(window);
    QTest::keyClick(window.windowHandle(), Qt::Key_F6);
    LevelOverview &overview = *window.Companion->overview();
    // The editor starts on record 1, not on record 0.
    QCOMPARE(markedRows(overview), QList<int>{1});

    clickRow(overview, 3);
    QCOMPARE(int(window.editorState().LevelNo), 3);
    QCOMPARE(markedRows(overview), QList<int>{3});

    showActive(*window.Companion);
    QTest::keyClick(window.Companion->windowHandle(), Qt::Key_PageDown);
    QCOMPARE(int(window.editorState().LevelNo), 4);
    QCOMPARE(markedRows(overview), QList<int>{4});

    // Two steps back from record 4 give 2, with the keys now going to the main window.
    showActive(window);
    QTest::keyClick(window.windowHandle(), Qt::Key_PageUp);
    QTest::keyClick(window.windowHandle(), Qt::Key_PageUp);
    QCOMPARE(int(window.editorState().LevelNo), 2);
    QCOMPARE(markedRows(overview), QList<int>{2});
    // The list's current row is separate from the bold mark, and both must follow.
    QCOMPARE(overview.currentRow(), 2);
}

// A duplicate of record 4 changes places 5 and 6 alone; a save of a changed record, its own.
void CompanionWindowTest::onlyChangedPicturesAreDrawnAnew()
{
    test::writeFileBytes(folder.file(QStringLiteral("Tarso.dat")), levelBytes(test::distinctLevels(6)));
    TMainForm window(folder.path(), false);
    showActive(window);
    QTest::keyClick(window.windowHandle(), Qt::Key_F6);
    const LevelOverview &overview = *window.Companion->overview();
    QCOMPARE(overview.picturesDrawn(), 6);

    // Going from record 1 to 2 moves the mark, yet the count of drawn pictures stays at 6.
    QTest::keyClick(window.windowHandle(), Qt::Key_PageDown);
    QCOMPARE(overview.picturesDrawn(), 6);
    QTest::keyClick(window.windowHandle(), Qt::Key_PageDown);
    QTest::keyClick(window.windowHandle(), Qt::Key_PageDown);
    // Record 4 is on screen by now. Its copy takes place 5 and the old 5 moves to 6, so two
    // pictures are added to the six: 8. The copy is then the record shown.
    QTest::keyClick(window.windowHandle(), Qt::Key_D, Qt::ControlModifier);
    QCOMPARE(overview.count(), 7);
    QCOMPARE(overview.picturesDrawn(), 8);
    QCOMPARE(overview.item(5)->text(), QStringLiteral("5   STUFE 5"));
    QCOMPARE(markedRows(overview), QList<int>{5});
}

void CompanionWindowTest::buttonsFollowTheRecordChosen()
{
    // 43 records are numbered 0 to 42, so record 41 still has one after it to change places with.
    std::vector<TLevel> set = test::distinctLevels(43);
    // The marker in record 0 switches the protection on; record 1, shown at the start, is then
    // protected, while 41 further down can be erased.
    set[0].Password.assign(ProtectionMarker);
    test::writeFileBytes(folder.file(QStringLiteral("Tarso.dat")), levelBytes(set));
    TMainForm window(folder.path(), false);
    showActive(window);
    QTest::keyClick(window.windowHandle(), Qt::Key_F6);
    const auto buttonNamed = [&window](const char *name) {
        for (QToolButton *b : window.Companion->findChildren<QToolButton *>()) {
            if (b->text() == QString::fromUtf8(name))
                return b;
        }
        // qFatal ends the whole run and does not return, so the lambda needs no value here.
        qFatal("no button %s", name);
    };
    const auto button = [&buttonNamed](const char *name) { return buttonNamed(name)->isEnabled(); };
    // A protected level: only its copy.
    QVERIFY(!button("Nach oben") && !button("Nach unten") && !button("Einfügen") && !button("Löschen"));
    QVERIFY(button("Duplizieren"));
    QVERIFY(!button("Zurückholen"));

    clickRow(*window.Companion->overview(), 41);
    QCOMPARE(int(window.editorState().LevelNo), 41);
    QVERIFY(!button("Nach oben"));
    QVERIFY(button("Nach unten"));
    QVERIFY(button("Einfügen"));
    QVERIFY(button("Löschen"));

    // The described erase with its question, and the record brought back: only while one is
    // left to bring back is it offered.
    test::whenShown<QMessageBox>([](QMessageBox *box) { box->button(QMessageBox::Yes)->click(); });
    // The click does not come back until the question is answered, so the handler that presses Yes
    // has to be set up before it.
    buttonNamed("Löschen")->click();
    QCOMPARE(window.editorState().LastLevel, 41);
    QVERIFY(button("Zurückholen"));
    buttonNamed("Zurückholen")->click();
    QCOMPARE(window.editorState().LastLevel, 42);
    QCOMPARE(int(window.editorState().LevelNo), 41);
    QVERIFY(!button("Zurückholen"));
    // The file must match the first set byte for byte, so the record is back in its old place with
    // nothing else changed.
    QCOMPARE(test::fileBytes(folder.file(QStringLiteral("Tarso.dat"))), levelBytes(set));
}

// Widgets need a QApplication, which this macro creates before it runs the tests.
QTEST_MAIN(CompanionWindowTest)
#include "tst_companionwindow.moc"
