// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/levelsaetzeform.h"
#include "game/levelwahlform.h"
#include "levelfixtures.h"
#include "modaldialogs.h"

#include <QDir>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>

using namespace tarso;
using namespace tarso::game;
using test::whenShown;

namespace {

using Kind = LevelSetAction::Kind;

// Works the two modal dialogs, the one for level sets and the one for levels, with a player's
// clicks and keys and checks what they return. The asking call comes back when the dialog is done,
// so a test first hands whenShown a callback that acts on the open dialog and then makes the call.
// The sets are entries built in memory, and the tables address them by their place in that list.
// Answers are written out as short texts, which lets a table hold and compare them.
LevelSetEntry setEntry(LevelSet::Kind kind, const QByteArray &name, int levels, int highestReached, qint32 bestScore,
                       const QString &damage = {})
{
    LevelSet set;
    set.kind = kind;
    set.name = name;
    set.folder = FilePath(QStringLiteral("/sets/") + QString::fromUtf8(name));
    set.damage = damage;
    // A damaged set holds no levels, whatever count the caller passes.
    set.levels = damage.isEmpty() ? levels : 0;
    set.title = test::decoratedTitleAndTwoLevels().front();
    // No entry starts in play; playersSets() marks the one that is.
    return LevelSetEntry{set, highestReached, bestScore, false};
}

// The stock set, the player's "Wald", "Wüste" and a set whose name is no UTF-8, and a damaged
// "Kaputt", with the set at `inPlay` in play.
std::vector<LevelSetEntry> playersSets(int inPlay)
{
    // The order matters: the tables use these places as row numbers, 0 for the stock set up to 4
    // for "Kaputt". The stock set has an empty name. The byte F6 cannot occur in UTF-8, which
    // makes the fourth name an invalid one.
    std::vector<LevelSetEntry> sets{
        setEntry(LevelSet::Kind::Stock, {}, 12, 3, 1234),
        setEntry(LevelSet::Kind::Players, "Wald", 5, 5, 900),
        setEntry(LevelSet::Kind::Players, "Wüste", 2, 1, 0),
        setEntry(LevelSet::Kind::Players, "Fl\xF6te", 1, 1, 70),
        setEntry(LevelSet::Kind::Players, "Kaputt", 0, 0, 0, QStringLiteral("Die Datei ist beschädigt.")),
    };
    // `inPlay` must be 0 to 4, as the index is not checked.
    sets[std::size_t(inPlay)].inPlay = true;
    return sets;
}

// An answer as a table writes it: its kind, the set's name, and what the kind carries.
QString described(const std::optional<LevelSetAction> &action)
{
    if (!action)
        return QStringLiteral("none");
    // Indexed by the kind's number, so the names must stand in the order of the enum's values, and
    // a new kind needs its name here.
    static const char *const kindNames[] = {"Play", "Rename", "Remove", "SaveCopy", "Edit"};
    QString text = QStringLiteral("%1 '%2'").arg(QLatin1StringView(kindNames[int(action->kind)]),
                                                 QString::fromUtf8(action->name));
    // Just two kinds carry more than the set's name: Rename has the new name and SaveCopy the
    // target file. A rename thus reads "Rename 'Wald' to 'Wiese'", while playing the stock set
    // reads "Play ''".
    if (action->kind == Kind::Rename)
        text += QStringLiteral(" to '%1'").arg(QString::fromUtf8(action->newName));
    if (action->kind == Kind::SaveCopy)
        text += QStringLiteral(" as ") + action->target.text();
    return text;
}

// Each key goes where the keyboard's focus is in the dialog, as a player's keys would.
void pressKeys(QWidget *dialog, const QList<int> &keys)
{
    for (const int key : keys) {
        // A key may have closed the dialog, and the keys left over then have nowhere to go.
        if (!dialog->isVisible())
            return;
        // Looked up anew for each key, because Tab moves the focus on. Without a focused widget
        // the key goes to the dialog itself.
        QWidget *focus = dialog->focusWidget();
        QTest::keyClick(focus ? focus : dialog, Qt::Key(key));
    }
}

QStringList rowTexts(const QListWidget *list)
{
    QStringList texts;
    for (int row = 0; row < list->count(); ++row)
        texts << list->item(row)->text();
    return texts;
}

// Names the enabled buttons by object name, in the fixed order of the list below. The expected
// lists must keep that order, since they are compared element by element.
QStringList offeredButtons(const TLevelsaetzeForm *dialog)
{
    QStringList offered;
    for (const QPushButton *button :
         {dialog->Spielen, dialog->Umbenennen, dialog->Entfernen, dialog->KopieSpeichern, dialog->ImEditor,
          dialog->Schliessen})
        if (button->isEnabled())
            offered << button->objectName();
    return offered;
}

} // namespace

// As the dialogs are modal, each test sets up its callback before it asks; the other way round,
// the call would wait with nobody to answer.
class SetDialogsTest : public QObject {
    Q_OBJECT

private slots:
    void eachRowShowsTheSetAndHowFarThePlayerCame();
    void eachActionAsksWhatItNeedsAndNamesTheSet_data();
    void eachActionAsksWhatItNeedsAndNamesTheSet();
    void onlyWhatASetAllowsIsOffered_data();
    void onlyWhatASetAllowsIsOffered();
    void theKeyboardAloneChoosesASet_data();
    void theKeyboardAloneChoosesASet();
    void theLastRefusalShowsAboveTheList_data();
    void theLastRefusalShowsAboveTheList();

    void levelsShowTheirBestScoresTheHighestSelected();
    void theKeyboardAloneChoosesALevel_data();
    void theKeyboardAloneChoosesALevel();

    void aDoubleClickChooses();

private:
    QPoint corner{40, 30};
    // Each entry is a level and its best score, in rising order of level. Level 3 is reached but
    // has no points, which covers the text for a level without a score.
    const QList<LevelProgress> reached{{1, 500}, {2, 1200}, {3, 0}};
};

void SetDialogsTest::eachRowShowsTheSetAndHowFarThePlayerCame()
{
    TLevelsaetzeForm form(corner, nullptr);
    // Filled while the dialog is open and compared after it has closed, because a failed QCOMPARE
    // inside the callback returns from the callback alone and not from the test.
    QStringList texts;
    QList<bool> greyed;
    whenShown<TLevelsaetzeForm>([&](TLevelsaetzeForm *dialog) {
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Levelsätze"));
        texts = rowTexts(dialog->Liste);
        // The text colour tells whether a row is greyed; just the damaged set's row should be.
        for (int row = 0; row < dialog->Liste->count(); ++row)
            greyed << (dialog->Liste->item(row)->foreground().color() == Qt::darkGray);
        dialog->Schliessen->click();
    });
    QCOMPARE(form.askLevelSets(playersSets(1), {}), std::nullopt);
    // A row has two lines, the name and then the figures. The set in play is marked behind its
    // name, a best score of 0 reads "noch kein Highscore", the invalid byte is written out as
    // \xF6, and a damaged set shows its damage in place of the figures.
    QCOMPARE(texts, (QStringList{
                        QStringLiteral("Mitgelieferte Level\n12 Level   erreicht bis Level 3   Highscore 1234 Punkte"),
                        QStringLiteral("Wald   (wird gespielt)\n5 Level   erreicht bis Level 5   Highscore 900 Punkte"),
                        QStringLiteral("Wüste\n2 Level   erreicht bis Level 1   noch kein Highscore"),
                        QStringLiteral("Fl\\xF6te\n1 Level   erreicht bis Level 1   Highscore 70 Punkte"),
                        QStringLiteral("Kaputt\nDie Datei ist beschädigt."),
                    }));
    QCOMPARE(greyed, (QList<bool>{false, false, false, false, true}));
}

void SetDialogsTest::eachActionAsksWhatItNeedsAndNamesTheSet_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("answer"); // the new name, Ja or Nein, the copy's file; empty: cancelled
    QTest::addColumn<QString>("asked");  // the name offered, the question, the file suggested
    QTest::addColumn<QString>("action");

    const QString home = QDir::homePath();
    // The stock set is named by its empty name, so the answer reads "Play ''".
    QTest::newRow("play the stock set") << 0 << QStringLiteral("Spielen") << QString() << QString()
                                        << QStringLiteral("Play ''");
    QTest::newRow("play a player's set") << 2 << QStringLiteral("Spielen") << QString() << QString()
                                         << QStringLiteral("Play 'Wüste'");
    QTest::newRow("rename") << 1 << QStringLiteral("Umbenennen") << QStringLiteral("Wiese") << QStringLiteral("Wald")
                            << QStringLiteral("Rename 'Wald' to 'Wiese'");
    // The spaces around the new name are cut off: "  Au  " is answered as "Au".
    QTest::newRow("rename, spaces around") << 1 << QStringLiteral("Umbenennen") << QStringLiteral("  Au  ")
                                           << QStringLiteral("Wald") << QStringLiteral("Rename 'Wald' to 'Au'");
    // Accepting the name unchanged is no rename, so there is no action and the dialog stays open
    // as after a cancel.
    QTest::newRow("rename to the same name") << 1 << QStringLiteral("Umbenennen") << QStringLiteral("Wald")
                                             << QStringLiteral("Wald") << QStringLiteral("none");
    QTest::newRow("rename cancelled") << 1 << QStringLiteral("Umbenennen") << QString() << QStringLiteral("Wald")
                                      << QStringLiteral("none");
    QTest::newRow("remove after Ja") << 2 << QStringLiteral("Entfernen") << QStringLiteral("Ja")
                                     << QStringLiteral("Levelsatz „Wüste“ wirklich entfernen?")
                                     << QStringLiteral("Remove 'Wüste'");
    QTest::newRow("remove, Nein") << 2 << QStringLiteral("Entfernen") << QStringLiteral("Nein")
                                  << QStringLiteral("Levelsatz „Wüste“ wirklich entfernen?") << QStringLiteral("none");
    // A damaged set cannot be played, but it can still be removed, and the question is the same.
    QTest::newRow("remove a damaged set") << 4 << QStringLiteral("Entfernen") << QStringLiteral("Ja")
                                          << QStringLiteral("Levelsatz „Kaputt“ wirklich entfernen?")
                                          << QStringLiteral("Remove 'Kaputt'");
    QTest::newRow("save a copy") << 1 << QStringLiteral("KopieSpeichern") << QStringLiteral("/tmp/geteilt/Wald.tarso")
                                 << home + QStringLiteral("/Wald.tarso")
                                 << QStringLiteral("SaveCopy 'Wald' as /tmp/geteilt/Wald.tarso");
    // With no name to build on, the suggested file takes the title the list shows for the stock
    // set, "Mitgelieferte Level". The answer still carries the empty name.
    QTest::newRow("save a copy of the stock set")
        << 0 << QStringLiteral("KopieSpeichern") << QStringLiteral("/tmp/Tarso.tarso")
        << home + QStringLiteral("/Mitgelieferte Level.tarso") << QStringLiteral("SaveCopy '' as /tmp/Tarso.tarso");
    // An empty file name from askCopyTarget counts as cancelled.
    QTest::newRow("save a copy, cancelled") << 1 << QStringLiteral("KopieSpeichern") << QString()
                                            << home + QStringLiteral("/Wald.tarso") << QStringLiteral("none");
    QTest::newRow("open in the editor") << 1 << QStringLiteral("ImEditor") << QString() << QString()
                                        << QStringLiteral("Edit 'Wald'");
    QTest::newRow("Schließen") << 1 << QStringLiteral("Schliessen") << QString() << QString()
                               << QStringLiteral("none");
}

// An action asked of the set selected closes the dialog with it; an action whose question was
// turned down leaves the dialog open, to choose again.
void SetDialogsTest::eachActionAsksWhatItNeedsAndNamesTheSet()
{
    QFETCH(int, row);
    QFETCH(QString, button);
    QFETCH(QString, answer);
    QFETCH(QString, asked);
    QFETCH(QString, action);

    TLevelsaetzeForm form(corner, nullptr);
    QString seenQuestion;
    // Replaces the question for the target file, so no file dialog opens: it notes the file
    // suggested and returns the row's answer at once.
    form.askCopyTarget = [&](const QString &suggestedFile) {
        seenQuestion = suggestedFile;
        return answer;
    };
    bool stillOpen = false;
    whenShown<TLevelsaetzeForm>([&](TLevelsaetzeForm *dialog) {
        dialog->Liste->setCurrentRow(row);
        // The callback for the inner dialog must be set before the button is clicked below,
        // because that click does not return until the inner dialog has been answered.
        if (button == u"Umbenennen") {
            whenShown<QInputDialog>([&](QInputDialog *input) {
                // Read before the new text is set, since the name offered at first is what the
                // table expects.
                seenQuestion = input->textValue();
                input->setTextValue(answer);
                answer.isEmpty() ? input->reject() : input->accept();
            });
        } else if (button == u"Entfernen") {
            whenShown<QMessageBox>([&](QMessageBox *box) {
                seenQuestion = box->text();
                // The buttons are found by their standard role, so this does not depend on their
                // labels; "Ja" is just the table's word for Yes.
                box->button(answer == u"Ja" ? QMessageBox::Yes : QMessageBox::No)->click();
            });
        }
        // The table's button names are object names, so they must match those of the dialog, such
        // as "KopieSpeichern".
        dialog->findChild<QPushButton *>(button)->click();
        // Once the click has returned, the dialog has either closed with an action or stayed open
        // for another choice.
        stillOpen = dialog->isVisible();
    });
    const std::optional<LevelSetAction> chosen = form.askLevelSets(playersSets(1), {});

    QCOMPARE(seenQuestion, asked);
    QCOMPARE(described(chosen), action);
    // The dialog stays open exactly when no action came of the click, as after a cancelled rename.
    // Schließen is the exception: it gives no action either, but it does close.
    QCOMPARE(stillOpen, !chosen && button != u"Schliessen");
}

void SetDialogsTest::onlyWhatASetAllowsIsOffered_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("offered");

    const QString schliessen = QStringLiteral("Schliessen");
    // The stock set cannot be renamed, removed or edited, but it can be played and copied.
    QTest::newRow("the stock set: played and shared")
        << 0 << QStringList{QStringLiteral("Spielen"), QStringLiteral("KopieSpeichern"), schliessen};
    QTest::newRow("a player's set: everything")
        << 1 << QStringList{QStringLiteral("Spielen"), QStringLiteral("Umbenennen"), QStringLiteral("Entfernen"),
                            QStringLiteral("KopieSpeichern"), QStringLiteral("ImEditor"), schliessen};
    // A damaged set offers neither playing nor copying, nor renaming or editing. Schließen is
    // enabled in each row.
    QTest::newRow("a damaged set: removed") << 4 << QStringList{QStringLiteral("Entfernen"), schliessen};
}

void SetDialogsTest::onlyWhatASetAllowsIsOffered()
{
    QFETCH(int, row);
    QFETCH(QStringList, offered);

    TLevelsaetzeForm form(corner, nullptr);
    QStringList seen;
    whenShown<TLevelsaetzeForm>([&](TLevelsaetzeForm *dialog) {
        dialog->Liste->setCurrentRow(row);
        seen = offeredButtons(dialog);
        dialog->Schliessen->click();
    });
    QCOMPARE(form.askLevelSets(playersSets(0), {}), std::nullopt);
    QCOMPARE(seen, offered);

    // A damaged stock set, its file missing, offers nothing but Schließen.
    whenShown<TLevelsaetzeForm>([&](TLevelsaetzeForm *dialog) {
        seen = offeredButtons(dialog);
        dialog->Schliessen->click();
    });
    std::vector<LevelSetEntry> missing{
        setEntry(LevelSet::Kind::Stock, {}, 0, 0, 0, QStringLiteral("Die Level-Datei fehlt."))};
    QCOMPARE(form.askLevelSets(missing, {}), std::nullopt);
    QCOMPARE(seen, QStringList{QStringLiteral("Schliessen")});
}

void SetDialogsTest::theKeyboardAloneChoosesASet_data()
{
    QTest::addColumn<int>("inPlay");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QString>("action");

    // The dialog opens with the set in play selected, here row 2, so Enter alone plays "Wüste".
    QTest::newRow("Enter plays the set in play") << 2 << QList<int>{Qt::Key_Return} << QStringLiteral("Play 'Wüste'");
    QTest::newRow("down, Enter plays the next set")
        << 0 << QList<int>{Qt::Key_Down, Qt::Key_Return} << QStringLiteral("Play 'Wald'");
    // The keypad's Enter is a key code of its own, Key_Enter and not Key_Return, and must work the
    // same.
    QTest::newRow("up, Enter of the keypad") << 2 << QList<int>{Qt::Key_Up, Qt::Key_Enter}
                                             << QStringLiteral("Play 'Wald'");
    // Starts on row 3 and moves down to 4, the damaged "Kaputt". Enter there must leave the dialog
    // open, so Escape is needed to close it.
    QTest::newRow("Enter on a damaged set plays none, Escape closes")
        << 3 << QList<int>{Qt::Key_Down, Qt::Key_Return, Qt::Key_Escape} << QStringLiteral("none");
    QTest::newRow("Escape") << 1 << QList<int>{Qt::Key_Escape} << QStringLiteral("none");
    // The fifth Tab from the list lands on ImEditor, behind the four other actions. This needs a
    // set with all its buttons enabled, as Tab skips disabled ones, hence "Wald" in row 1. Enter
    // then presses the focused button instead of playing the set.
    QTest::newRow("Tab to Im Editor öffnen")
        << 1 << QList<int>{Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Return}
        << QStringLiteral("Edit 'Wald'");
}

// A game controller reaches the dialog as the arrow keys, Enter and Escape.
void SetDialogsTest::theKeyboardAloneChoosesASet()
{
    QFETCH(int, inPlay);
    QFETCH(QList<int>, keys);
    QFETCH(QString, action);

    TLevelsaetzeForm form(corner, nullptr);
    whenShown<TLevelsaetzeForm>([&](TLevelsaetzeForm *dialog) {
        // The key sequences rest on this start: the list has the focus and the set in play is the
        // current row.
        QCOMPARE(dialog->focusWidget(), dialog->Liste);
        QCOMPARE(dialog->Liste->currentRow(), inPlay);
        pressKeys(dialog, keys);
    });
    QCOMPARE(described(form.askLevelSets(playersSets(inPlay), {})), action);
}

void SetDialogsTest::theLastRefusalShowsAboveTheList_data()
{
    QTest::addColumn<QString>("problem");

    QTest::newRow("none") << QString();
    QTest::newRow("a name taken") << QStringLiteral("Es gibt schon einen Levelsatz „Wald“.");
}

void SetDialogsTest::theLastRefusalShowsAboveTheList()
{
    QFETCH(QString, problem);

    TLevelsaetzeForm form(corner, nullptr);
    bool shown = false;
    QString text;
    int listTop = 0;
    int problemBottom = 0;
    whenShown<TLevelsaetzeForm>([&](TLevelsaetzeForm *dialog) {
        // Visibility and positions have to be read before the click below, since closing the
        // dialog hides its children too.
        shown = dialog->Problem->isVisible();
        text = dialog->Problem->text();
        // mapTo gives the list's top edge in the dialog's own coordinates, even if the list sits
        // inside another widget.
        listTop = dialog->Liste->mapTo(dialog, QPoint(0, 0)).y();
        problemBottom = dialog->Problem->geometry().bottom();
        dialog->Schliessen->click();
    });
    QCOMPARE(form.askLevelSets(playersSets(0), problem), std::nullopt);
    QCOMPARE(shown, !problem.isEmpty());
    QCOMPARE(text, problem);
    // The position matters just when there is a refusal to show; without one the label is hidden.
    if (shown)
        QVERIFY2(listTop > problemBottom, qPrintable(QStringLiteral("%1 %2").arg(listTop).arg(problemBottom)));
}

void SetDialogsTest::levelsShowTheirBestScoresTheHighestSelected()
{
    TLevelwahlForm form(corner, nullptr);
    QStringList texts;
    int selected = -1;
    whenShown<TLevelwahlForm>([&](TLevelwahlForm *dialog) {
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Level wählen"));
        texts = rowTexts(dialog->Liste);
        // The row the dialog selects by itself, as nothing here touches the list first.
        selected = dialog->Liste->currentRow();
        dialog->Abbruch->click();
    });
    QCOMPARE(form.askLevel(reached), std::nullopt);
    QCOMPARE(texts, (QStringList{QStringLiteral("Level 1   Bestwert 500 Punkte"),
                                 QStringLiteral("Level 2   Bestwert 1200 Punkte"),
                                 QStringLiteral("Level 3   noch ohne Punkte")}));
    // Row 2 is level 3, the highest reached, although its best score is the lowest.
    QCOMPARE(selected, 2);
}

void SetDialogsTest::theKeyboardAloneChoosesALevel_data()
{
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<int>("level"); // 0 for none

    // Rows count from 0 and levels from 1. Enter takes the preselected row 2, level 3; one step up
    // gives level 2, and Home gives level 1.
    QTest::newRow("Enter: the highest reached") << QList<int>{Qt::Key_Return} << 3;
    QTest::newRow("up, Enter") << QList<int>{Qt::Key_Up, Qt::Key_Return} << 2;
    QTest::newRow("Home, Enter of the keypad") << QList<int>{Qt::Key_Home, Qt::Key_Enter} << 1;
    // Moving the selection is not yet a choice: Escape gives no level even after the move.
    QTest::newRow("Escape") << QList<int>{Qt::Key_Up, Qt::Key_Escape} << 0;
    // Enter goes to the focused button, so on Abbruch it cancels and does not choose the selected
    // level.
    QTest::newRow("Tab to Abbruch") << QList<int>{Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Return} << 0;
}

void SetDialogsTest::theKeyboardAloneChoosesALevel()
{
    QFETCH(QList<int>, keys);
    QFETCH(int, level);

    TLevelwahlForm form(corner, nullptr);
    whenShown<TLevelwahlForm>([&](TLevelwahlForm *dialog) {
        QCOMPARE(dialog->focusWidget(), dialog->Liste);
        pressKeys(dialog, keys);
    });
    // Levels start at 1, which leaves 0 free to mean no answer in the table.
    QCOMPARE(form.askLevel(reached), level == 0 ? std::nullopt : std::optional(level));
}

// A double-click on a row chooses it as Spielen or OK would.
void SetDialogsTest::aDoubleClickChooses()
{
    // The cell's rectangle is in the coordinates of the list's viewport, so the mouse events go to
    // the viewport and not to the list. The single click comes first, as with a real mouse, and
    // makes the row current.
    const auto doubleClick = [](QListWidget *list, int row) {
        const QRect cell = list->visualItemRect(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, cell.center());
    };

    TLevelsaetzeForm sets(corner, nullptr);
    // The stock set in row 0 is in play and preselected, so "Wüste" can come just from the
    // double-click on row 2.
    whenShown<TLevelsaetzeForm>([&](TLevelsaetzeForm *dialog) { doubleClick(dialog->Liste, 2); });
    QCOMPARE(described(sets.askLevelSets(playersSets(0), {})), QStringLiteral("Play 'Wüste'"));

    TLevelwahlForm levels(corner, nullptr);
    // Again a row other than the preselected one: row 0 is level 1, while the dialog opens on
    // level 3.
    whenShown<TLevelwahlForm>([&](TLevelwahlForm *dialog) { doubleClick(dialog->Liste, 0); });
    QCOMPARE(levels.askLevel(reached), std::optional(1));
}

// Widgets need a QApplication, which this macro creates before it runs the tests.
QTEST_MAIN(SetDialogsTest)
#include "tst_setdialogs.moc"
