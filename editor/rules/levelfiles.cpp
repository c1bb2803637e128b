// SPDX-License-Identifier: GPL-3.0-or-later

// The other level files: another file opened, the set saved under another name, a new set.

#include "backupfile.h"
#include "editormessages.h"
#include "editorrules.h"

#include <QFileInfo>

#include <utility>

#include <sys/stat.h>

namespace tarso::editor {

namespace {

// A file that is there but cannot be read: what it holds was never seen, so it is neither shown
// as an empty set nor written over. Its reason, or none where it may be taken.
std::optional<QString> unreadable(const FilePath &file)
{
    const LevelFileWatch::Reading now = LevelFileWatch(file).look();
    if (now.found != LevelFileWatch::Reading::Found::Unreadable)
        return std::nullopt;
    return now.reason;
}

// Whether two names lead to the same file: the file under both, or where there is none yet, the
// same place in the folders; the dialog names a file by its whole path, where the editor may
// have started on a relative one.
bool sameFile(const FilePath &one, const FilePath &other)
{
    struct stat first {};
    struct stat second {};
    if (::stat(one.native().constData(), &first) == 0 && ::stat(other.native().constData(), &second) == 0)
        return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
    const auto place = [](const FilePath &file) { return QFileInfo(file.text()).absoluteFilePath(); };
    return place(one) == place(other);
}

} // namespace

// From now on `file` is the one edited: its save lock, its check for changes made elsewhere,
// and its backup. The file edited so far is let go, so that another editor may take it alone.
void EditorRules::watchLevelFile(FilePath file, LevelFileWatch watch)
{
    saveLock.reset();
    edited = std::move(file);
    levelFile = std::move(watch);
    levelFile.followSaveSteps(saveSteps);
}

// The file chosen, if any, becomes the one edited, started on as the start starts on Tarso.dat.
// One that cannot be read is not taken: the editor stays on the file it has.
void EditorRules::startOnChosenFile(const std::optional<FilePath> &chosen, bool keepRecords)
{
    if (!chosen)
        return;
    if (const std::optional<QString> reason = unreadable(*chosen)) {
        dialogs.showMessage(EditorDialogs::Icon::Error, cannotRead(chosen->shownName(), *reason), CannotReadAt);
        return;
    }
    watchLevelFile(*chosen, LevelFileWatch(*chosen));
    // A level erased from the file left has no place to come back to in this one.
    erased.clear();
    startOnLevelFile(keepRecords);
}

// The chosen file is read as the start reads Tarso.dat, with the same messages, and its first
// level shown.
void EditorRules::OpenLevelFileClick()
{
    if (state.Modified && !changePromptAllows())
        return;
    startOnChosenFile(dialogs.askFileToOpen(edited), true);
}

// As a save would, with the whole table written under the new name. A file of that name is
// replaced only as the dialog agreed, and its backup keeps it as it was; where none was, the
// backup is the new file, as a start on it would make it. A write that fails leaves the
// editor on the file it had.
void EditorRules::SaveSetAsClick()
{
    if (state.ReadOnlyMedium || !takeInWorkingCopy())
        return;
    const std::optional<FilePath> chosen = dialogs.askFileToSaveAs(edited);
    if (!chosen)
        return;
    if (sameFile(*chosen, edited)) {
        SaveLevelClick();
        return;
    }
    LevelFileWatch target(*chosen);
    const LevelFileWatch::Reading found = target.read();
    if (found.found == LevelFileWatch::Reading::Found::Unreadable) {
        refuseWrite(chosen->shownName(), cannotRead(chosen->shownName(), found.reason));
        state.SaveFailed = true;
        return;
    }
    if (found.openElsewhere)
        dialogs.showMessage(EditorDialogs::Icon::Information, openInAnotherEditor(chosen->shownName()), std::nullopt);
    FilePath previous = edited;
    LevelFileWatch previousWatch = std::move(levelFile);
    watchLevelFile(*chosen, std::move(target));
    const bool replacesRecords = !found.contents.records.empty();
    if (replacesRecords)
        writeBackup();
    // The user agreed to replace the file just read: a change made since is replaced too.
    saveLock.emplace(levelFile.lockAndCompare(std::nullopt).lock);
    state.SaveFailed = !SaveFile();
    if (state.SaveFailed) {
        watchLevelFile(std::move(previous), std::move(previousWatch));
        if (state.CurLevel != state.Levels[state.LevelNo])
            setModified(true);
        return;
    }
    if (!replacesRecords)
        writeBackup();
    finishSave();
}

// A set begins as the start begins one in a folder without a level file: a fresh title record,
// written with the first save. A file of the chosen name stays, and its backup beside it,
// until then.
void EditorRules::NewSetClick()
{
    if (state.ReadOnlyMedium || (state.Modified && !changePromptAllows()))
        return;
    startOnChosenFile(dialogs.askFileToSaveAs(edited), false);
}

} // namespace tarso::editor
