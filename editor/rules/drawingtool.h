// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "editorcommand.h"

#include <QtGlobal>

#include <array>
#include <optional>

namespace tarso::editor {

// The drawing tools the board offers beside the described painting, which is what "no tool"
// leaves: a press paints or clears a cell, a drag each cell it crosses.
enum class Tool : quint8 {
    None,
    Line,            // a straight line from the press to the release
    Rectangle,       // its outline, corners at the press and the release
    FilledRectangle, // every cell of it
    Fill,            // the connected area of the code under the press
    Selection,       // a rectangle of cells to copy, cut, delete, turn and move by dragging
    WallBrush,       // walls that join their neighbours, laid as the described painting lays a code
};

struct ToolCommand {
    Tool tool;
    EditorCommand command;
};

// The command that chooses each tool, in the order of their keys Ctrl+0, Ctrl+1, ...
inline constexpr std::array<ToolCommand, 7> ToolCommands{{
    {Tool::None, EditorCommand::NoTool},
    {Tool::Line, EditorCommand::LineTool},
    {Tool::Rectangle, EditorCommand::RectangleTool},
    {Tool::FilledRectangle, EditorCommand::FilledRectangleTool},
    {Tool::Fill, EditorCommand::FillTool},
    {Tool::Selection, EditorCommand::SelectionTool},
    {Tool::WallBrush, EditorCommand::WallBrushTool},
}};

constexpr std::optional<Tool> toolChosenBy(EditorCommand command)
{
    for (const ToolCommand &entry : ToolCommands) {
        if (entry.command == command)
            return entry.tool;
    }
    return std::nullopt;
}

} // namespace tarso::editor
