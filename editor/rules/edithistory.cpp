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
}

void EditHistory::record(const TLevel &before)
{
    redoable.clear();
    undoable.push_back(before);
    if (undoable.size() > StepLimit)
        undoable.pop_front();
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
