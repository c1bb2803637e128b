// SPDX-License-Identifier: GPL-3.0-or-later

#include "levelproof.h"

#include "provelevel.h"

namespace tarso::editor {

LevelProof::LevelProof(QObject *parent) : QObject(parent) {}

LevelProof::~LevelProof()
{
    cancel();
}

void LevelProof::start(const LevelTable &levels, int lastLevel, int record, const TLevel &workingCopy)
{
    cancel();
    stopSource = std::stop_source();
    const quint64 run = ++currentRun;
    worker.reset(QThread::create([this, run, levels, lastLevel, record, workingCopy, stop = stopSource.get_token()] {
        LevelProofResult result = proveLevel(levels, lastLevel, record, workingCopy, stop);
        // Queued to this object's thread; the destructor cancels, and so waits for this thread,
        // before the object goes.
        QMetaObject::invokeMethod(
            this, [this, run, result = std::move(result)] { deliver(run, result); }, Qt::QueuedConnection);
    }));
    worker->start();
}

void LevelProof::cancel()
{
    if (!worker)
        return;
    stopSource.request_stop();
    worker->wait();
    worker.reset();
    ++currentRun;
}

void LevelProof::deliver(quint64 run, const LevelProofResult &result)
{
    if (run != currentRun)
        return;
    // The thread has sent its result off and is all but ended.
    worker->wait();
    worker.reset();
    emit finished(result);
}

} // namespace tarso::editor
