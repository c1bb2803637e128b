// SPDX-License-Identifier: GPL-3.0-or-later

#include "levelproof.h"

#include "provelevel.h"

namespace tarso::editor {

LevelProof::LevelProof(QObject *parent) : QObject(parent) {}

void LevelProof::start(const LevelTable &levels, int lastLevel, int record, const TLevel &workingCopy)
{
    job.start([this, levels, lastLevel, record, workingCopy](std::stop_token stop) -> std::function<void()> {
        // The token is passed on because a running thread cannot be ended from outside: a
        // cancelled proof stops early only where proveLevel heeds it.
        LevelProofResult result = proveLevel(levels, lastLevel, record, workingCopy, stop);
        // Moved, as the local result does not outlive this function.
        return [this, result = std::move(result)] { emit finished(result); };
    });
}

} // namespace tarso::editor
