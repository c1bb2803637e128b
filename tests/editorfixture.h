// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "boardgeometry.h"
#include "editordoubles.h"
#include "editorrules.h"
#include "scratchfolder.h"

#include <QList>
#include <QPoint>

#include <optional>
#include <vector>

namespace tarso::test {

// The editor's rules on a table as if loaded from a file, showing one of its records. The logs
// start empty. Its files lie in the folder handed in, which several editors may share, or else
// in a scratch folder of its own.
struct EditorFixture {
    std::optional<ScratchFolder> ownFolder;
    const QString folder;
    editor::EditorState state;
    RecordingEditorView view;
    ScriptedEditorDialogs dialogs;
    editor::EditorRules rules{state, view, dialogs, folder};

    EditorFixture() : folder(ownFolder.emplace().path()) {}
    explicit EditorFixture(const QString &sharedFolder) : folder(sharedFolder) {}
    explicit EditorFixture(const std::vector<TLevel> &levels, int levelNo = 1) : EditorFixture()
    {
        showTable(levels, levelNo);
    }
    EditorFixture(const QString &sharedFolder, const std::vector<TLevel> &levels, int levelNo = 1)
        : EditorFixture(sharedFolder)
    {
        showTable(levels, levelNo);
    }

    // The file `name` in the editor's folder.
    QString file(const QString &name) const { return QDir(folder).filePath(name); }

    void showTable(const std::vector<TLevel> &levels, int levelNo)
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

} // namespace tarso::test
