// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "gamedialog.h"
#include "gamesettings.h"

#include <array>
#include <iterator>
#include <optional>

class QCheckBox;
class QPushButton;
class QRadioButton;
class QSlider;

namespace tarso::game {
class OwnKeysBox;
}

namespace tarso::game {

// "Einstellungen …": the play options, the player's own keys, the window's size, the volume of
// the sound, the language and the tempo.
class TEinstellungenForm : public GameDialog {
    Q_OBJECT

public:
    TEinstellungenForm(const QPoint &windowCorner, QWidget *parent);

    // Shows the dialog on `current`, offering the scales up to `largestScale`, the largest at
    // which the window fits on its screen; what the player chose, or none for Abbruch. Closing
    // the window by other means counts as Abbruch. Full screen and sound on or off are not
    // chosen here and stay.
    std::optional<GameSettings> askSettings(const GameSettings &current, int largestScale);

    QCheckBox *Startpause;
    QCheckBox *Tastenpuffer;
    QCheckBox *Countdown;
    // Made as the dialog first shows.
    OwnKeysBox *EigeneTasten = nullptr;
    QCheckBox *Fokuspause;
    QCheckBox *Geist;
    QCheckBox *Zeichen;
    // 1×, 2×, 3×.
    std::array<QRadioButton *, GameSettings::LargestScale> Groesse{};
    // 0 to 100.
    QSlider *Lautstaerke;
    // German, English, the desktop's, in the order of LanguageChoice.
    std::array<QRadioButton *, 3> Sprache{};
    // Langsam, Normal, Schnell, in the order of Tempos.
    std::array<QRadioButton *, std::size(Tempos)> Tempo{};
    QPushButton *OKButton;
    QPushButton *Abbruch;

protected:
    void showEvent(QShowEvent *event) override;

private:
    // The row of the tempo at `top`, with the note when it comes into force.
    void addTempoRow(int top);
    void showTempo(StepTempo tempo);
    StepTempo chosenTempo() const;
    OwnKeysBox *ownKeys();
};

} // namespace tarso::game
