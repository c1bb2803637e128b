// SPDX-License-Identifier: GPL-3.0-or-later

#include "tagesform.h"

#include <QListWidget>
#include <QLocale>
#include <QPushButton>

#include <algorithm>
#include <array>

namespace tarso::game {

namespace {

struct StyleText {
    generator::LevelStyle style;
    const char *text;
};

// The styles in the player's words, as the game's help names them.
constexpr std::array<StyleText, 5> StyleTexts{{
    {generator::LevelStyle::Rooms, QT_TRANSLATE_NOOP("tarso::game::TTagesForm", "Räume")},
    {generator::LevelStyle::Maze, QT_TRANSLATE_NOOP("tarso::game::TTagesForm", "Labyrinth")},
    {generator::LevelStyle::ArrowLanes, QT_TRANSLATE_NOOP("tarso::game::TTagesForm", "Pfeilbahnen")},
    {generator::LevelStyle::PoisonFields, QT_TRANSLATE_NOOP("tarso::game::TTagesForm", "Giftfelder")},
    {generator::LevelStyle::OpenGround, QT_TRANSLATE_NOOP("tarso::game::TTagesForm", "Offenes Gelände")},
}};

QString styleText(generator::LevelStyle style)
{
    const auto found = std::ranges::find(StyleTexts, style, &StyleText::style);
    return TTagesForm::tr(found->text);
}

} // namespace

TTagesForm::TTagesForm(const QPoint &windowCorner, QWidget *parent)
    : ListChoiceDialog(windowCorner, QPoint(90, 80), QSize(420, 300), 236, parent)
{
    setObjectName(QStringLiteral("TagesForm"));
    setWindowTitle(tr("Level des Tages"));
    OKButton->setText(tr("Spielen"));
}

QString TTagesForm::rowText(const DailyResult &day)
{
    const QString best = day.best ? tr("Bestwert %1 Punkte").arg(day.best->score) : tr("noch nicht gespielt");
    return tr("%1   Bewertung %2, %3   %4")
        .arg(QLocale().toString(day.day, QLocale::ShortFormat))
        .arg(day.rating)
        .arg(styleText(day.style), best);
}

bool TTagesForm::askPlay(const DailyResult &today, const std::vector<DailyResult> &lastDays)
{
    Liste->clear();
    new QListWidgetItem(tr("Heute: %1").arg(rowText(today)), Liste);
    for (const DailyResult &day : lastDays) {
        if (day.day == today.day)
            continue;
        auto *item = new QListWidgetItem(rowText(day), Liste);
        // The days gone by are there to be read: only today's level plays.
        item->setFlags(item->flags() & ~Qt::ItemIsEnabled);
    }
    return chooseRow(0).has_value();
}

} // namespace tarso::game
