// SPDX-License-Identifier: GPL-3.0-or-later

// Any bytes as a level file and the keys and ticks of a game on it (tests/exercise/playinput.h),
// played through the game's rules with its invariants checked after every event.
#include "fuzzsupport.h"
#include "playinput.h"

#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const auto run = tarso::exercise::exercisePlay(QByteArrayView(data, qsizetype(size)));
    if (!run.violation.isEmpty())
        std::fprintf(stderr, "fuzz_play: %s\n", qPrintable(run.violation));
    tarso::fuzz::require(run.violation.isEmpty(), "the game keeps its invariants after every event");
    return 0;
}
