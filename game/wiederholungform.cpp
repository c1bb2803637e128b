// SPDX-License-Identifier: GPL-3.0-or-later

#include "wiederholungform.h"

#include <QLabel>
#include <QListWidget>

namespace tarso::game {

TWiederholungForm::TWiederholungForm(const QPoint &windowCorner, QWidget *parent)
    : ListChoiceDialog(windowCorner, QPoint(100, 80), QSize(382, 300), 196, parent)
{
    setObjectName(QStringLiteral("WiederholungForm"));
    setWindowTitle(tr("Wiederholung ansehen"));
    Tasten = new QLabel(tr("Beim Ansehen: 1, 2 und 4 wählen die Geschwindigkeit, die Leertaste hält an, "
                           "Esc beendet."),
                        this);
    Tasten->setGeometry(10, 212, 362, 34);
    Tasten->setWordWrap(true);
    Tasten->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

std::optional<QByteArray> TWiederholungForm::askReplay(const QList<Entry> &entries)
{
    Liste->clear();
    int firstWatchable = -1;
    for (const Entry &entry : entries) {
        auto *item = new QListWidgetItem(entry.text, Liste);
        item->setData(Qt::UserRole, entry.name);
        if (!entry.watchable)
            item->setFlags(item->flags() & ~Qt::ItemIsEnabled);
        else if (firstWatchable < 0)
            firstWatchable = Liste->count() - 1;
    }
    const std::optional<QVariant> chosen = chooseRow(firstWatchable);
    return chosen ? std::optional(chosen->toByteArray()) : std::nullopt;
}

} // namespace tarso::game
