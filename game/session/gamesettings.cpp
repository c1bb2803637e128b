// SPDX-License-Identifier: GPL-3.0-or-later

#include "gamesettings.h"

#include <QSettings>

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

// QVariant takes every word but "false" and "0" for true; here only what was written counts.
bool readSwitch(const QSettings &file, const QString &key, bool fallback)
{
    const QString text = file.value(key).toString().trimmed().toLower();
    if (text == u"true" || text == u"1")
        return true;
    if (text == u"false" || text == u"0")
        return false;
    return fallback;
}

int readNumber(const QSettings &file, const QString &key, int smallest, int largest, int fallback)
{
    bool isNumber = false;
    const int number = file.value(key).toString().trimmed().toInt(&isNumber);
    if (!isNumber || number < smallest || number > largest)
        return fallback;
    return number;
}

} // namespace

GameSettings GameSettings::read(const QString &file)
{
    const QSettings stored(file, QSettings::IniFormat);
    const GameSettings defaults;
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
    return settings;
}

bool GameSettings::write(const QString &file) const
{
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
    stored.sync();
    return stored.status() == QSettings::NoError;
}

} // namespace tarso::game
