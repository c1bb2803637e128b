// SPDX-License-Identifier: GPL-3.0-or-later

#include "testplayfolder.h"

#include "systemerror.h"

#include <QDir>
#include <QFile>

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tarso::editor {

namespace {

const QString NamePrefix = QStringLiteral("tarsoedit-test-");
const QString InUseName = QStringLiteral(".in-use");

} // namespace

// The lock file is made and locked under another name and only then named: a start that
// cleans up at the same moment never finds it unlocked, nor a folder whose making was cut
// short anywhere before (it has no such file and is left alone).
TestPlayFolder::TestPlayFolder() : folder(QDir(QDir::tempPath()).filePath(NamePrefix + QStringLiteral("XXXXXX")))
{
    if (!folder.isValid()) {
        why = folder.errorString();
        return;
    }
    const QByteArray making = QFile::encodeName(folder.filePath(InUseName + QStringLiteral(".new")));
    // Without O_CLOEXEC: the game inherits the lock and holds it as long as it runs.
    lock = ::open(making.constData(), O_RDONLY | O_CREAT | O_EXCL, 0600);
    if (lock < 0 || ::flock(lock, LOCK_EX) != 0
        || ::rename(making.constData(), QFile::encodeName(folder.filePath(InUseName)).constData()) != 0)
        why = systemErrorText(errno);
}

TestPlayFolder::~TestPlayFolder()
{
    if (lock >= 0)
        ::close(lock);
}

void TestPlayFolder::removeStale(const QString &temporaryFolder)
{
    const QDir temporary(temporaryFolder);
    const QStringList names =
        temporary.entryList({NamePrefix + QStringLiteral("??????")}, QDir::Dirs | QDir::Hidden | QDir::NoSymLinks);
    for (const QString &name : names) {
        const QString path = temporary.filePath(name);
        struct stat status {};
        if (::lstat(QFile::encodeName(path).constData(), &status) != 0 || !S_ISDIR(status.st_mode)
            || status.st_uid != ::geteuid())
            continue;
        const int held = ::open(QFile::encodeName(QDir(path).filePath(InUseName)).constData(),
                                O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (held < 0)
            continue;
        if (::flock(held, LOCK_EX | LOCK_NB) == 0)
            QDir(path).removeRecursively();
        ::close(held);
    }
}

} // namespace tarso::editor
