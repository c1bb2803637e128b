// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "levelproofresult.h"
#include "stoppablejob.h"
#include "tlevel.h"

#include <QObject>

namespace tarso::editor {

// "Level prüfen" in the background: proveLevel on a thread of its own, so that the window
// stays responsive while the route search and the rating run, and can be cancelled at any time.
class LevelProof : public QObject {
    Q_OBJECT

public:
    // A proof still running when it goes is cancelled.
    explicit LevelProof(QObject *parent = nullptr);

    // Proves record `record` of the table (records 0..lastLevel) with `workingCopy` in its
    // place, as proveLevel does; all three are copied, so the editor may go on editing. A proof
    // still running is cancelled first. The answer comes as `finished`, in this object's thread.
    void start(const LevelTable &levels, int lastLevel, int record, const TLevel &workingCopy);
    // Stops a running proof and waits for its thread, which heeds the request before every
    // move of the search and every tick of the rating. Afterwards nothing of it runs, and
    // `finished` never comes for it.
    void cancel() { job.cancel(); }
    // From start until `finished` has come or the proof was cancelled.
    bool isRunning() const { return job.isRunning(); }

signals:
    void finished(const tarso::editor::LevelProofResult &result);

private:
    StoppableJob job{this};
};

} // namespace tarso::editor
