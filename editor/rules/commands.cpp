// SPDX-License-Identifier: GPL-3.0-or-later

// What the window hands on: the tool bar's commands, closing, and the focus of the two entries.

#include "editorrules.h"

namespace tarso::editor {

namespace {

// The control whose enabling rules a command; none where the command is always there.
std::optional<Control> controlOf(EditorCommand command)
{
    switch (command) {
    case EditorCommand::NewLevel: return Control::NewLevel;
    case EditorCommand::EditLevel: return Control::EditLevel;
    case EditorCommand::LevelBack: return Control::LevelBack;
    case EditorCommand::EraseLevel: return Control::EraseLevel;
    case EditorCommand::SaveLevel: return Control::SaveLevel;
    case EditorCommand::Undo: return Control::Undo;
    case EditorCommand::Redo: return Control::Redo;
    default: break;
    }
    return std::nullopt;
}

} // namespace

// The typed password is taken first, as leaving the field would take it: it may be the change
// that undo and take-back are there for.
void EditorRules::command(EditorCommand command)
{
    commitTypedPassword();
    if (const auto control = controlOf(command); control && !isEnabled(*control))
        return;
    if (toolCommand(command))
        return;
    switch (command) {
    case EditorCommand::NewLevel: NewLevelClick(); break;
    case EditorCommand::EditLevel: EditLevelClick(); break;
    case EditorCommand::LevelBack: LevelBackClick(); break;
    case EditorCommand::EraseLevel: EraseLevelClick(); break;
    case EditorCommand::SaveLevel: SaveLevelClick(); break;
    case EditorCommand::Undo: UndoClick(); break;
    case EditorCommand::Redo: RedoClick(); break;
    case EditorCommand::TestLevel:
        if (const std::optional<QByteArray> levelFile = testPlayFile())
            view.startTestGame(*levelFile, state.LevelNo);
        break;
    case EditorCommand::ProveLevel: view.startProof(); break;
    case EditorCommand::PreviousLevel: showRecord(state.LevelNo - 1); break;
    case EditorCommand::NextLevel: showRecord(state.LevelNo + 1); break;
    case EditorCommand::MoveLevelUp: moveLevel(state.LevelNo, state.LevelNo - 1); break;
    case EditorCommand::MoveLevelDown: moveLevel(state.LevelNo, state.LevelNo + 1); break;
    case EditorCommand::InsertLevel: insertLevel(state.LevelNo); break;
    case EditorCommand::DuplicateLevel: duplicateLevel(state.LevelNo); break;
    case EditorCommand::RestoreErasedLevel: restoreErasedLevel(); break;
    case EditorCommand::OpenLevelFile: OpenLevelFileClick(); break;
    case EditorCommand::SaveSetAs: SaveSetAsClick(); break;
    case EditorCommand::NewSet: NewSetClick(); break;
    case EditorCommand::CopyLevelText: CopyLevelTextClick(); break;
    case EditorCommand::PasteLevelAsNew: pasteLevelText(view.clipboardText(), PasteTarget::NewLevel); break;
    case EditorCommand::PasteLevelOver: pasteLevelText(view.clipboardText(), PasteTarget::OverLevel); break;
    default: break;
    }
}

bool EditorRules::requestClose()
{
    commitTypedPassword();
    return FormCloseQuery();
}

// The tool bar's buttons take no focus, so a password being typed has not left its field when
// a command acts on the working copy: it counts as a change all the same, and a step of its own
// for undo.
void EditorRules::commitTypedPassword()
{
    if (focused == Entry::Password)
        EditPasswortExit(Sender::Entry);
}

void EditorRules::moveFocus(Entry to)
{
    if (to == focused)
        return;
    if (focused == Entry::NumberEntry) {
        // Anything but a record's number keeps the focus in the entry; a number closes it and
        // shows its record, which moves the focus on to the password field.
        EditNrExit(Sender::Entry);
        if (focused == Entry::NumberEntry || focused == to)
            return;
    }
    if (focused == Entry::Password)
        EditPasswortExit(Sender::Entry);
    focused = to;
    if (to == Entry::Password)
        EditPasswortEnter();
}

void EditorRules::returnPressed(Entry entry)
{
    if (entry != focused)
        return;
    if (entry == Entry::NumberEntry)
        EditNrExit(Sender::Entry);
    else
        commitTypedPassword();
}

void EditorRules::openNumberEntry()
{
    moveFocus(Entry::NumberEntry);
    view.showNumberEntry();
}

// The focus goes on to the password field, the window's one other entry. The entry lets it go
// before it hides: the window moves the focus on as the entry hides, and tells so.
void EditorRules::closeNumberEntry()
{
    const bool hadFocus = focused == Entry::NumberEntry;
    if (hadFocus)
        focused = Entry::None;
    view.hideNumberEntry();
    if (hadFocus) {
        moveFocus(Entry::Password);
        view.focusPasswordField();
    }
}

void EditorRules::enable(Control control, bool enabled)
{
    enabledControls[std::size_t(control)] = enabled;
    view.setControlEnabled(control, enabled);
}

// Take-back is offered exactly while there are changes to take back.
void EditorRules::setModified(bool modified)
{
    state.Modified = modified;
    enable(Control::LevelBack, modified);
}

} // namespace tarso::editor
