// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "cellcodes.h"
#include "headlessgame.h"
#include "levelfixtures.h"
#include "recordingview.h"

#include <QStringList>
#include <QStringView>

namespace tarso::test {

// The game's rules on a level set, with the window and the dialogs standing in.
struct GameFixture : headless::HeadlessGame<RecordingView, ScriptedDialogs> {
    explicit GameFixture(const std::vector<TLevel> &levels, quint32 seed = 1) : HeadlessGame(levels, seed) {}
    explicit GameFixture(QStringView text, quint32 seed = 1) : GameFixture(levelsFromText(text), seed) {}

    // A game started at `level` by typing its password.
    void newGame(int level = 1)
    {
        dialogs.password = state.Levels[std::size_t(level)].Password.text();
        rules.NewGameClick();
    }

    // A game running on `level` as it starts, but with none of the random food, so that a test
    // decides alone what lies on the board. The logs start empty.
    void playWithoutFood(int level = 1)
    {
        newGame(level);
        const TLevel &record = state.Levels[state.LevelNo];
        for (int n = 1; n <= CellCount; ++n) {
            quint8 &code = state.Board[std::size_t(n)];
            if ((code == Apple || code == Cherries) && record.cell(n) != code)
                code = Floor;
        }
        view.drawn.clear();
        dialogs.shown.clear();
    }

    // Runs "k38 k37 t" style scripts: kN is a key, t a tick of the step timer while it runs,
    // p the window losing the focus.
    void run(const QString &script)
    {
        for (const QString &event : script.split(u' ', Qt::SkipEmptyParts)) {
            if (event == u"t")
                tick();
            else if (event == u"p")
                rules.RequestPause();
            else
                key(event.mid(1).toInt());
        }
    }
};

} // namespace tarso::test
