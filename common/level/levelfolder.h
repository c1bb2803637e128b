#pragma once

#include <QString>

namespace tarso {

// The folder a program keeps Tarso.dat, Tarso.bak and TarsoScore.dat in, and what went wrong on
// the way there (empty when nothing did).
struct LevelFolder {
    QString path;
    QString problem;
};

// A folder that holds Tarso.dat is a level set of its own, played and edited where it lies, as
// the programs always did. Started anywhere else (from the desktop's menu, say), a program uses
// the player's own folder $XDG_DATA_HOME/tarso and, on first use, copies `stockLevelFile` there,
// so that an installed level file is never written and high scores stay in the player's home.
// A Tarso.dat already in the player's folder is never replaced. When the player's folder cannot
// be made, the program stays in `startFolder` and the problem says why.
LevelFolder chooseLevelFolder(const QString &startFolder, const QString &stockLevelFile);

// The level file that came with the running program: the installed one in share/tarso, or in a
// build folder the one beside the program. Empty when there is neither.
QString stockLevelFile();

// Chooses the level folder for the running program from the current folder and makes it the
// current folder, where both programs open their files. Returns the problems met, empty when
// there were none.
QString enterLevelFolder();

} // namespace tarso
