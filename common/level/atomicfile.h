// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "filepath.h"

#include <QByteArrayView>
#include <QString>

namespace tarso {

// Replaces a file with `bytes`, whole or not at all: an interrupted or failed write (a full
// disk included) leaves the old file as it was, and a target that is there but no regular file
// is left alone. A symbolic link stays and the file it leads to is replaced, or made where it
// leads to none; a file with further hard links is replaced by a new file, which the other
// names do not share. Once the new file is in place, the folder is synced, so that it stays
// there through a power cut. Returns the system's error text, empty on success.
QString writeFileAtomically(const FilePath &path, QByteArrayView bytes);

// Replaces `target` with a byte-for-byte copy of `source`, a regular file, whole or not at all,
// however large the source is. Returns the system's error text, empty on success.
QString copyFileAtomically(const FilePath &source, const FilePath &target);

// Makes `target` a byte-for-byte copy of `source`, whole or not at all, but only where no file
// of that name exists yet: an existing file, even one made while the copy is written, is never
// replaced. Returns the system's error text, empty on success.
QString copyFileToNewFile(const FilePath &source, const FilePath &target);

// Makes the file `path` with `bytes`, whole or not at all, where no file of that name exists
// yet, as copyFileToNewFile() does. Returns the system's error text, empty on success.
QString writeNewFile(const FilePath &path, QByteArrayView bytes);

} // namespace tarso
