// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QSettings;

#include <optional>

namespace tarso {

// The language the player chose in the game's settings, which the editor follows too. German,
// the language the programs are written in, unless English or the desktop's language is
// chosen: a German program on any desktop is the game as it always was.
enum class LanguageChoice { German, English, Desktop };

// The programs' settings file, $XDG_CONFIG_HOME/tarso/tarso.ini (by default
// ~/.config/tarso/tarso.ini); the game keeps all its settings there.
QString settingsFile();

// The key of the choice in the settings file, and its words there: de, en, desktop.
QString languageChoiceKey();
QString languageChoiceWord(LanguageChoice choice);
std::optional<LanguageChoice> languageChoiceNamed(const QString &word);

// The choice in settings read; German where they hold none or a word that names no choice.
LanguageChoice languageChoiceIn(const QSettings &stored);
// The choice the settings file holds. German where it holds none, holds a word that names no
// choice, cannot be read, or is no regular file (a FIFO would keep the program from starting).
LanguageChoice readLanguageChoice(const QString &file);

} // namespace tarso
