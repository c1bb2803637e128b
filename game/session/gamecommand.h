// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>

namespace tarso::game {

// Every command of the game, as the window hands it to the session (GameSession::command):
// the menu's items, their keys and a controller's Start.
enum class GameCommand : quint8 {
    NewGame,     // "Neu", F2, Ctrl+N
    ChooseLevel, // "Level wählen …": a new game at a level reached before
    OpenLevelSet, // "Levelsatz öffnen …"
    LevelSets,   // "Levelsätze …"
    HighScores,  // "Highscores"
    WatchReplay, // "Wiederholung ansehen …"
    Rematch,     // "Revanche": the last game kept played again beside its ghost, Ctrl+R
    DailyLevel,  // "Level des Tages …": the level generated from today's date, Ctrl+T
    Settings,    // "Einstellungen …"
    FullScreen,  // "Vollbild", F11
    LeaveFullScreen, // Escape while no game is in play
    Sound,       // "Ton", Ctrl+M
    Quit,        // "Beenden", Ctrl+Q
    Info,        // "Info"
    Help,        // "Hilfe", F1
    PadStart,    // a controller's Start: the space bar in play, a new game otherwise
};

} // namespace tarso::game
