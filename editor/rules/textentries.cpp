// The number entry over the level label, the password field, and Escape, which cancels either.

#include "editorrules.h"

namespace tarso::editor {

namespace {

constexpr int EscapeKey = 27;

} // namespace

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
    state.EntryMode = 2;
}

void EditorRules::EditPasswortExit(Sender sender)
{
    if (protectedView())
        return;
    if (sender == Sender::Window) {
        view.showPassword(state.CurLevel.Password.text(), false);
        return;
    }
    const TLevel before = state.CurLevel;
    state.CurLevel.Password.setText(view.passwordText());
    // A step when the password reads differently: a damaged length byte set right is none.
    if (state.CurLevel.Password.significant() != before.Password.significant())
        recordStep(before);
    // Typing the stored password back does not take an earlier change back.
    if (state.CurLevel.Password.significant() != state.Levels[state.LevelNo].Password.significant()) {
        state.Modified = true;
        view.setControlEnabled(Control::LevelBack, true);
    }
}

void EditorRules::FormKeyPress(int key)
{
    if (key != EscapeKey)
        return;
    if (state.EntryMode == 1) {
        EditNrExit(Sender::Window);
        state.EntryMode = 0;
    } else if (state.EntryMode == 2) {
        EditPasswortExit(Sender::Window);
        state.EntryMode = 0;
    }
}

} // namespace tarso::editor
