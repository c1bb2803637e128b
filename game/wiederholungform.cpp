// SPDX-License-Identifier: GPL-3.0-or-later

#include "wiederholungform.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace tarso::game {

// Builds a list dialog that OK and Revanche both close through accept(), so rematchChosen is what
// tells a rematch from a watch. askReplay clears that flag, refills the list, lets chooseRow run
// the choice and pairs the chosen row's stored name with the flag.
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

    // Three buttons side by side where OK and Abbruch stood centred.
    OKButton->move(23, OKButton->y());
    Revanche = new QPushButton(tr("&Revanche"), this);
    Revanche->setObjectName(QStringLiteral("Revanche"));
    Revanche->setGeometry(143, OKButton->y(), 95, 25);
    Revanche->setToolTip(tr("Dasselbe Level mit demselben Futter spielen, gegen den Wurm dieses Spiels"));
    Abbruch->move(263, Abbruch->y());
    // A game that cannot be watched cannot be answered either.
    connect(Liste, &QListWidget::currentItemChanged, this, [this](QListWidgetItem *item) {
        // The item is null when the list loses its current row, as when it is cleared.
        Revanche->setEnabled(item && (item->flags() & Qt::ItemIsEnabled));
    });
    connect(Revanche, &QPushButton::clicked, this, [this] {
        rematchChosen = true;
        accept();
    });
}

std::optional<KeptGameChoice> TWiederholungForm::askReplay(const QList<Entry> &entries)
{
    // The form can be asked again: a flag left from an earlier Revanche would turn a later OK into
    // a rematch.
    rematchChosen = false;
    Liste->clear();
    Revanche->setEnabled(false);
    int firstWatchable = -1;
    for (const Entry &entry : entries) {
        // Naming Liste as parent appends the item, so its row is count() - 1. One unwatchable
        // entry before two watchable ones gives firstWatchable 1; with none watchable it stays -1.
        auto *item = new QListWidgetItem(entry.text, Liste);
        item->setData(Qt::UserRole, entry.name);
        if (!entry.watchable)
            item->setFlags(item->flags() & ~Qt::ItemIsEnabled);
        else if (firstWatchable < 0)
            firstWatchable = Liste->count() - 1;
    }
    const std::optional<QVariant> chosen = chooseRow(firstWatchable);
    if (!chosen)
        return std::nullopt;
    return KeptGameChoice{.name = chosen->toByteArray(), .rematch = rematchChosen};
}

} // namespace tarso::game
