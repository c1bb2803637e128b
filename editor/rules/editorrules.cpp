// SPDX-License-Identifier: GPL-3.0-or-later

#include "editorrules.h"

namespace tarso::editor {

// The member levelFile is built from edited by its default initializer, so edited must stay
// declared before it.
EditorRules::EditorRules(EditorState &state, EditorView &view, EditorDialogs &dialogs, const FilePath &levelFolder)
    : state(state), view(view), dialogs(dialogs), edited(levelFolder.entry(LevelFileName))
{
}

} // namespace tarso::editor
