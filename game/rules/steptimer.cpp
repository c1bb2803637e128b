// SPDX-License-Identifier: GPL-3.0-or-later

// The step timer and the keys: the level clock, one step per tick, one key per step (and, when
// chosen, one turn kept for the next), pause, and the wait for the first key.

#include "gameclock.h"
#include "gamerules.h"

#include "keycodes.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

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

struct LetterKey {
    int letter;
    int key;
};

// The letters that stand for the game's keys when the player chooses them.
constexpr std::array<LetterKey, 5> LetterKeys{{
    {KeyW, KeyUp},
    {KeyA, KeyLeft},
    {KeyS, KeyDown},
    {KeyD, KeyRight},
    {KeyP, KeySpace},
}};

// The heading a steering key asks for; none for any other key.
std::optional<qint8> steeringHeading(int key)
{
    const auto steering = std::find_if(SteeringKeys.begin(), SteeringKeys.end(),
                                       [key](const Steering &entry) { return entry.key == key; });
    if (steering == SteeringKeys.end())
        return std::nullopt;
    return steering->heading;
}

bool isPauseKey(int key)
{
    return key == KeySpace;
}

int gameKeyForLetter(int key)
{
    const auto letter = std::find_if(LetterKeys.begin(), LetterKeys.end(),
                                     [key](const LetterKey &entry) { return entry.letter == key; });
    return letter == LetterKeys.end() ? key : letter->key;
}

} // namespace

qint8 headingAfterKey(int key, qint8 heading, qint8 lastStep)
{
    if (isPauseKey(key))
        return PauseRequest;
    const std::optional<qint8> steering = steeringHeading(key);
    if (!steering)
        return lastStep;
    return *steering == -lastStep ? heading : *steering;
}

void GameRules::SchrittTimer()
{
    if (countDown())
        return;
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
    // A turn kept from the last step is the key of this one; after a death it is stale, and
    // the next level start drops it.
    if (!died && state.QueuedKey != 0)
        takeKey(std::exchange(state.QueuedKey, 0));
    // The clock is counted down before the step and judged after it, so the step on the tick
    // that reaches 0 can still change the outcome.
    if (!died && state.Clock == 0)
        TestGameOver();
}

void GameRules::FormKeyDown(int key)
{
    if (!takesKey())
        return;
    if (options.letterKeys)
        key = gameKeyForLetter(key);
    if (state.WaitingForFirstKey) {
        startOnFirstKey(key);
        return;
    }
    if (state.Direction == PauseRequest) {
        view.showBanner(Banner::Hidden);
        view.setStepTimer(true);
        state.Direction = state.Trail[1];
        // The pause key that resumes is swallowed, not taken as a new pause request.
        if (isPauseKey(key))
            key = 0;
    }
    if (!state.KeyTaken)
        takeKey(key);
    else if (options.bufferOneTurn)
        queueTurn(key);
}

void GameRules::takeKey(int key)
{
    state.Direction = headingAfterKey(key, state.Direction, state.Trail[1]);
    // Whatever the key did, even a turn back that changed nothing, it was this step's key.
    state.KeyTaken = true;
}

// One turn more is kept for the next step, the first pressed after the step's key. A key that
// would keep the heading the worm already has for that step, or turn it back against it, is
// no turn; nor is the pause key.
void GameRules::queueTurn(int key)
{
    const std::optional<qint8> turn = steeringHeading(key);
    if (state.QueuedKey == 0 && turn && *turn != state.Direction && *turn != -state.Direction)
        state.QueuedKey = key;
}

// The worm set up with the start pause chosen stands, and its level clock with it, until a
// steering key: that key is the first step's key, under the rule for every key, so one back
// against the worm's start heading leaves it heading that way. Any other key, the pause key
// too, leaves it waiting.
//
// The countdown instead holds the worm and its clock for three seconds of ticks while the step
// timer runs: keys count as in any step (the first one pressed is the first step's key, and
// the pause key pauses the count), and the tick after the last one is the first step.
void GameRules::holdForFirstKey()
{
    const bool counting = options.startCountdown;
    state.CountdownTicks = counting ? quint8(CountdownSeconds * TicksPerSecond) : 0;
    view.showCountdown(counting ? CountdownSeconds : 0);
    state.WaitingForFirstKey = options.waitForFirstKey && !counting;
    view.showWaitingHint(state.WaitingForFirstKey);
    if (state.WaitingForFirstKey)
        view.setStepTimer(false);
}

void GameRules::startOnFirstKey(int key)
{
    if (!steeringHeading(key))
        return;
    state.WaitingForFirstKey = false;
    view.showWaitingHint(false);
    view.setStepTimer(true);
    takeKey(key);
}

bool GameRules::countDown()
{
    if (state.CountdownTicks == 0)
        return false;
    // The count holds the level clock wholly, through a pause too; PAUSE takes the number's
    // place until the next tick of the count.
    if (state.Direction == PauseRequest) {
        view.showCountdown(0);
        GamePause();
        return true;
    }
    --state.CountdownTicks;
    // 3 for the first second's ticks, then 2, then 1, and none for the tick that ends the count.
    view.showCountdown((state.CountdownTicks + TicksPerSecond - 1) / TicksPerSecond);
    return true;
}

void GameRules::endCountdown()
{
    if (state.CountdownTicks == 0)
        return;
    state.CountdownTicks = 0;
    view.showCountdown(0);
}

bool GameRules::takesPause() const
{
    return state.GameInPlay && view.stepTimerEnabled();
}

void GameRules::RequestPause()
{
    if (takesPause())
        state.Direction = PauseRequest;
}

void GameRules::GamePause()
{
    view.setStepTimer(false);
    view.showBanner(Banner::Pause);
    state.KeyTaken = false;
    // The key that resumes is the next step's; a turn kept from before the pause is stale.
    state.QueuedKey = 0;
}

} // namespace tarso::game
