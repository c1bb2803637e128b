// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "dailyresults.h"
#include "listchoicedialog.h"

#include <vector>

namespace tarso::game {

// "Level des Tages": today's level with its rating and style, to play it, and below it the best
// score of each of the last days played, greyed, for the player to see how they did.
class TTagesForm : public ListChoiceDialog {
    Q_OBJECT

public:
    TTagesForm(const QPoint &windowCorner, QWidget *parent);

    // Whether the player plays today's level.
    bool askPlay(const DailyResult &today, const std::vector<DailyResult> &lastDays);

    // A day's row: its date, rating, style and best score.
    static QString rowText(const DailyResult &day);
};

} // namespace tarso::game
