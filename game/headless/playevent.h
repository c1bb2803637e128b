// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArrayView>
#include <QString>

namespace tarso::headless {

// What one line of `play`'s input asks for.
struct PlayEvent {
    enum class Kind {
        Skipped, // a blank line or a "#" comment
        Tick,    // "tick": 250 ms pass
        Key,     // "key CODE": a key goes down
        NulByte, // a line holding a NUL byte, which would end it early for whoever reads it next
        Unknown, // anything else
    };

    Kind kind = Kind::Skipped;
    int keyCode = 0; // of a Key
    QString text;    // the line without the blanks around it, for a message about it
};

PlayEvent readPlayEvent(QByteArrayView line);

} // namespace tarso::headless
