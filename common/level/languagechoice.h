// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "settingsfile.h"

#include <QString>

#include <optional>

class QSettings;

namespace tarso {

// The language the player chose in the game's settings, which the editor follows too. German,
// the language the programs are written in, unless English or the desktop's language is
// chosen: a German program on any desktop is the game as it always was.
enum class LanguageChoice { German, English, Desktop };

// The key of the choice in the settings file, and its words there: de, en, desktop.
QString languageChoiceKey();
QString languageChoiceWord(LanguageChoice choice);
std::optional<LanguageChoice> languageChoiceNamed(const QString &word);

// The choice in settings read; German where they hold none or a word that names no choice.
LanguageChoice languageChoiceIn(const QSettings &stored);
// The choice the settings file holds. German where it holds none, holds a word that names no
// choice, cannot be read, or is one that must not be read (settingsFileFault): read before the
// window exists, it must never hold the start up.
LanguageChoice readLanguageChoice(const QString &file);

} // namespace tarso
