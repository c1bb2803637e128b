// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "gamedialog.h"
#include "gamesettings.h"

#include <array>
#include <optional>

class QCheckBox;
class QPushButton;
class QRadioButton;

namespace tarso::game {

// "Einstellungen …": the play options and the window's size.
class TEinstellungenForm : public GameDialog {
    Q_OBJECT

public:
    TEinstellungenForm(const QPoint &windowCorner, QWidget *parent);

    // Shows the dialog on `current`; what the player chose, or none for Abbruch. Closing the
    // window by other means counts as Abbruch. Full screen is not chosen here and stays.
    std::optional<GameSettings> askSettings(const GameSettings &current);

    QCheckBox *Startpause;
    QCheckBox *Tastenpuffer;
    QCheckBox *Buchstabentasten;
    // 1×, 2×, 3×.
    std::array<QRadioButton *, GameSettings::LargestScale> Groesse{};
    QPushButton *OKButton;
    QPushButton *Abbruch;
};

} // namespace tarso::game
