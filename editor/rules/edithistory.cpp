// SPDX-License-Identifier: GPL-3.0-or-later

#include "edithistory.h"

namespace tarso::editor {

namespace {

// Going a step one way keeps the state left behind as the step back the other way.
TLevel takeStep(std::deque<TLevel> &steps, std::deque<TLevel> &stepsBack, const TLevel &current)
{
    stepsBack.push_back(current);
    const TLevel reached = steps.back();
    steps.pop_back();
    return reached;
}

} // namespace

void EditHistory::clear()
{
    undoable.clear();
    redoable.clear();
    cleanAt = 0;
}

void EditHistory::markClean()
{
    cleanAt = undoable.size();
}

// A clean state that could only be done again, or whose way back was the oldest step dropped,
// is out of reach.
void EditHistory::record(const TLevel &before)
{
    redoable.clear();
    if (cleanAt != Nowhere && cleanAt > undoable.size())
        cleanAt = Nowhere;
    undoable.push_back(before);
    if (undoable.size() > StepLimit) {
        undoable.pop_front();
        cleanAt = cleanAt == 0 || cleanAt == Nowhere ? Nowhere : cleanAt - 1;
    }
}

TLevel EditHistory::undo(const TLevel &current)
{
    return takeStep(undoable, redoable, current);
}

TLevel EditHistory::redo(const TLevel &current)
{
    return takeStep(redoable, undoable, current);
}

} // namespace tarso::editor
