// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "languagechoice.h"
#include "markschoice.h"
#include "ownkeys.h"
#include "playoptions.h"
#include "steptempo.h"

#include <QString>

namespace tarso::game {

// What the player has chosen in "Einstellungen …" and how the window stood, kept between
// starts in an INI file. Every default is the game as it always was.
struct GameSettings {
    static constexpr int SmallestScale = 1;
    static constexpr int LargestScale = 3;
    static constexpr int LargestVolume = 100;

    bool startPause = false;
    bool keyBuffer = false;
    // The start pause counts 3, 2, 1 instead of waiting for the first key.
    bool startCountdown = false;
    // The window at 1×, 2× or 3× its size.
    int scale = SmallestScale;
    bool fullScreen = false;
    // Sound plays at a volume from 0 to 100, unless it is off.
    bool soundOn = true;
    int volume = 80;
    // A running game pauses when a menu opens, or the help window or another program takes the
    // keys; off, it runs on behind them, as the game always did.
    bool pauseOnFocusLoss = false;
    // From the next start of the game and the editor on.
    LanguageChoice language = LanguageChoice::German;
    // Every key and door carries a mark of its colour's shape; from the next start of the game
    // and the editor on, as the language.
    bool marksOnKeysAndDoors = false;
    // The player's set played at the start, by its folder's name in sets/; empty for the stock
    // set. A start in a folder holding a Tarso.dat plays that file all the same.
    QByteArray levelSet{};
    // How fast the worm steps, from the next new game on: a game keeps the tempo it began with.
    StepTempo tempo = UsualTempo;
    // One more key for each heading and the pause, by its place on the keyboard. A settings file
    // of before, with the switch for W, A, S, D and P on, reads as their preset.
    OwnKeys ownKeys{};
    // A rematch shows the worm of the game it answers faint over the board. On by default: the
    // described game has no rematch, and the ghost shows only in one the player chose.
    bool rematchGhost = true;

    // $XDG_CONFIG_HOME/tarso/tarso.ini, by default ~/.config/tarso/tarso.ini.
    static QString playerFile() { return settingsFile(); }

    // The settings in `file`. A file that is missing or cannot be read gives the defaults, and a
    // value that makes no sense gives its own default, leaving the others as they were chosen.
    // A file that must not be read (settingsFileFault) gives the defaults and a note on
    // standard error.
    static GameSettings read(const QString &file);
    // False when the file could not be written, or must not be replaced (settingsFileFault);
    // the file is then as it was.
    bool write(const QString &file) const;

    PlayOptions playOptions() const
    {
        // The player's own keys are the session's: the rules only ever see the keys they stand for.
        return {.waitForFirstKey = startPause,
                .bufferOneTurn = keyBuffer,
                .startCountdown = startPause && startCountdown};
    }

    bool operator==(const GameSettings &) const = default;
};

} // namespace tarso::game
