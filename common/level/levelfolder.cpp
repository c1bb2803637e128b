// SPDX-License-Identifier: GPL-3.0-or-later

#include "levelfolder.h"

#include "atomicfile.h"
#include "levelfile.h"
#include "systemerror.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <cstdlib>

#include <sys/stat.h>
#include <unistd.h>

namespace tarso {

namespace {

// Where the stock level file lies, seen from the program's folder: installed, the build puts it
// in share/tarso (TARSO_STOCK_FOLDER_FROM_PROGRAM); in the build folder it lies beside the
// program.
const char *const StockFolders[] = {TARSO_STOCK_FOLDER_FROM_PROGRAM, "."};

bool exists(const FilePath &path)
{
    return ::access(path.native().constData(), F_OK) == 0;
}

// Makes `folder` and the folders above it that are missing, each for the user alone, as the
// XDG rules ask of the data folder. Returns the system's reason when it cannot, empty when the
// folder is there.
QString makeFolders(const QByteArray &folder)
{
    struct stat status {};
    if (::stat(folder.constData(), &status) == 0)
        return S_ISDIR(status.st_mode) ? QString() : systemErrorText(ENOTDIR);
    if (errno != ENOENT)
        return systemErrorText(errno);
    const qsizetype slash = folder.lastIndexOf('/');
    if (slash > 0) {
        if (QString above = makeFolders(folder.first(slash)); !above.isEmpty())
            return above;
    }
    // Another program may make the folder at the same moment.
    if (::mkdir(folder.constData(), 0700) != 0 && errno != EEXIST)
        return systemErrorText(errno);
    return {};
}

// The current folder as the system names it, "." when it has no name (it was removed).
FilePath currentFolder()
{
    char *name = ::getcwd(nullptr, 0);
    if (name == nullptr)
        return FilePath::fromNative(".");
    FilePath folder = FilePath::fromNative(name);
    std::free(name);
    return folder;
}

} // namespace

LevelFolder playerDataFolder()
{
    // As the variables spell it, in bytes.
    QByteArray dataHome = qgetenv("XDG_DATA_HOME");
    if (dataHome.isEmpty()) {
        const QByteArray home = qgetenv("HOME");
        if (home.isEmpty())
            return {FilePath::fromNative({}), QCoreApplication::translate("LevelFolder", "HOME ist nicht gesetzt.")};
        dataHome = home + "/.local/share";
    }
    return {FilePath::fromNative(dataHome + "/tarso"), {}};
}

LevelFolder madeSubfolder(const FilePath &folder, QByteArrayView name)
{
    const FilePath subfolder = folder.entry(name);
    if (const QString problem = makeFolders(subfolder.native()); !problem.isEmpty())
        return {FilePath::fromNative({}), QCoreApplication::translate("LevelFolder", "Kann den Ordner %1 nicht anlegen: %2")
                                               .arg(subfolder.shown(), problem)};
    return {subfolder, {}};
}

QString stockLevelFile()
{
    const QDir programFolder(QCoreApplication::applicationDirPath());
    for (const char *folder : StockFolders) {
        const QString candidate =
            QDir(programFolder.filePath(QString::fromUtf8(folder))).filePath(QString::fromLatin1(LevelFileName));
        if (QFileInfo(candidate).isFile())
            return QDir::cleanPath(candidate);
    }
    return {};
}

QString installedSetsFolder()
{
    const QString stock = stockLevelFile();
    return stock.isEmpty() ? QString() : QFileInfo(stock).dir().filePath(QStringLiteral("sets"));
}

LevelFolder chooseLevelFolder(FolderChoice choice, const FilePath &startFolder, const FilePath &stockLevelFile)
{
    if (choice == FolderChoice::StartFolder
        || (choice == FolderChoice::StartFolderWithLevels && exists(startFolder.entry(LevelFileName))))
        return {startFolder, {}};

    const LevelFolder player = playerDataFolder();
    const FilePath &playerFolder = player.path;
    QString whyNot = player.problem;
    if (whyNot.isEmpty())
        whyNot = makeFolders(playerFolder.native());
    if (!whyNot.isEmpty()) {
        const QString shownFolder =
            playerFolder.native().isEmpty() ? QStringLiteral("~/.local/share/tarso") : playerFolder.shown();
        return {startFolder, QCoreApplication::translate("LevelFolder", "Kann den Ordner %1 nicht anlegen: %2\nDie Level-Dateien bleiben im "
                                            "aktuellen Ordner %3.")
                                 .arg(shownFolder, whyNot, startFolder.shown())};
    }

    const FilePath playerLevelFile = playerFolder.entry(LevelFileName);
    // A missing stock file leaves the folder without levels: the game says so, the editor starts
    // a new level set.
    if (exists(playerLevelFile) || stockLevelFile.native().isEmpty())
        return {playerFolder, {}};
    const QString copyError = copyFileToNewFile(stockLevelFile, playerLevelFile);
    if (copyError.isEmpty() || exists(playerLevelFile))
        return {playerFolder, {}};
    return {playerFolder, QCoreApplication::translate("LevelFolder", "Kann die Level-Datei %1 nicht nach %2 kopieren: %3")
                              .arg(stockLevelFile.shown(), playerLevelFile.shown(), copyError)};
}

LevelFolder replayFolder()
{
    const LevelFolder player = playerDataFolder();
    if (!player.problem.isEmpty())
        return player;
    return madeSubfolder(player.path, "replays");
}

LevelFolder namedLevelFolder(const FilePath &named)
{
    const QByteArray &name = named.native();
    struct stat status {};
    if (::stat(name.constData(), &status) != 0)
        return {FilePath::fromNative({}), QCoreApplication::translate("LevelFolder", "Kann %1 nicht öffnen: %2")
                                              .arg(named.shown(), systemErrorText(errno))};
    if (S_ISDIR(status.st_mode))
        return {named, {}};
    const qsizetype slash = name.lastIndexOf('/');
    if (name.sliced(slash + 1) != LevelFileName)
        return {FilePath::fromNative({}),
                QCoreApplication::translate("LevelFolder",
                                            "%1 ist keine Tarso.dat: Der Editor bearbeitet die Tarso.dat eines "
                                            "Ordners. Eine Leveldatei unter anderem Namen gehört als Tarso.dat "
                                            "in einen eigenen Ordner.")
                    .arg(named.shown())};
    if (slash < 0)
        return {FilePath::fromNative("."), {}};
    return {FilePath::fromNative(slash == 0 ? QByteArray("/") : name.first(slash)), {}};
}

LevelFolder levelFolderAtStart(FolderChoice choice)
{
    return chooseLevelFolder(choice, currentFolder(), stockLevelFile());
}

} // namespace tarso
