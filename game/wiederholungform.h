// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "listchoicedialog.h"
#include "sessionview.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

class QLabel;
class QPushButton;

namespace tarso::game {

// "Wiederholung ansehen …": the games kept, newest first, to choose one to watch, or to play
// again as its rematch ("Revanche", beside OK).
class TWiederholungForm : public ListChoiceDialog {
    Q_OBJECT

public:
    struct Entry {
        QByteArray name; // the file's, in the replay archive
        QString text;    // as the list shows it
        bool watchable = true;
    };

    TWiederholungForm(const QPoint &windowCorner, QWidget *parent);

    // The game chosen and what for, or none for Abbruch.
    std::optional<KeptGameChoice> askReplay(const QList<Entry> &entries);

    QLabel *Tasten;
    QPushButton *Revanche;

private:
    bool rematchChosen = false;
};

} // namespace tarso::game
