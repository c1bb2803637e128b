// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "boardgeometry.h"
#include "tlevel.h"

#include <QRandomGenerator>
#include <QtGlobal>

#include <array>

namespace tarso::game {

// What a game changes as it plays, under the names its rules use. Board and Trail are indexed
// by cell number and segment number from 1; their element 0 is never used.
struct PlayState {
    quint16 LevelNo = 0;
    std::array<quint8, CellCount + 1> Board{};
    std::array<qint8, CellCount + 1> Trail{};
    quint16 HeadCell = 0;
    quint16 TailCell = 0;
    quint16 WormLength = 0;
    qint8 Direction = 0; // the heading for the next step; 32 while a pause is requested
    bool KeyTaken = false;
    int QueuedKey = 0;               // a turn kept for the step after the next; 0 none
    bool WaitingForFirstKey = false; // the worm stands until a steering key
    quint8 CountdownTicks = 0;       // the ticks the worm still stands while 3, 2, 1 shows
    quint16 FreeCells = 0;
    quint8 Lives = 0;
    bool FreshLevel = false;
    quint16 TickMs = 0;
    qint32 Score = 0;           // shown in LScr
    qint32 Clock = 0;           // the level clock in seconds, shown in LTime
    qint32 LevelStartScore = 0; // the score when the level started
    qint32 LowestHighScore = 0; // the lowest score of the high-score table
    quint8 DeathReason = 0;
    // A game runs from "Neu" to its end; on the title screen and after game over keys do nothing.
    bool GameInPlay = false;
};

// Everything the game's parts share. The level table and the random generator stand apart
// from the play: a search that tries a move and goes back keeps many positions, and the table
// (fifty times the rest) never changes while the generator does only when food is placed.
struct GameState : PlayState {
    LevelTable Levels{};
    quint16 LastLevel = 0;
    // The one random generator of the run, kept with the state so that a copy of the state
    // plays on exactly as the original would.
    QRandomGenerator Random;
};

} // namespace tarso::game
