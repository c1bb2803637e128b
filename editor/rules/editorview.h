// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "cellcodes.h"

#include <QByteArray>
#include <QString>

#include <cstddef>

namespace tarso::editor {

// The tool bar buttons and the board, as the rules enable and disable them.
enum class Control { NewLevel, EditLevel, LevelBack, EraseLevel, SaveLevel, Board, Undo, Redo };
inline constexpr std::size_t ControlCount = std::size_t(Control::Redo) + 1;

// What the rules ask of the editor window: they never draw or show anything themselves.
class EditorView {
public:
    virtual ~EditorView() = default;

    // Puts a tile on a cell of the off-screen board Kopie, and then copies that cell from Kopie
    // onto the board on screen when `onScreen` is set.
    virtual void drawTile(int cell, Tile tile, bool onScreen) = 0;
    // The whole of Kopie onto the board on screen.
    virtual void paintBoard() = 0;

    virtual void setControlEnabled(Control control, bool enabled) = 0;

    // The password field EditPasswort.
    virtual void showPassword(const QString &text, bool readOnly) = 0;
    virtual QString passwordText() const = 0;

    // The caption of LevelNr, and the number entry EditNr over it.
    virtual void showLevelNr(const QString &caption) = 0;
    // Empties the entry, shows it and gives it the focus.
    virtual void showNumberEntry() = 0;
    virtual void hideNumberEntry() = 0;
    virtual QString numberText() const = 0;
    // Gives the focus back to the open entry.
    virtual void focusNumberEntry() = 0;

    // Gives the keyboard focus to the password field, where it goes when the number entry
    // that held it closes.
    virtual void focusPasswordField() = 0;

    // The palette indicator Pfeil beside the chosen entry.
    virtual void movePfeil(const QString &text, int top) = 0;

    // The system's clipboard, as text: a level copied as text goes there, and a level pasted
    // comes from there.
    virtual void setClipboardText(const QString &text) = 0;
    virtual QString clipboardText() const = 0;

    // The commands that leave the rules: a test game of `levelFile` at record `level`, and the
    // proof of the working copy (which the window starts on its own thread).
    virtual void startTestGame(const QByteArray &levelFile, int level) = 0;
    virtual void startProof() = 0;
};

} // namespace tarso::editor
