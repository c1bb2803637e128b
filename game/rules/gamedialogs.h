// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

namespace tarso::game {

// The game's modal dialogs as the rules open them, each with what it shows and what it gives
// back; the window answers with the real dialogs, tests and the level tool with scripts.
class GameDialogs {
public:
    virtual ~GameDialogs() = default;

    // The password the player typed for a new game; none when the player aborted.
    virtual std::optional<QString> askPassword() = 0;
    // Says why the worm died (a death reason of deathreason.h).
    virtual void showDeathReason(quint8 reason) = 0;
    // The points earned in the level just completed and the password of the next level.
    virtual void showLevelResult(int nextLevel, qint32 points, const QString &nextPassword) = 0;
    // Enters a final score reached at `level` into the high-score table and takes the player's
    // name for it. Returns the table's lowest score afterwards.
    virtual qint32 enterHighScore(qint32 score, int level) = 0;
};

} // namespace tarso::game
