// SPDX-License-Identifier: GPL-3.0-or-later

#include "levelfilewatch.h"

#include "regularfile.h"

#include <cerrno>
#include <utility>

#include <sys/file.h>

namespace tarso::editor {

namespace {

// Every editor holds its file under a shared lock. A newcomer first asks for the lock alone,
// which it gets only where no other editor holds the file, and then shares it like the rest.
// True when another editor holds it.
bool lockShared(int descriptor)
{
    const bool elsewhere = ::flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::flock(descriptor, LOCK_SH | LOCK_NB);
    return elsewhere;
}

} // namespace

LevelFileWatch::Stamp LevelFileWatch::Stamp::of(const struct stat &status)
{
    return {status.st_dev, status.st_ino, status.st_size, status.st_mtim};
}

bool LevelFileWatch::Stamp::operator==(const Stamp &other) const
{
    return device == other.device && inode == other.inode && size == other.size
           && modified.tv_sec == other.modified.tv_sec && modified.tv_nsec == other.modified.tv_nsec;
}

LevelFileWatch::Reading LevelFileWatch::read()
{
    OpenFile opened;
    Reading reading = readNow(&opened);
    switch (reading.found) {
    case Reading::Found::Records:
        reading.openElsewhere = lockShared(opened.file->handle());
        hold(std::move(opened));
        break;
    case Reading::Found::NoFile:
        held = {};
        known = Known::NoFile;
        break;
    case Reading::Found::Unreadable:
        held = {};
        known = Known::Unreadable;
        break;
    }
    return reading;
}

LevelFileWatch::Reading LevelFileWatch::look() const
{
    return readNow(nullptr);
}

void LevelFileWatch::wrote()
{
    OpenFile opened;
    if (!open(opened).isEmpty()) {
        // Written but not to be opened again: whatever stands there now was not read.
        held = {};
        known = Known::Unreadable;
        return;
    }
    lockShared(opened.file->handle());
    hold(std::move(opened));
}

LevelFileWatch::Comparison LevelFileWatch::lockAndCompare(const std::optional<Stamp> &accepted)
{
    Comparison comparison{LevelSaveLock(path,
                                        [this] {
                                            if (saveSteps)
                                                saveSteps->waitingForLock();
                                        }),
                          change()};
    if (comparison.change == accepted)
        comparison.change.reset();
    if (saveSteps)
        saveSteps->compared();
    return comparison;
}

std::optional<LevelFileWatch::Stamp> LevelFileWatch::change() const
{
    if (known == Known::Nothing)
        return std::nullopt;
    struct stat now {};
    if (::stat(path.native().constData(), &now) != 0) {
        // A name that cannot be looked at may hide a file that was never read.
        if (errno == ENOENT)
            return std::nullopt;
        return Stamp{};
    }
    const Stamp found = Stamp::of(now);
    if (known == Known::File && found == held.stamp)
        return std::nullopt;
    return found;
}

// The stamp is taken before the file is read: a change made while it is read then shows as one.
LevelFileWatch::Reading LevelFileWatch::readNow(OpenFile *kept) const
{
    Reading reading;
    OpenFile opened;
    if (const QString error = open(opened); !error.isEmpty()) {
        struct stat status {};
        const bool noFile = ::stat(path.native().constData(), &status) != 0 && errno == ENOENT;
        reading.found = noFile ? Reading::Found::NoFile : Reading::Found::Unreadable;
        reading.reason = noFile ? QString() : error;
        return reading;
    }
    LevelFileReading contents = readOpenLevelFile(*opened.file);
    if (!contents.error.isEmpty()) {
        reading.found = Reading::Found::Unreadable;
        reading.reason = contents.error;
        return reading;
    }
    reading.found = Reading::Found::Records;
    reading.contents = std::move(contents.contents);
    if (kept)
        *kept = std::move(opened);
    return reading;
}

// Returns why the file cannot be opened, empty when it is open with its stamp.
QString LevelFileWatch::open(OpenFile &opened) const
{
    opened.file = std::make_unique<QFile>();
    QString error = openRegularFile(*opened.file, path);
    if (!error.isEmpty())
        return error;
    struct stat status {};
    if (::fstat(opened.file->handle(), &status) != 0)
        return qt_error_string(errno);
    opened.stamp = Stamp::of(status);
    return {};
}

void LevelFileWatch::hold(OpenFile opened)
{
    held = std::move(opened);
    known = Known::File;
}

} // namespace tarso::editor
