// SPDX-License-Identifier: GPL-3.0-or-later

// The level table as a whole: showing any record, and moving, inserting, duplicating and
// bringing back records, each written to the level file at once as the erase is.

#include "editorrules.h"
#include "recordorder.h"

namespace tarso::editor {

// Records 0..ProtectedRecords of the stock set stay as they came, wherever the view stands.
bool EditorRules::protectedRecord(int n) const
{
    return state.Levels[0].Password.significant() == ProtectionMarker && n <= ProtectedRecords;
}

void EditorRules::showRecord(int n)
{
    commitTypedPassword();
    if (n < 0 || n > state.LastLevel || n == state.LevelNo)
        return;
    if (state.Modified && !changePromptAllows())
        return;
    // Any record but the unsaved new level lies before it, and so stays where it is.
    dropUnsavedNewLevel();
    state.LevelNo = quint16(n);
    LevelAnsicht();
}

// The plans read the table as saved: records 0..SavedLastLevel.
std::optional<EditorRules::PlannedTable> EditorRules::planMove(int from, int to) const
{
    const int last = state.SavedLastLevel;
    if (from < 0 || to < 0 || from > last || to > last || from == to || protectedRecord(from) || protectedRecord(to))
        return std::nullopt;
    PlannedTable planned{state.Levels, last, to};
    recordorder::move(planned.levels, from, to);
    return planned;
}

std::optional<EditorRules::PlannedTable> EditorRules::planInsert(int n) const
{
    const int last = state.SavedLastLevel;
    if (n < 0 || n > last || last >= HighestLevelIndex || protectedRecord(n))
        return std::nullopt;
    PlannedTable planned{state.Levels, last, n};
    recordorder::insert(planned.levels, planned.lastLevel, n, NewLevelTemplate());
    return planned;
}

// A protected record's copy goes where it can be edited: behind the last record.
std::optional<EditorRules::PlannedTable> EditorRules::planDuplicate(int n) const
{
    const int last = state.SavedLastLevel;
    if (n < 0 || n > last || last >= HighestLevelIndex)
        return std::nullopt;
    const int place = protectedRecord(n) ? last + 1 : n + 1;
    PlannedTable planned{state.Levels, last, place};
    recordorder::insert(planned.levels, planned.lastLevel, place, state.Levels[std::size_t(n)]);
    return planned;
}

// A table that has grown shorter since takes the level back behind its last record.
std::optional<EditorRules::PlannedTable> EditorRules::planRestore() const
{
    const int last = state.SavedLastLevel;
    if (erased.empty() || last >= HighestLevelIndex)
        return std::nullopt;
    const int place = std::min(erased.back().place, last + 1);
    if (protectedRecord(place))
        return std::nullopt;
    PlannedTable planned{state.Levels, last, place};
    recordorder::insert(planned.levels, planned.lastLevel, place, erased.back().record);
    return planned;
}

bool EditorRules::mayMoveLevel(int from, int to) const
{
    return !state.ReadOnlyMedium && planMove(from, to).has_value();
}

bool EditorRules::mayInsertLevel(int n) const
{
    return !state.ReadOnlyMedium && planInsert(n).has_value();
}

bool EditorRules::mayDuplicateLevel(int n) const
{
    return !state.ReadOnlyMedium && planDuplicate(n).has_value();
}

bool EditorRules::mayRestoreErasedLevel() const
{
    return !state.ReadOnlyMedium && planRestore().has_value();
}

bool EditorRules::mayEraseLevel(int n) const
{
    return n >= 0 && n <= state.LastLevel && !protectedRecord(n) && state.LastLevel > 0 && !state.ReadOnlyMedium;
}

void EditorRules::moveLevel(int from, int to)
{
    changeTable([this, from, to] { return planMove(from, to); });
}

void EditorRules::insertLevel(int n)
{
    changeTable([this, n] { return planInsert(n); });
}

void EditorRules::duplicateLevel(int n)
{
    changeTable([this, n] { return planDuplicate(n); });
}

void EditorRules::restoreErasedLevel()
{
    changeTable([this] { return planRestore(); }, [this] { erased.pop_back(); });
}

// The change prompt comes first, and may save the level on screen; the plan is made again
// after it, from the table as it then is. The table takes the plan only once the file holds
// it, so that after a failed write table and file still agree; `whenWritten` runs once it does,
// before the view shows the result.
void EditorRules::changeTable(const TablePlan &plan, const std::function<void()> &whenWritten)
{
    commitTypedPassword();
    if (state.ReadOnlyMedium || !plan())
        return;
    if (state.Modified && !changePromptAllows())
        return;
    dropUnsavedNewLevel();
    const std::optional<PlannedTable> planned = plan();
    if (!planned || !levelFileMayBeReplaced())
        return;
    const LevelTable before = state.Levels;
    const int lastBefore = state.LastLevel;
    const quint16 shownBefore = state.LevelNo;
    state.Levels = planned->levels;
    state.LastLevel = planned->lastLevel;
    state.LevelNo = quint16(planned->shown);
    state.CurLevel = state.Levels[state.LevelNo];
    if (SaveFile()) {
        if (whenWritten)
            whenWritten();
    } else {
        state.Levels = before;
        state.LastLevel = lastBefore;
        state.LevelNo = shownBefore;
    }
    LevelAnsicht();
}

} // namespace tarso::editor
