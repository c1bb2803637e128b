#pragma once

#include <QStringList>
#include <QTextStream>

namespace tarso::tool {

// Exit codes of every command.
enum ExitCode { Success = 0, CheckFailed = 1, BadUsage = 2 };

struct Console {
    QTextStream &out;
    QTextStream &err;

    // Reports a failure that stops the command; always answers BadUsage.
    int fail(const QString &message) const;
};

int runCheck(const QStringList &arguments, const Console &console);
int runDump(const QStringList &arguments, const Console &console);
int runBuild(const QStringList &arguments, const Console &console);
int runRender(const QStringList &arguments, const Console &console);
int runPlay(const QStringList &arguments, const Console &console);
int runRoute(const QStringList &arguments, const Console &console);

} // namespace tarso::tool
