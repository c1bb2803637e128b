// SPDX-License-Identifier: GPL-3.0-or-later

// The programs speak German unless the settings choose English or the desktop's language, which
// they speak where they have a translation for it; --language decides for one start.

#include "deathreason.h"
#include "editor/mainform.h"
#include "editor/rules/palette.h"
#include "game/mainform.h"
#include "helpwindow.h"
#include "levelfile.h"
#include "levelfixtures.h"
#include "paintbox.h"
#include "programlanguage.h"
#include "tilestrips.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>

#include <sys/stat.h>

namespace tarso {

using platform::Language;

namespace {

// The title of the help window a program shows, then the title of the document in it: the
// window's own text and the help file chosen for the language.
QStringList shownHelp(const QWidget &window)
{
    // findChild looks through the window's whole tree of children and returns null where it finds
    // no help window.
    const auto *help = window.findChild<platform::HelpWindow *>();
    // A help window that exists but is hidden counts as not shown. The empty list equals no
    // expected pair of titles, so the caller's comparison fails instead of a null pointer being
    // read.
    if (!help || !help->isVisible())
        return {};
    // Without a browser the second title stays empty, which also fails the comparison.
    const auto *browser = help->findChild<QTextBrowser *>();
    return {help->windowTitle(), browser ? browser->documentTitle() : QString()};
}

// The cell of the written levels' title and first level that holds poison.
constexpr int PoisonCell = 88;

// The poison tile of the strips a board of `set` takes in a language, as a board picture holds it.
QImage poisonTile(TileSet set, Language language)
{
    // Any language but English takes the German tiles.
    const TileLanguage tiles = language == Language::English ? TileLanguage::English : TileLanguage::German;
    const TileStrips strips = TileStrips::load(set, 1, tiles);
    const Tile poison = codeRow(Poison).tile.value();
    // Cuts the one cell-sized square out of the strip. QImage's comparison takes pictures of
    // different formats as unequal, so the tile is brought to RGB32 before it is compared with a
    // board or palette picture.
    return strips.strip(poison.strip)
        .copy(tileSourceRect(poison.number, CellSize))
        .convertToFormat(QImage::Format_RGB32);
}

} // namespace

// Qt Test runs the private slots in the order they are declared, and calls a slot ending in _data
// first to fill the table of rows for its namesake. One object serves the whole run, so its
// members last from one test to the next.
class LanguageTest : public QObject {
    Q_OBJECT

private slots:
    void languageFollowsTheDesktopUnlessAsked_data();
    void languageFollowsTheDesktopUnlessAsked();
    void languageOfThisDesktop();
    void germanUnlessTheSettingsChooseAnother_data();
    void germanUnlessTheSettingsChooseAnother();
    void settingsThatMustNotBeReadChooseGerman_data();
    void settingsThatMustNotBeReadChooseGerman();
    // Must stay ahead of the window tests: they install a language in this same process, and this
    // test asks what is spoken before that.
    void germanIsSpokenUntilALanguageIsInstalled();
    void gameWindowSpeaksTheLanguage_data();
    void gameWindowSpeaksTheLanguage();
    void editorWindowSpeaksTheLanguage_data();
    void editorWindowSpeaksTheLanguage();

private:
    // Gives the folder that holds Tarso.dat and writes that file at the first call.
    QString writtenLevelFolder();
    // Shared by the settings rows, which put tarso.ini here, and by the window tests, which put
    // Tarso.dat here. The folder and its contents go when the test object is destroyed.
    QTemporaryDir directory;
};

void LanguageTest::languageFollowsTheDesktopUnlessAsked_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("desktop");
    QTest::addColumn<Language>("expected");

    // The first argument is the program's own name, as in a real command line.
    const QStringList none{QStringLiteral("Tarso")};
    // The desktop's languages stand in order of preference, here with the forms of one language
    // from the exact to the general.
    const QStringList english{QStringLiteral("en-US"), QStringLiteral("en-Latn-US"), QStringLiteral("en")};
    const QStringList german{QStringLiteral("de-DE"), QStringLiteral("de-Latn-DE"), QStringLiteral("de")};
    QTest::newRow("English desktop") << none << english << Language::English;
    QTest::newRow("British desktop") << none << QStringList{QStringLiteral("en-GB")} << Language::English;
    QTest::newRow("German desktop") << none << german << Language::German;
    // An empty list offers no language to match, so the fallback is German.
    QTest::newRow("C/POSIX locale") << none << QStringList{} << Language::German;
    QTest::newRow("untranslated language") << none << QStringList{QStringLiteral("fr-FR"), QStringLiteral("fr")}
                                           << Language::German;
    // An untranslated language does not end the search: French is passed over and English, the
    // next wish, is taken. With French alone, as in the row before, German remains.
    QTest::newRow("French, then English") << none << QStringList{QStringLiteral("fr"), QStringLiteral("en")}
                                          << Language::English;
    QTest::newRow("German before English") << none << QStringList{QStringLiteral("de"), QStringLiteral("en")}
                                           << Language::German;
    QTest::newRow("--language en on a German desktop")
        << QStringList{QStringLiteral("Tarso"), QStringLiteral("--language"), QStringLiteral("en")} << german
        << Language::English;
    QTest::newRow("--language=de on an English desktop")
        << QStringList{QStringLiteral("Tarso"), QStringLiteral("--language=de")} << english << Language::German;
    // The desktop list is empty here and would give German, so English can come from the option
    // alone.
    QTest::newRow("-language en, as Qt writes its options")
        << QStringList{QStringLiteral("Tarso"), QStringLiteral("-language"), QStringLiteral("en")} << QStringList{}
        << Language::English;
    // The unknown value is dropped and the choice goes on to the desktop's list, not straight to
    // German.
    QTest::newRow("an unknown --language leaves the desktop's")
        << QStringList{QStringLiteral("Tarso"), QStringLiteral("--language"), QStringLiteral("fr")} << english
        << Language::English;
    // Had the word after -- been read as an option, the result would be English.
    QTest::newRow("after --, no option")
        << QStringList{QStringLiteral("Tarso"), QStringLiteral("--"), QStringLiteral("--language=en")} << german
        << Language::German;
}

void LanguageTest::languageFollowsTheDesktopUnlessAsked()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, desktop);
    QFETCH(Language, expected);
    // The choice is given as Desktop, so no settings file takes part and the rows differ just in
    // arguments and desktop list.
    QCOMPARE(platform::chosenLanguage(arguments, LanguageChoice::Desktop, desktop), expected);
}

void LanguageTest::germanUnlessTheSettingsChooseAnother_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("settings"); // the settings file's contents
    QTest::addColumn<Language>("expected");

    const QStringList none{QStringLiteral("Tarso")};
    const QStringList english{QStringLiteral("Tarso"), QStringLiteral("--language"), QStringLiteral("en")};
    // Each on an English desktop.
    QTest::newRow("no settings file") << none << QByteArray() << Language::German;
    // The file exists and can be read, but has no Language entry; this must come out like no file
    // at all.
    QTest::newRow("settings without a language") << none << QByteArray("[Play]\nStartPause=1\n") << Language::German;
    QTest::newRow("English chosen") << none << QByteArray("[Interface]\nLanguage=en\n") << Language::English;
    // Hands the choice to the desktop, which is English in these rows.
    QTest::newRow("the desktop's chosen") << none << QByteArray("[Interface]\nLanguage=desktop\n") << Language::English;
    QTest::newRow("German chosen") << none << QByteArray("[Interface]\nLanguage=de\n") << Language::German;
    // An unknown word in the settings falls back to German even on an English desktop, unlike an
    // unknown --language, which leaves the earlier choice standing.
    QTest::newRow("a word for no language") << none << QByteArray("[Interface]\nLanguage=klingon\n") << Language::German;
    QTest::newRow("--language en without a setting") << english << QByteArray() << Language::English;
    // The option and the setting contradict each other, and the option wins.
    QTest::newRow("--language de over English chosen")
        << QStringList{QStringLiteral("Tarso"), QStringLiteral("--language=de")}
        << QByteArray("[Interface]\nLanguage=en\n") << Language::German;
}

void LanguageTest::germanUnlessTheSettingsChooseAnother()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, settings);
    QFETCH(Language, expected);
    const QString file = directory.filePath(QStringLiteral("tarso.ini"));
    // The rows share one path, so the file of the row before is removed first. Empty contents then
    // mean that no file exists, not that an empty one does.
    QFile::remove(file);
    if (!settings.isEmpty())
        test::writeFileBytes(file, settings);
    // With an English desktop, a German result shows that the desktop was not asked.
    const QStringList englishDesktop{QStringLiteral("en-US"), QStringLiteral("en")};
    QCOMPARE(platform::chosenLanguage(arguments, readLanguageChoice(file), englishDesktop), expected);
}

void LanguageTest::settingsThatMustNotBeReadChooseGerman_data()
{
    // A word that tells the test what to put at the settings file's path.
    QTest::addColumn<QString>("inPlace");

    QTest::newRow("a FIFO") << QStringLiteral("FIFO");
    QTest::newRow("a folder") << QStringLiteral("folder");
    QTest::newRow("an oversized file choosing English") << QStringLiteral("oversized");
}

// Read before the program's window exists, a settings file that is no regular file, or one far
// larger than the game writes, must not hold the start up.
void LanguageTest::settingsThatMustNotBeReadChooseGerman()
{
    QFETCH(QString, inPlace);
    // A fresh folder for each row, so that a FIFO or folder in the file's place can't get in the
    // way of the next row or of other tests.
    QTemporaryDir scratch;
    const QString file = scratch.filePath(QStringLiteral("tarso.ini"));
    // Opening a FIFO for reading normally waits until somebody opens it for writing. Nobody does
    // here, so a reader that opened it that way would hang the test instead of failing it.
    if (inPlace == QStringLiteral("FIFO"))
        QVERIFY(mkfifo(QFile::encodeName(file).constData(), 0600) == 0);
    else if (inPlace == QStringLiteral("folder"))
        QVERIFY(QDir().mkdir(file));
    else
        test::writeFileBytes(file, "[Interface]\nLanguage=en\n" + QByteArray(LargestSettingsFile, ';'));
    // The oversized file is 24 bytes of valid settings followed by LargestSettingsFile semicolons,
    // so it is 24 bytes over that size. Its beginning chooses English, so German shows that not
    // even the beginning was used.
    QCOMPARE(readLanguageChoice(file), LanguageChoice::German);
}

// The test runs under several LANG settings (see CMakeLists.txt), each with the language it
// must give; without one it runs as the other tests do, on a German desktop.
void LanguageTest::languageOfThisDesktop()
{
    // The variable holds a language code such as "de", which is why the chosen language is turned
    // into its code before the comparison.
    const QString expected = qEnvironmentVariable("TARSO_EXPECTED_LANGUAGE", QStringLiteral("de"));
    const QStringList noArguments{QStringLiteral("Tarso")};
    QCOMPARE(platform::languageCode(
                 platform::chosenLanguage(noArguments, LanguageChoice::Desktop, platform::desktopLanguages())),
             expected);
    // Without a setting, German whatever the desktop's language.
    QCOMPARE(platform::chosenLanguage(noArguments, readLanguageChoice(settingsFile()), platform::desktopLanguages()),
             Language::German);
}

// A board built before the program's language is installed, as by a tool that installs none,
// shows the described German tiles on an English desktop too.
void LanguageTest::germanIsSpokenUntilALanguageIsInstalled()
{
    QCOMPARE(platform::spokenLanguage(), Language::German);
}

QString LanguageTest::writtenLevelFolder()
{
    const QString path = directory.filePath(QStringLiteral("Tarso.dat"));
    // Both window tests call this for each of their rows; the file written first serves them all.
    if (!QFile::exists(path)) {
        std::vector<TLevel> levels = test::decoratedTitleAndTwoLevels();
        // Poison goes into the title and the first level alike, so the tile is found whichever of
        // the two records a window opens with. Cells count from 1 in rows of 25, so cell 88 is the
        // thirteenth of the fourth row, well inside the border.
        levels[0].cell(PoisonCell) = Poison;
        levels[1].cell(PoisonCell) = Poison;
        // On a mismatch QCOMPARE leaves its function with a plain return, which does not compile
        // in a function that returns a QString. The lambda returns nothing and so can hold it. A
        // failed write is recorded as a test failure, but the folder is still returned.
        [&] { QCOMPARE(writeLevelFile(path, levels), QString()); }();
    }
    return directory.path();
}

void LanguageTest::gameWindowSpeaksTheLanguage_data()
{
    QTest::addColumn<Language>("language");
    // The texts in the order the test collects them: the first menu's title, its twelve entries
    // without the separators, then the second and third items of the menu bar. The ampersands mark
    // the access keys and are compared too.
    QTest::addColumn<QStringList>("menu");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QString>("wallDeath");
    QTest::addColumn<QString>("helpTitle");

    QTest::newRow("German") << Language::German
                            << QStringList{QStringLiteral("&Spiel"), QStringLiteral("&Neu"),
                                           QStringLiteral("&Highscores"), QStringLiteral("&Wiederholung ansehen …"),
                                           QStringLiteral("&Revanche"), QStringLiteral("Level des &Tages …"),
                                           QStringLiteral("&Level wählen …"), QStringLiteral("Levelsatz &öffnen …"),
                                           QStringLiteral("Level&sätze …"),
                                           QStringLiteral("&Einstellungen …"),
                                           QStringLiteral("&Vollbild"), QStringLiteral("&Ton"), QStringLiteral("&Beenden"),
                                           QStringLiteral("&Info"), QStringLiteral("&Hilfe")}
                            << QStringList{QStringLiteral("Zeit"), QStringLiteral("Level"), QStringLiteral("Leben"),
                                           QStringLiteral("Punkte")}
                            << QStringLiteral("Du bist gegen eine Mauer gelaufen.") << QStringLiteral("Tarso - Hilfe");
    QTest::newRow("English") << Language::English
                             << QStringList{QStringLiteral("&Game"), QStringLiteral("&New"),
                                            QStringLiteral("&High scores"), QStringLiteral("&Watch a replay …"),
                                            QStringLiteral("&Rematch"), QStringLiteral("Level of the &day …"),
                                            QStringLiteral("Choose a &level …"), QStringLiteral("&Open a level set …"),
                                            QStringLiteral("Level s&ets …"),
                                            QStringLiteral("&Settings …"),
                                            QStringLiteral("&Full screen"), QStringLiteral("&Sound"),
                                            QStringLiteral("&Quit"),
                                            QStringLiteral("&Info"), QStringLiteral("&Help")}
                             << QStringList{QStringLiteral("Time"), QStringLiteral("Level"), QStringLiteral("Lives"),
                                            QStringLiteral("Score")}
                             << QStringLiteral("You ran into a wall.") << QStringLiteral("Tarso - Help");
}

void LanguageTest::gameWindowSpeaksTheLanguage()
{
    QFETCH(Language, language);
    QFETCH(QStringList, menu);
    QFETCH(QStringList, captions);
    QFETCH(QString, wallDeath);
    QFETCH(QString, helpTitle);
    // Installed before the window is built, so that texts and tiles fetched during construction
    // are in the language. Being declared first, it is also destroyed after the window.
    platform::ProgramLanguage spoken(language);
    spoken.install();
    game::TMainForm window(writtenLevelFolder(), false);

    QStringList shown;
    const QList<QAction *> bar = window.menuBar()->actions();
    shown << bar[0]->text();
    // Separators have no text and are left out of the expected list, so adding or moving one does
    // not break the test, while a new or reordered entry does.
    for (QAction *action : bar[0]->menu()->actions()) {
        if (!action->isSeparator())
            shown << action->text();
    }
    shown << bar[1]->text() << bar[2]->text();
    QCOMPARE(shown, menu);
    // The extra parentheses keep the preprocessor from taking the commas within the braces for
    // further macro arguments.
    QCOMPARE((QStringList{window.LZeit->text(), window.LLevel->text(), window.LLeben->text(), window.LPunkte->text()}),
             captions);
    // The expected sentence is wrapped in an optional, so a missing sentence fails the comparison
    // as a wrong one does.
    QCOMPARE(game::deathSentence(game::HitWall), std::optional<QString>(wallDeath));
    QCOMPARE(test::boardCell(window.kopie(), PoisonCell), poisonTile(TileSet::Game, language));
    // Sets off the action as a user's choice would; the help window must be visible as soon as
    // this returns.
    window.Hilfe->trigger();
    // In the game the window and the document in it bear the same title, hence the one text twice.
    QCOMPARE(shownHelp(window), (QStringList{helpTitle, helpTitle}));
}

void LanguageTest::editorWindowSpeaksTheLanguage_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("newLevelHint");
    QTest::addColumn<QString>("passwordLabel");
    // The help window's title, then the document's; in the editor the two differ.
    QTest::addColumn<QStringList>("help");

    // The texts are compared to the letter, including the space before the colon that the German
    // label has and the English one lacks.
    QTest::newRow("German") << Language::German << QStringLiteral("Neuer Level") << QStringLiteral("Paßwort :")
                            << QStringList{QStringLiteral("Tarso - Editor - Hilfe"), QStringLiteral("TarsoEdit - Hilfe")};
    QTest::newRow("English") << Language::English << QStringLiteral("New level") << QStringLiteral("Password:")
                             << QStringList{QStringLiteral("Tarso - Editor - Help"), QStringLiteral("TarsoEdit - Help")};
}

void LanguageTest::editorWindowSpeaksTheLanguage()
{
    QFETCH(Language, language);
    QFETCH(QString, newLevelHint);
    QFETCH(QString, passwordLabel);
    QFETCH(QStringList, help);
    platform::ProgramLanguage spoken(language);
    spoken.install();
    editor::TMainForm window(writtenLevelFolder(), false);

    QCOMPARE(window.NewLevel->toolTip(), newLevelHint);
    QCOMPARE(window.LPasswort->text(), passwordLabel);
    // The board shows poison in the language, and the palette the very same tile.
    QCOMPARE(test::boardCell(window.kopie(), PoisonCell), poisonTile(TileSet::Editor, language));
    // The palette's entries follow the selection codes from FirstAuswahl1Selection on, so the
    // difference is the entry's index, counted from 0.
    const int poisonEntry = *codeRow(Poison).selectedCode - editor::FirstAuswahl1Selection;
    // Renders the palette widget into a picture, without reading it from the screen.
    const QImage palette = window.Auswahl1->grab().toImage();
    // Entries stand one below the other at a fixed pitch: index 0 begins at the top edge, index 2
    // at twice PaletteEntryPitch. The square cut out there starts at the left edge and has the
    // size of a board cell.
    QCOMPARE(palette.copy(QRect(QPoint(0, editor::PaletteEntryPitch * poisonEntry), QSize(CellSize, CellSize)))
                 .convertToFormat(QImage::Format_RGB32),
             poisonTile(TileSet::Editor, language));
    window.HilfeButton->click();
    QCOMPARE(shownHelp(window), help);
}

} // namespace tarso

// The windows are widgets and need the QApplication this macro sets up; a main without a GUI would
// not do.
QTEST_MAIN(tarso::LanguageTest)
#include "tst_language.moc"
