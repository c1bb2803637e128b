// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QIODevice>

#include <optional>

namespace tarso::headless {

// The event lines of `play`'s input, byte for byte: a NUL byte stays in its line, and no line
// is held longer than an event can be, however long it runs on.
class EventLines {
public:
    // Longer than any "tick" or "key CODE" with the blanks around it.
    static constexpr qsizetype LongestKept = 256;

    explicit EventLines(QIODevice &input) : input(input) {}

    // The next line without its end, at most LongestKept bytes of it; none at the end.
    std::optional<QByteArray> next();

    // Of the line next() gave last: whether a line end closed it, which the last line of an
    // input cut short lacks; and whether it ran on beyond the bytes kept of it.
    bool lineEnded() const { return ended; }
    bool lineRanOn() const { return ranOn; }

private:
    QIODevice &input;
    bool ended = false;
    bool ranOn = false;
};

} // namespace tarso::headless
