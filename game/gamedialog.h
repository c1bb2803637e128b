// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>
#include <QPoint>

namespace tarso::game {

// A dialog of the game. It stands at its own offset from the main window's outer top-left
// corner, which the window keeps in `windowCorner` before each showing, with its frame's
// top-left corner there on every showing.
class GameDialog : public QDialog {
    Q_OBJECT

public:
    // What Escape does: nothing in the game's own dialogs, which have no way out but their
    // buttons; Abbruch in the dialogs the game adds.
    enum class Escape { DoesNothing, Cancels };

    GameDialog(const QPoint &windowCorner, QPoint offset, Escape escape, QWidget *parent);

    void setVisible(bool visible) override;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void place();

    const QPoint &windowCorner;
    QPoint offset;
    Escape escape;
};

} // namespace tarso::game
