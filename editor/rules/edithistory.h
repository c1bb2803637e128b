// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tlevel.h"

#include <cstddef>
#include <deque>
#include <limits>

namespace tarso::editor {

// The steps of the working copy that can be taken back and done again, each kept as the whole
// record it was before (520 bytes): no step has to know how to reverse itself.
class EditHistory {
public:
    // Enough for a long session on one level; the oldest steps go first.
    static constexpr std::size_t StepLimit = 200;

    // Starts afresh from a clean state: the record as shown.
    void clear();
    // The working copy now is the clean state, as it was saved.
    void markClean();
    // No state is clean any more: the record saved has been replaced by another.
    void forgetClean() { cleanAt = Nowhere; }
    // Whether the working copy is the clean state: as shown or saved, reached back by undo or
    // redo. Once the steps that led there are dropped, no state is clean until the next mark.
    bool isClean() const { return cleanAt == undoable.size(); }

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
    // The clean state, counted in steps that can be undone from the start of the history.
    static constexpr std::size_t Nowhere = std::numeric_limits<std::size_t>::max();

    std::deque<TLevel> undoable;
    std::deque<TLevel> redoable;
    std::size_t cleanAt = 0;
};

} // namespace tarso::editor
