// SPDX-License-Identifier: GPL-3.0-or-later

#include "languagechoice.h"

#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <array>
#include <utility>

namespace tarso {

namespace {

constexpr std::array<std::pair<LanguageChoice, const char *>, 3> ChoiceWords{{
    {LanguageChoice::German, "de"},
    {LanguageChoice::English, "en"},
    {LanguageChoice::Desktop, "desktop"},
}};

// Larger than any settings file the game writes by far; one that large was not written by it.
constexpr qint64 LargestSettingsFile = 64 * 1024;

} // namespace

QString settingsFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/tarso/tarso.ini");
}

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
    return languageChoiceNamed(stored.value(languageChoiceKey()).toString().trimmed().toLower())
        .value_or(LanguageChoice::German);
}

LanguageChoice readLanguageChoice(const QString &file)
{
    const QFileInfo info(file);
    if (!info.isFile() || info.size() > LargestSettingsFile)
        return LanguageChoice::German;
    const QSettings stored(file, QSettings::IniFormat);
    if (stored.status() != QSettings::NoError)
        return LanguageChoice::German;
    return languageChoiceIn(stored);
}

} // namespace tarso
