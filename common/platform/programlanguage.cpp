// SPDX-License-Identifier: GPL-3.0-or-later

#include "programlanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace tarso::platform {

namespace {

const QString LanguageOption = QStringLiteral("language");

// The language the last install() made the application's. The default locale cannot tell:
// before any install it is the desktop's, whatever the program has been asked to speak.
std::optional<Language> installedLanguage;

// The value of --language as written among the arguments: "--language en", "--language=en",
// or with one dash, as Qt's own options are written.
std::optional<QString> languageArgument(const QStringList &arguments)
{
    for (qsizetype index = 1; index < arguments.size(); ++index) {
        const QString &argument = arguments.at(index);
        if (argument == u"--")
            break;
        QString name = argument;
        if (name.startsWith(u"--"))
            name.remove(0, 2);
        else if (name.startsWith(u'-'))
            name.remove(0, 1);
        else
            continue;
        if (name == LanguageOption)
            return arguments.value(index + 1);
        if (name.startsWith(LanguageOption + u'='))
            return name.mid(LanguageOption.size() + 1);
    }
    return std::nullopt;
}

} // namespace

QString languageCode(Language language)
{
    return language == Language::English ? QStringLiteral("en") : QStringLiteral("de");
}

std::optional<Language> languageNamed(const QString &code)
{
    for (const Language language : {Language::German, Language::English}) {
        if (code == languageCode(language))
            return language;
    }
    return std::nullopt;
}

Language chosenLanguage(const QStringList &arguments, LanguageChoice choice, const QStringList &desktopLanguages)
{
    if (const std::optional<QString> asked = languageArgument(arguments)) {
        if (const std::optional<Language> language = languageNamed(*asked))
            return *language;
    }
    switch (choice) {
    case LanguageChoice::German: return Language::German;
    case LanguageChoice::English: return Language::English;
    case LanguageChoice::Desktop: break;
    }
    // "en-GB" and "en" alike are English; the first language the programs speak wins, so that
    // a desktop asking for French before English gets English.
    for (const QString &desktopLanguage : desktopLanguages) {
        if (const std::optional<Language> language = languageNamed(desktopLanguage.section(u'-', 0, 0)))
            return *language;
    }
    return Language::German;
}

QStringList desktopLanguages()
{
    const QLocale system = QLocale::system();
    if (system.language() == QLocale::C)
        return {};
    return system.uiLanguages();
}

Language spokenLanguage()
{
    return installedLanguage.value_or(Language::German);
}

TileLanguage spokenTileLanguage()
{
    return spokenLanguage() == Language::English ? TileLanguage::English : TileLanguage::German;
}

Language languageAtStart(int argc, char *argv[])
{
    QStringList arguments;
    for (int index = 0; index < argc; ++index)
        arguments << QString::fromLocal8Bit(argv[index]);
    return chosenLanguage(arguments, readLanguageChoice(settingsFile()), desktopLanguages());
}

ProgramLanguage::ProgramLanguage(Language language) : spoken(language)
{
    // German is the program's own text and needs no translation of its own; Qt's texts are
    // English and need one for German.
    if (spoken != Language::German)
        (void)programTexts.load(QStringLiteral(":/i18n/tarso_%1.qm").arg(languageCode(spoken)));
    (void)qtTexts.load(QStringLiteral("qtbase_%1").arg(languageCode(spoken)),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

void ProgramLanguage::install()
{
    installedLanguage = spoken;
    QLocale::setDefault(QLocale(languageCode(spoken)));
    if (!qtTexts.isEmpty())
        QCoreApplication::installTranslator(&qtTexts);
    if (!programTexts.isEmpty())
        QCoreApplication::installTranslator(&programTexts);
}

QString ProgramLanguage::translate(const char *context, const char *sourceText) const
{
    const QString translated = programTexts.translate(context, sourceText);
    return translated.isEmpty() ? QString::fromUtf8(sourceText) : translated;
}

} // namespace tarso::platform
