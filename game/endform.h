// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "gamedialog.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace tarso::game {

// Says in one sentence what killed the worm.
class TEndForm : public GameDialog {
    Q_OBJECT

public:
    TEndForm(const QPoint &windowCorner, QWidget *parent);

    // Shows the sentence for `reason` until the player confirms it; a reason outside 1..4
    // leaves the sentence of the last showing.
    void showReason(quint8 reason);

    QLabel *Grund;
    QPushButton *OKButton;
};

} // namespace tarso::game
