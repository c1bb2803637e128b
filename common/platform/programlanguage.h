// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "languagechoice.h"
#include "tilelanguage.h"

#include <QString>
#include <QStringList>
#include <QTranslator>

#include <optional>

namespace tarso::platform {

// The languages the programs speak. German is the language they are written in; every other
// one is a translation of it.
enum class Language { German, English };

// The language named by --language (de or en), else the one the settings choose; where they
// choose the desktop's, the first of the desktop's languages that the programs speak, German
// where none is, as for the C/POSIX locale.
Language chosenLanguage(const QStringList &arguments, LanguageChoice choice, const QStringList &desktopLanguages);

// The language of a program started with these arguments, by the settings file and this
// desktop.
Language languageAtStart(int argc, char *argv[]);

// The desktop's languages in the order the person prefers them; none for the C/POSIX locale.
QStringList desktopLanguages();

// The language the running program speaks: the one installed, German before any is.
Language spokenLanguage();
// The tiles of the language spoken: the poison's word in it.
TileLanguage spokenTileLanguage();

// The code --language takes for a language ("de", "en"), and back; an unknown code gives none.
QString languageCode(Language language);
std::optional<Language> languageNamed(const QString &code);

// The translations of one start of a program: its own texts and Qt's (a message box's
// standard buttons, a text field's menu), where Qt's are installed.
class ProgramLanguage {
public:
    explicit ProgramLanguage(Language language);

    Language language() const { return spoken; }

    // Makes the running application speak the language; called once it exists. The language
    // becomes the default locale too: the help is the resource of that language, and a game
    // the editor starts speaks it as well.
    void install();

    // A text of the program in its language, before or without a running application: the
    // command line answers --help where there is no display.
    QString translate(const char *context, const char *sourceText) const;

private:
    Language spoken;
    QTranslator programTexts;
    QTranslator qtTexts;
};

} // namespace tarso::platform
