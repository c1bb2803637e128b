// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "editorrules.h"
#include "editorstate.h"

#include <QWidget>

class QLabel;
class QToolButton;
class QVBoxLayout;

namespace tarso::editor {

class LevelOverview;

// The editor's one window beside its main window, "Levelübersicht": the overview of the level
// table with the commands on its records, the level file edited, and below them room for the
// drawing tools. F6 opens and closes it; once opened it opens again with the next start.
class CompanionWindow : public QWidget {
    Q_OBJECT

public:
    CompanionWindow(EditorRules &rules, const EditorState &state, QWidget *mainWindow);

    // The setting that keeps the window open across starts.
    static QString openSettingKey();
    // Whether the settings ask for the window at start.
    static bool openAtStart();

    // Opens the window beside the main window, or closes it, and keeps the choice.
    void toggle();
    // Shows the table as the rules now hold it.
    void showTable();

    LevelOverview *overview() const { return levels; }
    // Where the drawing tools go, below the overview.
    QVBoxLayout *toolsPanelSlot() const { return toolsSlot; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QToolButton *commandButton(const QString &text, const QString &hint);
    void offerCommands();
    void eraseChosen();
    void generateLevel();
    void keepOpen(bool open);

    EditorRules &rules;
    const EditorState &state;
    QWidget *const mainWindow;
    QLabel *fileName;
    LevelOverview *levels;
    QToolButton *moveUp;
    QToolButton *moveDown;
    QToolButton *insert;
    QToolButton *duplicate;
    QToolButton *erase;
    QToolButton *restore;
    QToolButton *generate;
    QVBoxLayout *toolsSlot;
};

} // namespace tarso::editor
