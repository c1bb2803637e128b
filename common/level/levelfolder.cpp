// SPDX-License-Identifier: GPL-3.0-or-later

#include "levelfolder.h"

#include "atomicfile.h"
#include "levelfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace tarso {

namespace {

// Where the stock level file lies, seen from the program's folder: installed, the build puts it
// in share/tarso (TARSO_STOCK_FOLDER_FROM_PROGRAM); in the build folder it lies beside the
// program.
const char *const StockFolders[] = {TARSO_STOCK_FOLDER_FROM_PROGRAM, "."};

QString levelFileIn(const QString &folder)
{
    return QDir(folder).filePath(QString::fromLatin1(LevelFileName));
}

// $XDG_DATA_HOME/tarso, by default ~/.local/share/tarso.
QString playerLevelFolder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QStringLiteral("tarso"));
}

} // namespace

QString stockLevelFile()
{
    const QDir programFolder(QCoreApplication::applicationDirPath());
    for (const char *folder : StockFolders) {
        const QString candidate = levelFileIn(programFolder.filePath(QString::fromUtf8(folder)));
        if (QFileInfo(candidate).isFile())
            return QDir::cleanPath(candidate);
    }
    return {};
}

LevelFolder chooseLevelFolder(FolderChoice choice, const QString &startFolder, const QString &stockLevelFile)
{
    if (choice == FolderChoice::StartFolder
        || (choice == FolderChoice::StartFolderWithLevels && QFileInfo::exists(levelFileIn(startFolder))))
        return {startFolder, {}};

    const QString playerFolder = playerLevelFolder();
    if (!QDir().mkpath(playerFolder))
        return {startFolder, QStringLiteral("Kann den Ordner %1 nicht anlegen; die Level-Dateien bleiben im "
                                            "aktuellen Ordner %2.")
                                 .arg(QDir::toNativeSeparators(playerFolder), QDir::toNativeSeparators(startFolder))};

    const QString playerLevelFile = levelFileIn(playerFolder);
    // A missing stock file leaves the folder without levels: the game says so, the editor starts
    // a new level set.
    if (QFileInfo::exists(playerLevelFile) || stockLevelFile.isEmpty())
        return {playerFolder, {}};
    const QString copyError = copyFileToNewFile(stockLevelFile, playerLevelFile);
    if (copyError.isEmpty() || QFileInfo::exists(playerLevelFile))
        return {playerFolder, {}};
    return {playerFolder,
            QStringLiteral("Kann die Level-Datei %1 nicht nach %2 kopieren: %3")
                .arg(QDir::toNativeSeparators(stockLevelFile), QDir::toNativeSeparators(playerLevelFile), copyError)};
}

QString enterLevelFolder(FolderChoice choice)
{
    const LevelFolder folder = chooseLevelFolder(choice, QDir::currentPath(), stockLevelFile());
    if (!QDir::setCurrent(folder.path))
        return QStringLiteral("Kann nicht in den Ordner %1 wechseln.").arg(QDir::toNativeSeparators(folder.path));
    return folder.problem;
}

} // namespace tarso
