#pragma once

#include "gamedialog.h"
#include "gamestate.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace tarso::game {

// Asked at every new game: the password of the level to start at. Leaves the start level in
// LevelNo and whether the player aborted in PasswordCancelled.
class TPasswortForm : public GameDialog {
    Q_OBJECT

public:
    TPasswortForm(GameState &state, QWidget *parent);

    QLineEdit *PasswortEdit;
    QPushButton *OKButton;
    QPushButton *Abbruch;

public slots:
    // Closing the window by other means than its buttons counts as Abbruch.
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;
    // Escape does nothing here: there is no cancel button.
    void keyPressEvent(QKeyEvent *event) override;

private:
    void FormShow();
    void OKButtonClick();
    void AbbruchClick();

    GameState &state;
};

} // namespace tarso::game
