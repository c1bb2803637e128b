// SPDX-License-Identifier: GPL-3.0-or-later

#include "playevent.h"

#include <QStringList>

namespace tarso::headless {

// Sorts one input line into an event by testing the cases in a fixed order: NUL byte, blank or
// comment, tick, key, and Unknown for whatever is left.
PlayEvent readPlayEvent(QByteArrayView line)
{
    PlayEvent event;
    event.text = QString::fromUtf8(line).trimmed();
    if (line.contains('\0')) {
        event.kind = PlayEvent::Kind::NulByte;
        return event;
    }
    if (event.text.isEmpty() || event.text.startsWith(u'#'))
        return event;
    const QStringList words = event.text.split(u' ', Qt::SkipEmptyParts);
    bool codeOk = false;
    if (words == QStringList{QStringLiteral("tick")})
        event.kind = PlayEvent::Kind::Tick;
    else if (words.size() == 2 && words[0] == u"key" && (words[1].toInt(&codeOk), codeOk))
        event = {PlayEvent::Kind::Key, words[1].toInt(), event.text};
    else
        event.kind = PlayEvent::Kind::Unknown;
    return event;
}

} // namespace tarso::headless
