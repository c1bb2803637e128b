// SPDX-License-Identifier: GPL-3.0-or-later

#include "lockedfile.h"

#include "atomicfile.h"
#include "systemerror.h"

#include <cerrno>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tarso {

LockedFile::~LockedFile()
{
    release();
}

void LockedFile::release()
{
    if (descriptor >= 0)
        ::close(descriptor);
    descriptor = -1;
}

LockedFile::Fault LockedFile::fail(Fault fault, const QString &reason)
{
    release();
    why = reason;
    return fault;
}

LockedFile::Fault LockedFile::open(const FilePath &path, QByteArrayView fresh, qsizetype limit)
{
    return openBy(path, fresh, limit, std::nullopt);
}

LockedFile::Fault LockedFile::openWithin(const FilePath &path, QByteArrayView fresh, qsizetype limit,
                                         std::chrono::milliseconds patience)
{
    return openBy(path, fresh, limit, std::chrono::steady_clock::now() + patience);
}

// Waits for the lock, at most until `deadline` where there is one: flock() cannot wait for a
// time, so the lock is asked for without waiting, again and again. False when the deadline
// passed.
bool LockedFile::lock(Deadline deadline) const
{
    // Short beside the wait allowed, long beside a save's holding the lock.
    constexpr std::chrono::milliseconds Poll{20};
    for (;;) {
        if (::flock(descriptor, deadline ? LOCK_EX | LOCK_NB : LOCK_EX) == 0)
            return true;
        if (errno == EINTR)
            continue;
        // A file system without locks leaves the file unlocked, as it was before there were any.
        if (errno != EWOULDBLOCK)
            return true;
        const auto now = std::chrono::steady_clock::now();
        if (now >= *deadline)
            return false;
        std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(Poll, *deadline - now));
    }
}

LockedFile::Fault LockedFile::openBy(const FilePath &path, QByteArrayView fresh, qsizetype limit, Deadline deadline)
{
    const QByteArray &name = path.native();
    // Each round ends with the lock on the file that has the name, or finds the file replaced or
    // made while it waited and begins again. A file replaced without end cannot hold the
    // program for ever.
    constexpr int Rounds = 100;
    for (int round = 0; round < Rounds; ++round) {
        release();
        // Without waiting: the open() of a FIFO would wait for a writer.
        descriptor = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (descriptor < 0 && errno == ENOENT) {
            const QString error = writeNewFile(path, fresh);
            if (!error.isEmpty() && ::access(name.constData(), F_OK) != 0)
                return fail(Fault::CannotBeMade, error);
            continue;
        }
        if (descriptor < 0)
            return fail(Fault::Unreadable, systemErrorText(errno));
        struct stat held {};
        if (::fstat(descriptor, &held) != 0)
            return fail(Fault::Unreadable, systemErrorText(errno));
        if (!S_ISREG(held.st_mode))
            return fail(Fault::NoRegularFile, QString());
        if (!lock(deadline))
            return fail(Fault::HeldElsewhere, QString());
        struct stat named {};
        if (::stat(name.constData(), &named) == 0 && named.st_dev == held.st_dev && named.st_ino == held.st_ino)
            return readLocked(limit);
    }
    return fail(Fault::Unreadable, systemErrorText(EAGAIN));
}

LockedFile::Fault LockedFile::readLocked(qsizetype limit)
{
    bytes = QByteArray(limit, Qt::Uninitialized);
    qsizetype got = 0;
    while (got < limit) {
        const ssize_t count = ::pread(descriptor, bytes.data() + got, std::size_t(limit - got), got);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return fail(Fault::Unreadable, systemErrorText(errno));
        if (count == 0)
            break;
        got += count;
    }
    bytes.truncate(got);
    return Fault::None;
}

} // namespace tarso
