// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tlevel.h"

#include <QtGlobal>

namespace tarso::editor {

// The entry that Escape cancels while it is open.
enum class OpenEntry : quint8 { None = 0, LevelNumber = 1, Password = 2 };

// Everything the editor's parts share, under the names its rules use.
struct EditorState {
    LevelTable Levels{};
    qint32 LastLevel = -1;      // the last record in the table; -1 while it is empty
    qint32 SavedLastLevel = -1; // LastLevel when the file was last written; one below it while a new level is unsaved
    quint16 LevelNo = 0;        // the record on screen
    TLevel CurLevel{};          // the working copy of that record; the table gets it back on saving
    bool Modified = false;
    bool ReadOnlyMedium = false; // started from a CD: nothing is changed or saved
    bool SaveFailed = false;     // the last save request wrote nothing
    quint8 SelectedCode = 1;     // the palette entry chosen for placing
    OpenEntry EntryMode = OpenEntry::None;
};

} // namespace tarso::editor
