// SPDX-License-Identifier: GPL-3.0-or-later

#include "replayreader.h"

#include "eventlines.h"
#include "tlevel.h"

#include <QBuffer>
#include <QStringList>

#include <algorithm>
#include <array>
#include <limits>
#include <optional>

namespace tarso::replay {

namespace {

using headless::EventLines;
using headless::PlayEvent;

constexpr int ChecksumDigits = 64;

// The first word of each header line, in their order.
constexpr std::array<const char16_t *, 5> HeaderWords{u"tarso-replay", u"levels", u"start", u"seed", u"options"};
// The tempo line, where there is one, follows the header at once. A replay at the usual tempo
// has none, and is so read by every reader of the format.
constexpr int TempoLineNumber = int(HeaderWords.size()) + 1;

QStringList wordsOf(const QByteArray &line)
{
    return QString::fromUtf8(line).trimmed().split(u' ', Qt::SkipEmptyParts);
}

bool firstWordIs(QByteArrayView line, QStringView word)
{
    const QStringList words = wordsOf(line.toByteArray());
    return !words.isEmpty() && words.first() == word;
}

// The value of a line of two words whose first is `word`; none for any other line.
std::optional<QString> valueAfter(QByteArrayView line, QStringView word)
{
    const QStringList words = wordsOf(line.toByteArray());
    if (words.size() != 2 || words.first() != word)
        return std::nullopt;
    return words[1];
}

bool isArchiveNameByte(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_'
           || c == '.';
}

// A number as the writer writes it, from `lowest` to `highest`; none for a sign, a leading zero
// or any other form.
std::optional<qint64> plainNumber(const QString &text, qint64 lowest, qint64 highest)
{
    const std::optional<qint64> value = headless::writtenNumber(text);
    return value && *value >= lowest && *value <= highest ? value : std::nullopt;
}

// Why a header line holds no value: the reason, and whether it names another version.
struct HeaderFault {
    QString reason;
    ReadFault fault = ReadFault::Damaged;
};

// The value of header line `number` (counted from 1) read into `header`; the fault when it is
// none.
std::optional<HeaderFault> readHeaderLine(int number, const QByteArray &line, ReplayHeader &header)
{
    const QStringList words = wordsOf(line);
    const QString text = headless::shownExcerpt(QString::fromUtf8(line).trimmed());
    const bool named = words.size() == 2 && words[0] == HeaderWords[std::size_t(number - 1)];
    switch (number) {
    case 1:
        if (named && words[1] == QString::number(ReplayVersion))
            return std::nullopt;
        if (named)
            return HeaderFault{QStringLiteral("a replay of version %1, and this program reads version %2 alone")
                                   .arg(headless::shownExcerpt(words[1]))
                                   .arg(ReplayVersion),
                               ReadFault::OtherVersion};
        return HeaderFault{
            QStringLiteral("\"%1\" is no replay's first line, \"tarso-replay %2\"").arg(text).arg(ReplayVersion)};
    case 2:
        if (named && words[1].size() == ChecksumDigits && std::all_of(words[1].begin(), words[1].end(), [](QChar c) {
                return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f');
            })) {
            header.levels = words[1].toLatin1();
            return std::nullopt;
        }
        return HeaderFault{
            QStringLiteral("\"%1\" is no \"levels\" line with the level file's SHA-256 in %2 lower-case hex digits")
                .arg(text)
                .arg(ChecksumDigits)};
    case 3:
        if (const auto level = named ? plainNumber(words[1], 1, HighestLevelIndex) : std::nullopt) {
            header.start = int(*level);
            return std::nullopt;
        }
        return HeaderFault{
            QStringLiteral("\"%1\" is no \"start\" line with a level from 1 to %2").arg(text).arg(HighestLevelIndex)};
    case 4:
        if (const auto seed = named ? plainNumber(words[1], 0, std::numeric_limits<quint32>::max()) : std::nullopt) {
            header.seed = quint32(*seed);
            return std::nullopt;
        }
        return HeaderFault{QStringLiteral("\"%1\" is no \"seed\" line with a number from 0 to %2")
                               .arg(text)
                               .arg(std::numeric_limits<quint32>::max())};
    default:
        if (const PlayEvent event = headless::readPlayEvent(line); event.kind == PlayEvent::Kind::Options) {
            header.options = event.options;
            return std::nullopt;
        }
        return HeaderFault{
            QStringLiteral("\"%1\" is no \"options\" line with \"none\" or any of startpause, keybuffer, "
                           "letterkeys and countdown")
                .arg(text)};
    }
}

} // namespace

ReplayReading readReplay(QIODevice &input)
{
    ReplayReading reading;
    const auto failed = [&reading](int number, const QString &reason, ReadFault fault = ReadFault::Damaged) {
        reading = {.replay = {},
                   .error = QStringLiteral("line %1: %2").arg(number).arg(reason),
                   .cutShort = false,
                   .fault = fault,
                   .line = number};
        return reading;
    };
    EventLines lines(input, LargestReplay);
    int number = 0;
    // The answers line, where there is one, follows the header and the tempo line at once. A game
    // that answered none has none, so that every replay of before reads as it always did, and an
    // older reader refuses a rematch's rather than take its name for an event.
    int answersLineAt = TempoLineNumber;
    while (const std::optional<QByteArray> line = lines.next()) {
        ++number;
        // A line that no writer of a replay makes is damage, not a game cut off, even at the end.
        if (line->contains('\0'))
            return failed(number, QStringLiteral("it holds a NUL byte"));
        if (lines.lineRanOn())
            return failed(
                number,
                QStringLiteral("it runs on beyond the %1 bytes of the longest line").arg(EventLines::LongestKept));
        const bool inHeader = number <= int(HeaderWords.size());
        if (!lines.lineEnded()) {
            if (inHeader)
                return failed(number, QStringLiteral("the file ends within its \"%1\" line")
                                          .arg(QString::fromUtf16(HeaderWords[std::size_t(number - 1)])));
            // The game was cut off as this line was written: it is dropped, whatever it holds.
            reading.cutShort = true;
            break;
        }
        if (inHeader) {
            if (const std::optional<HeaderFault> fault = readHeaderLine(number, *line, reading.replay.header))
                return failed(number, fault->reason, fault->fault);
            continue;
        }
        const QString shown = headless::shownExcerpt(QString::fromUtf8(*line).trimmed());
        if (number == TempoLineNumber && isTempoLine(*line)) {
            const std::optional<game::StepTempo> tempo = readTempoLine(*line);
            if (!tempo)
                return failed(number, QStringLiteral("\"%1\" is no \"tempo\" line with slow, normal or fast")
                                          .arg(shown));
            reading.replay.header.tempo = *tempo;
            answersLineAt = number + 1;
            continue;
        }
        if (number == answersLineAt && isAnswersLine(*line)) {
            const std::optional<QByteArray> answered = readAnswersLine(*line);
            if (!answered)
                return failed(number, QStringLiteral("\"%1\" is no \"answers\" line with the name of a kept "
                                                     "game's file")
                                          .arg(shown));
            reading.replay.header.answers = *answered;
            continue;
        }
        PlayEvent event = headless::readPlayEvent(*line);
        if (event.kind == PlayEvent::Kind::Skipped)
            continue;
        if (!event.isEvent())
            return failed(number, QStringLiteral("\"%1\" is neither \"tick\", \"key CODE\", \"pause\" nor "
                                                 "\"options ...\"")
                                      .arg(headless::shownExcerpt(event.text)));
        // The line's text is what was read, not what happened: a replay is its events alone.
        event.text.clear();
        reading.replay.events.push_back(event);
    }
    if (lines.beyondLimit())
        return failed(number + 1,
                      QStringLiteral("the file runs on beyond the %1 bytes a replay may hold").arg(LargestReplay),
                      ReadFault::TooLarge);
    if (number == 0)
        return failed(1, QStringLiteral("the file is empty, no replay"), ReadFault::Empty);
    if (number < int(HeaderWords.size()))
        return failed(number + 1, QStringLiteral("the file ends before its \"%1\" line")
                                      .arg(QString::fromUtf16(HeaderWords[std::size_t(number)])));
    return reading;
}

QByteArray tempoLine(game::StepTempo tempo)
{
    return "tempo " + game::tempoWord(tempo);
}

bool isTempoLine(QByteArrayView line)
{
    return firstWordIs(line, u"tempo");
}

std::optional<game::StepTempo> readTempoLine(QByteArrayView line)
{
    const std::optional<QString> word = valueAfter(line, u"tempo");
    return word ? game::tempoOfWord(word->toLatin1()) : std::nullopt;
}

QByteArray answersLine(const QByteArray &answered)
{
    return "answers " + answered;
}

bool isAnswersLine(QByteArrayView line)
{
    return firstWordIs(line, u"answers");
}

std::optional<QByteArray> readAnswersLine(QByteArrayView line)
{
    const std::optional<QString> value = valueAfter(line, u"answers");
    if (!value)
        return std::nullopt;
    const QByteArray name = value->toUtf8();
    if (!name.endsWith(".replay") || name.startsWith('.') || !std::all_of(name.begin(), name.end(), isArchiveNameByte))
        return std::nullopt;
    return name;
}

ReplayReading readReplay(const QByteArray &bytes)
{
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    return readReplay(buffer);
}

} // namespace tarso::replay
