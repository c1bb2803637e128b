// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "levelproofresult.h"
#include "tlevel.h"

#include <QObject>
#include <QThread>

#include <memory>
#include <stop_token>

namespace tarso::editor {

// "Level prüfen" in the background: proveLevel on a thread of its own, so that the window
// stays responsive while the route search and the rating run, and can be cancelled at any time.
class LevelProof : public QObject {
    Q_OBJECT

public:
    explicit LevelProof(QObject *parent = nullptr);
    // Cancels a proof still running.
    ~LevelProof() override;

    // Proves record `record` of the table (records 0..lastLevel) with `workingCopy` in its
    // place, as proveLevel does; all three are copied, so the editor may go on editing. A proof
    // still running is cancelled first. The answer comes as `finished`, in this object's thread.
    void start(const LevelTable &levels, int lastLevel, int record, const TLevel &workingCopy);
    // Stops a running proof and waits for its thread, which heeds the request before every
    // move of the search and every tick of the rating. Afterwards nothing of it runs, and
    // `finished` never comes for it.
    void cancel();
    // From start until `finished` has come or the proof was cancelled.
    bool isRunning() const { return worker != nullptr; }

signals:
    void finished(const tarso::editor::LevelProofResult &result);

private:
    void deliver(quint64 run, const LevelProofResult &result);

    std::unique_ptr<QThread> worker;
    std::stop_source stopSource;
    // Counts the proofs started and cancelled; a result that comes from any but the current
    // one is dropped, so that nothing a cancelled proof had sent off yet arrives after all.
    quint64 currentRun = 0;
};

} // namespace tarso::editor
