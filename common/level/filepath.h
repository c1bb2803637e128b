// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace tarso {

// A file's name as the file system holds it: bytes, which need not be UTF-8. Qt reads names as
// UTF-8 and puts U+FFFD in place of a byte that is none, which then names another file or no
// file at all; a FilePath keeps every byte, so that open() and rename() get the name as given.
//
// Where a name has to pass as text (a command's arguments), each byte that is no UTF-8 stands
// as the lone surrogate U+DC00 + byte, which no UTF-8 name can hold, and turns back into it.
class FilePath {
public:
    // Every name a program spells in text is one: a QString converts.
    FilePath(const QString &name); // NOLINT(google-explicit-constructor)
    static FilePath fromNative(QByteArray bytes);

    const QByteArray &native() const { return bytes; }
    // The name as text that turns back into the same bytes.
    QString text() const;
    // The name for a message: its UTF-8 and each byte that is none as \xFF.
    QString shown() const;
    // The file's own name, without the folders it lies in, shown as a message shows it: the
    // programs name their files so, wherever their folder lies.
    QString shownName() const;
    // The file `name` in the folder this path names.
    FilePath entry(QByteArrayView name) const;

    // The same bytes: the same name, not always the same file (a link, a relative name).
    bool operator==(const FilePath &) const = default;

private:
    FilePath() = default;

    QByteArray bytes;
};

} // namespace tarso
