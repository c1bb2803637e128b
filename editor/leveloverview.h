// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "editorrules.h"
#include "editorstate.h"
#include "tilestrips.h"

#include <QListWidget>

#include <optional>
#include <vector>

namespace tarso::editor {

// Every record of the level table as a small picture of its board, with its number and
// password, the record on screen marked. A click shows a record, a drag moves it to the place
// it is dropped on; both through the rules, after the event that asked for them has ended, so
// that the change prompt they may open comes outside the list's own handling.
class LevelOverview : public QListWidget {
    Q_OBJECT

public:
    LevelOverview(EditorRules &rules, const EditorState &state, QWidget *parent);

    // The table as the rules now hold it. Only the pictures whose records changed are drawn
    // anew.
    void showTable();
    // The record chosen in the list, which the window's buttons act on; -1 for none.
    int chosenRecord() const { return currentRow(); }
    // How many pictures have been drawn since the list was made.
    int picturesDrawn() const { return drawn; }

    static constexpr QSize PictureSize{75, 60};

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void later(std::function<void()> call);
    QString caption(int n) const;

    EditorRules &rules;
    const EditorState &state;
    // Loaded with the first pictures: a window that never opens costs the editor's start nothing.
    std::optional<TileStrips> strips;
    // The records as their pictures show them, by row.
    std::vector<TLevel> pictured;
    int pressedRow = -1;
    int drawn = 0;
};

} // namespace tarso::editor
