// SPDX-License-Identifier: GPL-3.0-or-later

#include "aswform.h"

#include "fonts.h"
#include "formparts.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace tarso::game {

namespace {

using platform::FontFace;

// Builds the dialog that reports a finished level and refills it each time it is shown. The
// constructor lays out fixed-position labels with placeholder texts and keeps pointers to them;
// showResult overwrites those texts and then runs the dialog modally, so one form can serve level
// after level. Qt's parent ownership deletes the widgets along with the form.
QLabel *centredLabel(QWidget *parent, const QString &name, const QString &text, const QRect &geometry, int pixelSize)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->setAlignment(Qt::AlignCenter);
    // Stops Qt from guessing at rich text, so a password containing markup characters appears
    // exactly as it is.
    label->setTextFormat(Qt::PlainText);
    label->setFont(platform::uiFont(FontFace::TimesNewRoman, pixelSize, true));
    return label;
}

} // namespace

TAswForm::TAswForm(const QPoint &windowCorner, QWidget *parent) : GameDialog(windowCorner, QPoint(130, 140), Escape::DoesNothing, parent)
{
    setObjectName(QStringLiteral("AswForm"));
    setWindowTitle(tr("Auswertung"));
    platform::removeBorderIcons(this);
    setFixedSize(263, 220);
    platform::setBackground(this, platform::Silver);
    setFont(platform::uiFont(FontFace::MsSansSerif, 11));

    QFrame *mainPanel = platform::loweredPanel(this, QRect(11, 6, 241, 209));
    mainPanel->setObjectName(QStringLiteral("MainPanel"));
    PunkteLabel = centredLabel(mainPanel, QStringLiteral("PunkteLabel"), tr("Punkte für Level 1"),
                               QRect(8, 16, 225, 19), 16);
    Points = centredLabel(mainPanel, QStringLiteral("Points"), QStringLiteral("000000"), QRect(87, 42, 66, 24), 21);
    platform::setBackground(Points, Qt::white);
    platform::setTextColour(Points, QColor(0, 0, 128));
    platform::bevelLine(mainPanel, QRect(10, 79, 220, 5));
    PasswortLabel = centredLabel(mainPanel, QStringLiteral("PasswortLabel"), tr("Paßwort für Level 2"),
                                 QRect(8, 94, 225, 19), 16);
    PW = centredLabel(mainPanel, QStringLiteral("PW"), QStringLiteral("WWWWWWWWWW"), QRect(16, 120, 210, 24), 21);
    platform::setBackground(PW, Qt::white);
    platform::setTextColour(PW, QColor(0, 128, 0));

    OKButton = platform::okButton(mainPanel, QRect(76, 168, 89, 25));
    // A click ends the exec() that showResult is waiting in.
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
}

void TAswForm::showResult(int nextLevel, qint32 points, const QString &nextPassword)
{
    // The caller passes the level to come, so the points belong to the one before: nextLevel 5
    // gives "Level Nr. 4" here and 5 in the password line.
    PunkteLabel->setText(tr("Punkte für Level Nr. %1").arg(nextLevel - 1));
    // The number is not padded to the placeholder's six digits: 1250 shows as "1250".
    Points->setText(QString::number(points));
    PasswortLabel->setText(tr("Passwort für Level Nr. %1").arg(nextLevel));
    PW->setText(nextPassword);
    exec();
}

} // namespace tarso::game
