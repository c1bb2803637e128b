// SPDX-License-Identifier: GPL-3.0-or-later

#include "highscoreform.h"

#include "fonts.h"
#include "formparts.h"
#include "messagebox.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

namespace tarso::game {

namespace {

// Builds the high-score dialog, fills it from the table and writes a new entry's name back.
// newEntryRank steers it: 0 shows the list alone, and a rank from 1 up puts an edit field over
// that rank's name. showTable and takeName set it before exec, because the show event reads it to
// choose between the two. Closing the dialog by the button or otherwise ends in OKButtonClick,
// which stores the name and saves while a rank is set. The labels are only copies of the table, so
// ShowListe has to run after the table changes as a whole.
constexpr int RowPitch = 16;

// Top of a rank's row within the score panel, with ranks counted from 1: rank 1 is at 32, rank 2
// at 48. Labels and edit field both use it, which keeps them in line.
int rowTop(int rank)
{
    return RowPitch * rank + 16;
}

QLabel *tableLabel(QWidget *parent, const QString &name, const QString &text, const QRect &geometry,
                   Qt::Alignment alignment)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->setAlignment(alignment | Qt::AlignVCenter);
    // Names are typed by the player; as plain text, a name that looks like markup is shown letter
    // by letter.
    label->setTextFormat(Qt::PlainText);
    label->setFont(platform::uiFont(platform::FontFace::MsSansSerif, 13, true));
    return label;
}

} // namespace

THighScoreForm::THighScoreForm(HighScoreTable &table, const QPoint &windowCorner, QWidget *parent)
    : GameDialog(windowCorner, QPoint(110, 110), Escape::DoesNothing, parent), table(table)
{
    setObjectName(QStringLiteral("HighScoreForm"));
    setWindowTitle(tr("Highscores"));
    platform::removeBorderIcons(this);
    setFixedSize(307, 256);
    platform::setBackground(this, platform::Silver);

    QFrame *scorePanel = platform::loweredPanel(this, QRect(6, 8, 295, 201));
    scorePanel->setObjectName(QStringLiteral("ScorePanel"));

    QLabel *headline = tableLabel(scorePanel, QStringLiteral("Headline"),
                                  tr("Platz  Name                         Level  Punkte"),
                                  QRect(10, 9, 277, 16), Qt::AlignLeft);
    QFont underlined = headline->font();
    underlined.setUnderline(true);
    headline->setFont(underlined);

    // Each rank number on its own line, right-aligned at the row pitch of the table.
    auto *platzleiste = new QWidget(scorePanel);
    platzleiste->setObjectName(QStringLiteral("Platzleiste"));
    // Row tops here are relative to this strip, so rank 1 is drawn at 33 in the panel, one pixel
    // below its name label at 32.
    platzleiste->setGeometry(15, 33, 21, 160);
    for (int rank = 1; rank <= HighScoreRanks; ++rank)
        tableLabel(platzleiste, QString(), QStringLiteral("%1.").arg(rank),
                   QRect(0, RowPitch * (rank - 1), 21, RowPitch), Qt::AlignRight);

    for (int rank = 1; rank <= HighScoreRanks; ++rank) {
        const auto at = std::size_t(rank - 1);
        const QString number = QString::number(rank);
        // The texts given here are placeholders; ShowListe replaces them before the dialog
        // appears. The object names carry the rank from 1, while the arrays count from 0.
        nameLabels[at] = tableLabel(scorePanel, QStringLiteral("Name") + number, QStringLiteral("Name") + number,
                                    QRect(53, rowTop(rank), 150, 16), Qt::AlignLeft);
        levelLabels[at] = tableLabel(scorePanel, QStringLiteral("L") + number, QStringLiteral("0"),
                                     QRect(214, rowTop(rank), 17, 16), Qt::AlignRight);
        scoreLabels[at] = tableLabel(scorePanel, QStringLiteral("P") + number, QStringLiteral("0"),
                                     QRect(239, rowTop(rank), 47, 16), Qt::AlignRight);
    }

    Neuer_Eintrag = new QLineEdit(tr("Neuer Eintrag"), scorePanel);
    Neuer_Eintrag->setObjectName(QStringLiteral("Neuer_Eintrag"));
    // The left edge matches the name labels at 53. The top holds only until TesteSpiel moves the
    // field to the row of the new entry.
    Neuer_Eintrag->setGeometry(53, 32, 144, 16);
    Neuer_Eintrag->setFrame(false);
    // Keeps the player from typing more than the table's name type has room for.
    Neuer_Eintrag->setMaxLength(ShortString10::Capacity);
    platform::setEditFont(Neuer_Eintrag, platform::uiFont(platform::FontFace::MsSansSerif, 13, true));
    Neuer_Eintrag->setTextMargins(0, 0, 0, 0);
    platform::setFieldBackground(Neuer_Eintrag, platform::Silver);

    EraseButton = platform::iconButton(this, QStyle::SP_TrashIcon, tr("Löschen"), QRect(94, 216, 95, 25));
    EraseButton->setObjectName(QStringLiteral("EraseButton"));
    OKButton = platform::okButton(this, QRect(206, 216, 95, 25));
    OKButton->setObjectName(QStringLiteral("OKButton"));
    // Left of the buttons, where the dialog has room for it.
    TempoLabel = new QLabel(this);
    TempoLabel->setObjectName(QStringLiteral("TempoLabel"));
    TempoLabel->setGeometry(8, 212, 82, 34);
    TempoLabel->setWordWrap(true);
    TempoLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    TempoLabel->hide();
    setTabOrder(Neuer_Eintrag, EraseButton);
    setTabOrder(EraseButton, OKButton);

    connect(OKButton, &QPushButton::clicked, this, &THighScoreForm::OKButtonClick);
    connect(EraseButton, &QPushButton::clicked, this, &THighScoreForm::DelListeClick);
}

void THighScoreForm::showTable()
{
    // Clears the rank a former takeName left behind; otherwise the edit field would open again and
    // OK would overwrite that entry's name.
    newEntryRank = 0;
    exec();
}

// The entry must already stand in the table at `rank`; only its name is still to come. The rank
// stays set after the dialog closes, so NewEntryRank goes on reporting it until the list is erased
// or showTable runs.
void THighScoreForm::takeName(int rank)
{
    newEntryRank = rank;
    exec();
}

void THighScoreForm::showEvent(QShowEvent *event)
{
    // Filled before the base class handles the event, so the first picture of the dialog already
    // has the current list, field and focus.
    FormShow();
    QDialog::showEvent(event);
}

// With a rank waiting for its name the focus goes to the edit field, otherwise to OK, so that
// Enter closes a table that is only looked at.
void THighScoreForm::FormShow()
{
    showTempo();
    if (newEntryRank > 0) {
        TesteSpiel();
        return;
    }
    OKButton->setFocus();
    ShowListe();
}

void THighScoreForm::TesteSpiel()
{
    // Comes first because ShowListe hides the edit field, which is shown again below. The field is
    // then raised, since the name label of the same row lies under it.
    ShowListe();
    Neuer_Eintrag->clear();
    Neuer_Eintrag->move(Neuer_Eintrag->x(), rowTop(newEntryRank));
    Neuer_Eintrag->show();
    Neuer_Eintrag->raise();
    Neuer_Eintrag->setFocus();
}

void THighScoreForm::ShowListe()
{
    const THighScoreList &list = table.list();
    // Part of every refresh: a plain list has no field, and after an erase the field must go with
    // its entry.
    Neuer_Eintrag->hide();
    for (std::size_t at = 0; at < std::size_t(HighScoreRanks); ++at) {
        nameLabels[at]->setText(list.Names[at].text());
        levelLabels[at]->setText(QString::number(list.LevelReached[at]));
        scoreLabels[at]->setText(QString::number(list.Scores[at]));
    }
}

void THighScoreForm::showTempo()
{
    const StepTempo tempo = table.tempo();
    TempoLabel->setVisible(tempo != UsualTempo);
    TempoLabel->setText(tr("Tempo: %1").arg(tempoName(tempo)));
}

void THighScoreForm::OKButtonClick()
{
    if (newEntryRank > 0) {
        table.setName(newEntryRank, Neuer_Eintrag->text());
        const auto at = std::size_t(newEntryRank - 1);
        // Read back from the table instead of the field, so the label shows the name in the form
        // the table holds. It is in place before saving, as a message from SaveListe may keep the
        // dialog on screen with the field already hidden.
        nameLabels[at]->setText(table.list().Names[at].text());
        Neuer_Eintrag->hide();
        SaveListe();
    }
    accept();
}

// Does not call the base class: a name typed so far is stored and saved, and exec ends as
// accepted.
void THighScoreForm::reject()
{
    OKButtonClick();
}

// Erases and saves at once, without asking. The rank is then set to 0, so that a later OK does not
// write the typed name into the emptied list, and ShowListe takes the field away.
void THighScoreForm::DelListeClick()
{
    table.erase();
    SaveListe();
    newEntryRank = 0;
    ShowListe();
}

// Shows one message at most, with the refusal on a CD-ROM ahead of any error text. A failed save
// is reported but not returned, so OKButtonClick closes the dialog all the same.
void THighScoreForm::SaveListe()
{
    const HighScoreSaving saving = table.save();
    if (saving.refusedOnCdRom)
        platform::showMessage(
            this, QMessageBox::Information,
            tr("Highscores können nicht gespeichert werden,\rda Programm von CDRom gestartet wurde."),
            QMessageBox::Ok);
    else if (!saving.error.isEmpty())
        platform::showMessage(this, QMessageBox::Critical, saving.error, QMessageBox::Ok);
}

} // namespace tarso::game
