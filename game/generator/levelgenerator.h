// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "levelrating.h"
#include "levelstyle.h"
#include "tlevel.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>
#include <stop_token>
#include <vector>

namespace tarso::generator {

// The most boards one request draws before it gives up. It bounds the time (each try costs a
// rating, and one near the rating a route search) and keeps the answer a matter of the seed alone.
inline constexpr int MostTries = 100;

// How far a generated level's rating may lie from the one asked for.
inline constexpr int RatingTolerance = 1;

struct GenerationRequest {
    int rating = 5;
    quint64 seed = 1;
    LevelStyle style = LevelStyle::OpenGround;
    BoardSymmetry symmetry = BoardSymmetry::None;
    // Passwords the level must not take: those of the table it joins.
    QList<QByteArray> takenPasswords;
};

// One board drawn: the pressure of its hazards and the rating it measured, 0 where it was
// turned down before it was rated.
struct GenerationTry {
    int pressure = 0;
    int rating = 0;
};

struct GenerationResult {
    // None when nothing was made: `failure` says why.
    std::optional<TLevel> level;
    QString failure;
    std::optional<difficulty::LevelRating> rating; // the level's, when made
    quint64 seed = 0; // the request's
    int tries = 0;
    int rejected = 0; // tries whose board did not serve
    int routeSteps = 0; // of the route that completes the made level
    // Every try in order, for the benchmark that shows how well the calibration aims.
    std::vector<GenerationTry> history;
};

// A level of `request.style` whose rating lies within RatingTolerance of `request.rating`, which
// the level proof completes (a route from the start to the level's end without losing a life),
// whose every key, door and exit a route reaches, whose start is fair and which the level check
// finds no fault in. The same request gives the same level, byte for byte, everywhere. Nothing
// when the style does not reach the rating, when MostTries boards did not serve, or once `stop`
// is requested, which it heeds between every tick of the rating and every move of the search.
// The title picture a generated level is proven and rated behind, as record 0 of its own level
// file: the blank board of a new level.
TLevel blankTitle();

GenerationResult generateLevel(const GenerationRequest &request, std::stop_token stop = {});

} // namespace tarso::generator
