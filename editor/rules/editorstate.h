// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tlevel.h"

#include <QtGlobal>

namespace tarso::editor {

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
    quint8 EntryMode = 0;        // which entry Escape cancels: 1 the level number, 2 the password
};

} // namespace tarso::editor
