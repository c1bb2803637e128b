// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "listchoicedialog.h"
#include "setprogress.h"

#include <QList>

#include <optional>

namespace tarso::game {

// "Level wählen …": the levels of the set in play that the player has reached, with the best
// score of each, to start a new game at one of them without its password.
class TLevelwahlForm : public ListChoiceDialog {
    Q_OBJECT

public:
    TLevelwahlForm(const QPoint &windowCorner, QWidget *parent);

    // The level chosen, or none for Abbruch. The highest of `levels` stands selected, where the
    // player most likely goes on.
    std::optional<int> askLevel(const QList<LevelProgress> &levels);
};

} // namespace tarso::game
