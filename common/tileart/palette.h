// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>

namespace tarso::art {

inline const QColor Olive{132, 132, 0};      // the board's floor
inline const QColor OliveShadow{82, 82, 0};  // floor in the shade of a wall
inline const QColor GridGrey{174, 174, 174}; // the editor's cell border
inline const QColor Mortar{204, 204, 196};
inline const QColor Brick{198, 86, 38};
inline const QColor BrickLight{232, 132, 78};
inline const QColor BrickDark{146, 54, 22};
inline const QColor ArrowYellow{255, 255, 160};
inline const QColor PencilYellow{250, 200, 40};
inline const QColor PencilEraser{230, 120, 130};
inline const QColor PencilWood{240, 210, 160};
inline const QColor PencilLead{40, 40, 40};

} // namespace tarso::art
