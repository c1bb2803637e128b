// SPDX-License-Identifier: GPL-3.0-or-later

#include "deathreason.h"

#include <array>

namespace tarso::game {

std::optional<QString> deathSentence(int reason)
{
    static const std::array<QString, 4> Sentences{
        QStringLiteral("Du bist gegen eine Mauer gelaufen."),
        QStringLiteral("Du hast Dich eben vergiftet."),
        QStringLiteral("Du solltest dich nicht selber fressen."),
        QStringLiteral("Das war die falsche Richtung."),
    };
    if (reason < HitWall || reason > WrongWay)
        return std::nullopt;
    return Sentences[std::size_t(reason - HitWall)];
}

} // namespace tarso::game
