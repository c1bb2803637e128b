// SPDX-License-Identifier: GPL-3.0-or-later

// Tarso: the worm game.

#include "besideplacement.h"
#include "levelfolder.h"
#include "mainform.h"
#include "medium.h"
#include "messagebox.h"
#include "programcommandline.h"
#include "programlanguage.h"
#include "programversion.h"
#include "tilemarkschoice.h"
#include "tilestrips.h"
#include "windowplacement.h"

#include <QApplication>
#include <QFile>
#include <QRect>
#include <QTextStream>
#include <QTimer>

#include <csignal>
#include <optional>

int main(int argc, char *argv[])
{
    // A write beyond the file-size limit (ulimit -f) then fails with its reason, as on a full
    // disk: a save is refused with it, instead of the signal ending the game with its replay.
    std::signal(SIGXFSZ, SIG_IGN);
    // --level starts a new game at once, as the editor does to try a level; without it the game
    // starts on its title picture. --player-folder is how the menu entry starts the game.
    tarso::platform::ProgramLanguage language(tarso::platform::languageAtStart(argc, argv));
    tarso::platform::ProgramCommandLine commandLine(
        language, QStringLiteral("Tarso"), tarso::platform::programVersion(),
        QString::fromUtf8(QT_TRANSLATE_NOOP("CommandLine", "Tarso, das Wurmspiel. Es spielt die Level aus Tarso.dat im aktuellen Ordner;\n"
                       "ohne Tarso.dat dort aus ~/.local/share/tarso ($XDG_DATA_HOME/tarso), wohin beim\n"
                       "ersten Start die mitgelieferten Level kopiert werden. Die Highscores stehen in\n"
                       "TarsoScore.dat neben Tarso.dat. Eine genannte Datei (Tarso DATEI, etwa eine .tarso)\n"
                       "wird geprüft, als Levelsatz übernommen und gespielt.")));
    const QCommandLineOption levelOption(
        QStringLiteral("level"),
        QString::fromUtf8(QT_TRANSLATE_NOOP("CommandLine", "Beginnt sofort ein neues Spiel bei Level <n>, ohne nach dem Passwort zu fragen.")),
        QStringLiteral("n"));
    commandLine.addOption(levelOption);
    const QCommandLineOption playerFolderOption(
        QStringLiteral("player-folder"),
        QString::fromUtf8(QT_TRANSLATE_NOOP("CommandLine", "Spielt immer aus ~/.local/share/tarso, auch wenn im aktuellen Ordner eine Tarso.dat liegt "
                       "(so startet das Anwendungsmenü das Spiel).")));
    commandLine.addOption(playerFolderOption);
    const QCommandLineOption muteOption(
        QStringLiteral("mute"),
        QString::fromUtf8(QT_TRANSLATE_NOOP("CommandLine", "Spielt diesmal ohne Ton; \"Ton\" im Menü Spiel schaltet ihn wieder an.")));
    commandLine.addOption(muteOption);
    const QCommandLineOption replayOption(
        QStringLiteral("replay"),
        QString::fromUtf8(QT_TRANSLATE_NOOP("CommandLine", "Zeigt das Spiel, das <file> aufgenommen hat, noch einmal im Fenster.")),
        QStringLiteral("file"));
    commandLine.addOption(replayOption);
    const QCommandLineOption testGameOption(
        QStringLiteral("test-game"),
        QString::fromUtf8(QT_TRANSLATE_NOOP("CommandLine", "Ein Testspiel aus dem Editor: es trägt nichts in die Highscores ein.")));
    commandLine.addOption(testGameOption);
    const QCommandLineOption dailyOption(
        QStringLiteral("daily"),
        QString::fromUtf8(QT_TRANSLATE_NOOP("CommandLine", "Spielt gleich den Level des Tages: für alle derselbe Level an diesem Datum.")));
    commandLine.addOption(dailyOption);
    // --beside x,y,width,height puts the window beside that frame on the screen rather than in
    // its middle: the editor's test game stands beside the editor so. A matter between the two
    // programs, so --help does not list it.
    QCommandLineOption besideOption(QStringLiteral("beside"), QString(), QStringLiteral("frame"));
    besideOption.setFlags(QCommandLineOption::HiddenFromHelp);
    commandLine.addOption(besideOption);
    if (const std::optional<int> answered = commandLine.answerHelpOrVersion(argc, argv))
        return *answered;

    QApplication application(argc, argv);
    language.install();
    tarso::platform::installTileMarks(tarso::platform::tileMarksAtStart());
    QApplication::setApplicationName(QStringLiteral("Tarso"));
    QApplication::setWindowIcon(tarso::programIcon(tarso::TileSet::Game));
    // On Wayland the window names its menu entry, which gives it its name and icon there.
    QGuiApplication::setDesktopFileName(QStringLiteral(TARSO_DESKTOP_ENTRY));
    // The arguments as their bytes: a file named may be no UTF-8.
    if (!commandLine.parse(tarso::platform::argumentTexts(argc, argv)))
        return 1;
    QTextStream err(stderr);
    const QStringList named = commandLine.positionalArguments();
    if (named.size() > 1) {
        err << "Tarso: " << language.translate("CommandLine", "Tarso nimmt eine Datei oder einen Ordner, nicht mehrere.")
            << '\n';
        return 2;
    }
    if (commandLine.isSet(replayOption) && commandLine.isSet(levelOption)) {
        err << "Tarso: "
            << language.translate("CommandLine", "--replay und --level schließen einander aus: eine Wiederholung "
                                                 "beginnt bei dem Level, bei dem sie aufgenommen wurde.")
            << '\n';
        return 2;
    }
    if (commandLine.isSet(dailyOption)
        && (commandLine.isSet(replayOption) || commandLine.isSet(levelOption) || commandLine.isSet(testGameOption))) {
        err << "Tarso: "
            << language.translate("CommandLine", "--daily schließt --replay, --level und --test-game aus: der Level "
                                                 "des Tages ist ein Spiel für sich.")
            << '\n';
        return 2;
    }
    bool isNumber = true;
    const int startLevel = commandLine.isSet(levelOption) ? commandLine.value(levelOption).toInt(&isNumber) : 0;
    if (!isNumber) {
        err << "Tarso: " << language.translate("CommandLine", "--level braucht eine Levelnummer.") << '\n';
        return 2;
    }
    const std::optional<QRect> beside =
        commandLine.isSet(besideOption) ? tarso::platform::frameFromBesideArgument(commandLine.value(besideOption))
                                        : std::nullopt;
    if (commandLine.isSet(besideOption) && !beside) {
        err << "Tarso: " << language.translate("CommandLine", "--beside braucht x,y,Breite,Höhe eines Fensters.") << '\n';
        return 2;
    }

    const tarso::LevelFolder folder =
        tarso::levelFolderAtStart(commandLine.isSet(playerFolderOption) ? tarso::FolderChoice::PlayerFolder
                                                                        : tarso::FolderChoice::StartFolderWithLevels);
    if (!folder.problem.isEmpty())
        err << "Tarso: " << folder.problem << '\n';
    err.flush();
    tarso::platform::showStartProblem(folder.problem);

    tarso::game::TMainForm mainForm(folder.path, tarso::platform::isOnCdRom(folder.path),
                                    !commandLine.isSet(testGameOption));
    if (!mainForm.levelFileLoaded())
        return 1;
    if (commandLine.isSet(muteOption))
        mainForm.session().muteForThisStart();
    // A file opened from the desktop, say, becomes a set of the player's and is played; one
    // refused is said in a message, and the game starts as it would have.
    if (!named.isEmpty())
        mainForm.session().openLevelSet(tarso::FilePath(named.first()));
    if (commandLine.isSet(replayOption)) {
        // The file is the one the player names, wherever it lies.
        QString why;
        if (!mainForm.watchReplayFile(tarso::FilePath(commandLine.value(replayOption)), why)) {
            err << "Tarso: " << commandLine.value(replayOption) << ": " << why << '\n';
            return 2;
        }
    }
    if (commandLine.isSet(levelOption) && !mainForm.session().startGameAt(startLevel)) {
        err << "Tarso: " << language.translate("CommandLine", "Level %1 gibt es in Tarso.dat nicht.").arg(startLevel)
            << '\n';
        return 2;
    }
    // Without the option the window stands where it always did, in the middle of the screen.
    if (beside)
        tarso::platform::placeBeside(&mainForm, *beside);
    mainForm.show();
    // Once the window shows, so that it can say the level is being made; a level that cannot
    // be made is said in a message, and the game starts on its title picture.
    if (commandLine.isSet(dailyOption))
        QTimer::singleShot(0, &mainForm, [&mainForm] { mainForm.session().playDailyLevel(); });
    return application.exec();
}
