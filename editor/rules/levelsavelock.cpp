// SPDX-License-Identifier: GPL-3.0-or-later

#include "levelsavelock.h"

#include <QByteArray>

#include <cerrno>
#include <cstdlib>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace tarso::editor {

namespace {

// The folder a save replaces the file in: a level file that is a symbolic link is replaced
// where the link leads, so two editors reaching one file by different names share the lock.
QByteArray folderOfLevelFile(const FilePath &levelFile)
{
    QByteArray file = levelFile.native();
    if (char *resolved = ::realpath(file.constData(), nullptr)) {
        file = resolved;
        std::free(resolved);
    }
    const qsizetype slash = file.lastIndexOf('/');
    if (slash < 0)
        return QByteArrayLiteral(".");
    return slash == 0 ? QByteArrayLiteral("/") : file.first(slash);
}

} // namespace

LevelSaveLock::LevelSaveLock(const FilePath &levelFile, const std::function<void()> &beforeWaiting)
    : descriptor(::open(folderOfLevelFile(levelFile).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
{
    if (descriptor < 0)
        return;
    if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0)
        return;
    if (errno != EWOULDBLOCK) {
        ::close(std::exchange(descriptor, -1));
        return;
    }
    if (beforeWaiting)
        beforeWaiting();
    // The other save holds the lock for a write, a sync and a rename, never while it asks.
    while (::flock(descriptor, LOCK_EX) != 0) {
        if (errno != EINTR) {
            ::close(std::exchange(descriptor, -1));
            return;
        }
    }
}

LevelSaveLock::LevelSaveLock(LevelSaveLock &&other) noexcept : descriptor(std::exchange(other.descriptor, -1)) {}

LevelSaveLock &LevelSaveLock::operator=(LevelSaveLock &&other) noexcept
{
    std::swap(descriptor, other.descriptor);
    return *this;
}

LevelSaveLock::~LevelSaveLock()
{
    if (descriptor >= 0)
        ::close(descriptor);
}

} // namespace tarso::editor
