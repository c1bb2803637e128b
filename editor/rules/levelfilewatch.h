// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "filepath.h"
#include "levelfile.h"
#include "levelsavelock.h"

#include <QFile>
#include <QString>

#include <ctime>
#include <memory>
#include <optional>
#include <utility>

#include <sys/stat.h>
#include <sys/types.h>

namespace tarso::editor {

// The level file as this editor last read or wrote it. Two editors on one file would each write
// back the table they read, the second undoing the first; so the file read stays open while the
// editor runs, under a shared advisory lock (flock) that an editor started on the same file can
// see, and its identity, size and time of change show whether another program has replaced or
// changed it since. The lock keeps no one from writing: it only tells.
class LevelFileWatch {
public:
    // What stood under the file's name when it was read.
    struct Reading {
        enum class Found { Records, NoFile, Unreadable };
        Found found = Found::NoFile;
        LevelFileContents contents;
        QString reason;             // why a file that is there could not be read: the system's words
        bool openElsewhere = false; // another editor holds the file open
    };

    // What tells one state of a file from another without reading it again.
    struct Stamp {
        dev_t device = 0;
        ino_t inode = 0;
        off_t size = 0;
        timespec modified{};

        static Stamp of(const struct stat &status);
        bool operator==(const Stamp &other) const;
    };

    // What a save finds once it holds the save lock, which it keeps until the new file has its
    // name: the file under the name where that is a change.
    struct Comparison {
        LevelSaveLock lock;
        std::optional<Stamp> change;
    };

    // The steps of a save as a test follows them, to come between them.
    class SaveSteps {
    public:
        virtual ~SaveSteps() = default;
        // Another save holds the lock; this one waits for it.
        virtual void waitingForLock() {}
        // The file has been compared under the lock, which is still held.
        virtual void compared() {}
    };

    explicit LevelFileWatch(FilePath path) : path(std::move(path)) {}

    // Reads the file as it is now and watches what it found from then on: the file read, the
    // name standing empty, or a file that could not be read, which never counts as read.
    Reading read();
    // Reads the file as it is now and leaves the watch as it was.
    Reading look() const;
    // This editor has just put the file under the name: it is the one read from now on.
    void wrote();
    // Takes the save lock, then looks whether a file stands under the name that is neither
    // the one last read or written nor `accepted` (one the user agreed to write over): changed
    // in place, replaced, made where there was none, or one that could not be read. A name
    // standing empty is no change, as nothing would be lost by writing there. Before the file
    // was first read, nothing is known to compare with.
    Comparison lockAndCompare(const std::optional<Stamp> &accepted);
    void followSaveSteps(SaveSteps *steps) { saveSteps = steps; }

private:
    // A file open for reading, and its stamp from before it was read.
    struct OpenFile {
        std::unique_ptr<QFile> file;
        Stamp stamp;
    };
    enum class Known { Nothing, NoFile, Unreadable, File };

    std::optional<Stamp> change() const;
    Reading readNow(OpenFile *kept) const;
    QString open(OpenFile &opened) const;
    void hold(OpenFile opened);

    FilePath path;
    Known known = Known::Nothing;
    // The file read or written, held open under the lock, which also keeps its identity its
    // own: no other file takes its inode number while it is open.
    OpenFile held;
    SaveSteps *saveSteps = nullptr;
};

} // namespace tarso::editor
