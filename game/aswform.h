// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "gamedialog.h"

#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;

namespace tarso::game {

// The level result: the points earned in the level just completed and the password of the
// next.
class TAswForm : public GameDialog {
    Q_OBJECT

public:
    TAswForm(const QPoint &windowCorner, QWidget *parent);

    // Shows the result until the player confirms it.
    void showResult(int nextLevel, qint32 points, const QString &nextPassword);

    QLabel *PunkteLabel;
    QLabel *Points;
    QLabel *PasswortLabel;
    QLabel *PW;
    QPushButton *OKButton;
};

} // namespace tarso::game
