// SPDX-License-Identifier: GPL-3.0-or-later

#include "gamesettings.h"

#include <QCoreApplication>
#include <QSettings>
#include <QTextStream>

#include <algorithm>
#include <array>

namespace tarso::game {

namespace {

const QString StartPauseKey = QStringLiteral("Play/StartPause");
const QString KeyBufferKey = QStringLiteral("Play/KeyBuffer");
const QString StartCountdownKey = QStringLiteral("Play/StartCountdown");
// The switch for W, A, S, D and P of before the player's own keys, read as their preset.
const QString LetterKeysKey = QStringLiteral("Play/LetterKeys");
// The scan code of each of the player's own keys, in the order of OwnKeys::Role; 0 for none.
const std::array<QString, OwnKeys::RoleCount> OwnKeyKeys{
    QStringLiteral("Play/OwnKeyUp"), QStringLiteral("Play/OwnKeyLeft"), QStringLiteral("Play/OwnKeyDown"),
    QStringLiteral("Play/OwnKeyRight"), QStringLiteral("Play/OwnKeyPause")};
const QString ScaleKey = QStringLiteral("Window/Scale");
const QString FullScreenKey = QStringLiteral("Window/FullScreen");
const QString SoundOnKey = QStringLiteral("Sound/On");
const QString VolumeKey = QStringLiteral("Sound/Volume");
const QString PauseOnFocusLossKey = QStringLiteral("Play/PauseOnFocusLoss");
// A folder's name is bytes: kept percent-encoded, so that every name comes back as it was.
const QString LevelSetKey = QStringLiteral("Sets/InPlay");
const QString TempoKey = QStringLiteral("Play/Tempo");
const QString RematchGhostKey = QStringLiteral("Play/RematchGhost");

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

// The player's own keys as `file` keeps them. A code that is no number or out of range is none,
// and so is one a role before it holds already; a file that names none of them but has the
// letter keys' switch on gives their preset.
OwnKeys readOwnKeys(const QSettings &file)
{
    const bool keptAny = std::any_of(OwnKeyKeys.begin(), OwnKeyKeys.end(),
                                     [&file](const QString &key) { return file.contains(key); });
    if (!keptAny)
        return readSwitch(file, LetterKeysKey, false) ? OwnKeys::letterPreset() : OwnKeys{};
    OwnKeys keys;
    for (std::size_t role = 0; role < OwnKeys::RoleCount; ++role) {
        const auto code = quint32(readNumber(file, OwnKeyKeys[role], 0, int(OwnKeys::LargestScanCode), 0));
        if (!keys.holderOf(code, OwnKeys::Role(role)))
            keys.scanCodes[role] = code;
    }
    return keys;
}

void writeOwnKeys(QSettings &file, const OwnKeys &keys)
{
    for (std::size_t role = 0; role < OwnKeys::RoleCount; ++role)
        file.setValue(OwnKeyKeys[role], keys.scanCodes[role]);
    // Read as the keys' preset once; the keys now say it all.
    file.remove(LetterKeysKey);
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
    settings.startCountdown = readSwitch(stored, StartCountdownKey, defaults.startCountdown);
    settings.keyBuffer = readSwitch(stored, KeyBufferKey, defaults.keyBuffer);
    settings.ownKeys = readOwnKeys(stored);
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
    settings.rematchGhost = readSwitch(stored, RematchGhostKey, defaults.rematchGhost);
    return settings;
}

bool GameSettings::write(const QString &file) const
{
    // QSettings would read it first, and replace it by a file of its own.
    if (settingsFileFault(file) != SettingsFileFault::None)
        return false;
    QSettings stored(file, QSettings::IniFormat);
    stored.setValue(StartPauseKey, startPause);
    stored.setValue(StartCountdownKey, startCountdown);
    stored.setValue(KeyBufferKey, keyBuffer);
    writeOwnKeys(stored, ownKeys);
    stored.setValue(ScaleKey, scale);
    stored.setValue(FullScreenKey, fullScreen);
    stored.setValue(SoundOnKey, soundOn);
    stored.setValue(VolumeKey, volume);
    stored.setValue(PauseOnFocusLossKey, pauseOnFocusLoss);
    stored.setValue(languageChoiceKey(), languageChoiceWord(language));
    stored.setValue(marksChoiceKey(), marksOnKeysAndDoors);
    stored.setValue(LevelSetKey, QString::fromLatin1(levelSet.toPercentEncoding()));
    stored.setValue(TempoKey, QString::fromLatin1(tempoWord(tempo)));
    stored.setValue(RematchGhostKey, rematchGhost);
    stored.sync();
    return stored.status() == QSettings::NoError;
}

} // namespace tarso::game
