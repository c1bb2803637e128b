// SPDX-License-Identifier: GPL-3.0-or-later

#include "wiederholungform.h"

#include "fonts.h"
#include "formparts.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace tarso::game {

TWiederholungForm::TWiederholungForm(const QPoint &windowCorner, QWidget *parent)
    : GameDialog(windowCorner, QPoint(100, 80), Escape::Cancels, parent)
{
    setObjectName(QStringLiteral("WiederholungForm"));
    setWindowTitle(tr("Wiederholung ansehen"));
    platform::removeBorderIcons(this);
    setFixedSize(382, 300);
    platform::setBackground(this, platform::Silver);
    setFont(platform::uiFont(platform::FontFace::MsSansSerif, 11));

    Liste = new QListWidget(this);
    Liste->setGeometry(10, 10, 362, 196);
    Tasten = new QLabel(tr("Beim Ansehen: 1, 2 und 4 wählen die Geschwindigkeit, die Leertaste hält an, "
                           "Esc beendet."),
                        this);
    Tasten->setGeometry(10, 212, 362, 34);
    Tasten->setWordWrap(true);
    Tasten->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    OKButton = platform::okButton(this, QRect(86, 260, 95, 25));
    OKButton->setObjectName(QStringLiteral("OKButton"));
    Abbruch = platform::iconButton(this, QStyle::SP_DialogCancelButton, tr("Abbruch"), QRect(201, 260, 95, 25));
    Abbruch->setObjectName(QStringLiteral("Abbruch"));

    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(Abbruch, &QPushButton::clicked, this, &QDialog::reject);
    connect(Liste, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    connect(Liste, &QListWidget::currentRowChanged, this,
            [this](int row) { OKButton->setEnabled(row >= 0 && (Liste->item(row)->flags() & Qt::ItemIsEnabled)); });
}

std::optional<QByteArray> TWiederholungForm::askReplay(const QList<Entry> &entries)
{
    Liste->clear();
    for (const Entry &entry : entries) {
        auto *item = new QListWidgetItem(entry.text, Liste);
        item->setData(Qt::UserRole, entry.name);
        if (!entry.watchable)
            item->setFlags(item->flags() & ~Qt::ItemIsEnabled);
    }
    Liste->setCurrentRow(-1);
    for (int row = 0; row < Liste->count(); ++row) {
        if (Liste->item(row)->flags() & Qt::ItemIsEnabled) {
            Liste->setCurrentRow(row);
            break;
        }
    }
    OKButton->setEnabled(Liste->currentRow() >= 0);
    Liste->setFocus();
    if (exec() != QDialog::Accepted || !Liste->currentItem())
        return std::nullopt;
    return Liste->currentItem()->data(Qt::UserRole).toByteArray();
}

} // namespace tarso::game
