// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "gamedialog.h"
#include "gamesettings.h"

#include <array>
#include <optional>

class QCheckBox;
class QPushButton;
class QRadioButton;
class QSlider;

namespace tarso::game {

// "Einstellungen …": the play options, the window's size and the volume of the sound.
class TEinstellungenForm : public GameDialog {
    Q_OBJECT

public:
    TEinstellungenForm(const QPoint &windowCorner, QWidget *parent);

    // Shows the dialog on `current`; what the player chose, or none for Abbruch. Closing the
    // window by other means counts as Abbruch. Full screen and sound on or off are not chosen
    // here and stay.
    std::optional<GameSettings> askSettings(const GameSettings &current);

    QCheckBox *Startpause;
    QCheckBox *Tastenpuffer;
    QCheckBox *Buchstabentasten;
    // 1×, 2×, 3×.
    std::array<QRadioButton *, GameSettings::LargestScale> Groesse{};
    // 0 to 100.
    QSlider *Lautstaerke;
    QPushButton *OKButton;
    QPushButton *Abbruch;
};

} // namespace tarso::game
