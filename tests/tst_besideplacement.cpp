// SPDX-License-Identifier: GPL-3.0-or-later

#include "besideplacement.h"

#include <QTest>

#include <optional>

using namespace tarso;

// Checks the arithmetic that puts the game's window beside the editor's, and the text form in
// which the editor's frame crosses a command line. Both tests are table-driven: a _data() slot
// fills the rows, and the slot of the same name runs once per row with fresh values, so no state
// passes between rows. The placement rows go from screens with room on some side to screens with
// none.
Q_DECLARE_METATYPE(std::optional<QRect>)

namespace {

// The outer frames of the editor and of the game at scale 1.
constexpr QSize EditorFrame(642, 492);
constexpr QSize GameFrame(640, 479);

// Where the editor stands when it is centred on `screen`, as it starts.
QRect centredEditor(QRect screen)
{
    // Integer halves, offset by the screen's own corner: on 2560x1440 this gives (2560 - 642) / 2
    // = 959 and (1440 - 492) / 2 = 474.
    return QRect(screen.topLeft()
                     + QPoint((screen.width() - EditorFrame.width()) / 2, (screen.height() - EditorFrame.height()) / 2),
                 EditorFrame);
}

} // namespace

class BesidePlacementTest : public QObject {
    Q_OBJECT

private slots:
    void gameStandsBesideTheEditorWhereTheScreenAllows_data();
    void gameStandsBesideTheEditorWhereTheScreenAllows();
    void frameGoesAcrossTheCommandLineWhole_data();
    void frameGoesAcrossTheCommandLineWhole();
};

void BesidePlacementTest::gameStandsBesideTheEditorWhereTheScreenAllows_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QRect>("editor");
    QTest::addColumn<QPoint>("game");

    const QRect wide(0, 0, 2560, 1440);
    const QRect laptop(0, 0, 1600, 1000);
    QTest::newRow("2560x1440, the editor centred: right of it")
        << wide << centredEditor(wide) << QPoint(959 + 642, 474);
    QTest::newRow("1600x1000, the editor at the left edge: right of it, level with its top")
        << laptop << QRect(QPoint(0, 0), EditorFrame) << QPoint(642, 0);
    // The editor ends at 958 + 642 = 1600, the screen's edge, so nothing fits on its right; on its
    // left the game starts at 318.
    QTest::newRow("1600x1000, the editor at the right edge: left of it")
        << laptop << QRect(QPoint(958, 100), EditorFrame) << QPoint(958 - 640, 100);
    QTest::newRow("1600x1000, the editor hanging off the bottom: right of it, as low as the screen goes")
        << laptop << QRect(QPoint(0, 800), EditorFrame) << QPoint(642, 1000 - 479);
    // Neither side is 640 wide, as only 219 columns are free on each; above and below both have
    // room for 479 rows, and below wins.
    QTest::newRow("1080x1920 upright, the editor centred: below it")
        << QRect(0, 0, 1080, 1920) << centredEditor(QRect(0, 0, 1080, 1920)) << QPoint(219, 714 + 492);
    QTest::newRow("a second monitor right of the first: beside the editor on its own screen")
        << QRect(1600, 0, 1920, 1080) << QRect(QPoint(1600, 0), EditorFrame) << QPoint(1600 + 642, 0);
    // No side has room: the place that covers the least of the editor, kept on the screen.
    QTest::newRow("1600x1000, the editor centred: at the right edge, over the editor's last columns")
        << laptop << centredEditor(laptop) << QPoint(1600 - 640, 254);
    // The left edge would cover just as much of the editor, 449 columns, so this row also pins
    // that a tie goes to the right.
    QTest::newRow("1024x768, the editor centred: at the right edge")
        << QRect(0, 0, 1024, 768) << centredEditor(QRect(0, 0, 1024, 768)) << QPoint(1024 - 640, 138);
    QTest::newRow("800x600, hardly more than the game: at the right edge, level with the editor")
        << QRect(0, 0, 800, 600) << centredEditor(QRect(0, 0, 800, 600)) << QPoint(800 - 640, 54);
}

void BesidePlacementTest::gameStandsBesideTheEditorWhereTheScreenAllows()
{
    QFETCH(QRect, screen);
    QFETCH(QRect, editor);
    QFETCH(QPoint, game);

    const QPoint placed = platform::besidePlacement(editor, GameFrame, screen);

    QCOMPARE(placed, game);
    // Holds the table to the rule too: an expected point that left the game partly off the screen
    // would fail here even when the placement agrees with it.
    QVERIFY(screen.contains(QRect(placed, GameFrame)));
}

void BesidePlacementTest::frameGoesAcrossTheCommandLineWhole_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<QRect>>("frame");

    QTest::newRow("a frame") << "10,20,642,492" << std::optional(QRect(10, 20, 642, 492));
    // Negative corners are valid, since a window may hang off the screen; only the size has to be
    // positive.
    QTest::newRow("a frame partly off the screen") << "-5,-30,642,492" << std::optional(QRect(-5, -30, 642, 492));
    QTest::newRow("nothing") << "" << std::optional<QRect>();
    QTest::newRow("three numbers") << "10,20,642" << std::optional<QRect>();
    QTest::newRow("no numbers") << "x,y,b,h" << std::optional<QRect>();
    QTest::newRow("no width") << "10,20,0,492" << std::optional<QRect>();
}

void BesidePlacementTest::frameGoesAcrossTheCommandLineWhole()
{
    QFETCH(QString, text);
    QFETCH(std::optional<QRect>, frame);

    QCOMPARE(platform::frameFromBesideArgument(text), frame);
    // Only accepted texts make the way back, because a refused one yields no frame to write out.
    if (frame)
        QCOMPARE(platform::besideArgument(*frame), text);
}

QTEST_GUILESS_MAIN(BesidePlacementTest)
#include "tst_besideplacement.moc"
