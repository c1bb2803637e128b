// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "testplayfolder.h"

#include <QByteArray>
#include <QObject>
#include <QProcess>
#include <QRect>
#include <QString>

namespace tarso::editor {

// One test game: the game program plays a level file of its own in a private folder, so that
// Tarso.dat is never touched; the folder goes when the game ends, and so does this object. The
// editor stays usable meanwhile; a test game still running when the editor closes ends with it.
class TestPlay : public QObject {
    Q_OBJECT

public:
    explicit TestPlay(QObject *parent);
    ~TestPlay() override;

    // The game beside the editor's own program.
    static QString gameProgram();

    // Starts `program` on `levelFile` at `level`, or with `replay` showing that game again, its
    // window beside `editorFrame` (the editor window's outer frame) where that is not empty: an
    // empty text, or why the game did not start (the object is then the caller's to delete).
    QString start(const QString &program, const QByteArray &levelFile, int level, QRect editorFrame,
                  const QByteArray &replay = {});

    QString folderPath() const { return folder.path(); }

signals:
    void ended();

private:
    TestPlayFolder folder;
    QProcess game;
};

} // namespace tarso::editor
