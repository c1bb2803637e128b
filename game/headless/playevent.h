// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "gamerules.h"
#include "gameview.h"
#include "playoptions.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cstddef>
#include <optional>
#include <span>

namespace tarso::headless {

// What one line of `play`'s input, or of a replay after its header, asks for.
struct PlayEvent {
    enum class Kind {
        Skipped, // a blank line or a "#" comment
        Tick,    // "tick": 250 ms pass
        Key,     // "key CODE": a key goes down
        NulByte, // a line holding a NUL byte, which would end it early for whoever reads it next
        Unknown, // anything else
        Pause,   // "pause": the window lost the player's eyes (another window, an open menu)
        Options, // "options ...": the player chose other play options in the middle of a game
    };

    Kind kind = Kind::Skipped;
    int keyCode = 0;           // of a Key
    QString text;              // the line without the blanks around it, for a message about it
    game::PlayOptions options; // of an Options

    // The events as a recording makes them, without a line's text.
    static PlayEvent tick() { return {Kind::Tick, 0, {}, {}}; }
    static PlayEvent key(int code) { return {Kind::Key, code, {}, {}}; }
    static PlayEvent pause() { return {Kind::Pause, 0, {}, {}}; }
    static PlayEvent chosen(const game::PlayOptions &options) { return {Kind::Options, 0, {}, options}; }

    // Whether the line asks the game to do something.
    bool isEvent() const
    {
        return kind == Kind::Tick || kind == Kind::Key || kind == Kind::Pause || kind == Kind::Options;
    }

    bool operator==(const PlayEvent &) const = default;
};

// Reads a line as `play` and a replay take it. A key's code is a number as the writer writes it,
// in decimal with a minus sign alone and no leading zero, as every number of a replay is: "key
// +38" or "key 038" is no key, so that a line is read as one event only.
PlayEvent readPlayEvent(QByteArrayView line);

// `text` as a number in the form QString::number writes it; none for any other form.
std::optional<qint64> writtenNumber(const QString &text);

// Gives the rules what an event line asks of them, as the window gave it them: a tick only while
// the view's step timer runs, as the timer fires only then. False, and nothing happens, for a
// line that asks for nothing.
bool playEvent(game::GameRules &rules, const game::GameView &view, const PlayEvent &event);

// Plays `events` from the one at `next` up to and with the next tick, as a run of the step
// timer's handler follows the keys given since the last: a watched game and a rematch's ghost go
// a tick at a time. The index of the event after the last one played.
std::size_t playToNextTick(game::GameRules &rules, const game::GameView &view, std::span<const PlayEvent> events,
                           std::size_t next);

// The start of a text that may be of any length, as a message about a line shows it: cut between
// characters, since half of a character beyond the basic plane would be no text at all.
QString shownExcerpt(const QString &text);

// The line that reads back as `event` (a tick, a key, a pause or options), without its line end;
// empty for anything else.
QByteArray playEventLine(const PlayEvent &event);

// The words of an "options" line after "options": "none", or the options chosen in a fixed order.
QByteArray playOptionWords(const game::PlayOptions &options);

} // namespace tarso::headless
