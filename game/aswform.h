#pragma once

#include "gamedialog.h"
#include "gamestate.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace tarso::game {

// The level result: the points earned in the level just completed and the password of the
// next, which LevelNo already names.
class TAswForm : public GameDialog {
    Q_OBJECT

public:
    TAswForm(const GameState &state, QWidget *parent);

    QLabel *PunkteLabel;
    QLabel *Points;
    QLabel *PasswortLabel;
    QLabel *PW;
    QPushButton *OKButton;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormShow();

    const GameState &state;
};

} // namespace tarso::game
