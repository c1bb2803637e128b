// SPDX-License-Identifier: GPL-3.0-or-later

#include "generateleveldialog.h"

#include "generatorcalibration.h"

#include <QComboBox>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <array>

namespace tarso::editor {

namespace {

using generator::BoardSymmetry;
using generator::LevelStyle;

// Asks for style, rating, symmetry and seed, and hands them as one request to a background
// generation that reports back through a signal. The constructor fills the choices and wires the
// signals; pressing the generate button locks the inputs and starts a run, and its result unlocks
// them again. A level found goes to the rules and closes the dialog, while a failed or cancelled
// run leaves it open with the choices intact for another try. The two combo boxes carry their enum
// values as item data, so the order and wording of the entries have no bearing on the request.
struct SymmetryLabel {
    BoardSymmetry symmetry;
    const char *label;
};

// The labels are only marked for translation here and looked up by tr() in the constructor, so the
// context given must stay the full class name.
const std::array<SymmetryLabel, 4> SymmetryLabels{{
    {BoardSymmetry::None, QT_TRANSLATE_NOOP("tarso::editor::GenerateLevelDialog", "keine")},
    {BoardSymmetry::Mirror, QT_TRANSLATE_NOOP("tarso::editor::GenerateLevelDialog", "links und rechts gespiegelt")},
    {BoardSymmetry::Flip, QT_TRANSLATE_NOOP("tarso::editor::GenerateLevelDialog", "oben und unten gespiegelt")},
    {BoardSymmetry::Point, QT_TRANSLATE_NOOP("tarso::editor::GenerateLevelDialog", "um die Mitte gedreht")},
}};

} // namespace

GenerateLevelDialog::GenerateLevelDialog(EditorRules &rules, QWidget *parent) : QDialog(parent), rules(rules)
{
    setObjectName(QStringLiteral("GenerateLevelDialog"));
    setWindowTitle(tr("Level erzeugen"));
    auto *form = new QFormLayout;
    style = new QComboBox(this);
    for (const generator::StyleName &row : generator::styleNames())
        style->addItem(generator::styleLabel(row.style), int(row.style));
    rating = new QSpinBox(this);
    // Fits the spin box's default range of 0 to 99; the style's own range is set further down and
    // may clamp it.
    rating->setValue(5);
    symmetry = new QComboBox(this);
    for (const SymmetryLabel &row : SymmetryLabels)
        symmetry->addItem(tr(row.label), int(row.symmetry));
    seed = new QLineEdit(this);
    seed->setPlaceholderText(tr("zufällig"));
    form->addRow(tr("&Stil:"), style);
    form->addRow(tr("&Wertung (1 leicht bis 10 schwer):"), rating);
    form->addRow(tr("S&ymmetrie:"), symmetry);
    form->addRow(tr("Start&wert:"), seed);
    status = new QLabel(this);
    status->setWordWrap(true);
    auto *buttons = new QDialogButtonBox(this);
    generateButton = buttons->addButton(tr("&Erzeugen"), QDialogButtonBox::AcceptRole);
    cancelButton = buttons->addButton(tr("Abbrechen"), QDialogButtonBox::RejectRole);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(status);
    layout->addWidget(buttons);

    // Called once by hand, because the signal is connected only after the combo box has been
    // filled.
    offerRatingsOfStyle();
    connect(style, &QComboBox::currentIndexChanged, this, &GenerateLevelDialog::offerRatingsOfStyle);
    connect(buttons, &QDialogButtonBox::accepted, this, &GenerateLevelDialog::generate);
    connect(buttons, &QDialogButtonBox::rejected, this, &GenerateLevelDialog::cancelOrClose);
    connect(&generation, &LevelGeneration::finished, this, &GenerateLevelDialog::finished);
}

generator::LevelStyle GenerateLevelDialog::chosenStyle() const
{
    return LevelStyle(style->currentData().toInt());
}

// Only the ratings the style reaches are offered.
void GenerateLevelDialog::offerRatingsOfStyle()
{
    // A rating outside the new range moves to its nearest end: with 5 chosen, a style that ends at
    // 4 leaves 4, and going back to a wider style does not bring the 5 back.
    rating->setRange(generator::easiestRatingOf(chosenStyle()), generator::hardestRatingOf(chosenStyle()));
}

void GenerateLevelDialog::generate()
{
    generator::GenerationRequest request;
    request.rating = rating->value();
    request.style = chosenStyle();
    request.symmetry = BoardSymmetry(symmetry->currentData().toInt());
    request.takenPasswords = rules.passwordsInUse();
    bool given = false;
    // An empty field, text such as "12a" or a number beyond 64 bits leaves given false, and the
    // clock then supplies the seed; a typed 0 counts as given.
    request.seed = seed->text().trimmed().toULongLong(&given);
    if (!given) {
        // Shown, so that the level can be made again.
        request.seed = quint64(QDateTime::currentMSecsSinceEpoch());
        seed->setText(QString::number(request.seed));
    }
    showRunning(true);
    status->setText(tr("Der Level wird erzeugt und geprüft …"));
    generation.start(request);
}

void GenerateLevelDialog::cancelOrClose()
{
    // One button serves both purposes: during a run it stops the run and keeps the dialog open,
    // otherwise it closes the dialog.
    if (!generation.isRunning()) {
        reject();
        return;
    }
    generation.cancel();
    showRunning(false);
    status->setText(tr("Abgebrochen."));
}

void GenerateLevelDialog::finished(const generator::GenerationResult &result)
{
    showRunning(false);
    if (!result.level) {
        // The rating box was locked during the run, so it still shows the rating that was asked
        // for.
        status->setText(tr("Mit diesem Startwert fand sich in %1 Versuchen kein Level der Wertung %2. Ein anderer "
                           "Startwert oder eine Wertung daneben hilft.")
                            .arg(result.tries)
                            .arg(rating->value()));
        return;
    }
    rules.addLevelBehindLast(*result.level);
    accept();
}

void GenerateLevelDialog::showRunning(bool running)
{
    // The cancel button is left out, since it has to stay usable during a run.
    for (QWidget *choice : std::array<QWidget *, 5>{style, rating, symmetry, seed, generateButton})
        choice->setEnabled(!running);
}

} // namespace tarso::editor
