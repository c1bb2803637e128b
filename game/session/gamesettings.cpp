// SPDX-License-Identifier: GPL-3.0-or-later

#include "gamesettings.h"

#include <QCoreApplication>
#include <QSettings>
#include <QTextStream>

namespace tarso::game {

namespace {

const QString StartPauseKey = QStringLiteral("Play/StartPause");
const QString KeyBufferKey = QStringLiteral("Play/KeyBuffer");
const QString LetterKeysKey = QStringLiteral("Play/LetterKeys");
const QString ScaleKey = QStringLiteral("Window/Scale");
const QString FullScreenKey = QStringLiteral("Window/FullScreen");
const QString SoundOnKey = QStringLiteral("Sound/On");
const QString VolumeKey = QStringLiteral("Sound/Volume");
const QString PauseOnFocusLossKey = QStringLiteral("Play/PauseOnFocusLoss");
// A folder's name is bytes: kept percent-encoded, so that every name comes back as it was.
const QString LevelSetKey = QStringLiteral("Sets/InPlay");
const QString TempoKey = QStringLiteral("Play/Tempo");

int readNumber(const QSettings &file, const QString &key, int smallest, int largest, int fallback)
{
    bool isNumber = false;
    const int number = file.value(key).toString().trimmed().toInt(&isNumber);
    if (!isNumber || number < smallest || number > largest)
        return fallback;
    return number;
}

// The tempo by its word; a word that names none gives the usual one.
StepTempo readTempo(const QSettings &file)
{
    return tempoOfWord(file.value(TempoKey).toString().trimmed().toLatin1()).value_or(UsualTempo);
}

// Why a settings file with `fault` is not read; empty where nothing stands in the way.
QString whyNotRead(SettingsFileFault fault)
{
    switch (fault) {
    case SettingsFileFault::NoRegularFile:
        return QCoreApplication::translate("GameSettings", "sie ist keine gewöhnliche Datei");
    case SettingsFileFault::TooLarge:
        return QCoreApplication::translate("GameSettings", "sie ist größer als %1 KB, größer als jede, die das Spiel schreibt")
            .arg(LargestSettingsFile / 1024);
    case SettingsFileFault::None: break;
    }
    return {};
}

} // namespace

GameSettings GameSettings::read(const QString &file)
{
    const GameSettings defaults;
    // The player learns why the choices made are not in force; the game starts all the same.
    if (const QString why = whyNotRead(settingsFileFault(file)); !why.isEmpty()) {
        QTextStream(stderr) << "Tarso: "
                            << QCoreApplication::translate("GameSettings",
                                                           "Die Einstellungsdatei %1 wird weder gelesen noch ersetzt, "
                                                           "%2; es gelten die Voreinstellungen.")
                                   .arg(file, why)
                            << '\n';
        return defaults;
    }
    const QSettings stored(file, QSettings::IniFormat);
    GameSettings settings;
    if (stored.status() != QSettings::NoError)
        return defaults;
    settings.startPause = readSwitch(stored, StartPauseKey, defaults.startPause);
    settings.keyBuffer = readSwitch(stored, KeyBufferKey, defaults.keyBuffer);
    settings.letterKeys = readSwitch(stored, LetterKeysKey, defaults.letterKeys);
    settings.scale =
        readNumber(stored, ScaleKey, GameSettings::SmallestScale, GameSettings::LargestScale, defaults.scale);
    settings.fullScreen = readSwitch(stored, FullScreenKey, defaults.fullScreen);
    settings.soundOn = readSwitch(stored, SoundOnKey, defaults.soundOn);
    settings.volume = readNumber(stored, VolumeKey, 0, GameSettings::LargestVolume, defaults.volume);
    settings.pauseOnFocusLoss = readSwitch(stored, PauseOnFocusLossKey, defaults.pauseOnFocusLoss);
    settings.language = languageChoiceIn(stored);
    settings.marksOnKeysAndDoors = marksChoiceIn(stored);
    settings.levelSet = QByteArray::fromPercentEncoding(stored.value(LevelSetKey).toString().toLatin1());
    settings.tempo = readTempo(stored);
    return settings;
}

bool GameSettings::write(const QString &file) const
{
    // QSettings would read it first, and replace it by a file of its own.
    if (settingsFileFault(file) != SettingsFileFault::None)
        return false;
    QSettings stored(file, QSettings::IniFormat);
    stored.setValue(StartPauseKey, startPause);
    stored.setValue(KeyBufferKey, keyBuffer);
    stored.setValue(LetterKeysKey, letterKeys);
    stored.setValue(ScaleKey, scale);
    stored.setValue(FullScreenKey, fullScreen);
    stored.setValue(SoundOnKey, soundOn);
    stored.setValue(VolumeKey, volume);
    stored.setValue(PauseOnFocusLossKey, pauseOnFocusLoss);
    stored.setValue(languageChoiceKey(), languageChoiceWord(language));
    stored.setValue(marksChoiceKey(), marksOnKeysAndDoors);
    stored.setValue(LevelSetKey, QString::fromLatin1(levelSet.toPercentEncoding()));
    stored.setValue(TempoKey, QString::fromLatin1(tempoWord(tempo)));
    stored.sync();
    return stored.status() == QSettings::NoError;
}

} // namespace tarso::game
