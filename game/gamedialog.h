#pragma once

#include "gamestate.h"

#include <QDialog>
#include <QPoint>

namespace tarso::game {

// A dialog of the game. It stands at its own offset from the main window's position that the
// caller saved in DialogLeft and DialogTop, with its frame's top-left corner there on every
// showing.
class GameDialog : public QDialog {
    Q_OBJECT

public:
    GameDialog(const GameState &state, QPoint offset, QWidget *parent);

    void setVisible(bool visible) override;

private:
    void place();

    const GameState &placement;
    QPoint offset;
};

} // namespace tarso::game
