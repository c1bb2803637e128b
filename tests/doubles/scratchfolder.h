// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDir>
#include <QString>
#include <QTemporaryDir>

namespace tarso::test {

// Makes a fresh temporary folder the current one while it lives, as the programs find their
// files there.
class ScratchFolder {
public:
    ScratchFolder() : previous(QDir::currentPath()) { QDir::setCurrent(folder.path()); }
    // The folder made inside `parent`, such as a memory file system where writes cost no disk.
    explicit ScratchFolder(const QString &parent)
        : folder(parent + QStringLiteral("/tarso-XXXXXX")), previous(QDir::currentPath())
    {
        QDir::setCurrent(folder.path());
    }
    ~ScratchFolder() { QDir::setCurrent(previous); }

    ScratchFolder(const ScratchFolder &) = delete;
    ScratchFolder &operator=(const ScratchFolder &) = delete;

    QString path() const { return folder.path(); }

private:
    QTemporaryDir folder;
    QString previous;
};

} // namespace tarso::test
