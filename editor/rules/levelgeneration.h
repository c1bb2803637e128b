// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "levelgenerator.h"
#include "stoppablejob.h"

#include <QObject>

namespace tarso::editor {

// "Level erzeugen" in the background: generateLevel on a thread of its own, as the level proof
// runs, so that the window stays responsive and the generator can be cancelled at once.
class LevelGeneration : public QObject {
    Q_OBJECT

public:
    // A generation still running when it goes is cancelled.
    explicit LevelGeneration(QObject *parent = nullptr);

    // Generates a level for `request`, which is copied. One still running is cancelled first.
    // The answer comes as `finished`, in this object's thread.
    void start(const generator::GenerationRequest &request);
    // Stops a running generation and waits for its thread, which heeds the request between the
    // ticks of the rating and the moves of the route search; `finished` never comes for it.
    void cancel() { job.cancel(); }
    bool isRunning() const { return job.isRunning(); }

signals:
    void finished(const tarso::generator::GenerationResult &result);

private:
    StoppableJob job{this};
};

} // namespace tarso::editor
