// SPDX-License-Identifier: GPL-3.0-or-later

#include "levelwahlform.h"

#include <QListWidget>

#include <algorithm>

namespace tarso::game {

// Fills the list anew for each question, one row per level with the level number as its data, and
// leaves it to the base class to run the dialog and hand back the number of the row taken.
TLevelwahlForm::TLevelwahlForm(const QPoint &windowCorner, QWidget *parent)
    : ListChoiceDialog(windowCorner, QPoint(150, 80), QSize(300, 300), 236, parent)
{
    setObjectName(QStringLiteral("LevelwahlForm"));
    setWindowTitle(tr("Level wählen"));
}

std::optional<int> TLevelwahlForm::askLevel(const QList<LevelProgress> &levels)
{
    Liste->clear();
    for (const LevelProgress &level : levels) {
        const QString best = level.bestScore > 0 ? tr("Bestwert %1 Punkte").arg(level.bestScore)
                                                 : tr("noch ohne Punkte");
        auto *item = new QListWidgetItem(tr("Level %1").arg(level.level) + QStringLiteral("   ") + best, Liste);
        item->setData(Qt::UserRole, level.level);
    }
    // Rows stand in the order of `levels`, so the position found is also the row: levels 1, 4, 2
    // select row 1. An empty list gives -1.
    const auto highest = std::ranges::max_element(levels, {}, &LevelProgress::level);
    const std::optional<QVariant> chosen = chooseRow(highest == levels.end() ? -1 : int(highest - levels.begin()));
    return chosen ? std::optional(chosen->toInt()) : std::nullopt;
}

} // namespace tarso::game
