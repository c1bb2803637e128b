// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace tarso::editor {

// The mouse button a press or a drag on the board comes with, as the rules tell them apart.
enum class MouseButton { Left, Right, Other };

} // namespace tarso::editor
