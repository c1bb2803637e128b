#pragma once

#include "gamedialog.h"
#include "gamestate.h"
#include "highscorelist.h"

#include <QDialog>

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

namespace tarso::game {

// The high-score table: shown from the menu, or at the end of a game to take a new entry.
// The table and its file live in highscorelist; this form shows them and collects the name.
class THighScoreForm : public GameDialog {
    Q_OBJECT

public:
    // Reads the table from the file, as the form's creation at program start does.
    THighScoreForm(GameState &state, QWidget *parent);

    const THighScoreList &HighScores() const { return list; }
    int NewEntryRank() const { return newEntryRank; }

    QLineEdit *Neuer_Eintrag;
    QPushButton *EraseButton;
    QPushButton *OKButton;

public slots:
    // Closing the window by other means than its buttons counts as OK.
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormShow();
    void TesteSpiel();
    void ShowListe();
    void OKButtonClick();
    void DelListeClick();
    void SaveListe();
    void LoadListe();

    GameState &state;
    THighScoreList list;
    int newEntryRank = 0;
    std::array<QLabel *, HighScoreRanks> nameLabels{};
    std::array<QLabel *, HighScoreRanks> levelLabels{};
    std::array<QLabel *, HighScoreRanks> scoreLabels{};
};

} // namespace tarso::game
