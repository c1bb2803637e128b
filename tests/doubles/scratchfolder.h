// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDir>
#include <QString>
#include <QTemporaryDir>

namespace tarso::test {

// A fresh temporary folder, removed with its files when it goes: the level folder a test hands
// the programs' rules. The process's current folder stays as it is, so that tests may run side
// by side.
class ScratchFolder {
public:
    ScratchFolder() = default;
    // The folder made inside `parent`, such as a memory file system where writes cost no disk.
    explicit ScratchFolder(const QString &parent) : folder(parent + QStringLiteral("/tarso-XXXXXX")) {}

    ScratchFolder(const ScratchFolder &) = delete;
    ScratchFolder &operator=(const ScratchFolder &) = delete;

    QString path() const { return folder.path(); }
    // The file `name` in the folder.
    QString file(const QString &name) const { return folder.filePath(name); }

private:
    QTemporaryDir folder;
};

} // namespace tarso::test
