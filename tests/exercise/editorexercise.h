// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "boardshowingview.h"
#include "bytereader.h"
#include "editordoubles.h"
#include "editorrules.h"
#include "editorstate.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <limits>
#include <optional>

namespace tarso::exercise {

// The editor's commands as the window gives them; each reads its arguments from the input.
enum class EditorCommand : quint8 {
    PaletteLeft,   // y
    PaletteRight,  // y
    Press,         // button, x, y
    Move,          // button held, x, y
    PlaceWorm,     // cell: two bytes, little-endian
    NewLevel,      // answer
    EditLevel,     // answer
    NumberEntry,   // length, characters
    Key,           // code
    LevelBack,     //
    EraseLevel,    // answer
    SaveLevel,     //
    Undo,          //
    Redo,          //
    TypePassword,  // length, characters
    LeavePassword, //
    TestLevel,     //
    Close,         // answer
    ProveLevel,    //
    OtherWrites,   // records, answer
    // The level table's commands: each with the change prompt's answer.
    PreviousLevel,      // answer
    NextLevel,          // answer
    MoveLevelUp,        // answer
    MoveLevelDown,      // answer
    InsertLevel,        // answer
    DuplicateLevel,     // answer
    RestoreErasedLevel, // answer
    ShowRecord,         // answer, record
    MoveLevel,          // answer, from, to
    Release,       // button, x, y
    Hover,         // x, y
    DrawingTool,   // which of the drawing tools' commands
    ClipboardText, // length, characters: what another program put on the clipboard
    OpenFile,      // answer, file
    SaveSetAs,     // file
    NewSet,        // answer, file
    CopyLevelText, //
    PasteAsNew,    // answer, text (below)
    PasteOver,     // text
    Count
};

// The command's name in words, for the messages of broken invariants.
const char *commandName(EditorCommand command);

// The files the file dialogs choose from: a byte modulo their count.
inline constexpr std::array<const char *, 2> ExerciseFiles{"Tarso.dat", "Andere.tarso"};

// A pasted text comes after a byte that says what it is, modulo three: the clipboard as the
// last copy left it; that text with one character replaced (two bytes for where, little-endian,
// one for the character); or a text of its own (length, characters).
// The editor's rules on a level file in a level folder of the caller's, driven through the entry points the
// window uses (EditorRules::command and its kin), and the change prompts and questions take the
// answer the command brings.
// After every command the editor's invariants are checked: each tile drawn lies on the board and
// exists in its strip, the screen and Kopie show the working copy, SavedLastLevel <= LastLevel
// <= 100 and LevelNo <= LastLevel, a working copy that differs from its record is marked as
// changed, a command on the board leaves the border as it was, and a written level file is a
// whole number of records equal to the table's saved ones. Another level file opened, or a new
// set begun, has its backup as found.
// A window that may close starts the editor afresh on the files it left. Another program may
// replace Tarso.dat meanwhile; the editor's question whether to overwrite it then gets the answer
// that came with it, and a file read anew on "Nein" is the table's saved records.
class EditorExercise {
public:
    // `folder` is kept for the session: the editor's files are written there.
    EditorExercise(const QString &folder, QByteArrayView levelFile, bool readOnlyMedium);
    ~EditorExercise();
    EditorExercise(const EditorExercise &) = delete;
    EditorExercise &operator=(const EditorExercise &) = delete;

    // Reads one command with its arguments and runs it.
    void command(ByteReader &input);

    const editor::EditorState &state() const { return editor->state; }
    // The first broken invariant in words; empty while every one holds.
    const QString &violation() const { return broken; }

private:
    struct Editor {
        explicit Editor(const QString &folder) : rules(state, view, dialogs, folder) {}

        editor::EditorState state;
        BoardShowingView<test::RecordingEditorView> view;
        test::ScriptedEditorDialogs dialogs;
        editor::EditorRules rules;
    };

    void startEditor();
    bool run(EditorCommand command, ByteReader &input);
    void checkStart();
    QString badBackup() const;
    void checkAfter(EditorCommand command, bool mayHaveSaved);
    QString brokenInvariant() const;
    QString badPicture() const;
    QString badLevelCount() const;
    QString badChangeMark() const;
    QString badBorder() const;
    QString badFile() const;
    QString badReload() const;
    void otherProgramWrites(int records);
    QByteArrayView savedTable() const;
    void checkTestFile(const QByteArray &played);
    QString pastedText(ByteReader &input) const;
    FilePath chosenFile(ByteReader &input) const;
    void followEditedFile(bool checkBackup);
    QString editedFile() const;

    // How far the pictures had changed, and the working copy, when they were last found right.
    struct PictureCheck {
        quint64 changes = std::numeric_limits<quint64>::max();
        TLevel level{};
    };
    mutable PictureCheck pictureChecked;

    QString fileIn(const char *name) const;

    const QString folder;
    const bool readOnlyMedium;
    std::optional<Editor> editor;
    // The level file edited as last read, and whether it has been the table's saved records since.
    QString trackedFile;
    QByteArray fileBytes;
    bool fileFollowsTable = false;
    // The answer to the question whether to overwrite a Tarso.dat another program wrote.
    editor::EditorDialogs::Answer overwriteAnswer = editor::EditorDialogs::Answer::Abort;
    int commands = 0;
    QString broken;
    // The working copy before a command that acts on the board alone, to hold its border to.
    std::optional<TLevel> boardBefore;
};

} // namespace tarso::exercise
