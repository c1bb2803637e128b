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

private:
    QIODevice &input;
};

} // namespace tarso::headless
