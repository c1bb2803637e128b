// SPDX-License-Identifier: GPL-3.0-or-later

#include "fonts.h"
#include "gamedialogmaker.h"
#include "game/aswform.h"
#include "game/endform.h"
#include "game/highscoreform.h"
#include "game/passwortform.h"
#include "highscorefixtures.h"
#include "levelfixtures.h"
#include "modaldialogs.h"
#include "passwordlookup.h"
#include "programlanguage.h"

#include <QDir>
#include <QFile>
#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QTemporaryDir>

#include <memory>

using namespace tarso;
using namespace tarso::game;
using test::makeGameDialog;
using test::tableOf;
using test::whenShown;

namespace {

using platform::FontFace;
using platform::Language;
using platform::uiFont;

// Looks through all descendants of the form for a label with this object name. If none is found,
// the result names the missing label, such as "<no P3>", so the comparison fails with a readable
// message instead of dereferencing null.
QString labelText(QWidget *form, const QString &name)
{
    const auto *label = form->findChild<QLabel *>(name);
    return label ? label->text() : QStringLiteral("<no %1>").arg(name);
}

// What a dialog reads to the player: its title, then its labels and buttons in the order it
// made them, the empty ones left out.
QStringList shownTexts(const QWidget &dialog)
{
    // The title goes in unconditionally, so it holds index 0 even if it is empty; only the
    // children's texts are filtered.
    QStringList texts{dialog.windowTitle()};
    for (const QObject *child : dialog.findChildren<QObject *>()) {
        QString text;
        if (const auto *label = qobject_cast<const QLabel *>(child))
            text = label->text();
        else if (const auto *button = qobject_cast<const QAbstractButton *>(child))
            text = button->text();
        // Children that are neither label nor button leave text empty and drop out here too. That
        // includes line edits, whose content is therefore not part of the list.
        if (!text.isEmpty())
            texts << text;
    }
    return texts;
}

// Compares rendered pixels, since QIcon has no equality operator. Both icons are drawn at 16
// pixels, and the expected one comes from the button's own style, so the check holds under
// whatever style the test runs with.
bool carriesStyleIcon(const QPushButton *button, QStyle::StandardPixmap icon)
{
    // The null test matters: two null images compare equal, so a button without an icon would pass
    // if the style had none to offer either.
    const QImage shown = button->icon().pixmap(16).toImage();
    return !shown.isNull() && shown == button->style()->standardIcon(icon).pixmap(16).toImage();
}

} // namespace

// Lets a StepTempo travel through the QVariant-based columns of a data table. It has to stand at
// global scope and ahead of the first addColumn<StepTempo> and QFETCH.
Q_DECLARE_METATYPE(tarso::game::StepTempo)

class GameDialogsTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function, and for data-driven ones before each row, so
    // rows don't see each other's score file, corner or table entries.
    void init();

    // Qt Test pairs functions by name: the slot ending in _data fills the rows, and the slot
    // without the suffix runs once per row. Renaming one of a pair without the other breaks the
    // link.
    void dialogsSpeakTheLanguage_data();
    void dialogsSpeakTheLanguage();
    void dailyRowsSpeakTheLanguage_data();
    void dailyRowsSpeakTheLanguage();
    void dialogsStandInPlaceBeforeTheyShow_data();
    void dialogsStandInPlaceBeforeTheyShow();
    void enterPressesTheFocusedButton_data();
    void enterPressesTheFocusedButton();

    void passwordFieldTakesEightCapitals_data();
    void passwordFieldTakesEightCapitals();
    void abortKeepsTheLevelAndEscapeDoesNothing();
    void passwordWindowClosedOtherwiseCountsAsAbort();
    void escapeLeavesTheGamesDialogsOpen_data();
    void escapeLeavesTheGamesDialogsOpen();

    void levelResultShowsPointsAndNextPassword_data();
    void levelResultShowsPointsAndNextPassword();
    void deathReasonSentences_data();
    void deathReasonSentences();

    void highScoreTableShowsTheFile();
    void newEntryIsTypedOverItsRowAndSaved();
    void windowClosedOtherwiseStoresTheEntryLikeOk();
    void eraseEmptiesAndWritesAtOnce();
    void fromCdRomNothingIsWritten();
    void highScoreTableTellsATempoOtherThanTheUsual_data();
    void highScoreTableTellsATempoOtherThanTheUsual();

    void shownDialogsCarryTheirIconsAndFieldFonts();

private:
    // The same directory is given to the table below, so tests can write or read this file
    // directly and check what the table and the dialog made of it.
    QString scoreFile() const { return directory.filePath(QStringLiteral("TarsoScore.dat")); }

    // Must be declared before table, whose initializer calls directory.path(); members are
    // initialized in the order of declaration. Qt removes the directory when the test object is
    // destroyed.
    QTemporaryDir directory;
    // Stands in for the position of the main window. The dialogs are expected to follow later
    // changes to it, as dialogsStandInPlaceBeforeTheyShow changes it between two showings of one
    // form.
    QPoint corner;
    LevelTable levels{};
    HighScoreTable table{directory.path(), false};
};

void GameDialogsTest::init()
{
    // The result is ignored on purpose: before the first test, and after tests that save nothing,
    // there is no file to remove.
    QFile::remove(scoreFile());
    corner = QPoint(40, 30);
    // One test object serves the whole run, so entries inserted by an earlier test would still be
    // in this table and would shift the ranks the next one expects.
    table.erase();
    // The index is the level number, with the title's slot at 0. NEUNZEICH has nine characters and
    // ZEHNZEICHN ten, both longer than the eight the password field accepts; the tests for the
    // field and for the result dialog rely on that.
    const char *passwords[] = {"TITEL", "EINS", "ZWEI", "NEUNZEICH", "ZEHNZEICHN"};
    for (int i = 0; i <= 4; ++i)
        levels[std::size_t(i)].Password.assign(passwords[i]);
}

void GameDialogsTest::dialogsSpeakTheLanguage_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<Language>("language");
    QTest::addColumn<QStringList>("texts");

    // The expected order follows the order of creation: first the ten rank numbers "1." to "10.",
    // then for each rank its name, level and points. An empty table shows the placeholder "Name1"
    // and two zeros here because the dialog is read before it is ever shown.
    QStringList tableRows;
    for (int rank = 1; rank <= 10; ++rank)
        tableRows << QStringLiteral("%1.").arg(rank);
    for (int rank = 1; rank <= 10; ++rank)
        tableRows << QStringLiteral("Name%1").arg(rank) << QStringLiteral("0") << QStringLiteral("0");

    // The design captions of the labels the dialogs fill at run time (a level's points and
    // password, the reason of a death) are never read and stay as they are.
    QTest::newRow("password, German")
        << QStringLiteral("password") << Language::German
        << QStringList{QStringLiteral("Eingabe Paßwort"), QStringLiteral("Paßwort :"), QStringLiteral("OK"),
                       QStringLiteral("Abbruch")};
    QTest::newRow("password, English")
        << QStringLiteral("password") << Language::English
        << QStringList{QStringLiteral("Enter password"), QStringLiteral("Password:"), QStringLiteral("OK"),
                       QStringLiteral("Cancel")};
    QTest::newRow("result, German")
        << QStringLiteral("result") << Language::German
        << QStringList{QStringLiteral("Auswertung"), QStringLiteral("Punkte für Level 1"), QStringLiteral("000000"),
                       QStringLiteral("Paßwort für Level 2"), QStringLiteral("WWWWWWWWWW"), QStringLiteral("OK")};
    QTest::newRow("result, English")
        << QStringLiteral("result") << Language::English
        << QStringList{QStringLiteral("Result"), QStringLiteral("Points for level 1"), QStringLiteral("000000"),
                       QStringLiteral("Password for level 2"), QStringLiteral("WWWWWWWWWW"), QStringLiteral("OK")};
    QTest::newRow("death, German") << QStringLiteral("death") << Language::German
                                   << QStringList{QStringLiteral("Auswertung"), QStringLiteral("Grund"),
                                                  QStringLiteral("OK")};
    QTest::newRow("death, English") << QStringLiteral("death") << Language::English
                                    << QStringList{QStringLiteral("Result"), QStringLiteral("Grund"),
                                                   QStringLiteral("OK")};
    QTest::newRow("level of the day, German")
        << QStringLiteral("level of the day") << Language::German
        << QStringList{QStringLiteral("Level des Tages"), QStringLiteral("Spielen"), QStringLiteral("Abbruch")};
    QTest::newRow("level of the day, English")
        << QStringLiteral("level of the day") << Language::English
        << QStringList{QStringLiteral("Level of the day"), QStringLiteral("Play"), QStringLiteral("Cancel")};
    // The runs of spaces in the heading line up the columns and are compared exactly, so a changed
    // caption needs the same spacing here.
    QTest::newRow("high scores, German")
        << QStringLiteral("high scores") << Language::German
        << QStringList{QStringLiteral("Highscores"), QStringLiteral("Platz  Name                         Level  Punkte")}
               + tableRows + QStringList{QStringLiteral("Löschen"), QStringLiteral("OK")};
    QTest::newRow("high scores, English")
        << QStringLiteral("high scores") << Language::English
        << QStringList{QStringLiteral("High scores"), QStringLiteral("Rank   Name                         Level  Score")}
               + tableRows + QStringList{QStringLiteral("Clear"), QStringLiteral("OK")};
}

void GameDialogsTest::dialogsSpeakTheLanguage()
{
    QFETCH(QString, dialog);
    QFETCH(Language, language);
    QFETCH(QStringList, texts);
    // Installed before the dialog is made: the dialog is never shown in this test, so its texts
    // must already be in the right language when its construction ends.
    platform::ProgramLanguage spoken(language);
    spoken.install();

    // The dialog is a temporary that lives until the end of this comparison, long enough for
    // shownTexts to copy the strings out of it.
    QCOMPARE(shownTexts(*makeGameDialog(dialog, corner, table)), texts);
}

void GameDialogsTest::dailyRowsSpeakTheLanguage_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<bool>("played");
    QTest::addColumn<QString>("row"); // after the date

    QTest::newRow("played, German") << Language::German << true
                                    << QStringLiteral("Bewertung 2, Räume mit Türen und Schlüsseln   Bestwert 150 Punkte");
    QTest::newRow("played, English") << Language::English << true
                                     << QStringLiteral("rating 2, Rooms with doors and keys   best 150 points");
    QTest::newRow("not played, German") << Language::German << false
                                        << QStringLiteral("Bewertung 2, Räume mit Türen und Schlüsseln   noch nicht gespielt");
    QTest::newRow("not played, English") << Language::English << false
                                         << QStringLiteral("rating 2, Rooms with doors and keys   not played yet");
}

void GameDialogsTest::dailyRowsSpeakTheLanguage()
{
    QFETCH(Language, language);
    QFETCH(bool, played);
    QFETCH(QString, row);
    platform::ProgramLanguage spoken(language);
    spoken.install();

    // An empty best means the level has not been played. Only the score of a best result turns up
    // in the expected rows; the replay name does not.
    game::DailyResult day{.day = QDate(2027, 1, 4), .rating = 2, .style = generator::LevelStyle::Rooms, .best = {}};
    if (played)
        day.best = game::DailyBest{.score = 150, .replay = "a.replay"};
    // Cuts off the date, which is the part before the first run of three spaces. With no end
    // given, section() keeps the rest including later separators, so the gap before "Bestwert" or
    // "best" is still compared.
    QCOMPARE(game::TTagesForm::rowText(day).section(QStringLiteral("   "), 1), row);
}

void GameDialogsTest::dialogsStandInPlaceBeforeTheyShow_data()
{
    QTest::addColumn<QString>("dialog");
    // Measured from corner, not from the screen: with corner at (40, 30), the password dialog's
    // (130, 175) puts its frame at (170, 205).
    QTest::addColumn<QPoint>("offset");

    QTest::newRow("password") << QStringLiteral("password") << QPoint(130, 175);
    QTest::newRow("level result") << QStringLiteral("result") << QPoint(130, 140);
    QTest::newRow("death reason") << QStringLiteral("death") << QPoint(135, 200);
    QTest::newRow("high scores") << QStringLiteral("highscore") << QPoint(110, 110);
}

// Each showing, the first one too, puts the dialog's frame at its offset from the main window.
void GameDialogsTest::dialogsStandInPlaceBeforeTheyShow()
{
    QFETCH(QString, dialog);
    QFETCH(QPoint, offset);
    const std::unique_ptr<QDialog> form = makeGameDialog(dialog, corner, table);
    QList<QPoint> seen;
    // QVERIFY returns from the lambda alone, not from the test. If the window is never exposed, no
    // position is appended, and the comparison of the whole list at the end fails as well. Hiding
    // the form makes the next show() a new showing.
    const auto showOnce = [&] {
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        seen.append(form->frameGeometry().topLeft());
        form->hide();
    };

    showOnce();
    // Moves the main window while the dialog is hidden. A dialog that worked out its place once,
    // at construction, would pass the first showing and fail the second.
    corner = QPoint(60, 70);
    showOnce();

    // For the password row this is (170, 205), then (190, 245). The parentheses around the list
    // keep the preprocessor from taking its commas as separators between macro arguments.
    QCOMPARE(seen, (QList<QPoint>{QPoint(40, 30) + offset, QPoint(60, 70) + offset}));
}

void GameDialogsTest::enterPressesTheFocusedButton_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("focus");
    // Whether Enter ends the dialog. For the high-score rows it also tells what the file must hold
    // afterwards.
    QTest::addColumn<bool>("closes");

    // With the focus in a text field, Enter has to act as OK. With the focus on another button it
    // must press that one, which the Abbruch and Löschen rows check.
    QTest::newRow("password field: OK") << QStringLiteral("password") << QStringLiteral("PasswortEdit") << true;
    QTest::newRow("password OK") << QStringLiteral("password") << QStringLiteral("OKButton") << true;
    QTest::newRow("password Abbruch") << QStringLiteral("password") << QStringLiteral("Abbruch") << true;
    QTest::newRow("high-score name: OK") << QStringLiteral("highscore") << QStringLiteral("Neuer_Eintrag") << true;
    QTest::newRow("high-score OK") << QStringLiteral("highscore") << QStringLiteral("OKButton") << true;
    QTest::newRow("high-score Löschen") << QStringLiteral("highscore") << QStringLiteral("EraseButton") << false;
}

void GameDialogsTest::enterPressesTheFocusedButton()
{
    QFETCH(QString, dialog);
    QFETCH(QString, focus);
    QFETCH(bool, closes);
    // An empty string stands for success in both calls; a message would appear in the output of
    // the failed comparison.
    QCOMPARE(writeHighScores(scoreFile(), tableOf({500, 300})), QString());
    QCOMPARE(table.read(), QString());
    const std::unique_ptr<QDialog> form = makeGameDialog(dialog, corner, table);

    bool stillOpen = false;
    // Set up before the call that opens the dialog, because that call does not return until the
    // dialog is closed. The callback can capture locals by reference since they outlive that call.
    whenShown<QDialog>([&](QDialog *shown) {
        QWidget *target = shown->findChild<QWidget *>(focus);
        QVERIFY(target);
        target->setFocus();
        QTest::keyClick(target, Qt::Key_Return);
        // Has to be read inside the callback: once the blocking call has returned, the dialog is
        // gone in either case and the difference is lost.
        stillOpen = shown->isVisible();
    });

    // The casts are unchecked and rest on the dialog name alone. A row for a third kind of dialog
    // would need its own branch, as everything but "password" is treated as the high-score form.
    if (dialog == u"password") {
        const std::optional<QString> typed = static_cast<TPasswortForm &>(*form).askPassword();
        QCOMPARE(stillOpen, !closes);
        // Both buttons close the dialog, so the returned value tells them apart: OK yields a
        // string, even an empty one, and Abbruch yields nothing.
        QCOMPARE(typed.has_value(), focus != u"Abbruch");
    } else {
        // 400 falls between the 500 and 300 read from the file, so it takes the second rank and is
        // expected at index 1.
        static_cast<THighScoreForm &>(*form).takeName(table.insert(400, 2));
        QCOMPARE(stillOpen, !closes);
        const game::THighScoreList saved = readHighScores(test::fileBytes(scoreFile())).list;
        // Löschen writes an empty table, so both scores read back as 0. After OK the file holds
        // 500 and the new 400.
        QCOMPARE(saved.Scores[0], closes ? 500 : 0);
        QCOMPARE(saved.Scores[1], closes ? 400 : 0);
    }
}

void GameDialogsTest::passwordFieldTakesEightCapitals_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    // The level the accepted text leads to, not what was typed. Empty and unknown passwords both
    // give level 1.
    QTest::addColumn<int>("level");

    QTest::newRow("empty field starts level 1") << QString() << QString() << 1;
    QTest::newRow("lower case typed as capitals") << QStringLiteral("zwei") << QStringLiteral("ZWEI") << 2;
    // The field stops at NEUNZEIC, which does not match the nine-character NEUNZEICH of level 3,
    // so the lookup falls back to level 1.
    QTest::newRow("no ninth character") << QStringLiteral("neunzeich") << QStringLiteral("NEUNZEIC") << 1;
    QTest::newRow("unknown password") << QStringLiteral("drei") << QStringLiteral("DREI") << 1;
}

void GameDialogsTest::passwordFieldTakesEightCapitals()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(int, level);

    // One form serves both showings below, so that text left over from the first would be noticed
    // in the second.
    TPasswortForm form(corner, nullptr);
    whenShown<TPasswortForm>([&](TPasswortForm *dialog) {
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Eingabe Paßwort"));
        QCOMPARE(dialog->pos(), QPoint(40 + 130, 30 + 175));
        QCOMPARE(dialog->PasswortEdit->text(), QString());
        QTest::keyClicks(dialog->PasswortEdit, typed);
        QCOMPARE(dialog->PasswortEdit->text(), shown);
        QTest::keyClick(dialog->PasswortEdit, Qt::Key_Return);
    });
    const std::optional<QString> typedThere = form.askPassword();
    // For the empty row this is an optional holding an empty string, which differs from the
    // nullopt of an abort.
    QCOMPARE(typedThere, std::optional(shown));
    // 4 is the highest level for which init() sets a password.
    QCOMPARE(levelForPassword(levels, 4, *typedThere), level);

    // The next showing starts empty again.
    whenShown<TPasswortForm>([](TPasswortForm *dialog) {
        QCOMPARE(dialog->PasswortEdit->text(), QString());
        dialog->OKButton->click();
    });
    QCOMPARE(form.askPassword(), std::optional(QString()));
}

void GameDialogsTest::abortKeepsTheLevelAndEscapeDoesNothing()
{
    TPasswortForm form(corner, nullptr);
    whenShown<TPasswortForm>([](TPasswortForm *dialog) {
        QTest::keyClicks(dialog->PasswortEdit, QStringLiteral("zwei"));
        // A plain QDialog rejects itself on Escape, so the form has to stop the key. The text
        // typed before must not be returned either once Abbruch is pressed.
        QTest::keyClick(dialog->PasswortEdit, Qt::Key_Escape);
        QVERIFY(dialog->isVisible());
        dialog->Abbruch->click();
    });
    QCOMPARE(form.askPassword(), std::nullopt);
}

void GameDialogsTest::passwordWindowClosedOtherwiseCountsAsAbort()
{
    TPasswortForm form(corner, nullptr);
    // close() takes the same path as the window manager's close button, without pressing one of
    // the dialog's own buttons.
    whenShown<TPasswortForm>([](TPasswortForm *dialog) { dialog->close(); });
    QCOMPARE(form.askPassword(), std::nullopt);
}

void GameDialogsTest::escapeLeavesTheGamesDialogsOpen_data()
{
    QTest::addColumn<QString>("dialog");

    QTest::newRow("level result") << QStringLiteral("result");
    QTest::newRow("death reason") << QStringLiteral("death");
    QTest::newRow("high-score table") << QStringLiteral("highscores");
}

// Their buttons are the only way out; the window manager's close counts as OK, as ever.
void GameDialogsTest::escapeLeavesTheGamesDialogsOpen()
{
    QFETCH(QString, dialog);
    // Hides the member of the same name: a separate table on the same directory, into which
    // nothing has been read.
    HighScoreTable table(directory.path(), false);
    const std::unique_ptr<QDialog> form = makeGameDialog(dialog, corner, table);
    bool openAfterEscape = false;
    // A zero timer fires once the event loop in exec() runs, so it must be queued before exec().
    // With the form as context, the callback is dropped should the form be destroyed first.
    QTimer::singleShot(0, form.get(), [&] {
        QTest::keyClick(form.get(), Qt::Key_Escape);
        // Recorded before close(), since exec() returns either way. If Escape had ended the
        // dialog, this would be false and the test would fail rather than hang.
        openAfterEscape = form->isVisible();
        form->close();
    });
    form->exec();
    QVERIFY(openAfterEscape);
    QVERIFY(!form->isVisible());
}

void GameDialogsTest::levelResultShowsPointsAndNextPassword_data()
{
    QTest::addColumn<Language>("language");
    // The level whose password is shown, which is one past the level just finished: 2 means points
    // for level 1 and the password of level 2, "ZWEI".
    QTest::addColumn<int>("levelNo");
    QTest::addColumn<int>("points");
    QTest::addColumn<QStringList>("texts");

    QTest::newRow("after level 1") << Language::German << 2 << 350
                                   << QStringList{QStringLiteral("Auswertung"), QStringLiteral("Punkte für Level Nr. 1"), QStringLiteral("350"),
                                                  QStringLiteral("Passwort für Level Nr. 2"), QStringLiteral("ZWEI")};
    QTest::newRow("in English") << Language::English << 2 << 350
                                << QStringList{QStringLiteral("Result"), QStringLiteral("Points for level no. 1"),
                                               QStringLiteral("350"), QStringLiteral("Password for level no. 2"),
                                               QStringLiteral("ZWEI")};
    // The eight-character limit belongs to the input field only; this label has to show the
    // password as the level table holds it.
    QTest::newRow("ten characters shown whole, no points")
        << Language::German << 4 << 0
        << QStringList{QStringLiteral("Auswertung"), QStringLiteral("Punkte für Level Nr. 3"), QStringLiteral("0"),
                       QStringLiteral("Passwort für Level Nr. 4"), QStringLiteral("ZEHNZEICHN")};
    // A negative sum is shown with its sign, not clamped to 0.
    QTest::newRow("points lost by negative scores")
        << Language::German << 3 << -25
        << QStringList{QStringLiteral("Auswertung"), QStringLiteral("Punkte für Level Nr. 2"), QStringLiteral("-25"),
                       QStringLiteral("Passwort für Level Nr. 3"), QStringLiteral("NEUNZEICH")};
}

void GameDialogsTest::levelResultShowsPointsAndNextPassword()
{
    QFETCH(Language, language);
    QFETCH(int, levelNo);
    QFETCH(int, points);
    QFETCH(QStringList, texts);
    platform::ProgramLanguage spoken(language);
    spoken.install();

    TAswForm form(corner, nullptr);
    whenShown<TAswForm>([&](TAswForm *dialog) {
        QCOMPARE(dialog->pos(), QPoint(40 + 130, 30 + 140));
        QCOMPARE((QStringList{dialog->windowTitle(), dialog->PunkteLabel->text(), dialog->Points->text(), dialog->PasswortLabel->text(),
                              dialog->PW->text()}),
                 texts);
        // Sent to the dialog itself rather than to its button, so Enter must work as OK without
        // the test choosing the focus.
        QTest::keyClick(dialog, Qt::Key_Return);
    });
    // Blocks until the callback has closed the dialog. The caller looks up the password, so the
    // form needs no access to the level table.
    form.showResult(levelNo, points, levels[std::size_t(levelNo)].Password.text());
    QVERIFY(form.isHidden());
}

void GameDialogsTest::deathReasonSentences_data()
{
    // Shown one after the other on the same form; the sentence is what the label holds after the
    // last one.
    QTest::addColumn<QList<int>>("reasons");
    QTest::addColumn<QString>("sentence");

    QTest::newRow("wall") << QList<int>{1} << QStringLiteral("Du bist gegen eine Mauer gelaufen.");
    QTest::newRow("poison") << QList<int>{2} << QStringLiteral("Du hast Dich eben vergiftet.");
    QTest::newRow("own body") << QList<int>{3} << QStringLiteral("Du solltest dich nicht selber fressen.");
    QTest::newRow("arrow") << QList<int>{4} << QStringLiteral("Das war die falsche Richtung.");
    // 2 sets the poison sentence, and 7 has no sentence of its own, so the label keeps its text.
    QTest::newRow("other value keeps the last sentence")
        << QList<int>{2, 7} << QStringLiteral("Du hast Dich eben vergiftet.");
    // On a fresh form there is no earlier sentence to keep, so the design caption remains.
    QTest::newRow("never shown before") << QList<int>{0} << QStringLiteral("Grund");
}

void GameDialogsTest::deathReasonSentences()
{
    QFETCH(QList<int>, reasons);
    QFETCH(QString, sentence);

    TEndForm form(corner, nullptr);
    for (const int reason : reasons) {
        // Registered anew for each reason, because each call of showReason() opens the dialog
        // again and needs its own click on OK.
        whenShown<TEndForm>([](TEndForm *dialog) {
            QCOMPARE(dialog->pos(), QPoint(40 + 135, 30 + 200));
            dialog->OKButton->click();
        });
        form.showReason(quint8(reason));
    }
    // Can be read after the dialog has closed, since closing hides the form and leaves its labels
    // alone.
    QCOMPARE(form.Grund->text(), sentence);
}

void GameDialogsTest::highScoreTableShowsTheFile()
{
    // Four entries for ten rows, so the checks below cover both filled rows and the empty
    // remainder.
    QCOMPARE(writeHighScores(scoreFile(), tableOf({500, 300, 300, 200})), QString());
    QCOMPARE(table.read(), QString());
    THighScoreForm form(table, corner, nullptr);

    whenShown<THighScoreForm>([](THighScoreForm *dialog) {
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Highscores"));
        QCOMPARE(dialog->pos(), QPoint(40 + 110, 30 + 110));
        // Without a new entry the name field stays out of the way and OK has the focus, so Enter
        // simply closes the table.
        QVERIFY(dialog->Neuer_Eintrag->isHidden());
        QCOMPARE(dialog->focusWidget(), dialog->OKButton);
        QCOMPARE(labelText(dialog, QStringLiteral("Name2")), QStringLiteral("Spieler 2"));
        QCOMPARE(labelText(dialog, QStringLiteral("L4")), QStringLiteral("4"));
        QCOMPARE(labelText(dialog, QStringLiteral("P1")), QStringLiteral("500"));
        // An unused rank shows no name but still a 0 for its points.
        QCOMPARE(labelText(dialog, QStringLiteral("Name10")), QString());
        QCOMPARE(labelText(dialog, QStringLiteral("P10")), QStringLiteral("0"));
        // Rows are 16 pixels high and start 16 below the top of rank 0: rank 3 lies at 16 * 3 + 16
        // = 64. The name field for a new entry uses the same rule.
        QCOMPARE(dialog->findChild<QLabel *>(QStringLiteral("P3"))->geometry(), QRect(239, 64, 47, 16));
        dialog->OKButton->click();
    });
    form.showTable();
    // Ranks count from 1, so 0 means that no new entry is being typed.
    QCOMPARE(form.NewEntryRank(), 0);
}

void GameDialogsTest::newEntryIsTypedOverItsRowAndSaved()
{
    // A full table, so that inserting an entry has to push the last one out.
    QCOMPARE(writeHighScores(scoreFile(), tableOf({500, 300, 300, 200, 100, 90, 80, 70, 60, 50})), QString());
    QCOMPARE(table.read(), QString());
    QCOMPARE(table.lowest(), 50);
    THighScoreForm form(table, corner, nullptr);
    whenShown<THighScoreForm>([](THighScoreForm *dialog) {
        // A new score goes ahead of equal ones: 300 lands on rank 2, before the two 300s already
        // there, and the former second entry moves to rank 3.
        QCOMPARE(dialog->NewEntryRank(), 2);
        QVERIFY(dialog->Neuer_Eintrag->isVisible());
        QCOMPARE(dialog->focusWidget(), dialog->Neuer_Eintrag);
        QCOMPARE(dialog->Neuer_Eintrag->text(), QString());
        QCOMPARE(dialog->Neuer_Eintrag->geometry(), QRect(53, 16 * 2 + 16, 144, 16));
        QCOMPARE(labelText(dialog, QStringLiteral("P2")), QStringLiteral("300"));
        QCOMPARE(labelText(dialog, QStringLiteral("L2")), QStringLiteral("4"));
        QCOMPARE(labelText(dialog, QStringLiteral("Name3")), QStringLiteral("Spieler 2"));
        QTest::keyClicks(dialog->Neuer_Eintrag, QStringLiteral("Maximilian der Große"));
        QTest::keyClick(dialog->Neuer_Eintrag, Qt::Key_Return);
    });
    // insert() changes the table in memory before the dialog opens; takeName() then collects the
    // name for that row and saves on closing.
    form.takeName(table.insert(300, 4));

    const THighScoreList saved = readHighScores(test::fileBytes(scoreFile())).list;
    // The typed name is cut to its first ten characters.
    QCOMPARE(saved.Names[1].text(), QStringLiteral("Maximilian"));
    QCOMPARE(saved.Scores[1], 300);
    // The 50 has dropped off the end, which leaves 60 as the last score and as the new threshold
    // from lowest().
    QCOMPARE(saved.Scores[9], 60);
    QCOMPARE(table.lowest(), 60);
    // The same size as an erased table has, so the length does not depend on how long the names
    // are.
    QCOMPARE(test::fileBytes(scoreFile()).size(), 160);
}

void GameDialogsTest::windowClosedOtherwiseStoresTheEntryLikeOk()
{
    THighScoreForm form(table, corner, nullptr);
    whenShown<THighScoreForm>([](THighScoreForm *dialog) {
        QCOMPARE(dialog->NewEntryRank(), 1);
        QTest::keyClicks(dialog->Neuer_Eintrag, QStringLiteral("Ida"));
        dialog->close();
    });
    // The table is empty, so any entry takes rank 1. The nine ranks below it remain at 0, which is
    // why lowest() is still 0 afterwards.
    form.takeName(table.insert(120, 2));
    const THighScoreList saved = readHighScores(test::fileBytes(scoreFile())).list;
    QCOMPARE(saved.Names[0].text(), QStringLiteral("Ida"));
    QCOMPARE(saved.Scores[0], 120);
    QCOMPARE(saved.LevelReached[0], 2);
    QCOMPARE(table.lowest(), 0);
}

void GameDialogsTest::eraseEmptiesAndWritesAtOnce()
{
    QCOMPARE(writeHighScores(scoreFile(), tableOf({500, 300, 300, 200, 100, 90, 80, 70, 60, 50})), QString());
    QCOMPARE(table.read(), QString());
    THighScoreForm form(table, corner, nullptr);
    whenShown<THighScoreForm>([this](THighScoreForm *dialog) {
        dialog->EraseButton->click();
        QCOMPARE(labelText(dialog, QStringLiteral("Name1")), QString());
        QCOMPARE(labelText(dialog, QStringLiteral("P1")), QStringLiteral("0"));
        // Read while the dialog is still open, which proves that the erase button itself writes
        // the file and not the later OK.
        QCOMPARE(test::fileBytes(scoreFile()), QByteArray(160, '\0'));
        dialog->OKButton->click();
    });
    form.showTable();
    QCOMPARE(table.lowest(), 0);
}

void GameDialogsTest::highScoreTableTellsATempoOtherThanTheUsual_data()
{
    QTest::addColumn<StepTempo>("tempo");
    QTest::addColumn<QString>("told"); // empty: the dialog as it always was

    QTest::newRow("normal") << StepTempo::Normal << QString();
    QTest::newRow("slow") << StepTempo::Slow << QStringLiteral("Tempo: Langsam");
    QTest::newRow("fast") << StepTempo::Fast << QStringLiteral("Tempo: Schnell");
}

void GameDialogsTest::highScoreTableTellsATempoOtherThanTheUsual()
{
    QFETCH(StepTempo, tempo);
    QFETCH(QString, told);
    // The usual tempo uses the ordinary table, the others get theirs from the factory. The false
    // means the program was not started from CD-ROM.
    HighScoreTable atTempo = tempo == StepTempo::Normal ? HighScoreTable(directory.path(), false)
                                                        : HighScoreTable::atTempo(tempo, directory.path());
    THighScoreForm form(atTempo, corner, nullptr);
    // Shows the same form twice, first as a plain table and then with a new entry, since both ways
    // of opening it must treat the tempo label alike.
    for (const bool newEntry : {false, true}) {
        whenShown<THighScoreForm>([&](THighScoreForm *dialog) {
            QCOMPARE(dialog->TempoLabel->isVisible(), !told.isEmpty());
            if (!told.isEmpty())
                QCOMPARE(dialog->TempoLabel->text(), told);
            dialog->OKButton->click();
        });
        if (newEntry)
            form.takeName(atTempo.insert(100, 1));
        else
            form.showTable();
    }
}

void GameDialogsTest::fromCdRomNothingIsWritten()
{
    QCOMPARE(writeHighScores(scoreFile(), tableOf({70})), QString());
    // Kept as raw bytes, so that the later comparison notices even a rewrite that would read back
    // as the same scores but differ in the file.
    const QByteArray old = test::fileBytes(scoreFile());
    // The true marks a start from CD-ROM: reading works as usual, but saving is replaced by a
    // message.
    HighScoreTable fromCdRom(directory.path(), true);
    QCOMPARE(fromCdRom.read(), QString());
    THighScoreForm form(fromCdRom, corner, nullptr);

    int messages = 0;
    whenShown<THighScoreForm>([&messages](THighScoreForm *dialog) {
        // Registered inside the outer callback, before OK is clicked: the click opens the message
        // box, which blocks until it is answered, so the handler must already be waiting.
        whenShown<QMessageBox>([&messages](QMessageBox *box) {
            QCOMPARE(
                box->text(),
                QStringLiteral("Highscores können nicht gespeichert werden,\nda Programm von CDRom gestartet wurde."));
            QCOMPARE(box->icon(), QMessageBox::Information);
            ++messages;
            box->button(QMessageBox::Ok)->click();
        });
        dialog->OKButton->click();
    });
    form.takeName(fromCdRom.insert(80, 1));
    // Counts the boxes outside the callback, because the checks inside would simply never run if
    // no message appeared.
    QCOMPARE(messages, 1);
    QCOMPARE(test::fileBytes(scoreFile()), old);
    // The entry stays in memory for the rest of the run.
    QCOMPARE(fromCdRom.list().Scores[0], 80);
}

// The dialogs are built at start, but their buttons' icons and their fields' fonts only come
// with the first showing; shown, they are complete.
void GameDialogsTest::shownDialogsCarryTheirIconsAndFieldFonts()
{
    TPasswortForm passwort(corner, nullptr);
    whenShown<TPasswortForm>([](TPasswortForm *dialog) {
        // Checked from within the showing, as the icon would still be missing on a form that was
        // only constructed.
        QVERIFY(carriesStyleIcon(dialog->OKButton, QStyle::SP_DialogOkButton));
        QVERIFY(carriesStyleIcon(dialog->Abbruch, QStyle::SP_DialogCancelButton));
        QCOMPARE(dialog->PasswortEdit->font(), uiFont(FontFace::TimesNewRoman, 15, true));
        dialog->Abbruch->click();
    });
    passwort.askPassword();

    THighScoreForm highScores(table, corner, nullptr);
    whenShown<THighScoreForm>([](THighScoreForm *dialog) {
        QVERIFY(carriesStyleIcon(dialog->OKButton, QStyle::SP_DialogOkButton));
        QVERIFY(carriesStyleIcon(dialog->EraseButton, QStyle::SP_TrashIcon));
        QVERIFY(dialog->Neuer_Eintrag->isVisible());
        QCOMPARE(dialog->Neuer_Eintrag->font(), uiFont(FontFace::MsSansSerif, 13, true));
        dialog->OKButton->click();
    });
    // takeName() rather than showTable(), because the name field is hidden without a new entry and
    // its visibility and font are checked above.
    highScores.takeName(table.insert(120, 1));
}

// Supplies main() with an application object and runs the slots. As the class is defined in this
// source file, the moc output has to be included after it.
QTEST_MAIN(GameDialogsTest)
#include "tst_gamedialogs.moc"
