// SPDX-License-Identifier: GPL-3.0-or-later

// The level view and the commands that show, make or save a record.

#include "editormessages.h"
#include "editorrules.h"
#include "levelfile.h"
#include "recordorder.h"

#include <QCoreApplication>
#include <span>

namespace tarso::editor {

// The stock set's records stay as they came: its title record carries the marker.
bool EditorRules::protectedView() const
{
    return protectedRecord(state.LevelNo);
}

// Erasing needs a level left to show and a writable, unprotected record.
bool EditorRules::eraseAllowed() const
{
    return mayEraseLevel(state.LevelNo);
}

void EditorRules::LevelAnsicht()
{
    state.CurLevel = state.Levels[state.LevelNo];
    startFreshHistory();
    showRecordAsStored();
}

// The view of the working copy as its record holds it, whatever history leads there.
void EditorRules::showRecordAsStored()
{
    closeNumberEntry();
    setModified(false);
    showRecordControls();
    selectEntry(QStringLiteral("<--"), 0, 1);
    SpielfeldPaint();
    view.levelTableChanged();
}

// What the view enables and shows around the board for the record LevelNo: the tool bar, the
// password field with the working copy's password, and the level label.
void EditorRules::showRecordControls()
{
    if (protectedView()) {
        enable(Control::EraseLevel, false);
        setBoardEnabled(false);
        showPassword(state.LevelNo == 0 ? QString() : state.CurLevel.Password.text(), true);
    } else {
        const bool writable = !state.ReadOnlyMedium;
        enable(Control::NewLevel,
               state.LastLevel <= state.SavedLastLevel && state.LastLevel < HighestLevelIndex && writable);
        enable(Control::EraseLevel, eraseAllowed());
        setBoardEnabled(writable);
        showPassword(state.CurLevel.Password.text(), false);
    }
    enable(Control::EditLevel, state.LastLevel != 0);
    view.showLevelNr(QCoreApplication::translate("LevelView", "Level: %1/%2").arg(state.LevelNo).arg(state.LastLevel));
}

// Asked before unsaved changes would be lost. False when the command must stop: the user
// aborted, or the save asked for wrote nothing.
bool EditorRules::changePromptAllows()
{
    switch (dialogs.ask(ChangePrompt, true, ChangePromptAt)) {
    case EditorDialogs::Answer::Yes: SaveLevelClick(); return !state.SaveFailed;
    case EditorDialogs::Answer::No: return true;
    case EditorDialogs::Answer::Abort: break;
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

void EditorRules::EditLevelClick()
{
    if (state.Modified && !changePromptAllows())
        return;
    dropUnsavedNewLevel();
    setBoardEnabled(false);
    state.EntryMode = OpenEntry::LevelNumber;
    openNumberEntry();
}

// An unsaved new level is dropped. The view falls back to the last saved record at once, so
// that nothing done meanwhile acts on the dropped one.
void EditorRules::dropUnsavedNewLevel()
{
    if (state.LastLevel <= state.SavedLastLevel)
        return;
    state.LastLevel = state.SavedLastLevel;
    state.LevelNo = quint16(state.LastLevel);
    LevelAnsicht();
}

void EditorRules::SaveLevelClick()
{
    if (!takeInWorkingCopy())
        return;
    // A file that could not be written, or was not to be replaced, keeps the level marked as
    // changed, so that closing still asks, and the commands that asked for the save stop. A
    // password taken from the field just now may be the only change.
    state.SaveFailed = !levelFileMayBeReplaced() || !SaveFile();
    if (state.SaveFailed) {
        if (state.CurLevel != state.Levels[state.LevelNo])
            setModified(true);
        return;
    }
    finishSave();
}

// What every save asks of the working copy first: a level has its worm, and the password typed
// is taken. False, after saying so, when nothing may be saved.
bool EditorRules::takeInWorkingCopy()
{
    if (state.CurLevel.HeadCell == 0 && state.LevelNo > 0) {
        dialogs.showMessage(EditorDialogs::Icon::Error, MissingWorm, MissingWormAt);
        state.SaveFailed = true;
        return false;
    }
    // The protected view shows no password for the title record, and its field takes no
    // typing: what it shows is not the record's password.
    if (!protectedView())
        takeTypedPassword();
    return true;
}

void EditorRules::finishSave()
{
    setModified(false);
    // The history goes on: undo leads back from the saved state, which is then changed again.
    markWorkingCopyClean();
    if (state.LastLevel < HighestLevelIndex)
        enable(Control::NewLevel, true);
}

void EditorRules::EraseLevelClick()
{
    // The tool bar button follows the same rule; the table never runs empty.
    if (!eraseAllowed() || dialogs.ask(EraseQuestion, false, EraseQuestionAt) != EditorDialogs::Answer::Yes)
        return;
    if (!levelFileMayBeReplaced())
        return;
    // What was on screen can be brought back, at its place, for the rest of the session.
    erased.push_back({state.LevelNo, state.CurLevel});
    if (state.LastLevel > state.SavedLastLevel) {
        // The unsaved new level is the one on screen.
        state.LastLevel -= 1;
        state.LevelNo = quint16(state.LastLevel);
    } else {
        // The records behind move up, their passwords following their numbers.
        recordorder::remove(state.Levels, state.LastLevel, state.LevelNo);
        state.SavedLastLevel -= 1;
        if (state.LevelNo > state.LastLevel)
            state.LevelNo = quint16(state.LastLevel);
    }
    state.CurLevel = state.Levels[state.LevelNo];
    SaveFile();
    LevelAnsicht();
}

std::optional<QByteArray> EditorRules::testPlayFile()
{
    const QString refusal = state.LevelNo == 0          ? TitleNotPlayable
                            : !state.CurLevel.hasWorm() ? TestWithoutWorm
                                                        : QString();
    if (!refusal.isEmpty()) {
        dialogs.showMessage(EditorDialogs::Icon::Error, refusal, TestRefusedAt);
        return std::nullopt;
    }
    LevelTable played = state.Levels;
    played[state.LevelNo] = state.CurLevel;
    return levelBytes(std::span(played).first(std::size_t(state.LastLevel + 1)));
}

// Taking the changes back is a step of the history like any edit, so that undo brings them
// back; the record as stored is the clean state again.
void EditorRules::LevelBackClick()
{
    endStroke();
    const TLevel changed = state.CurLevel;
    state.CurLevel = state.Levels[state.LevelNo];
    if (state.CurLevel != changed)
        history.record(changed);
    history.markClean();
    showRecordAsStored();
}

} // namespace tarso::editor
