// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "gamedialogs.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace tarso::headless {

// Answers the game's dialogs at once and notes the ones that tell the player something: "end:R"
// for a death reason and "result:L" for a level completed. A headless game starts at a level,
// never through the password, and keeps no high-score table: a final score stands as the
// table's lowest, as if it had been entered.
class HeadlessDialogs : public game::GameDialogs {
public:
    std::optional<QString> askPassword() override { return std::nullopt; }
    void showDeathReason(quint8 reason) override { shown.append(QStringLiteral("end:%1").arg(reason)); }
    void showLevelResult(int nextLevel, qint32, const QString &) override
    {
        shown.append(QStringLiteral("result:%1").arg(nextLevel));
    }
    qint32 enterHighScore(qint32 score, int) override { return score; }

    QStringList shown;
};

} // namespace tarso::headless
