// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

class QWidget;

namespace tarso::platform {

// Runs `finish` once, when `widget` is first shown, before it is painted.
//
// The game builds its dialogs at start but shows them later, if at all; what only their showing
// needs and is dear to get (a standard icon reads the desktop's icon theme, a font is loaded
// from its file) waits until then. Qt polishes every new widget as soon as the event loop runs,
// before the main window's first paint, so waiting for the polish would not do. Nothing may
// measure the widget before it shows: it is not finished yet.
void whenFirstShown(QWidget *widget, std::function<void()> finish);

} // namespace tarso::platform
