// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "listchoicedialog.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

class QLabel;

namespace tarso::game {

// "Wiederholung ansehen …": the games kept, newest first, to choose one to watch.
class TWiederholungForm : public ListChoiceDialog {
    Q_OBJECT

public:
    struct Entry {
        QByteArray name; // the file's, in the replay archive
        QString text;    // as the list shows it
        bool watchable = true;
    };

    TWiederholungForm(const QPoint &windowCorner, QWidget *parent);

    // The name of the game chosen, or none for Abbruch.
    std::optional<QByteArray> askReplay(const QList<Entry> &entries);

    QLabel *Tasten;
};

} // namespace tarso::game
