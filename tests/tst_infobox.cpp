// SPDX-License-Identifier: GPL-3.0-or-later

#include "linklabel.h"
#include "modaldialogs.h"
#include "programlanguage.h"
#include "tinfobox.h"
#include "tinfoboxdlg.h"
#include "windowframes.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <functional>
#include <map>

using namespace tarso;

// Opens the about box as a program would and checks its texts, links, place, result and lifetime.
// A test first hands whenShown a callback and then calls Execute() on a TInfoBoxDlg; the callback
// gets the TInfoBox that appears and must end it, with a click on OK or by closing it. That order
// is needed, since the dialog exists only while Execute() runs. What has to be compared afterwards
// is copied out of the dialog into variables of the test.
void whenShown(const std::function<void(TInfoBox *)> &act)
{
    test::whenShown<TInfoBox>(act);
}

class InfoBoxTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls a slot whose name ends in _data first, then runs the slot of the same name
    // once for each row it added.
    void showsTheProgramsNameAndVersion_data();
    void showsTheProgramsNameAndVersion();
    void standsOnTheScreenWhereverItsPlaceLies_data();
    void standsOnTheScreenWhereverItsPlaceLies();
    void closeBoxEndsItWithoutOkAndFreesIt();
    void everyShowingIsAFreshDialog();
};

void InfoBoxTest::showsTheProgramsNameAndVersion_data()
{
    QTest::addColumn<platform::Language>("language");
    QTest::addColumn<QString>("programName");
    QTest::addColumn<QStringList>("texts");

    // The maker's lines are the project's own: its name and its licence, no address.
    const QStringList german{QStringLiteral("Tarso ist freie Software:"), QStringLiteral("Lizenz GPL 3 oder später,"),
                             QStringLiteral("ohne jede Gewährleistung")};
    const QStringList english{QStringLiteral("Tarso is free software:"), QStringLiteral("licence GPL 3 or later,"),
                              QStringLiteral("without any warranty")};
    // Puts the expected texts in the order in which the test collects them: caption, name, version
    // and maker, the three maker lines, then the mail and homepage captions, nine strings in all.
    // The lists are compared whole, so the order counts.
    const auto texts = [](const QString &caption, const QString &programName, const QString &version,
                          const QString &maker, const QStringList &makerLines, const QString &mail,
                          const QString &homepage) {
        return QStringList{caption, programName, version, maker} + makerLines + QStringList{mail, homepage};
    };
    QTest::newRow("game") << platform::Language::German << QStringLiteral("Tarso")
                          << texts(QStringLiteral("Tarso - Info über ..."), QStringLiteral("Tarso"),
                                   QStringLiteral("Version : 1.0.2.0"), QStringLiteral("Ein Spiel vom Tarso-Team"),
                                   german, QStringLiteral("EMail :"), QStringLiteral("Homepage :"));
    // The name's own trailing blank meets the one before the dash, so the expected caption holds
    // two blanks there: "Tarso - Editor  - Info über ...".
    QTest::newRow("editor, whose name ends in a blank")
        << platform::Language::German << QStringLiteral("Tarso - Editor ")
        << texts(QStringLiteral("Tarso - Editor  - Info über ..."), QStringLiteral("Tarso - Editor "),
                 QStringLiteral("Version : 1.0.2.0"), QStringLiteral("Ein Spiel vom Tarso-Team"), german,
                 QStringLiteral("EMail :"), QStringLiteral("Homepage :"));
    QTest::newRow("game in English") << platform::Language::English << QStringLiteral("Tarso")
                                     << texts(QStringLiteral("Tarso - About ..."), QStringLiteral("Tarso"),
                                              QStringLiteral("Version: 1.0.2.0"),
                                              QStringLiteral("A game by the Tarso team"), english,
                                              QStringLiteral("Email:"), QStringLiteral("Website:"));
}

void InfoBoxTest::showsTheProgramsNameAndVersion()
{
    QFETCH(platform::Language, language);
    QFETCH(QString, programName);
    QFETCH(QStringList, texts);
    // Installed before the box is built, because the row expects its texts in this language; as a
    // local object it lasts until the test ends, and so outlives the dialog.
    platform::ProgramLanguage spoken(language);
    spoken.install();

    QWidget owner;
    // The version goes in as the bare number; the box puts the word before it that the row
    // expects.
    TInfoBoxDlg infoBox(programName, QStringLiteral("1.0.2.0"), &owner);
    infoBox.Left = 100;
    infoBox.Top = 120;
    whenShown([&](TInfoBox *dialog) {
        // The title, then every label but the links, as the box reads them.
        QStringList shown{dialog->windowTitle()};
        // Labels with no text are left out. The cast gives null for a plain QLabel, so those are
        // kept, while a LinkLabel is dropped here and checked by itself below.
        for (const QLabel *label : dialog->findChildren<QLabel *>()) {
            if (!label->text().isEmpty() && !qobject_cast<const LinkLabel *>(label))
                shown << label->text();
        }
        QCOMPARE(shown, texts);
        // The links lead where the build's settings say, the homepage shown without its scheme.
        QCOMPARE(dialog->EMailAdresse->text(), QStringLiteral(TARSO_CONTACT_MAIL));
        QCOMPARE(dialog->EMailAdresse->address(), QUrl(QStringLiteral("mailto:" TARSO_CONTACT_MAIL)));
        QCOMPARE(dialog->Homepageadresse->address(), QUrl(QStringLiteral(TARSO_HOMEPAGE)));
        QVERIFY(QStringLiteral(TARSO_HOMEPAGE).endsWith(dialog->Homepageadresse->text()));
        QVERIFY(!dialog->Homepageadresse->text().contains(QStringLiteral("://")));
        QCOMPARE(dialog->pos(), QPoint(100, 120));
        QCOMPARE(dialog->size(), QSize(277, 263));
        QVERIFY(dialog->OKButton->isDefault());
        // Comes last, as it ends the dialog; ending it with OK is what makes Execute() return
        // true.
        dialog->OKButton->click();
    });
    QVERIFY(infoBox.Execute());
}

// A main window partly beyond an edge of the screen gives a place partly off it.
void InfoBoxTest::standsOnTheScreenWhereverItsPlaceLies_data()
{
    QTest::addColumn<QPoint>("place");
    QTest::addColumn<QString>("expected");

    // The last column is a key into the map of corners that the test builds once it knows the
    // screen and the frame.
    QTest::newRow("on the screen") << QPoint(100, 120) << "there";
    QTest::newRow("beyond the left and top edges") << QPoint(-300, -200) << "top left";
    // Lies beyond both edges as long as the screen ends before 5000 across and 4000 down.
    QTest::newRow("beyond the right and bottom edges") << QPoint(5000, 4000) << "bottom right";
    QTest::newRow("beyond the left edge only") << QPoint(-50, 120) << "left";
}

void InfoBoxTest::standsOnTheScreenWhereverItsPlaceLies()
{
    QFETCH(QPoint, place);
    QFETCH(QString, expected);

    // The owner on the screen, as the main windows are: its frame shows how the box is framed.
    QWidget owner;
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    TInfoBoxDlg infoBox(QStringLiteral("Tarso"), QStringLiteral("1.0.2.0"), &owner);
    infoBox.Left = place.x();
    infoBox.Top = place.y();
    QRect frame;
    QRect screen;
    whenShown([&](TInfoBox *dialog) {
        // Both rectangles are taken while the dialog is still there, since it is freed by the time
        // Execute() returns.
        frame = test::drawnFrame(*dialog);
        screen = dialog->screen()->availableGeometry();
        dialog->OKButton->click();
    });
    QVERIFY(infoBox.Execute());

    // bottomRight() of a QRect is its last pixel inside, hence the - 1. On a screen of 1000 x 800
    // at 0, 0 it is 999, 799; a frame of 283 x 290 then starts at 717, 510 and ends exactly at
    // 999, 799.
    const std::map<QString, QPoint> corners{
        {QStringLiteral("there"), place},
        {QStringLiteral("top left"), screen.topLeft()},
        {QStringLiteral("bottom right"), screen.bottomRight() - QPoint(frame.width() - 1, frame.height() - 1)},
        {QStringLiteral("left"), QPoint(screen.left(), place.y())},
    };
    QCOMPARE(frame.topLeft(), corners.at(expected));
    QVERIFY(screen.contains(frame));
}

void InfoBoxTest::closeBoxEndsItWithoutOkAndFreesIt()
{
    QWidget owner;
    TInfoBoxDlg infoBox(QStringLiteral("Tarso"), QStringLiteral("1.0.2.0"), &owner);
    whenShown([](TInfoBox *dialog) { dialog->close(); });
    QVERIFY(!infoBox.Execute());
    // The dialog is a child of the owner while it lives, so an empty list shows that it was
    // destroyed and not merely hidden.
    QVERIFY(owner.findChildren<TInfoBox *>().isEmpty());
}

void InfoBoxTest::everyShowingIsAFreshDialog()
{
    QWidget owner;
    TInfoBoxDlg infoBox(QStringLiteral("Tarso"), QStringLiteral("1.0.2.0"), &owner);
    for (int showing = 0; showing < 2; ++showing) {
        whenShown([&owner](TInfoBox *dialog) {
            // Exactly one, in the second round too: a dialog left over from the first would make
            // it two.
            QCOMPARE(owner.findChildren<TInfoBox *>().size(), 1);
            QCOMPARE(dialog->Version->text(), QStringLiteral("Version : 1.0.2.0"));
            dialog->OKButton->click();
        });
        QVERIFY(infoBox.Execute());
        QVERIFY(owner.findChildren<TInfoBox *>().isEmpty());
    }
}

// Widgets need a QApplication, which this macro sets up before it runs the tests.
QTEST_MAIN(InfoBoxTest)
#include "tst_infobox.moc"
