// SPDX-License-Identifier: GPL-3.0-or-later

#include "boardpaintbox.h"
#include "editor/mainform.h"
#include "gamedialogmaker.h"
#include "game/mainform.h"
#include "highscorefixtures.h"
#include "helpwindow.h"
#include "levelfile.h"
#include "levelfixtures.h"
#include "paintbox.h"
#include "tinfobox.h"

#include <QAccessible>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <iterator>
#include <memory>
#include <optional>
#include <utility>

using namespace tarso;

namespace {

// A pure layout container draws nothing of its own and takes no focus: a screen reader passes
// through it to the controls it holds, so it needs no name of its own. The panels of both
// windows are such frames, and so are the viewports inside lists. An empty label, such as an
// unused row of the high-score table, shows nothing and has nothing to say. A scroll bar of a
// list or a page is Qt's own part of it, which a screen reader announces by its role.
bool showsNothingOfItsOwn(const QWidget *widget)
{
    if (qobject_cast<const QScrollBar *>(widget))
        return true;
    const QMetaObject *type = widget->metaObject();
    if (type == &QWidget::staticMetaObject || type == &QFrame::staticMetaObject)
        return widget->focusPolicy() == Qt::NoFocus;
    const auto *label = qobject_cast<const QLabel *>(widget);
    return label && label->text().isEmpty() && label->pixmap().isNull();
}

QString nameOf(QAccessibleInterface *face)
{
    return face ? face->text(QAccessible::Name) : QString();
}

QString describe(const QWidget *widget)
{
    return QStringLiteral("%1 \"%2\"").arg(QLatin1String(widget->metaObject()->className()), widget->objectName());
}

// Every control the window shows, and every item of its menus, open or not, that lacks a name.
QStringList namelessControls(QWidget &window)
{
    QStringList nameless;
    QList<QWidget *> widgets = window.findChildren<QWidget *>();
    widgets.prepend(&window);
    for (QWidget *widget : std::as_const(widgets)) {
        if (!widget->isVisible() || showsNothingOfItsOwn(widget))
            continue;
        if (nameOf(QAccessible::queryAccessibleInterface(widget)).isEmpty())
            nameless << describe(widget);
    }
    for (QMenu *menu : window.findChildren<QMenu *>()) {
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(menu);
        for (int k = 0; face && k < face->childCount(); ++k) {
            QAccessibleInterface *item = face->child(k);
            if (!(item->state().invisible) && item->role() != QAccessible::Separator && nameOf(item).isEmpty())
                nameless << QStringLiteral("item %1 of menu %2").arg(k).arg(menu->title());
        }
    }
    return nameless;
}

} // namespace

class AccessibleNamesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void everyShownControlHasAName_data();
    void everyShownControlHasAName();
    void picturesAndValuesSayWhatTheyShow_data();
    void picturesAndValuesSayWhatTheyShow();
    void proofReportNamesEveryControl();

private:
    std::unique_ptr<QWidget> makeWindow(const QString &name);

    QTemporaryDir directory;
    QPoint corner;
    game::HighScoreTable table{directory.path(), false};
    // Of games at another tempo than the usual, which its dialog tells in a control of its own.
    game::HighScoreTable slowTable = game::HighScoreTable::atTempo(game::StepTempo::Slow, directory.path());
};

void AccessibleNamesTest::initTestCase()
{
    QVERIFY(directory.isValid());
    QCOMPARE(writeLevelFile(directory.filePath(QStringLiteral("Tarso.dat")), test::decoratedTitleAndTwoLevels()),
             QString());
    QAccessible::setActive(true);
}

// Each window and dialog by name, as its program makes it.
std::unique_ptr<QWidget> AccessibleNamesTest::makeWindow(const QString &name)
{
    if (name == u"game")
        return std::make_unique<game::TMainForm>(directory.path(), false);
    // The ghost's score shows over the board during a rematch, here of a game left at once.
    if (name == u"game in a rematch") {
        auto window = std::make_unique<game::TMainForm>(directory.path(), false);
        window->session().startGameAt(1);
        window->session().close();
        window->session().command(game::GameCommand::Rematch);
        return window;
    }
    if (name == u"editor")
        return std::make_unique<editor::TMainForm>(directory.path(), false);
    if (name == u"info box")
        return std::make_unique<TInfoBox>();
    if (name == u"help") {
        auto help = std::make_unique<platform::HelpWindow>(QStringLiteral("Tarso - Hilfe"),
                                                           QUrl(QStringLiteral("qrc:/help/tarso.html")));
        help->showContents();
        return help;
    }
    if (name == u"high scores, slow")
        return test::makeGameDialog(name, corner, slowTable);
    return test::makeGameDialog(name, corner, table);
}

void AccessibleNamesTest::everyShownControlHasAName_data()
{
    QTest::addColumn<QString>("window");
    for (const char *name : {"game", "game in a rematch", "editor", "password", "result", "death", "high scores", "high scores, slow",
                             "settings", "replays", "level sets", "level choice", "level of the day", "info box",
                             "help"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void AccessibleNamesTest::everyShownControlHasAName()
{
    QFETCH(QString, window);
    const std::unique_ptr<QWidget> shown = makeWindow(window);
    shown->show();
    QVERIFY(QTest::qWaitForWindowExposed(shown.get()));
    QCOMPARE(namelessControls(*shown).join(u", "), QString());
}

// The board and the palettes are pictures, the side panel's values bare numbers: each says what
// it shows. A click on an entry of the second palette makes it the chosen one.
// The report of "Level prüfen" (F8) comes on the proof's own time, inside the box's event loop:
// a watcher walks the box as it shows, and closes it.
void AccessibleNamesTest::proofReportNamesEveryControl()
{
    editor::TMainForm editor(directory.path(), false);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    std::optional<QStringList> nameless;
    QTimer watcher;
    watcher.setInterval(20);
    connect(&watcher, &QTimer::timeout, this, [&nameless] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        nameless = namelessControls(*box);
        box->close();
    });
    watcher.start();
    QTest::keyClick(editor.windowHandle(), Qt::Key_F8);
    QTRY_VERIFY_WITH_TIMEOUT(nameless.has_value(), 60000);
    QCOMPARE(nameless->join(u", "), QString());
}

void AccessibleNamesTest::picturesAndValuesSayWhatTheyShow_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("secondPaletteClicked");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    const QString firstEntries = QStringLiteral(
        "Einträge: Wand waagerecht, Wand senkrecht, Ecke oben links, Ecke oben rechts, Ecke unten links, "
        "Ecke unten rechts, Block, Pfeil nach rechts, Pfeil nach unten, Pfeil nach links, Pfeil nach oben, Wurm, "
        "Wecker, Herz, Gift, Ausgang");
    const QString secondEntries = QStringLiteral(
        "Einträge: Blaue Tür, Blauer Schlüssel, Orange Tür, Oranger Schlüssel, Violette Tür, Violetter Schlüssel");
    QTest::newRow("game board on the title") << "game board" << false << "Spielfeld, Titelbild" << QString();
    QTest::newRow("clock") << "clock" << false << "Zeit: 0" << QString();
    QTest::newRow("level number") << "level number" << false << "Level: 0" << QString();
    QTest::newRow("ghost's score") << "ghost's score" << false << "Punkte des Geists: 0" << QString();
    QTest::newRow("level of the day being made")
        << "level of the day being made" << false << "Level des Tages wird erzeugt …" << QString();
    QTest::newRow("editor board") << "editor board" << false << "Spielfeld, Level 1" << QString();
    QTest::newRow("tool button") << "tool button" << false << "Neuer Level" << "Neuer Level";
    QTest::newRow("first palette, chosen")
        << "first palette" << false << "Auswahl 1" << QStringLiteral("Gewählt: Wand waagerecht. ") + firstEntries;
    QTest::newRow("second palette") << "second palette" << false << "Auswahl 2" << secondEntries;
    QTest::newRow("first palette after a click on the second") << "first palette" << true << "Auswahl 1" << firstEntries;
    QTest::newRow("second palette, clicked")
        << "second palette" << true << "Auswahl 2" << QStringLiteral("Gewählt: Blauer Schlüssel. ") + secondEntries;
}

void AccessibleNamesTest::picturesAndValuesSayWhatTheyShow()
{
    QFETCH(QString, control);
    QFETCH(bool, secondPaletteClicked);
    QFETCH(QString, name);
    QFETCH(QString, description);
    game::TMainForm game(directory.path(), false);
    editor::TMainForm editor(directory.path(), false);
    if (secondPaletteClicked)
        QTest::mouseClick(editor.Auswahl2, Qt::LeftButton, {}, QPoint(5, 30));
    // The ghost's score shows only in a rematch.
    if (control == u"ghost's score") {
        game.session().startGameAt(1);
        game.session().close();
        game.session().command(game::GameCommand::Rematch);
    }
    const std::pair<const char *, QWidget *> controls[] = {
        {"game board", game.Spielfeld},     {"clock", game.LTime},          {"level number", game.LNr},
        {"editor board", editor.Spielfeld}, {"tool button", editor.NewLevel}, {"first palette", editor.Auswahl1},
        {"second palette", editor.Auswahl2}, {"ghost's score", game.GhostScore},
        {"level of the day being made", game.DailyMaking},
    };
    const auto shown = std::find_if(std::begin(controls), std::end(controls),
                                    [&control](const auto &entry) { return control == QLatin1String(entry.first); });
    QVERIFY(shown != std::end(controls));
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(shown->second);
    QCOMPARE(face->text(QAccessible::Name), name);
    QCOMPARE(face->text(QAccessible::Description), description);
}

QTEST_MAIN(AccessibleNamesTest)
#include "tst_accessiblenames.moc"
