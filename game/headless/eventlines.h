// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QIODevice>

#include <limits>
#include <optional>

namespace tarso::headless {

// The event lines of `play`'s input, byte for byte: a NUL byte stays in its line, and no line
// is held longer than an event can be, however long it runs on.
class EventLines {
public:
    // Longer than any "tick" or "key CODE" with the blanks around it.
    static constexpr qsizetype LongestKept = 256;

    // No more than `limit` bytes are taken from the input: the byte beyond them ends the reading.
    explicit EventLines(QIODevice &input, qint64 limit = std::numeric_limits<qint64>::max())
        : input(input), limit(limit)
    {
    }

    // The next line without its end, at most LongestKept bytes of it; none at the end.
    std::optional<QByteArray> next();

    // Of the line next() gave last: whether a line end closed it, which the last line of an
    // input cut short lacks; and whether it ran on beyond the bytes kept of it.
    bool lineEnded() const { return ended; }
    bool lineRanOn() const { return ranOn; }
    // Whether the input holds more than `limit` bytes; next() gives none once it found so.
    bool beyondLimit() const { return taken > limit; }

private:
    QIODevice &input;
    qint64 limit;
    qint64 taken = 0;
    bool ended = false;
    bool ranOn = false;
};

} // namespace tarso::headless
