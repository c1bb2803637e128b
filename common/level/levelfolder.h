// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "filepath.h"

#include <QString>

namespace tarso {

// The folder a program keeps Tarso.dat, Tarso.bak and TarsoScore.dat in, and what went wrong on
// the way there (empty when nothing did). Folder names are bytes, which need not be UTF-8.
struct LevelFolder {
    FilePath path;
    QString problem;
};

// Which folder a program keeps its files in, chosen at its start.
enum class FolderChoice {
    // The start folder as it is: the editor edits the Tarso.dat there, or starts a new level set
    // there when there is none.
    StartFolder,
    // The start folder when it holds Tarso.dat, a level set played where it lies; else the
    // player's folder: the game, which needs levels to play.
    StartFolderWithLevels,
    // The player's folder whatever the start folder holds: both programs started from the
    // desktop's menu (--player-folder), so that they share one level set.
    PlayerFolder,
};

// The player's own folder is $XDG_DATA_HOME/tarso, by default ~/.local/share/tarso. On first
// use `stockLevelFile` (none when empty) is copied there, so that an installed level file is
// never written and high scores stay in the player's home. A Tarso.dat already in the player's
// folder is never replaced. When the player's folder cannot be made, the program stays in
// `startFolder` and the problem says why.
LevelFolder chooseLevelFolder(FolderChoice choice, const FilePath &startFolder, const FilePath &stockLevelFile);

// The player's folder $XDG_DATA_HOME/tarso, by default ~/.local/share/tarso, whether or not it
// is there yet. The reason, with an empty path, when no variable says where it lies.
LevelFolder playerDataFolder();

// The folder `name` in `folder`, made with the folders above it where they are missing, each
// for the user alone. The reason, with an empty path, when it cannot be made.
LevelFolder madeSubfolder(const FilePath &folder, QByteArrayView name);

// The game's replays: replays/ in the player's folder, made when missing. The reason, with an
// empty path, when it cannot be made.
LevelFolder replayFolder();

// The level file that came with the running program: the installed one in share/tarso, or in a
// build folder the one beside the program. Empty when there is neither.
QString stockLevelFile();
// The sets that came with the running program: sets/ beside its stock level file, each a folder
// holding a Tarso.dat; empty where there is no stock level file.
QString installedSetsFolder();

// The folder of the level set named on the editor's command line: a folder, whose Tarso.dat is
// edited there (or made by the first save, as in a start folder without one), or a Tarso.dat
// itself, edited in its folder. The editor reads and saves a folder's Tarso.dat alone, so a level
// file under another name would be saved beside it under the wrong one: that, and a path that
// leads nowhere, give an empty path and the reason.
LevelFolder namedLevelFolder(const FilePath &named);

// Chooses the level folder for the running program from the folder it was started in. The
// programs then open their files in the folder chosen, whatever the current folder is.
LevelFolder levelFolderAtStart(FolderChoice choice);

} // namespace tarso
