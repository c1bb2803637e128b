// SPDX-License-Identifier: GPL-3.0-or-later

// The programs speak the desktop's language where they have a translation for it and German
// everywhere else; --language decides for one start.

#include "deathreason.h"
#include "editor/mainform.h"
#include "game/mainform.h"
#include "helpwindow.h"
#include "levelfile.h"
#include "levelfixtures.h"
#include "programlanguage.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>

namespace tarso {

using platform::Language;

namespace {

// The title of the help window a program shows, then the title of the document in it: the
// window's own text and the help file chosen for the language.
QStringList shownHelp(const QWidget &window)
{
    const auto *help = window.findChild<platform::HelpWindow *>();
    if (!help || !help->isVisible())
        return {};
    const auto *browser = help->findChild<QTextBrowser *>();
    return {help->windowTitle(), browser ? browser->documentTitle() : QString()};
}

} // namespace

class LanguageTest : public QObject {
    Q_OBJECT

private slots:
    void languageFollowsTheDesktopUnlessAsked_data();
    void languageFollowsTheDesktopUnlessAsked();
    void languageOfThisDesktop();
    void gameWindowSpeaksTheLanguage_data();
    void gameWindowSpeaksTheLanguage();
    void editorWindowSpeaksTheLanguage_data();
    void editorWindowSpeaksTheLanguage();

private:
    QString writtenLevelFolder();
    QTemporaryDir directory;
};

void LanguageTest::languageFollowsTheDesktopUnlessAsked_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("desktop");
    QTest::addColumn<Language>("expected");

    const QStringList none{QStringLiteral("Tarso")};
    const QStringList english{QStringLiteral("en-US"), QStringLiteral("en-Latn-US"), QStringLiteral("en")};
    const QStringList german{QStringLiteral("de-DE"), QStringLiteral("de-Latn-DE"), QStringLiteral("de")};
    QTest::newRow("English desktop") << none << english << Language::English;
    QTest::newRow("British desktop") << none << QStringList{QStringLiteral("en-GB")} << Language::English;
    QTest::newRow("German desktop") << none << german << Language::German;
    QTest::newRow("C/POSIX locale") << none << QStringList{} << Language::German;
    QTest::newRow("untranslated language") << none << QStringList{QStringLiteral("fr-FR"), QStringLiteral("fr")}
                                           << Language::German;
    QTest::newRow("French, then English") << none << QStringList{QStringLiteral("fr"), QStringLiteral("en")}
                                          << Language::English;
    QTest::newRow("German before English") << none << QStringList{QStringLiteral("de"), QStringLiteral("en")}
                                           << Language::German;
    QTest::newRow("--language en on a German desktop")
        << QStringList{QStringLiteral("Tarso"), QStringLiteral("--language"), QStringLiteral("en")} << german
        << Language::English;
    QTest::newRow("--language=de on an English desktop")
        << QStringList{QStringLiteral("Tarso"), QStringLiteral("--language=de")} << english << Language::German;
    QTest::newRow("-language en, as Qt writes its options")
        << QStringList{QStringLiteral("Tarso"), QStringLiteral("-language"), QStringLiteral("en")} << QStringList{}
        << Language::English;
    QTest::newRow("an unknown --language leaves the desktop's")
        << QStringList{QStringLiteral("Tarso"), QStringLiteral("--language"), QStringLiteral("fr")} << english
        << Language::English;
    QTest::newRow("after --, no option")
        << QStringList{QStringLiteral("Tarso"), QStringLiteral("--"), QStringLiteral("--language=en")} << german
        << Language::German;
}

void LanguageTest::languageFollowsTheDesktopUnlessAsked()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, desktop);
    QFETCH(Language, expected);
    QCOMPARE(platform::chosenLanguage(arguments, desktop), expected);
}

// The test runs under several LANG settings (see CMakeLists.txt), each with the language it
// must give; without one it runs as the other tests do, on a German desktop.
void LanguageTest::languageOfThisDesktop()
{
    const QString expected = qEnvironmentVariable("TARSO_EXPECTED_LANGUAGE", QStringLiteral("de"));
    QCOMPARE(platform::languageCode(platform::chosenLanguage({QStringLiteral("Tarso")}, platform::desktopLanguages())),
             expected);
}

QString LanguageTest::writtenLevelFolder()
{
    const QString path = directory.filePath(QStringLiteral("Tarso.dat"));
    if (!QFile::exists(path))
        [&] { QCOMPARE(writeLevelFile(path, test::decoratedTitleAndTwoLevels()), QString()); }();
    return directory.path();
}

void LanguageTest::gameWindowSpeaksTheLanguage_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QStringList>("menu");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QString>("wallDeath");
    QTest::addColumn<QString>("helpTitle");

    QTest::newRow("German") << Language::German
                            << QStringList{QStringLiteral("&Spiel"), QStringLiteral("&Neu"),
                                           QStringLiteral("&Highscores"), QStringLiteral("&Wiederholung ansehen …"),
                                           QStringLiteral("&Einstellungen …"),
                                           QStringLiteral("&Vollbild"), QStringLiteral("&Ton"), QStringLiteral("&Beenden"),
                                           QStringLiteral("&Info"), QStringLiteral("&Hilfe")}
                            << QStringList{QStringLiteral("Zeit"), QStringLiteral("Level"), QStringLiteral("Leben"),
                                           QStringLiteral("Punkte")}
                            << QStringLiteral("Du bist gegen eine Mauer gelaufen.") << QStringLiteral("Tarso - Hilfe");
    QTest::newRow("English") << Language::English
                             << QStringList{QStringLiteral("&Game"), QStringLiteral("&New"),
                                            QStringLiteral("&High scores"), QStringLiteral("&Watch a replay …"),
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
    platform::ProgramLanguage spoken(language);
    spoken.install();
    game::TMainForm window(writtenLevelFolder(), false);

    QStringList shown;
    const QList<QAction *> bar = window.menuBar()->actions();
    shown << bar[0]->text();
    for (QAction *action : bar[0]->menu()->actions()) {
        if (!action->isSeparator())
            shown << action->text();
    }
    shown << bar[1]->text() << bar[2]->text();
    QCOMPARE(shown, menu);
    QCOMPARE((QStringList{window.LZeit->text(), window.LLevel->text(), window.LLeben->text(), window.LPunkte->text()}),
             captions);
    QCOMPARE(game::deathSentence(game::HitWall), std::optional<QString>(wallDeath));
    window.Hilfe->trigger();
    QCOMPARE(shownHelp(window), (QStringList{helpTitle, helpTitle}));
}

void LanguageTest::editorWindowSpeaksTheLanguage_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("newLevelHint");
    QTest::addColumn<QString>("passwordLabel");
    QTest::addColumn<QStringList>("help");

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
    window.HilfeButton->click();
    QCOMPARE(shownHelp(window), help);
}

} // namespace tarso

QTEST_MAIN(tarso::LanguageTest)
#include "tst_language.moc"
