// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "filepath.h"

#include <QByteArrayView>
#include <QString>

namespace tarso {

// Replaces a file with `bytes`, whole or not at all: an interrupted or failed write (a full
// disk included) leaves the old file as it was, and a target that is there but no regular file
// is left alone. Returns the system's error text, empty on success.
QString writeFileAtomically(const FilePath &path, QByteArrayView bytes);

// Replaces `target` with a byte-for-byte copy of `source`, a regular file, whole or not at all,
// however large the source is. Returns the system's error text, empty on success.
QString copyFileAtomically(const FilePath &source, const FilePath &target);

// Makes `target` a byte-for-byte copy of `source`, whole or not at all, but only where no file
// of that name exists yet: an existing file, even one made while the copy is written, is never
// replaced. Returns the system's error text, empty on success.
QString copyFileToNewFile(const FilePath &source, const FilePath &target);

} // namespace tarso
