// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "devicemodule.h"
#include "gameevent.h"
#include "gamepadinput.h"
#include "gamesounds.h"

#include <QObject>

#include <memory>
#include <set>

class QTimer;
class QWidget;

namespace tarso::game {

// The game's sound and game controllers, opened once the window has painted for the first time,
// so that neither costs the start anything. Without the SDL module, an audio device or a
// controller the game plays as it always has, and says once on standard error what it goes
// without.
class GameDevices : public QObject {
    Q_OBJECT

public:
    // Belongs to the game's main window, `window`.
    GameDevices(QWidget *window, bool soundOn, int volume);
    ~GameDevices() override;

    bool isOpen() const { return opened; }
    // Loads the module, listens to the controllers, and opens the audio device while sound is
    // on; after the first call nothing. The window's first paint calls it.
    void open();

    // Sound off leaves the audio device alone; on opens it, the first time.
    void setSoundOn(bool on);
    void setVolume(int percent);
    // Plays the event's sound, while sound is on.
    void announce(GameEvent event);

    // Reads what the controllers reported; a timer calls it while the game runs: as often as
    // steering needs while a controller is plugged in, and with none only once a second, to
    // notice one being plugged in, so that a game nobody plays sleeps. A change of the system's
    // input devices calls it at once.
    void pollControllers();
    // Whether the timer reads them as often as steering needs.
    bool isPollingForSteering() const;

signals:
    // A controller's command, while a window of the game has the player's eyes.
    void padCommand(PadCommand command);

private:
    void openAudio();
    void restAudio();
    void pollAsOftenAsNeeded();
    void tellStandardError(const QString &what);

    bool soundOn;
    int volume;
    bool opened = false;
    bool audioTried = false;
    LoadedDevices loaded;
    std::unique_ptr<GameSounds> sounds;
    GamepadInput input;
    std::set<int> attachedControllers;
    QTimer *pollTimer;
    // Runs from a sound's start until the audio device has been closed after the last one.
    QTimer *audioRestTimer;
};

} // namespace tarso::game
