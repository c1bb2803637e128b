// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "boardstroke.h"
#include "boardtransform.h"
#include "cellclipboard.h"
#include "drawingtool.h"
#include "edithistory.h"
#include "editorcommand.h"
#include "editordialogs.h"
#include "editorstate.h"
#include "editorview.h"
#include "levelfilewatch.h"
#include "mousebutton.h"
#include "tooldrag.h"

#include <QByteArray>
#include <QPoint>
#include <QRect>
#include <QString>

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace tarso::editor {

inline constexpr char BackupFileName[] = "Tarso.bak";
// The code FormKeyPress takes for the Escape key; other keys come as their characters.
inline constexpr int EscapeKey = 27;

// The editor's rules on its state: start-up and the level file, the level view and the save
// request, and the editing surface. The window answers through EditorView and EditorDialogs.
class EditorRules {
public:
    // The editor starts on Tarso.dat in `levelFolder` and keeps its backup Tarso.bak beside it;
    // another level file may be opened later, and is then the one edited.
    EditorRules(EditorState &state, EditorView &view, EditorDialogs &dialogs, const FilePath &levelFolder);

    // What the window hands on (commands.cpp): the window and every driver of the editor come
    // in here, so that which command may run and what is taken from the entries first are
    // ruled in one place. A command of a disabled control does nothing.
    void command(EditorCommand command);
    // Every request to close the window; true when it may close.
    bool requestClose();
    // The keyboard focus moved to an entry: by a click, or as the window moved it on. The
    // number entry lets it go only for a record's number.
    void moveFocus(Entry to);
    // Return in an entry takes what it holds, as leaving it would; the focus stays.
    void returnPressed(Entry entry);
    Entry focusedEntry() const { return focused; }
    bool isEnabled(Control control) const { return enabledControls[std::size_t(control)]; }
    // The level file edited now, which saves write and whose backup lies beside it.
    FilePath editedFile() const { return edited; }

    // A level text (the text level format) pasted from the clipboard: as a new level behind the
    // last, as NewLevel makes one, or over the working copy on screen as one step of undo. A
    // text of no level is refused with the reader's words, and nothing changes; so are a new
    // level where NewLevel could make none, and a paste over a board that cannot be edited. A
    // default password ("STUFE ...") takes the number of the record it lands on, and the title
    // record takes no worm.
    enum class PasteTarget { NewLevel, OverLevel };
    void pasteLevelText(const QString &text, PasteTarget where);
    // A level made outside the editor (a generated one) as a new level behind the last, as the
    // paste of a level text as NewLevel makes it: unsaved, one step of undo, refused without a
    // word where NewLevel could make none (a full table, one unsaved new level already) and on a
    // read-only medium.
    void addLevelBehindLast(const TLevel &level);
    bool mayAddLevelBehindLast() const;
    // The passwords of the table's records as saved, and of the working copy: those a level
    // added to it should not take.
    QList<QByteArray> passwordsInUse() const;

    // Start-up and the level file (levelstore.cpp).
    void FormCreate(bool readOnlyMedium);
    void LoadFile();
    // Writes records 0..LastLevel to the level file edited, after taking in the working copy.
    // False, after the message and the system's reason on standard error, when the file could
    // not be written; it is then as it was.
    bool SaveFile();
    // Whether the window may close: a changed level is saved, dropped or kept open as asked.
    bool FormCloseQuery();

    // The level view and the commands that show or save a record (levelview.cpp).
    void LevelAnsicht();
    void NewLevelClick();
    void EditLevelClick();
    void SaveLevelClick();
    void EraseLevelClick();
    void LevelBackClick();
    // The level file a test game plays: the table with the working copy in place of its record.
    // None, after saying why, for the title picture and for a level without a worm.
    std::optional<QByteArray> testPlayFile();

    // The number entry, the password field and Escape (textentries.cpp). An entry is left
    // either by losing the focus or, cancelled, by Escape in the window.
    enum class Sender { Entry, Window };
    void EditNrExit(Sender sender);
    void EditPasswortEnter();
    void EditPasswortExit(Sender sender);
    void FormKeyPress(int key);

    // The editing surface (editingsurface.cpp); coordinates are pixels of the clicked control.
    void Auswahl1MouseDown(int y);
    void Auswahl2MouseDown(int y);
    void SpielfeldMouseDown(MouseButton button, int x, int y);
    // The pointer moved to (x, y) with `button` held: a drag goes on from the last press with
    // the button that made it, acting on each editable cell it enters as that press did; the
    // worm is placed by a press alone.
    void SpielfeldMouseMove(MouseButton button, int x, int y);
    // The button that made the last press was let go at (x, y): a tool's drag is applied there.
    void SpielfeldMouseUp(MouseButton button, int x, int y);
    // The pointer moved to (x, y) with no button held, off the board too: the cell under it is
    // reported, and pasted cells follow it.
    void SpielfeldMouseHover(int x, int y);
    // The cell of a board pixel when the user may change it, else 0.
    static int Randfeld(int x, int y);
    void ShowWurm(int n);
    void LoescheWurm();
    void LoescheFeld(int n);
    void SpielfeldPaint();

    // Undo and redo of the working copy (undoredo.cpp), one step at a time: a press with its
    // drag, a worm placed or removed, a password changed, the changes taken back by LevelBack.
    // Showing a record starts a fresh history; a save and LevelBack mark the state they leave
    // as clean, and the change flag is set exactly while the working copy is away from it.
    void UndoClick();
    void RedoClick();

    // The level table as a whole, beside the described commands (leveltable.cpp). Each acts on
    // the records as saved: an unsaved new level is dropped first, as the number entry drops
    // it, and is itself no record to act on. A record on screen with unsaved changes asks the
    // change prompt first. Every change of the table is written to the level file at once, as
    // an erase is, after the same check that the file may be replaced; a write that fails
    // leaves the table as the file still is. The record the change concerns is then shown.
    // A record that may not change, a place out of the table, a full table or a read-only
    // medium refuse without a word.

    // Shows record `n`.
    void showRecord(int n);
    // Moves record `from` to the place `to`.
    void moveLevel(int from, int to);
    // A new level from the template comes in before record `n`.
    void insertLevel(int n);
    // A copy of record `n` comes right behind it; of a protected record, behind the last.
    void duplicateLevel(int n);
    // The level erased last comes back at the place it had, as long as the table reaches there.
    void restoreErasedLevel();
    // Whether each of these would act now, for the controls that offer them.
    bool mayMoveLevel(int from, int to) const;
    bool mayInsertLevel(int n) const;
    bool mayDuplicateLevel(int n) const;
    bool mayRestoreErasedLevel() const;
    // Whether the described erase may act on record `n` once it is shown.
    bool mayEraseLevel(int n) const;
    // The drawing tools (tools.cpp). Each use of a tool is one step for undo; every tool keeps
    // what may be painted where (paintrule.h).
    Tool chosenTool() const { return tool; }
    int wormHeading() const { return placedHeading; }
    // The selection, in columns and rows; empty for none.
    const QRect &selectedCells() const { return selection; }
    // The other level files (levelfiles.cpp): another file opened, the set saved under another
    // name, a new empty set. Each asks for the file in its dialog; the file is then the one
    // edited, with its own backup beside it, its own save lock and its own check for changes
    // made elsewhere. A file that cannot be read is never written over.
    void OpenLevelFileClick();
    void SaveSetAsClick();
    void NewSetClick();
    // The level on screen, as the working copy holds it, onto the clipboard as a level text.
    void CopyLevelTextClick();

    // Lets a test come between the steps of this editor's saves of the level file.
    void followSaveSteps(LevelFileWatch::SaveSteps *steps)
    {
        saveSteps = steps;
        levelFile.followSaveSteps(steps);
    }

private:
    void enable(Control control, bool enabled);
    void setModified(bool modified);
    void commitTypedPassword();
    void openNumberEntry();
    void closeNumberEntry();

    void startOnLevelFile(bool keepRecords);
    void startOnChosenFile(const std::optional<FilePath> &chosen, bool keepRecords);
    void watchLevelFile(FilePath file, LevelFileWatch watch);
    bool takeInWorkingCopy();
    void finishSave();
    void pasteOver(TLevel pasted);
    void takeRecords(const LevelFileContents &contents);
    bool writeBackup();
    void refuseWrite(const QString &name, const QString &reason);
    void warnAboutFileFit(bool backedUp);
    bool levelFileMayBeReplaced();
    void reloadLevelFile();
    void showRecordControls();
    void showPassword(const QString &text, bool readOnly);
    bool protectedView() const;
    bool eraseAllowed() const;
    bool changePromptAllows();
    void takeTypedPassword();
    void showRecordAsStored();
    void dropUnsavedNewLevel();
    bool protectedRecord(int n) const;
    // A table changed and the record to show in it.
    struct PlannedTable {
        LevelTable levels;
        int lastLevel;
        int shown;
    };
    using TablePlan = std::function<std::optional<PlannedTable>()>;
    void changeTable(const TablePlan &plan, const std::function<void()> &whenWritten = {});
    std::optional<PlannedTable> planMove(int from, int to) const;
    std::optional<PlannedTable> planInsert(int n) const;
    std::optional<PlannedTable> planDuplicate(int n) const;
    std::optional<PlannedTable> planRestore() const;
    void selectEntry(const QString &pfeil, int row, quint8 selectedCode);
    void drawEditorWorm();
    void actOnCell(MouseButton button, int n);
    void recordStrokeStep();
    void redrawChangedCells(const TLevel &shown);

    void chooseTool(Tool chosen);
    bool toolCommand(EditorCommand command);
    bool pressTool(MouseButton button, int x, int y);
    bool moveTool(MouseButton button, int x, int y);
    void showPointer(int x, int y);
    void showToolPreview();
    void applyEdit(const std::function<void(TLevel &)> &edit);
    void copySelection();
    void deleteSelection();
    void pasteCells();
    void turnCells(BoardTurn turn);
    void turnWorm();
    void select(const QRect &cells);
    void cancelToolDrag();

    bool recordStep(const TLevel &before);
    void restoreWorkingCopy(const TLevel &level);
    void startFreshHistory();
    void markWorkingCopyClean();
    void endStroke();
    void setBoardEnabled(bool enabled);
    void showUndoRedoState();

    EditorState &state;
    EditorView &view;
    EditorDialogs &dialogs;
    FilePath edited;
    LevelFileWatch levelFile{edited};
    LevelFileWatch::SaveSteps *saveSteps = nullptr;
    // Taken when the level file may be replaced, held until it has been.
    std::optional<LevelSaveLock> saveLock;
    // The password field's text as it last showed the working copy's password. The field may
    // show a password otherwise than stored (the window's puts its letters in capitals): a text
    // that still reads so is no typing.
    QString passwordShown;
    // What did not fit the table when the level file was read.
    qint64 surplusRecords = 0;
    qint64 trailingBytes = 0;
    // The press on the board and its drag, while its button may still be held; and the
    // working copy before it, until the stroke has changed anything and so become a step.
    std::optional<BoardStroke> stroke;
    std::optional<TLevel> beforeStroke;
    EditHistory history;
    // The records erased in this session, the last erased last, each with the place it had.
    struct ErasedLevel {
        int place;
        TLevel record;
    };
    std::vector<ErasedLevel> erased;
    bool boardEditable = false; // what the view last made of the board
    // Every control starts enabled, until start-up and the first view set them.
    std::array<bool, ControlCount> enabledControls = [] {
        std::array<bool, ControlCount> all{};
        all.fill(true);
        return all;
    }();
    Entry focused = Entry::None;

    // The drawing tools: the one chosen, the heading the worm is placed in and whether the user
    // turned it (until then a placed worm keeps the record's heading, as described), the
    // selection, and the cells pasted but not yet dropped.
    Tool tool = Tool::None;
    int placedHeading = StepLeft;
    bool wormTurned = false;
    QRect selection;
    std::optional<CellClipboard> floating;
    // A press of a tool and its drag, until its button is let go.
    std::optional<ToolDrag> toolDrag;
    // The pointer's column and row, clamped to the inner board, and the cell it last reported.
    QPoint pointer{1, 1};
    int pointerShown = -1;
};

} // namespace tarso::editor
