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
    GameDialog(const QPoint &windowCorner, QPoint offset, QWidget *parent);

    void setVisible(bool visible) override;

private:
    void place();

    const QPoint &windowCorner;
    QPoint offset;
};

} // namespace tarso::game
