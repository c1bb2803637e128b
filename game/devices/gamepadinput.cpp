// SPDX-License-Identifier: GPL-3.0-or-later

#include "gamepadinput.h"

#include "keycodes.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace tarso::game {

namespace {

// Turns controller reports into game commands, and commands into key codes. Button presses are
// looked up in a table, while stick reports go through moveStick, which needs a remembered
// position and heading per controller because each report carries a single axis. Reports must
// reach take() in the order they happened, or the remembered stick no longer matches the real one.
struct ButtonCommand {
    PadButton button;
    PadCommand command;
};

constexpr std::array<ButtonCommand, 7> ButtonCommands{{
    {PadButton::DpadLeft, PadCommand::Left},
    {PadButton::DpadUp, PadCommand::Up},
    {PadButton::DpadRight, PadCommand::Right},
    {PadButton::DpadDown, PadCommand::Down},
    {PadButton::Start, PadCommand::Start},
    {PadButton::A, PadCommand::Confirm},
    {PadButton::B, PadCommand::Cancel},
}};

std::optional<PadCommand> buttonCommand(PadButton button)
{
    const auto found = std::find_if(ButtonCommands.begin(), ButtonCommands.end(),
                                    [button](const ButtonCommand &entry) { return entry.button == button; });
    if (found == ButtonCommands.end())
        return std::nullopt;
    return found->command;
}

} // namespace

int padKeyCode(PadCommand command)
{
    switch (command) {
    case PadCommand::Left: return KeyLeft;
    case PadCommand::Up: return KeyUp;
    case PadCommand::Right: return KeyRight;
    case PadCommand::Down: return KeyDown;
    case PadCommand::Start: return KeySpace;
    // Listed without a default, so that a compiler can warn when a new command is not handled;
    // both end in the 0 below.
    case PadCommand::Confirm:
    case PadCommand::Cancel: break;
    }
    return 0;
}

std::optional<PadCommand> GamepadInput::take(const PadEvent &event)
{
    switch (event.kind) {
    case PadEvent::Kind::ButtonDown: return buttonCommand(event.button);
    case PadEvent::Kind::ButtonUp: return std::nullopt;
    case PadEvent::Kind::AxisMoved: {
        // The first report from a controller creates its entry, centred and without a heading.
        Stick &stick = sticks[event.controller];
        (event.axis == PadAxis::LeftX ? stick.x : stick.y) = event.value;
        return moveStick(stick);
    }
    case PadEvent::Kind::Attached:
    // Attaching also erases, so a reused controller number never inherits an old heading.
    case PadEvent::Kind::Detached: sticks.erase(event.controller); return std::nullopt;
    }
    return std::nullopt;
}

std::optional<PadCommand> GamepadInput::moveStick(Stick &stick)
{
    const int across = std::abs(stick.x);
    const int along = std::abs(stick.y);
    // Both axes must be near the middle. Pushing x to 20000 gives Right; easing to 12000 and
    // returning to 17000 gives nothing, but dropping to 5000 first makes 17000 give Right again.
    if (std::max(across, along) < LetGo) {
        stick.heading.reset();
        return std::nullopt;
    }
    if (std::max(across, along) < PushedOut)
        return std::nullopt;
    // An exact diagonal counts as vertical: x 20000 with y -20000 gives Up.
    const PadCommand heading = across > along ? (stick.x < 0 ? PadCommand::Left : PadCommand::Right)
                                              : (stick.y < 0 ? PadCommand::Up : PadCommand::Down);
    if (stick.heading == heading)
        return std::nullopt;
    stick.heading = heading;
    return heading;
}

} // namespace tarso::game
