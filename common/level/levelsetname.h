// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "filepath.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace tarso {

// A player's set is named by its folder in sets/, so a name is bytes, as folder names are.
// The name comes from outside (a downloaded file's name, a name the player types), and must
// name a folder right inside sets/ that a folder listing shows.

// Why `name` cannot name a set's folder: empty, a slash, a leading dot (which also keeps out
// "." and ".."), a control character, more bytes than a folder name may have. Empty when it can.
QString whyNoSetName(QByteArrayView name);

// The name a set copied in from `source` (a level file, or a folder holding one) takes: the
// file's name without its extension, or the folder's name, made safe by leaving out what
// whyNoSetName() refuses, and short enough to take a number behind it.
QByteArray setNameFor(const FilePath &source, bool isFolder);

// The name tried when `name` is taken, the `attempt`th time: "Name 2", "Name 3" and so on.
QByteArray numberedSetName(const QByteArray &name, int attempt);

} // namespace tarso
