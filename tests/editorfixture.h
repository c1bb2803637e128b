#pragma once

#include "boardgeometry.h"
#include "editorrules.h"
#include "tilelog.h"

#include <QDir>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <vector>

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
    void movePfeil(const QString &text, int top) override
    {
        pfeil = text;
        pfeilTop = top;
    }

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
    QString password;
    bool passwordReadOnly = false;
    QString levelNr;
    bool numberEntryShown = true;
    QString numberEntry;
    int numberEntryRefocused = 0;
    QString pfeil;
    int pfeilTop = -1;
};

// Answers the editor's boxes from a script and writes down each as "Error: text @ 150,210",
// with "centred" for a box without a position.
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

private:
    static QString where(std::optional<QPoint> offset)
    {
        return offset ? QStringLiteral("%1,%2").arg(offset->x()).arg(offset->y()) : QStringLiteral("centred");
    }
};

// The editor's rules on a table as if loaded from a file, showing one of its records. The logs
// start empty.
struct EditorFixture {
    editor::EditorState state;
    RecordingEditorView view;
    ScriptedEditorDialogs dialogs;
    editor::EditorRules rules{state, view, dialogs};

    EditorFixture() = default;
    explicit EditorFixture(const std::vector<TLevel> &levels, int levelNo = 1)
    {
        state.LastLevel = loadLevelTable(state.Levels, levels);
        state.SavedLastLevel = state.LastLevel;
        state.LevelNo = quint16(levelNo);
        rules.LevelAnsicht();
        view.drawn.clear();
        view.boardPaints = 0;
    }

    // A pixel near the middle of a cell.
    static QPoint pixelIn(int cell) { return cellPixel(cell) + QPoint(9, 11); }

    void pressAt(editor::MouseButton button, QPoint pixel) { rules.SpielfeldMouseDown(button, pixel.x(), pixel.y()); }
    void press(editor::MouseButton button, int cell) { pressAt(button, pixelIn(cell)); }
    void moveThrough(editor::MouseButton held, const QList<QPoint> &pixels)
    {
        for (const QPoint &pixel : pixels)
            rules.SpielfeldMouseMove(held, pixel.x(), pixel.y());
    }
    // A press on the first pixel, then moves with the button held to each further one.
    void drag(editor::MouseButton button, const QList<QPoint> &pixels)
    {
        pressAt(button, pixels.front());
        moveThrough(button, pixels.sliced(1));
    }
};

// Makes a fresh temporary folder the current one while it lives, as the programs find their
// files there.
class ScratchFolder {
public:
    ScratchFolder() : previous(QDir::currentPath()) { QDir::setCurrent(folder.path()); }
    ~ScratchFolder() { QDir::setCurrent(previous); }

    ScratchFolder(const ScratchFolder &) = delete;
    ScratchFolder &operator=(const ScratchFolder &) = delete;

    QString path() const { return folder.path(); }

private:
    QTemporaryDir folder;
    QString previous;
};

} // namespace tarso::test
