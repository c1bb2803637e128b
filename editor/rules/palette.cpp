// SPDX-License-Identifier: GPL-3.0-or-later

#include "palette.h"

namespace tarso::editor {

// The worm's selection gives no code, so callers must test the optional before using it.
std::optional<quint8> codeForSelection(quint8 selectedCode)
{
    if (selectedCode == WormSelection)
        return std::nullopt;
    // Selections from 13 up to just below BlueDoor shift by nine, so 13 gives 22.
    if (selectedCode > WormSelection && selectedCode < BlueDoor)
        return quint8(selectedCode + 9);
    return selectedCode;
}

} // namespace tarso::editor
