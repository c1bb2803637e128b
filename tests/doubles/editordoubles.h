// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "editordialogs.h"
#include "editorview.h"
#include "tilelog.h"

#include <QList>
#include <QMap>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

#include <optional>

namespace tarso::test {

// Stands in for the editor window: remembers every tile the rules draw, in order, and what the
// tool bar, the password field, the level label and the palette indicator show.
class RecordingEditorView : public editor::EditorView, public TileLog {
public:
    void drawTile(int cell, Tile tile, bool onScreen) override { drawn.append({cell, tile, onScreen}); }
    void paintBoard() override { ++boardPaints; }
    void setControlEnabled(editor::Control control, bool on) override { enabled[control] = on; }
    void showPassword(const QString &text, bool readOnly) override
    {
        password = text;
        if (capitalsShown) {
            for (QChar &character : password)
                character = character.toUpper();
        }
        passwordReadOnly = readOnly;
    }
    QString passwordText() const override { return password; }
    void showLevelNr(const QString &caption) override { levelNr = caption; }
    void showNumberEntry() override
    {
        numberEntryShown = true;
        numberEntry.clear();
    }
    void hideNumberEntry() override { numberEntryShown = false; }
    QString numberText() const override { return numberEntry; }
    void focusNumberEntry() override { ++numberEntryRefocused; }
    void focusPasswordField() override { ++passwordFieldFocused; }
    void movePfeil(const QString &text, int top) override
    {
        pfeil = text;
        pfeilTop = top;
    }
    void startTestGame(const QByteArray &levelFile, int level) override
    {
        testGameFile = levelFile;
        testGameLevel = level;
        ++testGames;
    }
    void startProof() override { ++proofs; }
    void levelTableChanged() override { ++tableChanges; }
    void showPreview(const QList<CellTile> &cells) override { preview = cells; }
    void clearPreview() override { preview.clear(); }
    void showSelection(const QRect &cells) override { selection = cells; }
    void showPointerCell(int cell) override { pointerCell = cell; }
    void showTool(editor::Tool chosen, int heading) override
    {
        tool = chosen;
        wormHeading = heading;
    }
    void putOnClipboard(const QString &text) override { clipboard = text; }
    QString clipboardText() const override { return clipboard; }

    // The cells drawn on screen, in order.
    QList<int> cellsOnScreen() const
    {
        QList<int> cells;
        for (const Drawn &tile : onScreen())
            cells.append(tile.cell);
        return cells;
    }

    bool isEnabled(editor::Control control) const { return enabled.value(control, true); }

    QMap<editor::Control, bool> enabled;
    // Where set, the password field shows every letter it is given in capitals, as a field that
    // puts typed letters in capitals may do with a stored password too.
    bool capitalsShown = false;
    QString password;
    bool passwordReadOnly = false;
    QString levelNr;
    bool numberEntryShown = true;
    QString numberEntry;
    int numberEntryRefocused = 0;
    int passwordFieldFocused = 0;
    QString pfeil;
    int pfeilTop = -1;
    QByteArray testGameFile;
    int testGameLevel = -1;
    int testGames = 0;
    int proofs = 0;
    int tableChanges = 0;
    QList<CellTile> preview;
    QRect selection;
    int pointerCell = 0;
    editor::Tool tool = editor::Tool::None;
    int wormHeading = StepLeft;
    // The system clipboard, which two editors in a test may share by copying it over.
    QString clipboard;
};

// Answers the editor's boxes from a script and writes down each as "Error: text @ 150,210",
// with "centred" for a box without a position; and keeps the lines for standard error.
class ScriptedEditorDialogs : public editor::EditorDialogs {
public:
    void showMessage(Icon icon, const QString &text, std::optional<QPoint> offset) override
    {
        shown.append(message(icon, text, offset));
    }
    Answer ask(const QString &text, bool withAbort, QPoint offset) override
    {
        shown.append(question(text, withAbort, offset));
        return answers.isEmpty() ? Answer::Abort : answers.takeFirst();
    }
    void tellStandardError(const QString &line) override { standardError.append(line); }
    // The file dialogs answer with the next file of their script, and cancel once it is empty;
    // each is written down as "open: NAME" or "save as: NAME", with the name of the file
    // edited, beside which they open.
    std::optional<FilePath> askFileToOpen(const FilePath &edited) override
    {
        return chooseFile(QStringLiteral("open"), edited);
    }
    std::optional<FilePath> askFileToSaveAs(const FilePath &edited) override
    {
        return chooseFile(QStringLiteral("save as"), edited);
    }

    // How a box is written down.
    static QString message(Icon icon, const QString &text, std::optional<QPoint> offset)
    {
        static const char *const kinds[] = {"Information", "Warning", "Error"};
        return QStringLiteral("%1: %2 @ %3").arg(QLatin1String(kinds[int(icon)]), text, where(offset));
    }
    static QString question(const QString &text, bool withAbort, QPoint offset)
    {
        return QStringLiteral("%1: %2 @ %3")
            .arg(withAbort ? QStringLiteral("YesNoAbort") : QStringLiteral("YesNo"), text, where(offset));
    }

    QStringList shown;
    QList<Answer> answers;
    QStringList standardError;
    QList<FilePath> filesChosen;

private:
    std::optional<FilePath> chooseFile(const QString &dialog, const FilePath &edited)
    {
        shown.append(QStringLiteral("%1: %2").arg(dialog, edited.shownName()));
        if (filesChosen.isEmpty())
            return std::nullopt;
        return filesChosen.takeFirst();
    }

    static QString where(std::optional<QPoint> offset)
    {
        return offset ? QStringLiteral("%1,%2").arg(offset->x()).arg(offset->y()) : QStringLiteral("centred");
    }
};

} // namespace tarso::test
