#include "boardpicture.h"
#include "editor/mainform.h"
#include "editorfixture.h"
#include "levelfile.h"
#include "levelfixtures.h"
#include "modaldialogs.h"
#include "boardpaintbox.h"

#include <QAbstractButton>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QToolButton>

using namespace tarso;
using namespace tarso::editor;

namespace {

std::vector<TLevel> smallLevelSet()
{
    TLevel title = NewLevelTemplate();
    title.cell(60) = Heart;
    return {title, test::validLevel("EINS"), test::validLevel("ZWEI")};
}

QByteArray writeLevels(const std::vector<TLevel> &levels)
{
    const QByteArray bytes = levelBytes(levels);
    QFile file(QStringLiteral("Tarso.dat"));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write the level file fixture");
    return bytes;
}

QByteArray fileBytes(const QString &name)
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QPoint cellCentre(int cell)
{
    return cellPixel(cell) + QPoint(CellSize / 2, CellSize / 2);
}

} // namespace

class EditorWindowTest : public QObject {
    Q_OBJECT

private slots:
    void controlsStandWhereTheLayoutPutsThem_data();
    void controlsStandWhereTheLayoutPutsThem();
    void startsOnLevelOneWithItsBackup();
    void palettesShowTheirEntriesWithSilverGaps();
    void paletteClickBoardPressAndSaveChangeExactlyThoseBytes();
    void changePromptStandsBesideTheWindowInGerman();
};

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
    QTest::newRow("LPasswort") << "LPasswort" << menu << QRect(195, 8, 55, 13) << none;
    QTest::newRow("EditPasswort") << "EditPasswort" << menu << QRect(255, 4, 121, 21) << none;
    QTest::newRow("InfoButton") << "InfoButton" << menu << QRect(416, 4, 23, 22) << "Info";
    QTest::newRow("HilfeButton") << "HilfeButton" << menu << QRect(448, 4, 23, 22) << "Hilfe";
    QTest::newRow("BeendenButton") << "BeendenButton" << menu << QRect(480, 4, 22, 22) << "Beenden";
    QTest::newRow("SpielFeldPanel") << "SpielFeldPanel" << window << QRect(10, 48, 510, 410) << none;
    QTest::newRow("Spielfeld") << "Spielfeld" << "SpielFeldPanel" << QRect(5, 5, 500, 400) << none;
    QTest::newRow("Panel1") << "Panel1" << window << QRect(530, 48, 90, 410) << none;
    QTest::newRow("Auswahl1") << "Auswahl1" << "Panel1" << QRect(5, 5, 20, 400) << none;
    QTest::newRow("Auswahl2") << "Auswahl2" << "Panel1" << QRect(65, 5, 20, 400) << none;
    QTest::newRow("Pfeil at the first entry") << "Pfeil" << "Panel1" << QRect(31, 5, 28, 21) << none;
    QTest::newRow("LevelNr") << "LevelNr" << window << QRect(531, 13, 72, 16) << none;
    QTest::newRow("EditNr") << "EditNr" << window << QRect(576, 11, 42, 22) << none;
}

void EditorWindowTest::controlsStandWhereTheLayoutPutsThem()
{
    QFETCH(QString, control);
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);
    QFETCH(QString, hint);
    const test::ScratchFolder folder;
    writeLevels(smallLevelSet());
    TMainForm window(false);

    const auto *widget = window.findChild<QWidget *>(control);
    QVERIFY(widget);
    QCOMPARE(widget->geometry(), geometry);
    QCOMPARE(widget->parentWidget(), parent.isEmpty() ? window.centralWidget() : window.findChild<QWidget *>(parent));
    QCOMPARE(widget->toolTip(), hint);
    QCOMPARE(window.centralWidget()->size(), QSize(634, 465));
    QCOMPARE(window.windowTitle(), QStringLiteral("Tarso - Editor"));
    QVERIFY(!(window.windowFlags() & Qt::WindowMaximizeButtonHint));
}

void EditorWindowTest::startsOnLevelOneWithItsBackup()
{
    const test::ScratchFolder folder;
    const QByteArray file = writeLevels(smallLevelSet());
    TMainForm window(false);

    QCOMPARE(fileBytes(QStringLiteral("Tarso.bak")), file);
    QCOMPARE(window.LevelNr->text(), QStringLiteral("Level: 1/2"));
    QCOMPARE(window.EditPasswort->text(), QStringLiteral("EINS"));
    QCOMPARE(window.Pfeil->text(), QStringLiteral("<--"));
    QVERIFY(window.EditNr->isHidden());
    QVERIFY(!window.LevelBack->isEnabled());
    QVERIFY(window.SpielFeldPanel->isEnabled());
    QVERIFY(!window.Pfeil->isEnabled());
    QCOMPARE(window.kopie(), levelPicture(smallLevelSet()[1], TileStrips::load(TileSet::Editor, 1)));
}

void EditorWindowTest::palettesShowTheirEntriesWithSilverGaps()
{
    const test::ScratchFolder folder;
    writeLevels(smallLevelSet());
    TMainForm window(false);
    const TileStrips strips = TileStrips::load(TileSet::Editor, 1);
    const QColor silver(192, 192, 192);

    // The left palette: the walls, block and arrows, the worm's head, clock to exit; the right
    // one the doors and keys.
    QList<Tile> left;
    for (int t = 1; t <= 11; ++t)
        left.append({Strip::Rahmen, t});
    left.append({Strip::Wurm, 4});
    for (int t = 3; t <= 6; ++t)
        left.append({Strip::Things, t});
    QList<Tile> right;
    for (int t = 7; t <= 12; ++t)
        right.append({Strip::Things, t});

    const auto check = [&](QWidget *palette, const QList<Tile> &entries) {
        const QImage shown = palette->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown.size(), QSize(20, 400));
        for (int y = 0; y < 400; ++y) {
            const int k = y / 25;
            const int inEntry = y % 25;
            for (int x = 0; x < 20; ++x) {
                const QColor expected = k < entries.size() && inEntry < CellSize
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
    QByteArray expected = writeLevels(smallLevelSet());
    TMainForm window(false);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QTest::mouseClick(window.Auswahl2, Qt::RightButton, {}, QPoint(10, 30));
    QCOMPARE(window.Pfeil->text(), QStringLiteral("-->"));
    QCOMPARE(window.Pfeil->pos(), QPoint(31, 30));
    QTest::mouseClick(window.Spielfeld, Qt::LeftButton, {}, cellCentre(212));
    QVERIFY(window.LevelBack->isEnabled());
    QTest::mouseClick(window.SaveLevel, Qt::LeftButton);

    expected[RecordSize + 211] = char(BlueKey);
    QCOMPARE(fileBytes(QStringLiteral("Tarso.dat")), expected);
    QVERIFY(!window.LevelBack->isEnabled());
    window.close();
    QVERIFY(!window.isVisible());
}

void EditorWindowTest::changePromptStandsBesideTheWindowInGerman()
{
    const test::ScratchFolder folder;
    const QByteArray file = writeLevels(smallLevelSet());
    TMainForm window(false);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::mouseClick(window.Spielfeld, Qt::LeftButton, {}, cellCentre(212));

    QPoint boxAt;
    QStringList buttons;
    test::whenShown<QMessageBox>([&](QMessageBox *box) {
        boxAt = box->frameGeometry().topLeft();
        for (QAbstractButton *button : box->buttons())
            buttons.append(button->text());
        QCOMPARE(box->text(), QStringLiteral("Level wurde verändert - Speichern ?"));
        box->button(QMessageBox::Abort)->click();
    });
    window.close();

    QVERIFY(window.isVisible());
    QCOMPARE(boxAt, window.frameGeometry().topLeft() + QPoint(145, 210));
    buttons.sort();
    QCOMPARE(buttons, (QStringList{QStringLiteral("&Abbrechen"), QStringLiteral("&Ja"), QStringLiteral("&Nein")}));
    QCOMPARE(fileBytes(QStringLiteral("Tarso.dat")), file);

    test::whenShown<QMessageBox>([](QMessageBox *box) { box->button(QMessageBox::No)->click(); });
    window.close();
    QVERIFY(!window.isVisible());
    QCOMPARE(fileBytes(QStringLiteral("Tarso.dat")), file);
}

QTEST_MAIN(EditorWindowTest)
#include "tst_editorwindow.moc"
