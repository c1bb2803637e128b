// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "filepath.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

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
    };

    LockedFile() = default;
    LockedFile(const LockedFile &) = delete;
    LockedFile &operator=(const LockedFile &) = delete;
    ~LockedFile();

    // Locks the file `path` names and reads its first `limit` bytes. Where there is no file,
    // one holding `fresh` is made first, whole, so that there is a file to lock; a file another
    // program makes at the same moment is taken instead.
    Fault open(const FilePath &path, QByteArrayView fresh, qsizetype limit);

    const QByteArray &contents() const { return bytes; }
    // The system's reason for the fault, empty when it has none.
    const QString &reason() const { return why; }

private:
    Fault fail(Fault fault, const QString &reason);
    Fault readLocked(qsizetype limit);
    void release();

    int descriptor = -1;
    QByteArray bytes;
    QString why;
};

} // namespace tarso
