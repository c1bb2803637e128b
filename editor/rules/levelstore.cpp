// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up, the level file and its backup, and closing.

#include "atomicfile.h"
#include "backupfile.h"
#include "editormessages.h"
#include "editorrules.h"
#include "levelfile.h"
#include "levelfilewatch.h"

#include <QCoreApplication>
#include <QStringList>

#include <span>
#include <utility>

namespace tarso::editor {

void EditorRules::FormCreate(bool readOnlyMedium)
{
    state.ReadOnlyMedium = readOnlyMedium;
    if (readOnlyMedium) {
        dialogs.showMessage(EditorDialogs::Icon::Information, CdRomNotice, std::nullopt);
        enable(Control::SaveLevel, false);
    }
    startOnLevelFile(true);
}

// The start on the level file edited, and on every other file opened: the file read, its backup
// written, the first level shown. A new set keeps none of the file's records, which the backup
// and the file itself keep until the first save.
void EditorRules::startOnLevelFile(bool keepRecords)
{
    LoadFile();
    const bool backedUp = state.LastLevel > -1 && !state.ReadOnlyMedium && writeBackup();
    if (keepRecords)
        warnAboutFileFit(backedUp);

    if (keepRecords && state.LastLevel > 0) {
        state.LevelNo = 1;
        state.SavedLastLevel = state.LastLevel;
        LevelAnsicht();
    } else {
        // No level to show: a fresh title record takes the place of whatever the file held,
        // which the file and its backup keep until the user saves.
        state.LastLevel = -1;
        state.SavedLastLevel = -1;
        state.Modified = false;
        NewLevelClick();
    }
}

// A missing file is an empty level set, where the editor starts a new one without a word. A file
// that is there but cannot be read (no right to read it, a read error, a folder or a device in
// its place) gives an empty set too, said on standard error alone, as the start shows no box for
// it; and no save replaces it while it cannot be read: what it holds was never seen.
void EditorRules::LoadFile()
{
    const LevelFileWatch::Reading reading = levelFile.read();
    if (reading.found == LevelFileWatch::Reading::Found::Unreadable)
        dialogs.tellStandardError(cannotRead(edited.shownName(), reading.reason));
    if (reading.openElsewhere)
        dialogs.showMessage(EditorDialogs::Icon::Information, openInAnotherEditor(edited.shownName()), std::nullopt);
    takeRecords(reading.contents);
}

void EditorRules::takeRecords(const LevelFileContents &contents)
{
    state.LastLevel = loadLevelTable(state.Levels, contents.records);
    surplusRecords = contents.surplusRecords();
    trailingBytes = contents.trailingBytes();
}

// The backup is the level file exactly as found, so that a file the table cannot hold whole
// (too many records, a piece of one at its end) survives whole.
bool EditorRules::writeBackup()
{
    const FilePath backup = backupFileOf(edited);
    const QString error = copyFileAtomically(edited, backup);
    if (error.isEmpty())
        return true;
    refuseWrite(backup.shownName(), cannotCreateBecause(backup.shownName(), error));
    return false;
}

void EditorRules::warnAboutFileFit(bool backedUp)
{
    // Filled in at once: a file's name may hold a "%2" of its own.
    const QString fileName = edited.shownName();
    QStringList lines;
    if (surplusRecords > 0)
        lines << QCoreApplication::translate("LevelStore", "%1 enthält %2 Level-Datensätze; geladen wurden nur die ersten %3.")
                     .arg(fileName, QString::number(LevelCapacity + surplusRecords), QString::number(LevelCapacity));
    if (trailingBytes > 0)
        lines << QCoreApplication::translate("LevelStore", "%1 endet mit einem unvollständigen Level-Datensatz (%2 Bytes), "
                                "der nicht geladen wurde.")
                     .arg(fileName, QString::number(trailingBytes));
    if (lines.isEmpty())
        return;
    if (!state.ReadOnlyMedium)
        lines << QCoreApplication::translate("LevelStore", "Beim Speichern wird nur der geladene Teil geschrieben.");
    if (backedUp)
        lines << QCoreApplication::translate("LevelStore", "Die ganze Datei bleibt in %1 erhalten.")
                     .arg(backupFileOf(edited).shownName());
    dialogs.showMessage(EditorDialogs::Icon::Warning, lines.join(u'\r'), std::nullopt);
}

// Every write that fails, or is not made, says so in the box of a file that cannot be created;
// the reason goes to standard error.
void EditorRules::refuseWrite(const QString &name, const QString &reason)
{
    dialogs.tellStandardError(reason);
    dialogs.showMessage(EditorDialogs::Icon::Error, cannotCreate(name), CannotCreateAt);
}

// The working copy joins the table only once it is in the file: after a failed write the table
// still holds the record as saved, so that taking the changes back shows it, and the change
// flag tells the truth.
bool EditorRules::SaveFile()
{
    // The save lock taken for the comparison goes once the file written is the one watched.
    const std::optional<LevelSaveLock> heldUntilWritten = std::exchange(saveLock, std::nullopt);
    LevelTable written = state.Levels;
    written[state.LevelNo] = state.CurLevel;
    const QString error =
        writeFileAtomically(edited, levelBytes(std::span(written).first(std::size_t(state.LastLevel + 1))));
    if (!error.isEmpty()) {
        refuseWrite(edited.shownName(), cannotCreateBecause(edited.shownName(), error));
        return false;
    }
    state.Levels[state.LevelNo] = state.CurLevel;
    levelFile.wrote();
    state.SavedLastLevel = state.LastLevel;
    view.levelTableChanged();
    return true;
}

// Asked before a save or an erase replaces the level file, under the save lock, which is then
// held until the file has been written: no other editor's save comes between this comparison
// and the rename. A file that another program (another editor, say) has written since this
// editor read it is replaced only when the user says so: "Nein" reads it anew instead. No
// other save waits while the user answers: the lock is let go for the question and taken
// again, and a file changed once more meanwhile is asked about anew. A file that cannot be
// read is never replaced. False when the command must stop, as after a failed save.
bool EditorRules::levelFileMayBeReplaced()
{
    std::optional<LevelFileWatch::Stamp> accepted;
    for (;;) {
        std::optional<LevelFileWatch::Stamp> change;
        {
            LevelFileWatch::Comparison comparison = levelFile.lockAndCompare(accepted);
            if (!comparison.change) {
                saveLock.emplace(std::move(comparison.lock));
                return true;
            }
            change = comparison.change;
        } // the lock goes here, before the question
        const LevelFileWatch::Reading now = levelFile.look();
        switch (now.found) {
        case LevelFileWatch::Reading::Found::NoFile: continue; // gone meanwhile: nothing to lose
        case LevelFileWatch::Reading::Found::Unreadable:
            refuseWrite(edited.shownName(), cannotRead(edited.shownName(), now.reason));
            return false;
        case LevelFileWatch::Reading::Found::Records: break;
        }
        switch (dialogs.ask(fileChangedQuestion(edited.shownName()), true, FileChangedQuestionAt)) {
        case EditorDialogs::Answer::Yes: accepted = change; continue;
        case EditorDialogs::Answer::No: reloadLevelFile(); return false;
        case EditorDialogs::Answer::Abort: return false;
        }
    }
}

// The table becomes the level file as it is now, and the level on screen stays as it was, so
// that nothing typed here is lost and nothing written elsewhere either. It is a change of the
// record of its number in that file; or, where the file no longer has that record, the level
// was a new one, or the file's record was changed too (changed on both sides), a new level
// behind the file's last record, the file's version staying at its place. A full file has no
// room for one: the level then stands in for the last record, whose own state LevelBack shows.
// A level unchanged here shows the file's record, which a save must not take back.
void EditorRules::reloadLevelFile()
{
    const LevelFileWatch::Reading reading = levelFile.read();
    if (reading.found == LevelFileWatch::Reading::Found::Unreadable) {
        refuseWrite(edited.shownName(), cannotRead(edited.shownName(), reading.reason));
        return;
    }
    const bool newLevel = state.LastLevel > state.SavedLastLevel;
    const int shown = state.LevelNo;
    const TLevel asRead = state.Levels[state.LevelNo];
    takeRecords(reading.contents);
    state.SavedLastLevel = state.LastLevel;
    const bool recordThere = !newLevel && state.LevelNo <= state.LastLevel;
    const TLevel &inFile = state.Levels[state.LevelNo];
    if (recordThere && state.CurLevel == asRead) {
        const TLevel shownBefore = state.CurLevel;
        state.CurLevel = inFile;
        redrawChangedCells(shownBefore);
    }
    const bool changedOnBothSides = recordThere && inFile != asRead && state.CurLevel != inFile;
    if (!recordThere || changedOnBothSides) {
        if (state.LastLevel < HighestLevelIndex) {
            state.LastLevel += 1;
            TLevel &fresh = state.Levels[std::size_t(state.LastLevel)];
            fresh = NewLevelTemplate();
            fresh.Password.assign(defaultPassword(state.LastLevel));
        }
        state.LevelNo = quint16(state.LastLevel);
    }
    warnAboutFileFit(false);
    if (changedOnBothSides)
        dialogs.showMessage(EditorDialogs::Icon::Warning,
                            changedOnBothSidesNotice(edited.shownName(), shown, state.LevelNo, state.LastLevel > state.SavedLastLevel),
                            ChangedOnBothSidesAt);

    closeNumberEntry();
    showRecordControls();
    // The state the working copy was saved in is no longer the record's, unless the file holds
    // just that now: undo finds no unchanged state but this one.
    const bool asInFile = state.CurLevel == state.Levels[state.LevelNo];
    if (asInFile)
        markWorkingCopyClean();
    else
        history.forgetClean();
    setModified(!asInFile);
    view.levelTableChanged();
}

bool EditorRules::FormCloseQuery()
{
    return !state.Modified || changePromptAllows();
}

} // namespace tarso::editor
