// SPDX-License-Identifier: GPL-3.0-or-later

#include "endform.h"

#include "deathreason.h"
#include "fonts.h"
#include "formparts.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace tarso::game {

// Builds one fixed-size box with a centred sentence and an OK button, which showReason then reuses
// for each death by changing only the sentence and running the dialog modally.
TEndForm::TEndForm(const QPoint &windowCorner, QWidget *parent) : GameDialog(windowCorner, QPoint(135, 200), Escape::DoesNothing, parent)
{
    setObjectName(QStringLiteral("EndForm"));
    setWindowTitle(tr("Auswertung"));
    platform::removeBorderIcons(this);
    setFixedSize(262, 88);
    platform::setBackground(this, QColor(128, 128, 128));

    QFrame *mainPanel = platform::loweredPanel(this, QRect(4, 4, 255, 80));
    mainPanel->setObjectName(QStringLiteral("MainPanel"));
    platform::setBackground(mainPanel, platform::Silver);

    // The literal word stands in the label until the first reason that has a sentence replaces it.
    Grund = new QLabel(QStringLiteral("Grund"), mainPanel);
    Grund->setObjectName(QStringLiteral("Grund"));
    Grund->setGeometry(4, 11, 246, 22);
    Grund->setAlignment(Qt::AlignCenter);
    Grund->setFont(platform::uiFont(platform::FontFace::MsSansSerif, 13));

    OKButton = platform::okButton(mainPanel, QRect(90, 48, 75, 25));
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
}

void TEndForm::showReason(quint8 reason)
{
    if (const auto sentence = deathSentence(reason))
        Grund->setText(*sentence);
    // Blocks in an event loop of its own until OK, connected to accept, closes the dialog, so the
    // caller goes on only afterwards.
    exec();
}

} // namespace tarso::game
