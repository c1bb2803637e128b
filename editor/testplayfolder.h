// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QTemporaryDir>

namespace tarso::editor {

// The private folder of one test game, in the temporary folder, which goes with the object. An
// editor ended by a signal cannot remove it; the next editor's start does (removeStale). What
// tells a folder left behind from one in use is a lock (flock) on a file inside, taken before
// the file gets its name and held as long as the folder is in use: by the editor, and by the
// game it starts, which inherits the lock's descriptor, so that a game still running after its
// editor was killed keeps its folder. A process id in the name would be another's once the
// system gives the number again, and would not cover the game.
class TestPlayFolder {
public:
    TestPlayFolder();
    TestPlayFolder(const TestPlayFolder &) = delete;
    TestPlayFolder &operator=(const TestPlayFolder &) = delete;
    ~TestPlayFolder();

    // Empty when the folder is there and held, else why not.
    QString error() const { return why; }
    QString path() const { return folder.path(); }
    QString filePath(const QString &name) const { return folder.filePath(name); }

    // Removes the folders of test games in `temporaryFolder` that are the user's and that no
    // editor or game holds any more.
    static void removeStale(const QString &temporaryFolder);

private:
    QTemporaryDir folder;
    int lock = -1;
    QString why;
};

} // namespace tarso::editor
