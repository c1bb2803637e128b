#pragma once

#include <functional>

class QWidget;

namespace tarso::platform {

// Runs `finish` once, when `widget` is first shown, before it is painted.
//
// For what the dialogs' widgets need only on the screen and what is dear to get: the program
// builds all its dialogs at start, but shows them later, if at all. (Qt polishes every new widget
// as soon as the event loop runs, before the main window's first paint, so the polish comes too
// early for this.) Nothing may measure the widget before it shows, since it is not finished.
void whenFirstShown(QWidget *widget, std::function<void()> finish);

} // namespace tarso::platform
