#include "tileresources.h"

#include <QtGlobal>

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

} // namespace tarso
