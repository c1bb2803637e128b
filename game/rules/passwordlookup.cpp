// SPDX-License-Identifier: GPL-3.0-or-later

#include "passwordlookup.h"

#include "windows1252.h"

namespace tarso::game {

int levelForPassword(const LevelTable &levels, int lastLevel, const QString &typed)
{
    // A character without a Windows-1252 byte can be in no stored password.
    const auto bytes = toWindows1252(typed);
    if (typed.isEmpty() || !bytes)
        return 1;
    for (int i = 1; i <= std::min(lastLevel, HighestLevelIndex); ++i) {
        if (levels[std::size_t(i)].Password.significant() == *bytes)
            return i;
    }
    return 1;
}

} // namespace tarso::game
