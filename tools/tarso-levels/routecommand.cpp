// SPDX-License-Identifier: GPL-3.0-or-later

#include "commands.h"

#include "routeplanner.h"

namespace tarso::tool {

// Finding no route is a result and answers CheckFailed; bad arguments or an unreadable file answer
// BadUsage.
int runRoute(const QStringList &arguments, const Console &console)
{
    const auto game =
        readGameArguments(arguments, QStringLiteral("usage: tarso-levels route FILE LEVEL [--seed N]"), console, false);
    // readGameArguments has already reported the reason.
    if (!game)
        return BadUsage;
    const auto route = proof::planRoute(game->records, game->level, game->seed);
    if (!route) {
        console.err << "tarso-levels: found no route through level " << game->level << " with seed " << game->seed
                    << '\n';
        return CheckFailed;
    }
    // The leading # marks a comment that readers of the route pass over. It names the seed because
    // the food, and so the route, depends on it.
    console.out << "# Level " << game->level << ", seed " << game->seed << ": completed in " << route->size()
                << " ticks without losing a life.\n";
    for (const QString &event : proof::playEvents(*route))
        console.out << event << '\n';
    return Success;
}

} // namespace tarso::tool
