// SPDX-License-Identifier: GPL-3.0-or-later

#include "helpwindow.h"
#include "windowframes.h"

#include <QFile>
#include <QKeySequence>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QWidget>

#include <map>

using namespace tarso;

// Writes a small help page to a temporary folder, then opens help windows on it beside a plain
// owner widget and checks where they land and which keys close them. Qt Test runs initTestCase
// first, so the page exists before the other slots need it, and each _data slot supplies the rows
// its namesake fetches one at a time. The folder member is shared by all the tests and deletes its
// contents when the test object is destroyed.
class HelpWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void opensOverTheWindowThatAsksForIt_data();
    void opensOverTheWindowThatAsksForIt();
    void keyClosesIt_data();
    void keyClosesIt();

private:
    QUrl contents() const { return QUrl::fromLocalFile(folder.filePath(QStringLiteral("help.html"))); }

    QTemporaryDir folder;
};

void HelpWindowTest::initTestCase()
{
    QFile page(folder.filePath(QStringLiteral("help.html")));
    QVERIFY(page.open(QIODevice::WriteOnly));
    page.write("<html><body><h1>Hilfe</h1><p>Leertaste: Pause</p></body></html>");
}

// Where the asking window stands, by the corner of its frame as a share of the screen's free
// room; the help window is larger than it, as the program's help is beside its windows.
void HelpWindowTest::opensOverTheWindowThatAsksForIt_data()
{
    QTest::addColumn<QPointF>("share");
    QTest::addColumn<QString>("expected");

    // The second value must match a key of the corners map in the test, since at() throws on an
    // unknown label.
    QTest::newRow("in the middle") << QPointF(0.5, 0.5) << "centred";
    QTest::newRow("in the bottom right corner") << QPointF(1, 1) << "bottom right";
    QTest::newRow("at the left edge") << QPointF(0, 0.5) << "left, centred down";
    QTest::newRow("at the top edge") << QPointF(0.5, 0) << "top, centred across";
}

void HelpWindowTest::opensOverTheWindowThatAsksForIt()
{
    QFETCH(QPointF, share);
    QFETCH(QString, expected);

    QWidget owner;
    owner.resize(300, 200);
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    const QRect screen = owner.screen()->availableGeometry();
    const QSize ownerFrame = test::drawnFrame(owner).size();
    // The frame's size is taken off first, so a share of 1 puts the owner flush with the far edge,
    // not beyond it. With 1920 free pixels and a frame 300 wide, 0.5 gives an offset of 810 and 1
    // gives 1620.
    const QPoint corner = screen.topLeft()
                          + QPoint(qRound(share.x() * (screen.width() - ownerFrame.width())),
                                   qRound(share.y() * (screen.height() - ownerFrame.height())));
    owner.move(corner);
    QCoreApplication::processEvents();
    // The expected positions below only hold if the owner really stands where the row asks, so
    // this is checked before the help opens.
    QCOMPARE(test::drawnFrame(owner).topLeft(), corner);

    platform::HelpWindow help(QStringLiteral("Tarso - Hilfe"), contents(), &owner);
    help.showContents();
    QVERIFY(QTest::qWaitForWindowExposed(&help));

    const QRect frame = test::drawnFrame(help);
    const QPoint centred = test::centredIn(test::drawnFrame(owner), frame.size());
    // QRect::bottomRight() is the last pixel inside the rectangle, hence the minus 1: with a right
    // edge at 1919 and a frame 800 wide, left is 1919 - 799 = 1120.
    const QPoint bottomRight = screen.bottomRight() - QPoint(frame.width() - 1, frame.height() - 1);
    const std::map<QString, QPoint> corners{
        {QStringLiteral("centred"), centred},
        {QStringLiteral("bottom right"), bottomRight},
        {QStringLiteral("left, centred down"), QPoint(screen.left(), centred.y())},
        {QStringLiteral("top, centred across"), QPoint(centred.x(), screen.top())},
    };
    QCOMPARE(frame.topLeft(), corners.at(expected));
    QVERIFY(screen.contains(frame));
    // The word comes from the page written in initTestCase, so finding it shows the page was
    // loaded.
    QVERIFY(help.findChild<QTextBrowser *>()->toPlainText().contains(QStringLiteral("Leertaste")));
}

void HelpWindowTest::keyClosesIt_data()
{
    QTest::addColumn<QKeySequence>("key");

    QTest::newRow("Escape") << QKeySequence(Qt::Key_Escape);
    QTest::newRow("Ctrl+W") << QKeySequence(Qt::CTRL | Qt::Key_W);
}

void HelpWindowTest::keyClosesIt()
{
    QFETCH(QKeySequence, key);

    QWidget owner;
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    platform::HelpWindow help(QStringLiteral("Tarso - Hilfe"), contents(), &owner);
    help.showContents();
    QVERIFY(QTest::qWaitForWindowExposed(&help));

    // The keys go to the text browser inside the window, so they must work from there too.
    QTest::keySequence(help.findChild<QTextBrowser *>(), key);
    QVERIFY(!help.isVisible());
    QVERIFY(owner.isVisible());

    // Asked again, it opens again.
    help.showContents();
    QVERIFY(help.isVisible());
}

QTEST_MAIN(HelpWindowTest)
#include "tst_helpwindow.moc"
