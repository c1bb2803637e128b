// SPDX-License-Identifier: GPL-3.0-or-later

#include "tileresources.h"

#include <QImageReader>

// Resources of a static library must be registered by name, from outside any namespace.
static void registerTileResources()
{
    Q_INIT_RESOURCE(tiles);
}

namespace tarso {

void ensureTileResources()
{
    static const bool registered = (registerTileResources(), true);
    Q_UNUSED(registered);
}

// Left to guess, Qt loads every image-format plugin on the system to ask each whether it reads
// the file before it takes its own PNG reader; the pictures are all PNG, so it is told.
QImage readTilePicture(const QString &fileName)
{
    ensureTileResources();
    QImageReader reader(QStringLiteral(":/tiles/") + fileName, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

} // namespace tarso
