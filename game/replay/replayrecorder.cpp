// SPDX-License-Identifier: GPL-3.0-or-later

#include "replayrecorder.h"

#include <QBuffer>

namespace tarso::replay {

ReplayRecorder::ReplayRecorder(QIODevice &output, const ReplayHeader &header) : output(output)
{
    writeLine("tarso-replay " + QByteArray::number(ReplayVersion));
    writeLine("levels " + header.levels);
    writeLine("start " + QByteArray::number(header.start));
    writeLine("seed " + QByteArray::number(header.seed));
    writeLine("options " + headless::playOptionWords(header.options));
}

void ReplayRecorder::record(const headless::PlayEvent &event)
{
    if (event.isEvent())
        writeLine(headless::playEventLine(event));
}

void ReplayRecorder::writeLine(const QByteArray &line)
{
    // After a failed write a later line would join the game up with a gap in it.
    if (!allWritten)
        return;
    const QByteArray bytes = line + '\n';
    allWritten = output.write(bytes) == bytes.size();
}

QByteArray replayText(const Replay &replay)
{
    QByteArray text;
    QBuffer buffer(&text);
    buffer.open(QIODevice::WriteOnly);
    ReplayRecorder recorder(buffer, replay.header);
    for (const headless::PlayEvent &event : replay.events)
        recorder.record(event);
    return text;
}

} // namespace tarso::replay
