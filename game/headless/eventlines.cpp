// SPDX-License-Identifier: GPL-3.0-or-later

#include "eventlines.h"

namespace tarso::headless {

// Reads byte by byte up to a newline, the limit or the input's end, resetting the line flags on
// each call.
std::optional<QByteArray> EventLines::next()
{
    QByteArray line;
    char byte = 0;
    bool any = false;
    ended = false;
    ranOn = false;
    while (!beyondLimit() && input.getChar(&byte)) {
        // The line begun is dropped here.
        if (++taken > limit)
            return std::nullopt;
        any = true;
        if (byte == '\n') {
            ended = true;
            return line;
        }
        // Bytes past the cap are still consumed, so the next call starts at a new line.
        if (line.size() < LongestKept)
            line.append(byte);
        else
            ranOn = true;
    }
    return any ? std::optional(line) : std::nullopt;
}

} // namespace tarso::headless
