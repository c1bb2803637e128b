// SPDX-License-Identifier: GPL-3.0-or-later

#include "languagechoice.h"

#include <QSettings>

#include <array>
#include <utility>

namespace tarso {

namespace {

// Ties each language choice to its settings word through one table, which the lookups walk in both
// directions, so the word written and the word recognised cannot differ. Reading goes from the
// file guard through QSettings to languageChoiceIn, and each failure on the way ends in German.
constexpr std::array<std::pair<LanguageChoice, const char *>, 3> ChoiceWords{{
    {LanguageChoice::German, "de"},
    {LanguageChoice::English, "en"},
    {LanguageChoice::Desktop, "desktop"},
}};

} // namespace

QString languageChoiceKey()
{
    return QStringLiteral("Interface/Language");
}

QString languageChoiceWord(LanguageChoice choice)
{
    for (const auto &[named, word] : ChoiceWords)
        if (named == choice)
            return QString::fromLatin1(word);
    return {};
}

std::optional<LanguageChoice> languageChoiceNamed(const QString &word)
{
    for (const auto &[choice, named] : ChoiceWords)
        if (word == QLatin1StringView(named))
            return choice;
    return std::nullopt;
}

LanguageChoice languageChoiceIn(const QSettings &stored)
{
    // A stored " EN " is trimmed and lowered to "en" before the lookup; a missing key gives an
    // empty word, which matches no row.
    return languageChoiceNamed(stored.value(languageChoiceKey()).toString().trimmed().toLower())
        .value_or(LanguageChoice::German);
}

LanguageChoice readLanguageChoice(const QString &file)
{
    // Must come before the QSettings below, whose constructor already reads the file.
    if (settingsFileFault(file) != SettingsFileFault::None)
        return LanguageChoice::German;
    const QSettings stored(file, QSettings::IniFormat);
    if (stored.status() != QSettings::NoError)
        return LanguageChoice::German;
    return languageChoiceIn(stored);
}

} // namespace tarso
