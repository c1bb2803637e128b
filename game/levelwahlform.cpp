// SPDX-License-Identifier: GPL-3.0-or-later

#include "levelwahlform.h"

#include "fonts.h"
#include "formparts.h"

#include <QListWidget>
#include <QPushButton>

#include <algorithm>

namespace tarso::game {

TLevelwahlForm::TLevelwahlForm(const QPoint &windowCorner, QWidget *parent)
    : GameDialog(windowCorner, QPoint(150, 80), Escape::Cancels, parent)
{
    setObjectName(QStringLiteral("LevelwahlForm"));
    setWindowTitle(tr("Level wählen"));
    platform::removeBorderIcons(this);
    setFixedSize(300, 300);
    platform::setBackground(this, platform::Silver);
    setFont(platform::uiFont(platform::FontFace::MsSansSerif, 11));

    Liste = new QListWidget(this);
    Liste->setObjectName(QStringLiteral("Liste"));
    Liste->setGeometry(10, 10, 280, 236);

    OKButton = platform::okButton(this, QRect(40, 260, 95, 25));
    OKButton->setObjectName(QStringLiteral("OKButton"));
    Abbruch = platform::iconButton(this, QStyle::SP_DialogCancelButton, tr("Abbruch"), QRect(165, 260, 95, 25));
    Abbruch->setObjectName(QStringLiteral("Abbruch"));

    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(Abbruch, &QPushButton::clicked, this, &QDialog::reject);
    connect(Liste, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    connect(Liste, &QListWidget::currentRowChanged, this, [this](int row) { OKButton->setEnabled(row >= 0); });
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
    const auto highest = std::ranges::max_element(levels, {}, &LevelProgress::level);
    Liste->setCurrentRow(highest == levels.end() ? -1 : int(highest - levels.begin()));
    OKButton->setEnabled(Liste->currentRow() >= 0);
    Liste->setFocus();
    if (exec() != QDialog::Accepted || !Liste->currentItem())
        return std::nullopt;
    return Liste->currentItem()->data(Qt::UserRole).toInt();
}

} // namespace tarso::game
