// SPDX-License-Identifier: GPL-3.0-or-later

#include "levelgeneration.h"

namespace tarso::editor {

LevelGeneration::LevelGeneration(QObject *parent) : QObject(parent) {}

void LevelGeneration::start(const generator::GenerationRequest &request)
{
    // The request is captured by value, because the caller's object may be gone by the time the
    // job's thread reads it.
    job.start([this, request](std::stop_token stop) -> std::function<void()> {
        generator::GenerationResult result = generator::generateLevel(request, stop);
        // The result moves into the closure, as the local one ends with this function.
        return [this, result = std::move(result)] { emit finished(result); };
    });
}

} // namespace tarso::editor
