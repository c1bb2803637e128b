// SPDX-License-Identifier: GPL-3.0-or-later

#include "tagesform.h"

#include <QListWidget>
#include <QLocale>
#include <QPushButton>

namespace tarso::game {

// Lists today's level above the results of earlier days and reports whether the player chose to
// play it; the list is filled anew for each question.
TTagesForm::TTagesForm(const QPoint &windowCorner, QWidget *parent)
    : ListChoiceDialog(windowCorner, QPoint(60, 80), QSize(480, 300), 236, parent)
{
    setObjectName(QStringLiteral("TagesForm"));
    setWindowTitle(tr("Level des Tages"));
    OKButton->setText(tr("Spielen"));
}

QString TTagesForm::rowText(const DailyResult &day)
{
    const QString best = day.best ? tr("Bestwert %1 Punkte").arg(day.best->score) : tr("noch nicht gespielt");
    // The last two strings go in together, so a place mark inside the style's label would not be
    // filled with the score.
    return tr("%1   Bewertung %2, %3   %4")
        .arg(QLocale().toString(day.day, QLocale::ShortFormat))
        .arg(day.rating)
        .arg(generator::styleLabel(day.style), best);
}

bool TTagesForm::askPlay(const DailyResult &today, const std::vector<DailyResult> &lastDays)
{
    Liste->clear();
    new QListWidgetItem(tr("Heute: %1").arg(rowText(today)), Liste);
    for (const DailyResult &day : lastDays) {
        // Today already has the first row, so its entry among the last days would repeat it.
        if (day.day == today.day)
            continue;
        auto *item = new QListWidgetItem(rowText(day), Liste);
        // The days gone by are there to be read: only today's level plays.
        item->setFlags(item->flags() & ~Qt::ItemIsEnabled);
    }
    // Only today's row stays enabled, so it matters whether a row was chosen, not which.
    return chooseRow(0).has_value();
}

} // namespace tarso::game
