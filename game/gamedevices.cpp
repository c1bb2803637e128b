// SPDX-License-Identifier: GPL-3.0-or-later

#include "gamedevices.h"

#include <QApplication>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QTextStream>
#include <QTimer>

namespace tarso::game {

namespace {

// Often enough that a press reaches the game well within a step of 250 ms.
constexpr int SteeringPollMilliseconds = 16;
// With no controller the reading only looks for one being plugged in: within a second is soon
// enough, and the game wakes no more often than that.
constexpr int LookingPollMilliseconds = 1000;
// Where the system makes a device file for each controller plugged in, and how long after that
// SDL may still be waiting to hear of it from the device manager.
const QString InputDeviceFolder = QStringLiteral("/dev/input");
constexpr int DeviceManagerMilliseconds = 250;
// How long the audio device stays open after a sound's end: its last buffers reach the
// loudspeaker, and a sound of the next step finds the device still open.
constexpr int RestAfterSoundMilliseconds = 250;

} // namespace

GameDevices::GameDevices(QWidget *window, bool soundOn, int volume)
    : QObject(window), soundOn(soundOn), volume(volume), pollTimer(new QTimer(this)),
      audioRestTimer(new QTimer(this))
{
    connect(pollTimer, &QTimer::timeout, this, &GameDevices::pollControllers);
    audioRestTimer->setSingleShot(true);
    connect(audioRestTimer, &QTimer::timeout, this, &GameDevices::restAudio);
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
    // The controllers plugged in before the start count at once, and where the system tells of
    // a device plugged in or out, so does that one.
    pollControllers();
    pollAsOftenAsNeeded();
    if (QFileInfo(InputDeviceFolder).isDir()) {
        auto *deviceFiles = new QFileSystemWatcher({InputDeviceFolder}, this);
        connect(deviceFiles, &QFileSystemWatcher::directoryChanged, this, [this] {
            pollControllers();
            QTimer::singleShot(DeviceManagerMilliseconds, this, &GameDevices::pollControllers);
        });
    }
}

bool GameDevices::isPollingForSteering() const
{
    return pollTimer->isActive() && pollTimer->interval() == SteeringPollMilliseconds;
}

void GameDevices::pollAsOftenAsNeeded()
{
    const bool steering = !attachedControllers.empty();
    const int interval = steering ? SteeringPollMilliseconds : LookingPollMilliseconds;
    if (pollTimer->isActive() && pollTimer->interval() == interval)
        return;
    pollTimer->setTimerType(steering ? Qt::CoarseTimer : Qt::VeryCoarseTimer);
    pollTimer->start(interval);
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
    // Loaded, the sounds wait with the device closed.
    restAudio();
}

void GameDevices::restAudio()
{
    if (!loaded.devices->restAudio())
        audioRestTimer->start(RestAfterSoundMilliseconds);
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
    if (!soundOn || !sounds)
        return;
    const int restIn = sounds->play(event) + RestAfterSoundMilliseconds;
    if (!audioRestTimer->isActive() || audioRestTimer->remainingTime() < restIn)
        audioRestTimer->start(restIn);
}

// What a controller does while another program has the player's eyes is read and dropped, so
// that it never piles up for later; the stick's state is kept all the same.
void GameDevices::pollControllers()
{
    if (!loaded.devices)
        return;
    for (const PadEvent &event : loaded.devices->poll()) {
        if (event.kind == PadEvent::Kind::Attached)
            attachedControllers.insert(event.controller);
        if (event.kind == PadEvent::Kind::Detached)
            attachedControllers.erase(event.controller);
        const std::optional<PadCommand> command = input.take(event);
        if (command && QApplication::activeWindow() != nullptr)
            emit padCommand(*command);
    }
    // Controllers that could not be opened are never read.
    if (pollTimer->isActive())
        pollAsOftenAsNeeded();
}

void GameDevices::tellStandardError(const QString &what)
{
    QTextStream(stderr) << "Tarso: " << what << '\n';
}

} // namespace tarso::game
