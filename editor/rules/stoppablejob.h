// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QThread>

#include <functional>
#include <memory>
#include <stop_token>

namespace tarso::editor {

// A long job of the editor on a thread of its own (the level proof, the level generator), so that
// the window stays responsive, and that can be cancelled at any time.
class StoppableJob : public QObject {
    Q_OBJECT

public:
    // Runs on the job's thread and heeds its stop token; what it returns is called back in this
    // object's thread with the job's answer.
    using Job = std::function<std::function<void()>(std::stop_token)>;

    explicit StoppableJob(QObject *parent = nullptr);
    // Cancels a job still running.
    ~StoppableJob() override;

    // A job still running is cancelled first.
    void start(Job job);
    // Stops a running job and waits for its thread. Afterwards nothing of it runs, and its
    // answer never comes.
    void cancel();
    // From start until the answer has come or the job was cancelled.
    bool isRunning() const { return worker != nullptr; }

private:
    void deliver(quint64 run, const std::function<void()> &answer);

    std::unique_ptr<QThread> worker;
    std::stop_source stopSource;
    // Counts the jobs started and cancelled; an answer that comes from any but the current one
    // is dropped, so that nothing a cancelled job had sent off yet arrives after all.
    quint64 currentRun = 0;
};

} // namespace tarso::editor
