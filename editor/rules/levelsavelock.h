// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "filepath.h"

#include <functional>

namespace tarso::editor {

// Held by every save and erase of the level file from the question whether the file changed
// since it was read until the new file has its name, so that no other editor's save comes
// between the two and is written over without a word.
//
// The lock is an exclusive advisory lock (flock) on the folder the level file lies in, not on
// the file: every editor holds the file it read under a shared lock for as long as it runs, to
// tell a newcomer that another has it open, and an exclusive lock on the file would wait until
// every other editor has closed. A lock file beside it would be one more file in the user's
// folder, left behind by every editor killed. The folder is there as long as the file is, a save
// never replaces it, and no reader of the file nor the game locks it: they are not held up. A
// folder that cannot be opened or locked (no right to read it, a file system without locks)
// leaves the save unlocked, as it was before there was a lock.
class LevelSaveLock {
public:
    // Waits until no other save of the level file `levelFile` holds the lock, and takes it;
    // `beforeWaiting` is called first where another holds it.
    explicit LevelSaveLock(const FilePath &levelFile, const std::function<void()> &beforeWaiting = {});
    LevelSaveLock(LevelSaveLock &&other) noexcept;
    LevelSaveLock &operator=(LevelSaveLock &&other) noexcept;
    LevelSaveLock(const LevelSaveLock &) = delete;
    LevelSaveLock &operator=(const LevelSaveLock &) = delete;
    ~LevelSaveLock();

private:
    int descriptor = -1;
};

} // namespace tarso::editor
