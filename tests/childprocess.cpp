// SPDX-License-Identifier: GPL-3.0-or-later

#include "childprocess.h"

#include <QFile>

#include <cerrno>
#include <cstring>

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tarso::test {

namespace {

// The child's exit code when it could not be readied, its reason in the pipe.
constexpr int NotReady = 77;

// A pipe may take only part of the bytes, so the rest is offered again; an error other than an
// interrupting signal ends the writing without a report.
void writeAll(int descriptor, const QByteArray &bytes)
{
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t count = ::write(descriptor, bytes.constData() + written, std::size_t(bytes.size() - written));
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return;
        written += count;
    }
}

// Returns at end of file, which comes only once every write end of the pipe is closed, or at a
// read error with what has arrived so far.
QByteArray readAll(int descriptor)
{
    QByteArray bytes;
    char chunk[4096];
    for (;;) {
        const ssize_t count = ::read(descriptor, chunk, sizeof chunk);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return bytes;
        bytes.append(chunk, count);
    }
}

QString systemError(const char *call)
{
    return QStringLiteral("%1: %2").arg(QLatin1String(call), QString::fromLocal8Bit(std::strerror(errno)));
}

} // namespace

ChildRun runInChild(const std::function<QString()> &ready, const std::function<QByteArray()> &work)
{
    ChildRun run;
    int pipe[2];
    if (::pipe(pipe) != 0) {
        run.failure = systemError("pipe");
        return run;
    }
    const pid_t child = ::fork();
    if (child == -1) {
        run.failure = systemError("fork");
        ::close(pipe[0]);
        ::close(pipe[1]);
        return run;
    }
    if (child == 0) {
        ::close(pipe[0]);
        const QString notReady = ready();
        if (!notReady.isEmpty()) {
            writeAll(pipe[1], notReady.toUtf8());
            ::_exit(NotReady);
        }
        // Both ways out of the child use _exit, so that exit handlers and buffered output
        // inherited from the test do not run a second time.
        writeAll(pipe[1], work());
        ::_exit(0);
    }
    ::close(pipe[1]);
    // Read before waiting: a child with more to write than the pipe holds blocks until someone
    // reads, and waitpid would then never return.
    const QByteArray handedBack = readAll(pipe[0]);
    ::close(pipe[0]);
    int status = 0;
    while (::waitpid(child, &status, 0) == -1 && errno == EINTR) {
    }
    // A child killed by a signal has no exit code, so WIFEXITED is asked before WEXITSTATUS.
    if (WIFEXITED(status) && WEXITSTATUS(status) == NotReady)
        run.skipReason = QString::fromUtf8(handedBack);
    else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        run.failure = QStringLiteral("the child ended with status %1").arg(status);
    else
        run.result = handedBack;
    return run;
}

QString dropRootRights()
{
    if (::geteuid() != 0)
        return {};
    // The user changes last, since without root's rights the groups can no longer be set. Setting
    // the real, effective and saved ids together leaves no way back to root.
    const gid_t group = UnprivilegedUser;
    if (::setgroups(0, nullptr) != 0 || ::setresgid(group, group, group) != 0
        || ::setresuid(UnprivilegedUser, UnprivilegedUser, UnprivilegedUser) != 0)
        return QStringLiteral("run as root, the test cannot become user %1 to meet file permissions (%2)")
            .arg(UnprivilegedUser)
            .arg(QString::fromLocal8Bit(std::strerror(errno)));
    return {};
}

void handToChildren(const QString &path)
{
    // Only the path itself changes owner, not what a folder already holds.
    if (::geteuid() == 0 && ::chown(QFile::encodeName(path).constData(), UnprivilegedUser, UnprivilegedUser) != 0)
        qFatal("cannot hand %s to user %u", qPrintable(path), UnprivilegedUser);
}

} // namespace tarso::test
