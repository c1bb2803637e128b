// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/aswform.h"
#include "game/einstellungenform.h"
#include "game/endform.h"
#include "game/highscoreform.h"
#include "game/levelsaetzeform.h"
#include "game/levelwahlform.h"
#include "game/passwortform.h"
#include "game/tagesform.h"
#include "game/wiederholungform.h"

#include <QString>

#include <memory>

namespace tarso::test {

// The game's dialogs by name, each placed from the window corner given, as the game makes them;
// any other name gives the high-score table's.
inline std::unique_ptr<QDialog> makeGameDialog(const QString &name, const QPoint &corner, game::HighScoreTable &table)
{
    using namespace tarso::game;
    if (name == u"password")
        return std::make_unique<TPasswortForm>(corner, nullptr);
    if (name == u"result")
        return std::make_unique<TAswForm>(corner, nullptr);
    if (name == u"death")
        return std::make_unique<TEndForm>(corner, nullptr);
    if (name == u"settings")
        return std::make_unique<TEinstellungenForm>(corner, nullptr);
    if (name == u"replays")
        return std::make_unique<TWiederholungForm>(corner, nullptr);
    if (name == u"level sets")
        return std::make_unique<TLevelsaetzeForm>(corner, nullptr);
    if (name == u"level choice")
        return std::make_unique<TLevelwahlForm>(corner, nullptr);
    if (name == u"level of the day")
        return std::make_unique<TTagesForm>(corner, nullptr);
    return std::make_unique<THighScoreForm>(table, corner, nullptr);
}

} // namespace tarso::test
