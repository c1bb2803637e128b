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

// The change flag stays as it is: a working copy taken back to the stored record still went
// through changes, and telling them apart from none is not worth a rule of its own.
void EditorRules::restoreWorkingCopy(const TLevel &level)
{
    endStroke();
    const TLevel shown = state.CurLevel;
    state.CurLevel = level;
    redrawChangedCells(shown);
    view.showPassword(state.CurLevel.Password.text(), false);
    showUndoRedoState();
}

void EditorRules::startFreshHistory()
{
    history.clear();
    endStroke();
    showUndoRedoState();
}

// A drag still held after its working copy was replaced would go on from a state now gone:
// its further moves do nothing until the next press.
void EditorRules::endStroke()
{
    stroke.reset();
    beforeStroke.reset();
}

// The board and the two buttons go together: undoing needs an editable board as painting does.
void EditorRules::setBoardEnabled(bool enabled)
{
    boardEditable = enabled;
    view.setControlEnabled(Control::Board, enabled);
    showUndoRedoState();
}

void EditorRules::showUndoRedoState()
{
    view.setControlEnabled(Control::Undo, boardEditable && history.canUndo());
    view.setControlEnabled(Control::Redo, boardEditable && history.canRedo());
}

} // namespace tarso::editor
