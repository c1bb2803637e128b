// SPDX-License-Identifier: GPL-3.0-or-later

#include "einstellungenform.h"

#include "fonts.h"
#include "formparts.h"
#include "ownkeysbox.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

#include <algorithm>
#include <iterator>

namespace tarso::game {

namespace {

using platform::FontFace;
using platform::uiFont;

// Shows the game's settings for editing and returns the changed set. The constructor makes most
// controls at fixed places; askSettings fills them from the current settings, runs the dialog
// modally and, if it is accepted, reads them back. The box for the player's own keys is made on
// first need, by askSettings or by showEvent. The radio buttons for size, language and tempo stand
// for their values by array position, so filling and reading must agree on that order.
QCheckBox *option(QWidget *parent, const QString &caption, const QString &explanation, int top, int left = 16)
{
    auto *box = new QCheckBox(caption, parent);
    box->setGeometry(left, top, 310, 20);
    box->setFont(uiFont(FontFace::MsSansSerif, 13, true));
    auto *text = new QLabel(explanation, parent);
    // The explanation ends 55 pixels below the row's top, which is why the callers place their
    // rows 58 apart.
    text->setGeometry(left + 20, top + 21, 290, 34);
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return box;
}

} // namespace

TEinstellungenForm::TEinstellungenForm(const QPoint &windowCorner, QWidget *parent)
    : GameDialog(windowCorner, QPoint(120, 110), Escape::Cancels, parent)
{
    setObjectName(QStringLiteral("EinstellungenForm"));
    setWindowTitle(tr("Einstellungen"));
    platform::removeBorderIcons(this);
    setFixedSize(656, 525);
    platform::setBackground(this, platform::Silver);
    setFont(uiFont(FontFace::MsSansSerif, 11));
    // A scale that does not fit on the screen is offered greyed, still to be read on silver.
    QPalette greyed = palette();
    greyed.setColor(QPalette::Disabled, QPalette::WindowText, Qt::darkGray);
    greyed.setColor(QPalette::Disabled, QPalette::ButtonText, Qt::darkGray);
    greyed.setColor(QPalette::Disabled, QPalette::Text, Qt::darkGray);
    // The copy began as the dialog's own palette, so only the disabled text colours change, and
    // child widgets inherit them.
    setPalette(greyed);

    Startpause = option(this, tr("Startpause"),
                        tr("Nach dem Passwort und nach jedem Tod wartet der Wurm auf die erste Richtungstaste."), 12);
    Countdown = option(this, tr("Startpause als Countdown"),
                       tr("Statt auf die erste Taste zu warten, zählt das Spiel 3, 2, 1 und startet dann."), 70);
    // The countdown is a kind of start pause.
    connect(Startpause, &QCheckBox::toggled, Countdown, &QWidget::setEnabled);
    Tastenpuffer = option(this, tr("Tastenpuffer"),
                          tr("Eine zweite Richtungstaste während eines Schritts gilt für den nächsten Schritt."), 128);
    Fokuspause = option(this, tr("Pause, wenn das Fenster den Fokus verliert"),
                        tr("Ein offenes Menü, die Hilfe oder ein anderes Programm hält das laufende Spiel an."), 186);
    Zeichen = option(this, tr("Schlüssel und Türen mit Zeichen"),
                     tr("Kreis für Blau, Dreieck für Orange, Quadrat für Violett. Ab dem nächsten Start, "
                        "auch im Editor."),
                     244);
    // Under the player's own keys, in the column of the game's additions.
    Geist = option(this, tr("Geist bei der Revanche"),
                   tr("Der Wurm des beantworteten Spiels läuft halb durchsichtig mit, samt seinen Punkten."), 318,
                   346);

    platform::bevelLine(this, QRect(10, 304, 320, 2));
    auto *groesse = new QLabel(tr("Größe"), this);
    groesse->setGeometry(16, 318, 70, 20);
    groesse->setFont(uiFont(FontFace::MsSansSerif, 13, true));
    // Radio buttons under one parent exclude each other unless grouped. Without a group for each
    // row, choosing a language would clear the chosen size.
    auto *sizes = new QButtonGroup(this);
    for (int scale = 1; scale <= GameSettings::LargestScale; ++scale) {
        // A reference to the array's slot, so that the assignment below stores the button there.
        // Scale 1 sits in slot 0.
        QRadioButton *&button = Groesse[std::size_t(scale - 1)];
        button = new QRadioButton(tr("%1×").arg(scale), this);
        button->setGeometry(96 + 64 * (scale - 1), 318, 56, 20);
        sizes->addButton(button, scale);
    }

    auto *lautstaerke = new QLabel(tr("Lautstärke"), this);
    lautstaerke->setGeometry(16, 350, 78, 20);
    lautstaerke->setFont(uiFont(FontFace::MsSansSerif, 13, true));
    Lautstaerke = new QSlider(Qt::Horizontal, this);
    Lautstaerke->setGeometry(96, 350, 224, 20);
    Lautstaerke->setRange(0, GameSettings::LargestVolume);
    Lautstaerke->setPageStep(10);
    lautstaerke->setBuddy(Lautstaerke);
    Lautstaerke->setToolTip(tr("Wie laut der Ton spielt; an und aus im Menü Spiel > Ton"));

    auto *sprache = new QLabel(tr("Sprache"), this);
    sprache->setGeometry(16, 382, 78, 20);
    sprache->setFont(uiFont(FontFace::MsSansSerif, 13, true));
    auto *languages = new QButtonGroup(this);
    // Each language by its own name; the desktop's is the one the desktop asks for.
    const std::array<QString, 3> languageNames{QStringLiteral("Deutsch"), QStringLiteral("English"), tr("Desktop")};
    // The names must stand in the order of LanguageChoice, since askSettings converts between the
    // index and the enum by a plain cast.
    for (std::size_t n = 0; n < Sprache.size(); ++n) {
        Sprache[n] = new QRadioButton(languageNames[n], this);
        Sprache[n]->setGeometry(96 + 76 * int(n), 382, 76, 20);
        languages->addButton(Sprache[n]);
    }
    auto *nextStart = new QLabel(tr("Gilt ab dem nächsten Start, auch für den Editor."), this);
    nextStart->setGeometry(96, 402, 234, 20);
    // The row and its note take up 430 to 470, just clear of the buttons at 484.
    addTempoRow(430);

    OKButton = platform::okButton(this, QRect(223, 484, 95, 25));
    OKButton->setObjectName(QStringLiteral("OKButton"));
    Abbruch = platform::iconButton(this, QStyle::SP_DialogCancelButton, tr("Abbruch"), QRect(338, 484, 95, 25));
    Abbruch->setObjectName(QStringLiteral("Abbruch"));

    // These two connections decide what exec() returns in askSettings: accepted settings or none.
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(Abbruch, &QPushButton::clicked, this, &QDialog::reject);
}

// Makes one button per tempo, with Tempo[n] standing for Tempos[n]; showTempo and chosenTempo rely
// on that pairing. The tooltip takes its step time from the same entry.
void TEinstellungenForm::addTempoRow(int top)
{
    auto *tempo = new QLabel(tr("Tempo"), this);
    tempo->setGeometry(16, top, 78, 20);
    tempo->setFont(uiFont(FontFace::MsSansSerif, 13, true));
    auto *tempos = new QButtonGroup(this);
    for (std::size_t n = 0; n < Tempo.size(); ++n) {
        Tempo[n] = new QRadioButton(tempoName(Tempos[n]), this);
        Tempo[n]->setGeometry(96 + 76 * int(n), top, 76, 20);
        Tempo[n]->setToolTip(tr("Ein Schritt des Wurms alle %1 ms").arg(stepMilliseconds(Tempos[n])));
        tempos->addButton(Tempo[n]);
    }
    auto *nextGame = new QLabel(tr("Gilt ab dem nächsten neuen Spiel."), this);
    nextGame->setGeometry(96, top + 20, 234, 20);
}

void TEinstellungenForm::showTempo(StepTempo tempo)
{
    // The button's index is the tempo's position in Tempos, so the value must be one of them: the
    // search would otherwise yield the position past the end. Checking one button clears the
    // others in its group.
    Tempo[std::size_t(std::find(std::begin(Tempos), std::end(Tempos), tempo) - std::begin(Tempos))]->setChecked(true);
}

StepTempo TEinstellungenForm::chosenTempo() const
{
    for (std::size_t n = 0; n < Tempo.size(); ++n)
        if (Tempo[n]->isChecked())
            return Tempos[n];
    // Reached only when no button is checked, as before the first showTempo.
    return UsualTempo;
}

// The player's own keys stand in a column of their own, made as the dialog first shows: the
// game's start does not wait for controls the player may never open.
OwnKeysBox *TEinstellungenForm::ownKeys()
{
    // Later calls return the same box, so keys set before the dialog appears are still there when
    // it does.
    if (!EigeneTasten) {
        EigeneTasten = new OwnKeysBox(this);
        EigeneTasten->move(346, 12);
        // A child added to a parent that is already visible stays hidden until it is shown
        // explicitly.
        EigeneTasten->show();
    }
    return EigeneTasten;
}

void TEinstellungenForm::showEvent(QShowEvent *event)
{
    // askSettings has already made the box by this point; this call covers a dialog shown by any
    // other route.
    ownKeys();
    GameDialog::showEvent(event);
}

// Every control is set from the current settings before the dialog runs, so nothing lingers from
// an earlier, cancelled visit. Both the current scale and largestScale must be at least 1, because
// the smaller of them less one becomes an array index.
std::optional<GameSettings> TEinstellungenForm::askSettings(const GameSettings &current, int largestScale)
{
    Startpause->setChecked(current.startPause);
    Tastenpuffer->setChecked(current.keyBuffer);
    Countdown->setChecked(current.startCountdown);
    // Set directly because toggled fires only on a change. If Startpause is already unchecked and
    // the setting is off, no signal comes and Countdown would stay enabled.
    Countdown->setEnabled(current.startPause);
    ownKeys()->setKeys(current.ownKeys);
    Fokuspause->setChecked(current.pauseOnFocusLoss);
    Geist->setChecked(current.rematchGhost);
    Zeichen->setChecked(current.marksOnKeysAndDoors);
    for (int scale = 1; scale <= GameSettings::LargestScale; ++scale)
        Groesse[std::size_t(scale - 1)]->setEnabled(scale <= largestScale);
    // A stored scale too large for the screen falls back to the largest that fits: 4 with a limit
    // of 2 checks slot 1, the 2× button. Accepting the dialog then stores 2.
    Groesse[std::size_t(std::min(current.scale, largestScale) - 1)]->setChecked(true);
    Lautstaerke->setValue(current.volume);
    Sprache[std::size_t(current.language)]->setChecked(true);
    showTempo(current.tempo);
    // Each visit begins on OK, wherever the focus was left the last time.
    OKButton->setFocus();
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    // Starting from a copy keeps the value of any setting that has no control here.
    GameSettings chosen = current;
    chosen.startPause = Startpause->isChecked();
    chosen.keyBuffer = Tastenpuffer->isChecked();
    // Read even while the box is disabled, so the countdown choice survives switching the start
    // pause off and on again.
    chosen.startCountdown = Countdown->isChecked();
    // The pointer can be used directly, since the ownKeys() call above has made the box.
    chosen.ownKeys = EigeneTasten->keys();
    chosen.pauseOnFocusLoss = Fokuspause->isChecked();
    chosen.rematchGhost = Geist->isChecked();
    chosen.marksOnKeysAndDoors = Zeichen->isChecked();
    // If no button were checked, the language copied from the current settings would stand; the
    // size loop below works the same way.
    for (std::size_t n = 0; n < Sprache.size(); ++n)
        if (Sprache[n]->isChecked())
            chosen.language = LanguageChoice(n);
    for (int scale = 1; scale <= GameSettings::LargestScale; ++scale)
        if (Groesse[std::size_t(scale - 1)]->isChecked())
            chosen.scale = scale;
    chosen.volume = Lautstaerke->value();
    chosen.tempo = chosenTempo();
    return chosen;
}

} // namespace tarso::game
