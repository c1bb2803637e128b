// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "drawingtool.h"
#include "editorcommand.h"

#include <QWidget>

#include <array>

class QLabel;
class QToolButton;

namespace tarso::editor {

class EditorRules;

// The drawing tools' buttons: one for each tool, the mirrors and turns, the worm's heading and
// the selection's commands, with the cell under the mouse below them. Every button gives its
// command to the rules; the window tells the panel what the rules show.
class DrawingToolsPanel : public QWidget {
    Q_OBJECT

public:
    explicit DrawingToolsPanel(EditorRules &rules, QWidget *parent = nullptr);

    void showTool(Tool tool, int wormHeading);
    void showPointerCell(int cell);

    QToolButton *toolButton(Tool tool) const { return toolButtons[std::size_t(tool)]; }
    QLabel *pointerCellLabel() const { return pointerCell; }

private:
    QToolButton *commandButton(EditorCommand command, const QString &glyph, const QString &hint);

    EditorRules &rules;
    std::array<QToolButton *, ToolCommands.size()> toolButtons{};
    QLabel *wormHeading;
    QLabel *pointerCell;
};

} // namespace tarso::editor
