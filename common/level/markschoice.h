// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QSettings;

namespace tarso {

// Whether the player chose in the game's settings to have every key and door carry a mark of
// its colour's shape; the editor follows the choice too. Off unless chosen: the tiles the game
// always had.
QString marksChoiceKey();

// The choice in settings read; off where they hold none or a word that is no switch.
bool marksChoiceIn(const QSettings &stored);
// The choice the settings file holds; off where it holds none, cannot be read or must not be
// read (settingsFileFault). Read before the window exists, as the language is.
bool readMarksChoice(const QString &file);

} // namespace tarso
