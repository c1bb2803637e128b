// The level view and the commands that show, make or save a record.

#include "editormessages.h"
#include "editorrules.h"
#include "levelfile.h"

namespace tarso::editor {

// The stock set's records stay as they came: its title record carries the marker.
bool EditorRules::protectedView() const
{
    return state.Levels[0].Password.significant() == ProtectionMarker && state.LevelNo <= ProtectedRecords;
}

void EditorRules::LevelAnsicht()
{
    state.Modified = false;
    view.hideNumberEntry();
    view.setControlEnabled(Control::LevelBack, false);
    state.CurLevel = state.Levels[state.LevelNo];

    if (protectedView()) {
        view.setControlEnabled(Control::EraseLevel, false);
        view.setControlEnabled(Control::Board, false);
        view.showPassword(state.LevelNo == 0 ? QString() : state.CurLevel.Password.text(), true);
    } else {
        const bool writable = !state.ReadOnlyMedium;
        view.setControlEnabled(Control::NewLevel, state.LastLevel <= state.SavedLastLevel
                                                      && state.LastLevel < HighestLevelIndex && writable);
        view.setControlEnabled(Control::EraseLevel, state.LastLevel > 0 && writable);
        view.setControlEnabled(Control::Board, writable);
        view.showPassword(state.CurLevel.Password.text(), false);
    }
    view.setControlEnabled(Control::EditLevel, state.LastLevel != 0);
    view.showLevelNr(QStringLiteral("Level: %1/%2").arg(state.LevelNo).arg(state.LastLevel));
    selectEntry(QStringLiteral("<--"), 0, 1);
    SpielfeldPaint();
}

// Asked before unsaved changes would be lost. False when the command must stop: the user
// aborted, or the save asked for wrote nothing.
bool EditorRules::changePromptAllows()
{
    switch (dialogs.ask(ChangePrompt, true, ChangePromptAt)) {
    case EditorDialogs::Answer::Yes:
        SaveLevelClick();
        return !state.SaveFailed;
    case EditorDialogs::Answer::No:
        return true;
    case EditorDialogs::Answer::Abort:
        break;
    }
    return false;
}

void EditorRules::NewLevelClick()
{
    // One unsaved new level at a time, and the table ends at record 100: the protected view
    // may leave the button enabled where the command has nothing to do.
    if (state.LastLevel > state.SavedLastLevel || state.LastLevel >= HighestLevelIndex)
        return;
    if (state.Modified && !changePromptAllows())
        return;
    state.LastLevel += 1;
    state.LevelNo = quint16(state.LastLevel);
    state.CurLevel = NewLevelTemplate();
    state.CurLevel.Password.assign(defaultPassword(state.LastLevel));
    state.Levels[state.LevelNo] = state.CurLevel;
    LevelAnsicht();
}

void EditorRules::SaveLevelClick()
{
    if (state.CurLevel.HeadCell == 0 && state.LevelNo > 0) {
        dialogs.showMessage(EditorDialogs::Icon::Error, MissingWorm, MissingWormAt);
        state.SaveFailed = true;
        return;
    }
    // The protected view shows no password for the title record, and its field takes no
    // typing: what it shows is not the record's password.
    if (!protectedView())
        state.CurLevel.Password.setText(view.passwordText());
    // A file that could not be written keeps the level marked as changed, so that closing
    // still asks, and the commands that asked for the save stop.
    state.SaveFailed = !SaveFile(QString::fromLatin1(LevelFileName));
    if (state.SaveFailed)
        return;
    state.Modified = false;
    view.setControlEnabled(Control::LevelBack, false);
    if (state.LastLevel < HighestLevelIndex)
        view.setControlEnabled(Control::NewLevel, true);
}

void EditorRules::LevelBackClick()
{
    LevelAnsicht();
}

} // namespace tarso::editor
