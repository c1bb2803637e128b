// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>

namespace tarso::editor {

// The tool bar's commands and the keys that stand for them, as the window hands them to the
// rules (EditorRules::command).
enum class EditorCommand : quint8 {
    NewLevel,
    EditLevel,
    LevelBack,
    EraseLevel,
    SaveLevel,  // the button and Ctrl+S
    Undo,       // Ctrl+Z
    Redo,       // Ctrl+Y, Ctrl+Shift+Z
    TestLevel,  // F9
    ProveLevel, // F8
    // The other level files and levels as text (levelfiles.cpp, leveltext.cpp).
    OpenLevelFile,   // Ctrl+O
    SaveSetAs,       // Ctrl+Shift+S
    NewSet,          // Ctrl+N
    CopyLevelText,   // Ctrl+Shift+C
    PasteLevelAsNew, // Ctrl+Shift+V
    PasteLevelOver,  // Ctrl+Alt+V
};

// The window's two text entries, one of which may hold the keyboard focus.
enum class Entry : quint8 { None, Password, NumberEntry };

} // namespace tarso::editor
