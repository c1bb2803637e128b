// SPDX-License-Identifier: GPL-3.0-or-later

// The number entry over the level label, the password field, and Escape, which cancels either.

#include "editorrules.h"

#include <utility>

namespace tarso::editor {

void EditorRules::EditNrExit(Sender sender)
{
    if (sender == Sender::Window) {
        LevelAnsicht();
        return;
    }
    bool isNumber = false;
    const int number = view.numberText().toInt(&isNumber, 10);
    // Anything but a record's number keeps the entry open, without a word.
    if (!isNumber || number < 0 || number > state.LastLevel || number >= HighestLevelIndex) {
        view.focusNumberEntry();
        return;
    }
    state.LevelNo = quint16(number);
    state.CurLevel = state.Levels[state.LevelNo];
    LevelAnsicht();
}

void EditorRules::EditPasswortEnter()
{
    state.EntryMode = OpenEntry::Password;
}

void EditorRules::EditPasswortExit(Sender sender)
{
    if (protectedView())
        return;
    if (sender == Sender::Window) {
        showPassword(state.CurLevel.Password.text(), false);
        return;
    }
    const TLevel before = state.CurLevel;
    takeTypedPassword();
    recordStep(before);
    // Typing the stored password back does not take an earlier change back.
    if (state.CurLevel.Password != state.Levels[state.LevelNo].Password)
        setModified(true);
}

// The field's text becomes the password only when it reads otherwise than the field showed the
// password: a password left as shown keeps its bytes, a damaged length byte, small letters and
// all, so that leaving the field or saving changes nothing the user did not change.
void EditorRules::takeTypedPassword()
{
    const QString typed = view.passwordText();
    if (typed == passwordShown)
        return;
    state.CurLevel.Password.setText(typed);
    passwordShown = typed;
}

void EditorRules::showPassword(const QString &text, bool readOnly)
{
    view.showPassword(text, readOnly);
    passwordShown = view.passwordText();
}

void EditorRules::FormKeyPress(int key)
{
    if (key != EscapeKey)
        return;
    // A tool's drag not yet let go is cancelled, and a selection being drawn with it; the entry
    // open is cancelled all the same.
    if (toolDrag && toolDrag->kind == ToolDrag::Kind::Select)
        select({});
    cancelToolDrag();
    // The mode is cleared before the entry is cancelled: cancelling the number entry closes it
    // and moves the focus to the password field, whose Escape must then work in its turn.
    const OpenEntry mode = std::exchange(state.EntryMode, OpenEntry::None);
    if (mode == OpenEntry::LevelNumber)
        EditNrExit(Sender::Window);
    else if (mode == OpenEntry::Password)
        EditPasswortExit(Sender::Window);
}

} // namespace tarso::editor
