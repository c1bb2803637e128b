// SPDX-License-Identifier: GPL-3.0-or-later

// The step timer and the keys: the level clock, one step per tick, one key per step, pause.

#include "gameclock.h"
#include "gamerules.h"

#include "keycodes.h"

#include <algorithm>
#include <array>

namespace tarso::game {

namespace {

struct Steering {
    int key;
    qint8 heading;
};

constexpr std::array<Steering, 8> SteeringKeys{{
    {KeyLeft, StepLeft},
    {KeyPad4, StepLeft},
    {KeyUp, StepUp},
    {KeyPad5, StepUp},
    {KeyRight, StepRight},
    {KeyPad6, StepRight},
    {KeyDown, StepDown},
    {KeyPad2, StepDown},
}};

} // namespace

qint8 headingAfterKey(int key, qint8 heading, qint8 lastStep)
{
    if (key == KeySpace)
        return PauseRequest;
    const auto steering = std::find_if(SteeringKeys.begin(), SteeringKeys.end(),
                                       [key](const Steering &entry) { return entry.key == key; });
    if (steering == SteeringKeys.end())
        return lastStep;
    return steering->heading == -lastStep ? heading : steering->heading;
}

void GameRules::SchrittTimer()
{
    state.TickMs = quint16(state.TickMs + TickMilliseconds);
    if (state.TickMs >= Second) {
        state.TickMs = 0;
        --state.Clock;
        view.showTime(state.Clock);
    }
    if (state.Direction == PauseRequest) {
        GamePause();
        return;
    }
    const bool died = ShowWurm();
    state.KeyTaken = false;
    // The clock is counted down before the step and judged after it, so the step on the tick
    // that reaches 0 can still change the outcome.
    if (!died && state.Clock == 0)
        TestGameOver();
}

void GameRules::FormKeyDown(int key)
{
    if (!state.GameInPlay)
        return;
    if (state.Direction == PauseRequest) {
        view.showBanner(Banner::Hidden);
        view.setStepTimer(true);
        state.Direction = state.Trail[1];
        // The space that resumes is swallowed, not taken as a new pause request.
        if (key == KeySpace)
            key = 0;
    }
    if (state.KeyTaken)
        return;

    state.Direction = headingAfterKey(key, state.Direction, state.Trail[1]);
    // Whatever the key did, even a turn back that changed nothing, it was this step's key.
    state.KeyTaken = true;
}

void GameRules::RequestPause()
{
    if (state.GameInPlay && view.stepTimerEnabled())
        state.Direction = PauseRequest;
}

void GameRules::GamePause()
{
    view.setStepTimer(false);
    view.showBanner(Banner::Pause);
    state.KeyTaken = false;
}

} // namespace tarso::game
