// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "gamedialog.h"
#include "highscoretable.h"

#include <QDialog>

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

namespace tarso::game {

// The high-score table: shown from the menu, or at the end of a game to take a new entry.
// The table and its file live in HighScoreTable; this form shows them and collects the name.
class THighScoreForm : public GameDialog {
    Q_OBJECT

public:
    THighScoreForm(HighScoreTable &table, const QPoint &windowCorner, QWidget *parent);

    // Shows the table as it stands.
    void showTable();
    // Shows the table with a field for the name of the entry the table took at `rank`, and
    // saves the table with that name.
    void takeName(int rank);
    int NewEntryRank() const { return newEntryRank; }

    QLineEdit *Neuer_Eintrag;
    QPushButton *EraseButton;
    QPushButton *OKButton;
    // Which tempo the table is of; shown for a tempo other than the usual one alone.
    QLabel *TempoLabel;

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
    void showTempo();

    HighScoreTable &table;
    int newEntryRank = 0;
    std::array<QLabel *, HighScoreRanks> nameLabels{};
    std::array<QLabel *, HighScoreRanks> levelLabels{};
    std::array<QLabel *, HighScoreRanks> scoreLabels{};
};

} // namespace tarso::game
