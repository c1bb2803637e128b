#pragma once

#include "gamedialog.h"
#include "gamestate.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace tarso::game {

// Says in one sentence what killed the worm.
class TEndForm : public GameDialog {
    Q_OBJECT

public:
    TEndForm(const GameState &state, QWidget *parent);

    QLabel *Grund;
    QPushButton *OKButton;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormShow();

    const GameState &state;
};

} // namespace tarso::game
