// SPDX-License-Identifier: GPL-3.0-or-later

// Undo and redo of the working copy: the steps the edits record, and taking them back.

#include "editorrules.h"

namespace tarso::editor {

// True when the edit changed the working copy, which then counts as one step.
bool EditorRules::recordStep(const TLevel &before)
{
    if (state.CurLevel == before)
        return false;
    history.record(before);
    showUndoRedoState();
    return true;
}

void EditorRules::UndoClick()
{
    if (boardEditable && history.canUndo())
        restoreWorkingCopy(history.undo(state.CurLevel));
}

void EditorRules::RedoClick()
{
    if (boardEditable && history.canRedo())
        restoreWorkingCopy(history.redo(state.CurLevel));
}

// Back at the state last shown or saved, the level has no unsaved change: the change flag goes,
// and closing or another record asks nothing. Any other state is a change.
void EditorRules::restoreWorkingCopy(const TLevel &level)
{
    endStroke();
    const TLevel shown = state.CurLevel;
    state.CurLevel = level;
    redrawChangedCells(shown);
    showPassword(state.CurLevel.Password.text(), false);
    setModified(!history.isClean());
    showUndoRedoState();
}

void EditorRules::startFreshHistory()
{
    history.clear();
    endStroke();
    select({});
    showUndoRedoState();
}

// The working copy is what the record now holds. A drag held through a save goes on as a new
// step from the saved state, so that undo and redo stop at exactly that state, a password taken
// from the field with the save included.
void EditorRules::markWorkingCopyClean()
{
    history.markClean();
    if (stroke)
        beforeStroke = state.CurLevel;
}

// A drag still held after its working copy was replaced would go on from a state now gone:
// its further moves do nothing until the next press, and a tool's drag is dropped.
void EditorRules::endStroke()
{
    stroke.reset();
    beforeStroke.reset();
    cancelToolDrag();
}

// The board and the two buttons go together: undoing needs an editable board as painting does.
void EditorRules::setBoardEnabled(bool enabled)
{
    boardEditable = enabled;
    if (!enabled)
        cancelToolDrag();
    enable(Control::Board, enabled);
    showUndoRedoState();
}

void EditorRules::showUndoRedoState()
{
    enable(Control::Undo, boardEditable && history.canUndo());
    enable(Control::Redo, boardEditable && history.canRedo());
}

} // namespace tarso::editor
