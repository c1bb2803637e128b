// SPDX-License-Identifier: GPL-3.0-or-later

#include "tracedrun.h"

#include <QFile>
#include <QList>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <vector>

#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace tarso::test {

namespace {

// The exit code of a child that could not be traced or started, before it ran the program.
constexpr int TraceMeRefused = 126;
constexpr int ExecFailed = 127;
constexpr int SyscallStop = SIGTRAP | 0x80; // as PTRACE_O_TRACESYSGOOD marks them

// A null-terminated list of C strings that lives as long as it does.
class CStringList {
public:
    void append(const QByteArray &text) { texts.push_back(text); }
    char **pointers()
    {
        list.clear();
        for (QByteArray &text : texts)
            list.push_back(text.data());
        list.push_back(nullptr);
        return list.data();
    }

private:
    std::vector<QByteArray> texts;
    std::vector<char *> list;
};

QString systemError(const char *call)
{
    return QStringLiteral("%1: %2").arg(QLatin1String(call), QString::fromLocal8Bit(std::strerror(errno)));
}

void killAndReap(pid_t child)
{
    kill(child, SIGKILL);
    int status = 0;
    while (waitpid(child, &status, 0) == child && !WIFEXITED(status) && !WIFSIGNALED(status)) {
    }
}

// Runs the traced child on to its own SIGSTOP; the trap of its exec and its other signals
// pass by. False, with `end` telling why, when it never stops there.
bool runToItsStop(pid_t child, TracedRunEnd &end)
{
    bool optionsSet = false;
    for (;;) {
        int status = 0;
        if (waitpid(child, &status, 0) != child) {
            end.failure = systemError("waitpid");
            return false;
        }
        if (WIFEXITED(status)) {
            end.exitCode = WEXITSTATUS(status);
            end.tracingRefused = WEXITSTATUS(status) == TraceMeRefused;
            end.failure =
                end.tracingRefused ? QStringLiteral("ptrace(PTRACE_TRACEME) is refused here")
                : WEXITSTATUS(status) == ExecFailed
                    ? QStringLiteral("the program could not be started")
                    : QStringLiteral("the program ended with %1 before it stopped itself").arg(WEXITSTATUS(status));
            return false;
        }
        if (WIFSIGNALED(status)) {
            end.failure =
                QStringLiteral("the program died of signal %1 before it stopped itself").arg(WTERMSIG(status));
            return false;
        }
        const int signal = WSTOPSIG(status);
        if (!optionsSet) {
            // The program dies with the test, and system-call stops tell themselves apart.
            if (ptrace(PTRACE_SETOPTIONS, child, nullptr, PTRACE_O_EXITKILL | PTRACE_O_TRACESYSGOOD) != 0) {
                end.failure = systemError("ptrace(PTRACE_SETOPTIONS)");
                killAndReap(child);
                return false;
            }
            optionsSet = true;
        }
        if (signal == SIGSTOP)
            return true;
        ptrace(PTRACE_CONT, child, nullptr, signal == SIGTRAP ? 0 : signal);
    }
}

// Runs `program` traced and asks `killAt` at each stop whether to kill it there.
TracedRunEnd runTracedAsking(const QString &program, const QStringList &arguments, const QStringList &environment,
                             const std::function<bool(int stop)> &killAt)
{
    // Everything the child needs is built before the fork: after it, only calls that are safe
    // in a copy of a process that may have threads.
    CStringList argv;
    argv.append(QFile::encodeName(program));
    for (const QString &argument : arguments)
        argv.append(QFile::encodeName(argument));
    CStringList envp;
    QList<QByteArray> replacedNames;
    for (const QString &entry : environment) {
        envp.append(entry.toLocal8Bit());
        replacedNames.append(entry.section(u'=', 0, 0).toLocal8Bit() + '=');
    }
    for (char **entry = environ; *entry; ++entry) {
        const QByteArray inherited(*entry);
        const auto replaces = [&inherited](const QByteArray &name) { return inherited.startsWith(name); };
        if (std::none_of(replacedNames.begin(), replacedNames.end(), replaces))
            envp.append(inherited);
    }
    char **childArgv = argv.pointers();
    char **childEnvp = envp.pointers();

    TracedRunEnd end;
    const pid_t child = fork();
    if (child == -1) {
        end.failure = systemError("fork");
        return end;
    }
    if (child == 0) {
        if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0)
            _exit(TraceMeRefused);
        execve(childArgv[0], childArgv, childEnvp);
        _exit(ExecFailed);
    }

    if (!runToItsStop(child, end))
        return end;
    int passOn = 0; // the SIGSTOP itself is taken away
    for (;;) {
        if (killAt(end.syscallStops)) {
            killAndReap(child);
            end.killed = true;
            return end;
        }
        int status = 0;
        if (ptrace(PTRACE_SYSCALL, child, nullptr, passOn) != 0 || waitpid(child, &status, 0) != child) {
            end.failure = systemError("ptrace(PTRACE_SYSCALL)");
            killAndReap(child);
            return end;
        }
        passOn = 0;
        if (WIFEXITED(status)) {
            end.exitCode = WEXITSTATUS(status);
            return end;
        }
        if (WIFSIGNALED(status)) {
            end.failure = QStringLiteral("the program died of signal %1").arg(WTERMSIG(status));
            return end;
        }
        if (WSTOPSIG(status) == SyscallStop)
            ++end.syscallStops;
        else
            passOn = WSTOPSIG(status);
    }
}

} // namespace

TracedRunEnd runTraced(const QString &program, const QStringList &arguments, int killAt, const QStringList &environment)
{
    return runTracedAsking(program, arguments, environment, [killAt](int stop) { return stop == killAt; });
}

TracedRunEnd runTracedWithPause(const QString &program, const QStringList &arguments, int pauseAt,
                                const std::function<void()> &whilePaused, const QStringList &environment)
{
    return runTracedAsking(program, arguments, environment, [pauseAt, &whilePaused](int stop) {
        if (stop == pauseAt)
            whilePaused();
        return false;
    });
}

} // namespace tarso::test
