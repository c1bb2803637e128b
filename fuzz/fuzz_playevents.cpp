// SPDX-License-Identifier: GPL-3.0-or-later

// Any bytes as the event lines that `tarso-levels play` reads from its standard input.
#include "eventlines.h"
#include "fuzzsupport.h"
#include "playevent.h"

#include <QBuffer>
#include <QStringList>

#include <cstdint>

using namespace tarso::headless;
using tarso::fuzz::require;

namespace {

// Checks one line from both sides: the kind the reader chose must fit the words of the line, and a
// key or options event must survive being written and read again.
void checkEvent(const QByteArray &line)
{
    const PlayEvent event = readPlayEvent(line);
    const QStringList words = event.text.split(u' ', Qt::SkipEmptyParts);
    // The equality works both ways: a NUL byte anywhere decides the kind, even behind a valid
    // word, and no other line may get that kind.
    require((event.kind == PlayEvent::Kind::NulByte) == line.contains('\0'),
            "exactly a line with a NUL byte is bad for it");
    require(event.text == event.text.trimmed(), "the text of a line has no blanks around it");
    switch (event.kind) {
    case PlayEvent::Kind::Skipped:
        require(event.text.isEmpty() || event.text.startsWith(u'#'), "only blank and comment lines are skipped");
        break;
    case PlayEvent::Kind::Tick:
        require(words == QStringList{QStringLiteral("tick")}, "a tick is the word tick alone");
        break;
    case PlayEvent::Kind::Key: {
        require(words.size() == 2 && words[0] == u"key", "a key is the word key and its code");
        // QString::number gives no leading zeros and no plus sign, so "key 007" must not read as a
        // key: its word "007" differs from "7".
        require(words[1] == QString::number(event.keyCode), "a key's code is written as the writer writes it");
        const PlayEvent again = readPlayEvent("key " + QByteArray::number(event.keyCode));
        require(again.kind == PlayEvent::Kind::Key && again.keyCode == event.keyCode,
                "a key written back in plain digits reads as the same key");
        break;
    }
    case PlayEvent::Kind::Pause:
        require(words == QStringList{QStringLiteral("pause")}, "a pause is the word pause alone");
        break;
    case PlayEvent::Kind::Options: {
        require(words.size() >= 2 && words[0] == u"options", "options are the word options and what is chosen");
        // Only the parsed options are compared, so the written line may be spelled differently
        // from the one read.
        const PlayEvent again = readPlayEvent(playEventLine(event));
        require(again.kind == PlayEvent::Kind::Options && again.options == event.options,
                "options written back read as the same options");
        break;
    }
    case PlayEvent::Kind::NulByte: break;
    case PlayEvent::Kind::Unknown:
        require(!event.text.isEmpty() && !event.text.startsWith(u'#'), "an unknown line is no blank or comment line");
        require(event.keyCode == 0, "only a key has a code");
        break;
    }
    // Reached for every kind, as the cases break rather than return.
    require(event.isEvent() == !playEventLine(event).isEmpty(), "exactly an event is written as a line");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    QBuffer input(&bytes);
    input.open(QIODevice::ReadOnly);
    EventLines lines(input);

    // Each line read is its piece of the input up to the next line end, cut to the longest kept.
    QList<QByteArray> pieces = bytes.split('\n');
    // split gives one piece more than there are line ends: "tick\n" gives "tick" and an empty
    // piece, which is no line. Empty input gives one empty piece but holds no line. Blank lines in
    // between stay.
    if (bytes.isEmpty() || bytes.endsWith('\n'))
        pieces.removeLast();
    qsizetype count = 0;
    while (const std::optional<QByteArray> line = lines.next()) {
        // Must come before pieces[count], which would otherwise index past the end.
        require(count < pieces.size(), "no more lines are read than the input holds");
        // The rest of an overlong line must be dropped, not returned as a line of its own, or
        // count would run ahead of the pieces.
        require(*line == pieces[count].first(std::min(pieces[count].size(), EventLines::LongestKept)),
                "a line read is the start of its piece of the input");
        checkEvent(*line);
        ++count;
    }
    // The check in the loop finds a line too many, this one a reader that stops early.
    require(count == pieces.size(), "every line of the input is read");
    return 0;
}
