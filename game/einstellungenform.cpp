// SPDX-License-Identifier: GPL-3.0-or-later

#include "einstellungenform.h"

#include "fonts.h"
#include "formparts.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

namespace tarso::game {

namespace {

using platform::FontFace;
using platform::uiFont;

QCheckBox *option(QWidget *parent, const QString &caption, const QString &explanation, int top)
{
    auto *box = new QCheckBox(caption, parent);
    box->setGeometry(16, top, 250, 20);
    box->setFont(uiFont(FontFace::MsSansSerif, 13, true));
    auto *text = new QLabel(explanation, parent);
    text->setGeometry(36, top + 21, 250, 34);
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return box;
}

} // namespace

TEinstellungenForm::TEinstellungenForm(const QPoint &windowCorner, QWidget *parent)
    : GameDialog(windowCorner, QPoint(120, 110), parent)
{
    setObjectName(QStringLiteral("EinstellungenForm"));
    setWindowTitle(tr("Einstellungen"));
    platform::removeBorderIcons(this);
    setFixedSize(302, 319);
    platform::setBackground(this, platform::Silver);
    setFont(uiFont(FontFace::MsSansSerif, 11));

    Startpause = option(this, tr("Startpause"),
                        tr("Nach dem Paßwort und nach jedem Tod wartet der Wurm auf die erste Richtungstaste."), 12);
    Tastenpuffer = option(this, tr("Tastenpuffer"),
                          tr("Eine zweite Richtungstaste während eines Schritts gilt für den nächsten Schritt."), 70);

    Buchstabentasten = option(this, tr("Buchstabentasten"),
                              tr("W, A, S und D lenken wie die Pfeiltasten, P hält das Spiel an wie die Leertaste."),
                              128);

    platform::bevelLine(this, QRect(10, 188, 282, 2));
    auto *groesse = new QLabel(tr("Größe"), this);
    groesse->setGeometry(16, 202, 70, 20);
    groesse->setFont(uiFont(FontFace::MsSansSerif, 13, true));
    auto *sizes = new QButtonGroup(this);
    for (int scale = 1; scale <= GameSettings::LargestScale; ++scale) {
        QRadioButton *&button = Groesse[std::size_t(scale - 1)];
        button = new QRadioButton(tr("%1×").arg(scale), this);
        button->setGeometry(96 + 64 * (scale - 1), 202, 56, 20);
        sizes->addButton(button, scale);
    }

    auto *lautstaerke = new QLabel(tr("Lautstärke"), this);
    lautstaerke->setGeometry(16, 234, 78, 20);
    lautstaerke->setFont(uiFont(FontFace::MsSansSerif, 13, true));
    Lautstaerke = new QSlider(Qt::Horizontal, this);
    Lautstaerke->setGeometry(96, 234, 186, 20);
    Lautstaerke->setRange(0, GameSettings::LargestVolume);
    Lautstaerke->setPageStep(10);
    Lautstaerke->setToolTip(tr("Wie laut der Ton spielt; an und aus im Menü Spiel > Ton"));

    OKButton = platform::okButton(this, QRect(46, 278, 95, 25));
    OKButton->setObjectName(QStringLiteral("OKButton"));
    Abbruch = platform::iconButton(this, QStyle::SP_DialogCancelButton, tr("Abbruch"), QRect(161, 278, 95, 25));
    Abbruch->setObjectName(QStringLiteral("Abbruch"));

    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(Abbruch, &QPushButton::clicked, this, &QDialog::reject);
}

std::optional<GameSettings> TEinstellungenForm::askSettings(const GameSettings &current)
{
    Startpause->setChecked(current.startPause);
    Tastenpuffer->setChecked(current.keyBuffer);
    Buchstabentasten->setChecked(current.letterKeys);
    Groesse[std::size_t(current.scale - 1)]->setChecked(true);
    Lautstaerke->setValue(current.volume);
    OKButton->setFocus();
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    GameSettings chosen = current;
    chosen.startPause = Startpause->isChecked();
    chosen.keyBuffer = Tastenpuffer->isChecked();
    chosen.letterKeys = Buchstabentasten->isChecked();
    for (int scale = 1; scale <= GameSettings::LargestScale; ++scale)
        if (Groesse[std::size_t(scale - 1)]->isChecked())
            chosen.scale = scale;
    chosen.volume = Lautstaerke->value();
    return chosen;
}

} // namespace tarso::game
