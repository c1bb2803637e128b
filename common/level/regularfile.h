// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "filepath.h"

#include <QFile>
#include <QString>

namespace tarso {

// Opens `path` for reading, by its very bytes, without ever waiting: the open() of a FIFO waits
// for a writer that may never come. So the file is opened without blocking, and anything but a
// regular file (a FIFO, a device, a folder) is refused. Returns why the file cannot be read,
// empty when `file` is open.
QString openRegularFile(QFile &file, const FilePath &path);

} // namespace tarso
