#include "modaldialogs.h"
#include "tinfobox.h"
#include "tinfoboxdlg.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace tarso;

void whenShown(const std::function<void(TInfoBox *)> &act)
{
    test::whenShown<TInfoBox>(act);
}

class InfoBoxTest : public QObject {
    Q_OBJECT

private slots:
    void showsTheProgramsNameAndVersion_data();
    void showsTheProgramsNameAndVersion();
    void closeBoxEndsItWithoutOkAndFreesIt();
    void everyShowingIsAFreshDialog();
};

void InfoBoxTest::showsTheProgramsNameAndVersion_data()
{
    QTest::addColumn<QString>("programName");
    QTest::addColumn<QString>("caption");

    QTest::newRow("game") << QStringLiteral("Tarso") << QStringLiteral("Tarso - Info über ...");
    QTest::newRow("editor, whose name ends in a blank")
        << QStringLiteral("Tarso - Editor ") << QStringLiteral("Tarso - Editor  - Info über ...");
}

void InfoBoxTest::showsTheProgramsNameAndVersion()
{
    QFETCH(QString, programName);
    QFETCH(QString, caption);

    QWidget owner;
    TInfoBoxDlg infoBox(programName, QStringLiteral("1.0.2.0"), &owner);
    infoBox.Left = 100;
    infoBox.Top = 120;
    whenShown([&](TInfoBox *dialog) {
        QCOMPARE(dialog->windowTitle(), caption);
        QCOMPARE(dialog->ProgramName->text(), programName);
        QCOMPARE(dialog->Version->text(), QStringLiteral("Version : 1.0.2.0"));
        QCOMPARE(dialog->pos(), QPoint(100, 120));
        QCOMPARE(dialog->size(), QSize(277, 263));
        QVERIFY(dialog->OKButton->isDefault());
        dialog->OKButton->click();
    });
    QVERIFY(infoBox.Execute());
}

void InfoBoxTest::closeBoxEndsItWithoutOkAndFreesIt()
{
    QWidget owner;
    TInfoBoxDlg infoBox(QStringLiteral("Tarso"), QStringLiteral("1.0.2.0"), &owner);
    whenShown([](TInfoBox *dialog) { dialog->close(); });
    QVERIFY(!infoBox.Execute());
    QVERIFY(owner.findChildren<TInfoBox *>().isEmpty());
}

void InfoBoxTest::everyShowingIsAFreshDialog()
{
    QWidget owner;
    TInfoBoxDlg infoBox(QStringLiteral("Tarso"), QStringLiteral("1.0.2.0"), &owner);
    for (int showing = 0; showing < 2; ++showing) {
        whenShown([&owner](TInfoBox *dialog) {
            QCOMPARE(owner.findChildren<TInfoBox *>().size(), 1);
            QCOMPARE(dialog->Version->text(), QStringLiteral("Version : 1.0.2.0"));
            dialog->OKButton->click();
        });
        QVERIFY(infoBox.Execute());
        QVERIFY(owner.findChildren<TInfoBox *>().isEmpty());
    }
}

QTEST_MAIN(InfoBoxTest)
#include "tst_infobox.moc"
