// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "gamedialog.h"

#include <QSize>
#include <QVariant>

#include <optional>

class QListWidget;
class QPushButton;

namespace tarso::game {

// A dialog the game adds to choose one row of a list: OK or a double-click takes the row
// selected, Abbruch and Escape none. A greyed row is shown but cannot be taken.
class ListChoiceDialog : public GameDialog {
    Q_OBJECT

public:
    // The list fills the width, `listHeight` high; OK and Abbruch stand centred at the bottom.
    ListChoiceDialog(const QPoint &windowCorner, QPoint offset, QSize size, int listHeight, QWidget *parent);

    QListWidget *Liste;
    QPushButton *OKButton;
    QPushButton *Abbruch;

protected:
    // Shows the rows the list holds with `row` selected (-1 for none); the data of the row taken,
    // or none.
    std::optional<QVariant> chooseRow(int row);
};

} // namespace tarso::game
