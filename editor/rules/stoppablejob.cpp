// SPDX-License-Identifier: GPL-3.0-or-later

#include "stoppablejob.h"

namespace tarso::editor {

StoppableJob::StoppableJob(QObject *parent) : QObject(parent) {}

StoppableJob::~StoppableJob()
{
    cancel();
}

void StoppableJob::start(Job job)
{
    cancel();
    stopSource = std::stop_source();
    const quint64 run = ++currentRun;
    worker.reset(QThread::create([this, run, job = std::move(job), stop = stopSource.get_token()] {
        std::function<void()> answer = job(stop);
        // Queued to this object's thread; the destructor cancels, and so waits for this thread,
        // before the object goes.
        QMetaObject::invokeMethod(
            this, [this, run, answer = std::move(answer)] { deliver(run, answer); }, Qt::QueuedConnection);
    }));
    worker->start();
}

void StoppableJob::cancel()
{
    if (!worker)
        return;
    stopSource.request_stop();
    worker->wait();
    worker.reset();
    ++currentRun;
}

void StoppableJob::deliver(quint64 run, const std::function<void()> &answer)
{
    if (run != currentRun)
        return;
    // The thread has sent its answer off and is all but ended.
    worker->wait();
    worker.reset();
    answer();
}

} // namespace tarso::editor
