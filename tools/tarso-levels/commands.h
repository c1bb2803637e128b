// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "levelfile.h"
#include "playevent.h"
#include "routeplanner.h"
#include "tlevel.h"

#include <QStringList>
#include <QTextStream>

#include <optional>
#include <vector>

namespace tarso::tool {

// Messages show the start of a text of any length as event lines do.
using headless::shownExcerpt;

// Exit codes of every command.
enum ExitCode { Success = 0, CheckFailed = 1, BadUsage = 2 };

struct Console {
    QTextStream &out;
    QTextStream &err;

    // Reports a failure that stops the command; always answers BadUsage.
    int fail(const QString &message) const;
};

// The level file argument that stands for standard input.
inline constexpr char16_t StandardInput[] = u"-";

// The level file a command reads: standard input for StandardInput, read as a stream to its
// end; any other name a regular file.
LevelFileReading readLevelInput(const QString &argument);

// A level file argument as messages name it.
QString inputName(const QString &argument);

// FILE LEVEL [--seed N], as play and route take them: the records of a level file the game
// plays, a level in it, and the seed of the food (DefaultSeed unless given).
struct GameArguments {
    std::vector<TLevel> records;
    int level = 1;
    quint32 seed = proof::DefaultSeed;
};

// None when the arguments or the file do not serve; the reason has been reported. With
// `eventsOnStandardInput`, standard input is taken, and the level file cannot come from there.
std::optional<GameArguments> readGameArguments(const QStringList &arguments, const QString &usage,
                                               const Console &console, bool eventsOnStandardInput);

// The failure for a record number that the level file argument `file`, holding `count` records,
// does not have.
int noSuchRecord(const Console &console, const QString &given, const QString &file, int count);

// Whether `output` names one of the `inputs` (the same file under any name or link), which a
// command would overwrite with what it made of it.
bool overwritesAnInput(const QString &output, const QStringList &inputs);

int runCheck(const QStringList &arguments, const Console &console);
int runDump(const QStringList &arguments, const Console &console);
int runBuild(const QStringList &arguments, const Console &console);
int runRender(const QStringList &arguments, const Console &console);
int runPlay(const QStringList &arguments, const Console &console);
int runRoute(const QStringList &arguments, const Console &console);
int runRate(const QStringList &arguments, const Console &console);
int runGenerate(const QStringList &arguments, const Console &console);
int runReplay(const QStringList &arguments, const Console &console);

} // namespace tarso::tool
