// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "gamedialog.h"

#include <QDialog>
#include <QString>

#include <optional>

class QLineEdit;
class QPushButton;

namespace tarso::game {

// Asked at every new game: the password of the level to start at.
class TPasswortForm : public GameDialog {
    Q_OBJECT

public:
    TPasswortForm(const QPoint &windowCorner, QWidget *parent);

    // Shows the dialog; the password typed, or none when the player aborted. Closing the
    // window by other means than its buttons counts as Abbruch.
    std::optional<QString> askPassword();

    QLineEdit *PasswortEdit;
    QPushButton *OKButton;
    QPushButton *Abbruch;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormShow();
};

} // namespace tarso::game
