// SPDX-License-Identifier: GPL-3.0-or-later

#include "replayrecorder.h"

#include "replayreader.h"

#include <QBuffer>

namespace tarso::replay {

// Turns a game into replay text, line by line. The constructor queues the header in the order
// readReplay demands, record adds the events behind it, and both go through appendLine into
// `pending`. Only flush writes to the output, and the first `failure` stops every later line.
ReplayRecorder::ReplayRecorder(QIODevice &output, const ReplayHeader &header) : output(output)
{
    appendLine("tarso-replay " + QByteArray::number(ReplayVersion));
    appendLine("levels " + header.levels);
    appendLine("start " + QByteArray::number(header.start));
    appendLine("seed " + QByteArray::number(header.seed));
    appendLine("options " + headless::playOptionWords(header.options));
    // A game at the usual tempo is written as every replay was before there was a choice.
    if (header.tempo != game::UsualTempo)
        appendLine(tempoLine(header.tempo));
    // readReplay takes this line only straight after the options or tempo line, so it must stay
    // behind both and before any event.
    if (!header.answers.isEmpty())
        appendLine(answersLine(header.answers));
}

void ReplayRecorder::record(const headless::PlayEvent &event)
{
    if (event.isEvent())
        appendLine(headless::playEventLine(event));
}

void ReplayRecorder::appendLine(const QByteArray &line)
{
    if (!written())
        return;
    // The 1 is the line end. A line that brings the total to exactly 2097152 bytes is still taken.
    if (recorded + line.size() + 1 > LargestReplay) {
        failure = QStringLiteral("the game runs on beyond the %1 bytes a replay may hold").arg(LargestReplay);
        return;
    }
    pending += line;
    pending += '\n';
    recorded += line.size() + 1;
}

bool ReplayRecorder::flush()
{
    // A write cut short (a disk that fills up within it) is tried on, for the system's reason.
    for (qint64 done = 0; written() && done < pending.size();) {
        const qint64 count = output.write(pending.constData() + done, pending.size() - done);
        // A count of 0 is a failure too, or the loop could turn forever; `failure` ends it through
        // written(), so `done` is not used again.
        if (count <= 0)
            failure = output.errorString().isEmpty() ? QStringLiteral("the replay could not be written")
                                                     : output.errorString();
        done += count;
    }
    pending.clear();
    return written();
}

QByteArray replayText(const Replay &replay)
{
    QByteArray text;
    QBuffer buffer(&text);
    buffer.open(QIODevice::WriteOnly);
    ReplayRecorder recorder(buffer, replay.header);
    for (const headless::PlayEvent &event : replay.events)
        recorder.record(event);
    recorder.flush();
    return text;
}

} // namespace tarso::replay
