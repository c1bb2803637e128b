#pragma once

#include "tlevel.h"

#include <cstddef>
#include <deque>

namespace tarso::editor {

// The steps of the working copy that can be taken back and done again, each kept as the whole
// record it was before (520 bytes): no step has to know how to reverse itself.
class EditHistory {
public:
    // Enough for a long session on one level; the oldest steps go first.
    static constexpr std::size_t StepLimit = 200;

    void clear();

    // A step changed the working copy, which was `before` until then. What could be done
    // again is gone: it followed a state that no longer comes back.
    void record(const TLevel &before);

    bool canUndo() const { return !undoable.empty(); }
    bool canRedo() const { return !redoable.empty(); }

    // The working copy one step back or forward; `current` becomes the step the other way.
    // Only when there is such a step.
    TLevel undo(const TLevel &current);
    TLevel redo(const TLevel &current);

private:
    std::deque<TLevel> undoable;
    std::deque<TLevel> redoable;
};

} // namespace tarso::editor
