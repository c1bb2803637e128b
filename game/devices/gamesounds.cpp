// SPDX-License-Identifier: GPL-3.0-or-later

#include "gamesounds.h"

#include "sdldevices.h"

#include <QFile>

// Resources of a static library must be registered by name, from outside any namespace.
static void registerSoundResources()
{
    Q_INIT_RESOURCE(sounds);
}

namespace tarso::game {

namespace {

// Pairs an event with the bare name of its file; soundFileOf adds the folder and the ending.
struct EventSound {
    GameEvent event;
    const char *file;
};

// Apples, cherries and whatever else is only food share one sound.
constexpr std::array<EventSound, GameEventCount> EventSounds{{
    {GameEvent::FoodEaten, "food"},
    {GameEvent::ClockEaten, "clock"},
    {GameEvent::HeartEaten, "heart"},
    {GameEvent::KeyEaten, "key"},
    {GameEvent::DoorOpened, "door"},
    {GameEvent::ExitEaten, "exit"},
    {GameEvent::Died, "death"},
    {GameEvent::LevelCompleted, "level"},
    {GameEvent::GameOver, "gameover"},
    {GameEvent::NewHighScore, "highscore"},
}};

// Lookups index the table by the event's number instead of searching, so a swapped pair would play
// the wrong sound. The check stops the build instead.
static_assert([] {
    for (std::size_t n = 0; n < EventSounds.size(); ++n)
        if (EventSounds[n].event != GameEvent(n))
            return false;
    return true;
}(), "one sound for each event, in the order of GameEvent");

} // namespace

QString soundFileOf(GameEvent event)
{
    return QStringLiteral(":/sounds/%1.wav").arg(QLatin1String(EventSounds[std::size_t(event)].file));
}

GameSounds::GameSounds(SdlDevices &devices) : devices(devices)
{
    // Has to run before the first file is opened, since the ":/sounds/" paths do not exist until
    // then.
    registerSoundResources();
    for (std::size_t n = 0; n < EventSounds.size(); ++n) {
        QFile file(soundFileOf(GameEvent(n)));
        // A file that does not open becomes an empty array, and loading continues with the next
        // event.
        const QByteArray wav = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        sounds[n] = devices.loadSound(wav.constData(), std::size_t(wav.size()));
    }
}

int GameSounds::play(GameEvent event)
{
    // The stored number may be -1 from a failed load; it is handed on unchanged.
    return devices.play(sounds[std::size_t(event)]);
}

} // namespace tarso::game
