// SPDX-License-Identifier: GPL-3.0-or-later

#include "deathreason.h"

#include <QCoreApplication>

#include <array>

namespace tarso::game {

// Picks the sentence by the reason's distance from HitWall, so the table must keep the order of
// the reason constants; a value outside HitWall to WrongWay gives none.
std::optional<QString> deathSentence(int reason)
{
    static constexpr std::array<const char *, 4> Sentences{
        QT_TRANSLATE_NOOP("DeathReason", "Du bist gegen eine Mauer gelaufen."),
        QT_TRANSLATE_NOOP("DeathReason", "Du hast Dich eben vergiftet."),
        QT_TRANSLATE_NOOP("DeathReason", "Du solltest dich nicht selber fressen."),
        QT_TRANSLATE_NOOP("DeathReason", "Das war die falsche Richtung."),
    };
    if (reason < HitWall || reason > WrongWay)
        return std::nullopt;
    // The table's entries are only marked for translation; the lookup happens here, on each call.
    return QCoreApplication::translate("DeathReason", Sentences[std::size_t(reason - HitWall)]);
}

} // namespace tarso::game
