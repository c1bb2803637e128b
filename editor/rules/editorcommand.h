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
    // The level table, beside the described tool bar (leveltable.cpp).
    PreviousLevel,      // PageUp: the record before the one on screen
    NextLevel,          // PageDown: the record behind it
    MoveLevelUp,        // Ctrl+PageUp: the record on screen one place towards record 0
    MoveLevelDown,      // Ctrl+PageDown: one place towards the last record
    InsertLevel,        // Ctrl+I: a new level before the record on screen
    DuplicateLevel,     // Ctrl+D: a copy of the record on screen
    RestoreErasedLevel, // Ctrl+Shift+E: the level erased last, back at its place
    // The drawing tools (drawingtool.h), Ctrl+0 .. Ctrl+6.
    NoTool,
    LineTool,
    RectangleTool,
    FilledRectangleTool,
    FillTool,
    SelectionTool,
    WallBrushTool,
    // The selection and the cells on the clipboard.
    CopySelection,   // Ctrl+C
    CutSelection,    // Ctrl+X: copied, then cleared to floor
    PasteCells,      // Ctrl+V: the clipboard's cells follow the pointer until a press drops them
    DeleteSelection, // Delete
    // The selection, or the whole board without one, mirrored or turned.
    MirrorLeftRight, // F2
    MirrorTopBottom, // F3
    HalfTurn,        // F4
    QuarterTurn,     // F5, clockwise
    TurnWorm,        // F7: the worm being placed turns a quarter clockwise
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
