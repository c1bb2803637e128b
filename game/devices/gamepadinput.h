// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "sdldevices.h"

#include <map>
#include <optional>

namespace tarso::game {

// What a controller asks of the game: a heading, as the cursor keys give it; Start, which
// pauses and goes on as the space bar does; and the dialogs' Enter and Escape.
enum class PadCommand { Left, Up, Right, Down, Start, Confirm, Cancel };

// The key of the rules (keycodes.h) a command stands for: the cursor keys and the space bar;
// 0, no key of theirs, for the dialogs' Enter and Escape.
int padKeyCode(PadCommand command);

// Turns what the controllers report into the game's commands. The D-pad gives a heading per
// press. The stick gives one per push: out of its dead zone it heads the way it leans most,
// and gives that heading once, until it is let back to the middle or leans another way.
class GamepadInput {
public:
    // How far the stick must lean before it steers, and how near the middle it must come back
    // to count as let go; the gap keeps a stick held at the edge from steering twice.
    static constexpr int PushedOut = 16000;
    static constexpr int LetGo = 8000;

    std::optional<PadCommand> take(const PadEvent &event);

private:
    struct Stick {
        int x = 0;
        int y = 0;
        std::optional<PadCommand> heading;
    };

    std::optional<PadCommand> moveStick(Stick &stick);

    std::map<int, Stick> sticks;
};

} // namespace tarso::game
