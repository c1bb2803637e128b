// SPDX-License-Identifier: GPL-3.0-or-later

#include "gamedevices.h"

#include <QApplication>
#include <QTextStream>
#include <QTimer>

namespace tarso::game {

namespace {

// Often enough that a press reaches the game well within a step of 250 ms.
constexpr int PollMilliseconds = 16;

} // namespace

GameDevices::GameDevices(QWidget *window, bool soundOn, int volume)
    : QObject(window), soundOn(soundOn), volume(volume), pollTimer(new QTimer(this))
{
    pollTimer->setInterval(PollMilliseconds);
    connect(pollTimer, &QTimer::timeout, this, &GameDevices::pollControllers);
}

GameDevices::~GameDevices()
{
    // The sounds go before the device they play on.
    sounds.reset();
    loaded.devices.reset();
}

void GameDevices::open()
{
    if (opened)
        return;
    opened = true;
    loaded = loadSdlDevices();
    if (!loaded.devices) {
        tellStandardError(tr("Kein Ton und keine Gamepads: %1").arg(loaded.problem));
        return;
    }
    loaded.devices->setVolume(volume);
    if (soundOn)
        openAudio();
    const std::string problem = loaded.devices->openControllers();
    if (!problem.empty()) {
        tellStandardError(tr("Keine Gamepads: %1").arg(QString::fromStdString(problem)));
        return;
    }
    pollTimer->start();
}

void GameDevices::openAudio()
{
    if (audioTried || !loaded.devices)
        return;
    audioTried = true;
    const std::string problem = loaded.devices->openAudio();
    if (!problem.empty()) {
        tellStandardError(tr("Kein Ton: %1").arg(QString::fromStdString(problem)));
        return;
    }
    sounds = std::make_unique<GameSounds>(*loaded.devices);
}

void GameDevices::setSoundOn(bool on)
{
    soundOn = on;
    if (on && opened)
        openAudio();
}

void GameDevices::setVolume(int percent)
{
    volume = percent;
    if (loaded.devices)
        loaded.devices->setVolume(percent);
}

void GameDevices::announce(GameEvent event)
{
    if (soundOn && sounds)
        sounds->play(event);
}

// What a controller does while another program has the player's eyes is read and dropped, so
// that it never piles up for later; the stick's state is kept all the same.
void GameDevices::pollControllers()
{
    if (!loaded.devices)
        return;
    for (const PadEvent &event : loaded.devices->poll()) {
        const std::optional<PadCommand> command = input.take(event);
        if (command && QApplication::activeWindow() != nullptr)
            emit padCommand(*command);
    }
}

void GameDevices::tellStandardError(const QString &what)
{
    QTextStream(stderr) << "Tarso: " << what << '\n';
}

} // namespace tarso::game
