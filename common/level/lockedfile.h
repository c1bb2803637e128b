// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "filepath.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <chrono>
#include <optional>

namespace tarso {

// A file held under an advisory lock (flock) from its reading until it has been replaced, so
// that two programs that change one file in turn each change what the other wrote: another
// program's lock of the file waits until this one is released, when the object goes. A save
// replaces the file by a new one, so the lock is taken on the file that has the name once the
// lock is held, not on one that was replaced while it waited.
class LockedFile {
public:
    // What stands in the way of the lock.
    enum class Fault {
        None,
        Unreadable,    // the file is there but cannot be read: it must not be replaced
        NoRegularFile, // a folder, a FIFO or a device has the name
        CannotBeMade,  // there is no file, and none can be made
        HeldElsewhere, // another program kept the lock longer than the wait was allowed
    };

    LockedFile() = default;
    LockedFile(const LockedFile &) = delete;
    LockedFile &operator=(const LockedFile &) = delete;
    ~LockedFile();

    // Locks the file `path` names and reads its first `limit` bytes. Where there is no file,
    // one holding `fresh` is made first, whole, so that there is a file to lock; a file another
    // program makes at the same moment is taken instead.
    Fault open(const FilePath &path, QByteArrayView fresh, qsizetype limit);
    // The same, but waits for the lock at most `patience`: a program that holds the file without
    // end, not for a save's moment, must not hold this one too. HeldElsewhere once it has waited
    // that long.
    Fault openWithin(const FilePath &path, QByteArrayView fresh, qsizetype limit, std::chrono::milliseconds patience);

    const QByteArray &contents() const { return bytes; }
    // The system's reason for the fault, empty when it has none.
    const QString &reason() const { return why; }

private:
    using Deadline = std::optional<std::chrono::steady_clock::time_point>;

    Fault fail(Fault fault, const QString &reason);
    Fault openBy(const FilePath &path, QByteArrayView fresh, qsizetype limit, Deadline deadline);
    bool lock(Deadline deadline) const;
    Fault readLocked(qsizetype limit);
    void release();

    int descriptor = -1;
    QByteArray bytes;
    QString why;
};

} // namespace tarso
