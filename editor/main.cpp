// SPDX-License-Identifier: GPL-3.0-or-later

// TarsoEdit: the level editor.

#include "companionwindow.h"
#include "levelfolder.h"
#include "mainform.h"
#include "medium.h"
#include "messagebox.h"
#include "programcommandline.h"
#include "programlanguage.h"
#include "programversion.h"
#include "testplayfolder.h"
#include "tilemarkschoice.h"
#include "tilestrips.h"

#include <QApplication>
#include <QDir>
#include <QTextStream>

#include <csignal>
#include <optional>

int main(int argc, char *argv[])
{
    // A write beyond the file-size limit (ulimit -f) then fails with its reason, as on a full
    // disk, and the editor goes on with the level unsaved, instead of the signal ending it.
    std::signal(SIGXFSZ, SIG_IGN);
    tarso::platform::ProgramLanguage language(tarso::platform::languageAtStart(argc, argv));
    tarso::platform::ProgramCommandLine commandLine(
        language, QStringLiteral("TarsoEdit"), tarso::platform::programVersion(),
        QString::fromUtf8(QT_TRANSLATE_NOOP(
            "CommandLine", "TarsoEdit, der Level-Editor von Tarso. Er bearbeitet Tarso.dat im aktuellen oder\n"
                           "im genannten Ordner und legt beim Start daneben die Sicherung Tarso.bak an; ohne\n"
                           "Tarso.dat dort beginnt er eine neue Leveldatei, die das erste Speichern anlegt.\n"
                           "Eine Leveldatei unter anderem Namen (etwa eine .tarso-Datei) öffnet er im Fenster\n"
                           "mit Strg+O; auf der Kommandozeile gehört sie als Tarso.dat in einen eigenen Ordner.")));
    const QCommandLineOption playerFolderOption(
        QStringLiteral("player-folder"),
        QString::fromUtf8(QT_TRANSLATE_NOOP("CommandLine", "Bearbeitet immer die Tarso.dat in ~/.local/share/tarso, die das Spiel aus dem Menü spielt; "
                       "beim ersten Start werden die mitgelieferten Level dorthin kopiert "
                       "(so startet das Anwendungsmenü den Editor).")));
    commandLine.addOption(playerFolderOption);
    if (const std::optional<int> answered = commandLine.answerHelpOrVersion(argc, argv))
        return *answered;

    QApplication application(argc, argv);
    language.install();
    tarso::platform::installTileMarks(tarso::platform::tileMarksAtStart());
    QApplication::setApplicationName(QStringLiteral("Tarso - Editor"));
    QApplication::setWindowIcon(tarso::programIcon(tarso::TileSet::Editor));
    // On Wayland the window names its menu entry, which gives it its name and icon there.
    QGuiApplication::setDesktopFileName(QStringLiteral(TARSO_DESKTOP_ENTRY));
    if (!commandLine.parse(tarso::platform::argumentTexts(argc, argv)))
        return 1;
    QTextStream err(stderr);
    const QStringList named = commandLine.positionalArguments();
    if (named.size() > 1 || (!named.isEmpty() && commandLine.isSet(playerFolderOption))) {
        err << "TarsoEdit: "
            << language.translate("CommandLine", "Der Editor bearbeitet einen Ordner: einen genannten, oder mit "
                                                 "--player-folder den des Spielers.")
            << '\n';
        return 2;
    }

    // Without the option the editor stays where it was started, so that a designer starts a new
    // level set in a folder of their own; a folder named is the one edited.
    const tarso::LevelFolder folder =
        !named.isEmpty()
            ? tarso::namedLevelFolder(tarso::FilePath(named.first()))
            : tarso::levelFolderAtStart(commandLine.isSet(playerFolderOption) ? tarso::FolderChoice::PlayerFolder
                                                                              : tarso::FolderChoice::StartFolder);
    if (!folder.problem.isEmpty())
        err << "TarsoEdit: " << folder.problem << '\n';
    err.flush();
    // Only a name that leads to no folder to edit leaves none: no window on another one.
    if (folder.path.native().isEmpty())
        return 2;
    tarso::platform::showStartProblem(folder.problem);

    // What an editor ended by a signal left of its test games.
    tarso::editor::TestPlayFolder::removeStale(QDir::tempPath());

    tarso::editor::TMainForm mainForm(folder.path, tarso::platform::isOnCdRom(folder.path));
    mainForm.show();
    if (tarso::editor::CompanionWindow::openAtStart())
        mainForm.Companion->toggle();
    return application.exec();
}
