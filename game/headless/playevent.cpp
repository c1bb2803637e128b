// SPDX-License-Identifier: GPL-3.0-or-later

#include "playevent.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <limits>
#include <optional>

namespace tarso::headless {

namespace {

// Turns lines of text into play events and back, and hands events to the rules. readPlayEvent
// sorts a line into a kind with its key code or options, and playEventLine writes such an event
// out again; both get the option words from one table, so reader and writer agree on them.
// playEvent makes the one call to the rules that a kind stands for, and playToNextTick repeats it
// over a list until a tick has gone by. Nothing here is kept between calls: the state lies in the
// rules, the view and the caller's index.
struct OptionWord {
    const char16_t *word;
    // A pointer to the field, so that the reader sets and the writer tests the same flag through
    // one table entry. A new option needs a line in OptionWords and no other change to either.
    bool game::PlayOptions::*option;
};

// In the order the words are written; any order reads.
constexpr std::array<OptionWord, 4> OptionWords{{
    {u"startpause", &game::PlayOptions::waitForFirstKey},
    {u"keybuffer", &game::PlayOptions::bufferOneTurn},
    {u"letterkeys", &game::PlayOptions::letterKeys},
    {u"countdown", &game::PlayOptions::startCountdown},
}};

constexpr char16_t NoOption[] = u"none";

// The options the words after "options" name: "none" alone, or each option once. None for
// anything else, so that a mistyped word is no silent choice.
std::optional<game::PlayOptions> readOptionWords(const QStringList &words)
{
    // "none" counts only as the sole word. It is not in OptionWords, so "none keybuffer" fails in
    // the loop below.
    if (words == QStringList{QString::fromUtf16(NoOption)})
        return game::PlayOptions{};
    if (words.isEmpty())
        return std::nullopt;
    game::PlayOptions options;
    for (const QString &word : words) {
        const auto known = std::find_if(OptionWords.begin(), OptionWords.end(),
                                        [&word](const OptionWord &entry) { return word == entry.word; });
        // A flag that is already on means its word came before, so "keybuffer keybuffer" is
        // refused. This rests on a default PlayOptions having these flags off.
        if (known == OptionWords.end() || options.*(known->option))
            return std::nullopt;
        options.*(known->option) = true;
    }
    return options;
}

// A key's code, any int as the writer writes it.
std::optional<int> keyCodeOf(const QString &text);

} // namespace

std::optional<qint64> writtenNumber(const QString &text)
{
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    // Only the form the writer makes reads back as itself: no sign before a positive number,
    // no leading zero, no blank, no other base.
    if (!ok || QString::number(value) != text)
        return std::nullopt;
    return value;
}

namespace {

std::optional<int> keyCodeOf(const QString &text)
{
    // Text that is no number becomes 2147483648, one above the largest int, so the single range
    // check below turns away both malformed and oversized codes.
    const qint64 code = writtenNumber(text).value_or(qint64(std::numeric_limits<int>::max()) + 1);
    if (code < std::numeric_limits<int>::min() || code > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(code);
}

} // namespace

PlayEvent readPlayEvent(QByteArrayView line)
{
    PlayEvent event;
    event.text = QString::fromUtf8(line).trimmed();
    // Looked for in the raw line and ahead of the test for comments, so that a "#" line holding a
    // NUL byte is reported as NulByte too and not skipped. The text is already set by then, for
    // the message.
    if (line.contains('\0')) {
        event.kind = PlayEvent::Kind::NulByte;
        return event;
    }
    if (event.text.isEmpty() || event.text.startsWith(u'#'))
        return event;
    // Several blanks between words count as one, but only the space separates: a tab between "key"
    // and its number leaves a single word, and the line ends up Unknown.
    const QStringList words = event.text.split(u' ', Qt::SkipEmptyParts);
    const std::optional<int> code = words.size() == 2 && words[0] == u"key" ? keyCodeOf(words[1]) : std::nullopt;
    if (words == QStringList{QStringLiteral("tick")}) {
        event.kind = PlayEvent::Kind::Tick;
    } else if (code) {
        event.kind = PlayEvent::Kind::Key;
        event.keyCode = code.value_or(0);
    } else if (words == QStringList{QStringLiteral("pause")}) {
        event.kind = PlayEvent::Kind::Pause;
    } else if (words.size() >= 2 && words[0] == u"options") {
        // A bare "options" has one word and never gets here; it is Unknown, as is a line whose
        // option words do not read.
        const std::optional<game::PlayOptions> options = readOptionWords(words.mid(1));
        event.kind = options ? PlayEvent::Kind::Options : PlayEvent::Kind::Unknown;
        event.options = options.value_or(game::PlayOptions{});
    } else {
        event.kind = PlayEvent::Kind::Unknown;
    }
    return event;
}

QByteArray playEventLine(const PlayEvent &event)
{
    switch (event.kind) {
    case PlayEvent::Kind::Tick: return QByteArrayLiteral("tick");
    case PlayEvent::Kind::Key: return "key " + QByteArray::number(event.keyCode);
    case PlayEvent::Kind::Pause: return QByteArrayLiteral("pause");
    case PlayEvent::Kind::Options: return "options " + playOptionWords(event.options);
    case PlayEvent::Kind::Skipped:
    case PlayEvent::Kind::NulByte:
    case PlayEvent::Kind::Unknown: break;
    }
    return {};
}

QByteArray playOptionWords(const game::PlayOptions &options)
{
    QStringList words;
    for (const OptionWord &entry : OptionWords)
        if (options.*(entry.option))
            words.append(QString::fromUtf16(entry.word));
    return (words.isEmpty() ? QString::fromUtf16(NoOption) : words.join(u' ')).toLatin1();
}

QString shownExcerpt(const QString &text)
{
    constexpr int ShownCharacters = 60;
    if (text.size() <= ShownCharacters)
        return text;
    // With a high surrogate at index 59 the cut falls before it and 59 units are kept, otherwise
    // 60. The dots come on top of that.
    const qsizetype kept = text[ShownCharacters - 1].isHighSurrogate() ? ShownCharacters - 1 : ShownCharacters;
    return text.first(kept) + QStringLiteral("...");
}

bool playEvent(game::GameRules &rules, const game::GameView &view, const PlayEvent &event)
{
    switch (event.kind) {
    case PlayEvent::Kind::Tick:
        if (view.stepTimerEnabled())
            rules.SchrittTimer();
        // True even when the timer is off and the rules were not called: the line did ask for a
        // tick, and the result speaks of the line alone.
        return true;
    case PlayEvent::Kind::Key: rules.FormKeyDown(event.keyCode); return true;
    case PlayEvent::Kind::Pause: rules.RequestPause(); return true;
    case PlayEvent::Kind::Options: rules.setPlayOptions(event.options); return true;
    case PlayEvent::Kind::Skipped:
    case PlayEvent::Kind::NulByte:
    case PlayEvent::Kind::Unknown: break;
    }
    return false;
}

std::size_t playToNextTick(game::GameRules &rules, const game::GameView &view, std::span<const PlayEvent> events,
                           std::size_t next)
{
    while (next < events.size()) {
        const PlayEvent &event = events[next++];
        playEvent(rules, view, event);
        // The kind decides, not whether the step ran, so a tick with the timer off ends the turn
        // as well. If no tick is left, the rest is played and events.size() is returned.
        if (event.kind == PlayEvent::Kind::Tick)
            break;
    }
    return next;
}

} // namespace tarso::headless
