// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "editorrules.h"
#include "levelgeneration.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace tarso::editor {

// "Level erzeugen": the rating, the style, the symmetry and, when wanted, the seed of a level to
// generate. The generator runs on its own thread while the dialog stays open; "Abbrechen" stops
// it at once. A level made comes into the table through the rules, as a new level behind the
// last, and the dialog closes; what could not be made is said in the dialog.
class GenerateLevelDialog : public QDialog {
    Q_OBJECT

public:
    GenerateLevelDialog(EditorRules &rules, QWidget *parent);

private:
    void generate();
    void cancelOrClose();
    void finished(const generator::GenerationResult &result);
    void offerRatingsOfStyle();
    void showRunning(bool running);
    generator::LevelStyle chosenStyle() const;

    EditorRules &rules;
    LevelGeneration generation{this};
    QSpinBox *rating;
    QComboBox *style;
    QComboBox *symmetry;
    QLineEdit *seed;
    QLabel *status;
    QPushButton *generateButton;
    QPushButton *cancelButton;
};

} // namespace tarso::editor
