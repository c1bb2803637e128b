// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QString>

namespace tarso {

// The committed pictures are compiled into this static library, whose resources only exist once
// registered; everything that reads ":/tiles/" calls this first, and only the first call registers.
void ensureTileResources();

// The compiled-in PNG picture `fileName` (without the ":/tiles/" folder).
QImage readTilePicture(const QString &fileName);

} // namespace tarso
