// SPDX-License-Identifier: GPL-3.0-or-later

#include "editorexercise.h"

#include "atomicfile.h"
#include "backupfile.h"
#include "boardgeometry.h"
#include "cellpicture.h"
#include "editor/rules/palette.h"
#include "editormessages.h"
#include "levelfile.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <array>
#include <span>

namespace tarso::exercise {

namespace {

using editor::EditorRules;
using editor::Entry;
using editor::MouseButton;
using Answer = editor::EditorDialogs::Answer;

constexpr int NumberEntryLength = 2;

// A pixel of the board or a palette from a byte: from a few pixels before the first up to a few
// beyond the board's 500 columns, which covers the 400 rows as well.
int pixelOf(quint8 byte)
{
    return 2 * int(byte) - 6;
}

MouseButton buttonOf(quint8 byte)
{
    constexpr std::array buttons{MouseButton::Left, MouseButton::Right, MouseButton::Other};
    return buttons[byte % buttons.size()];
}

Answer answerOf(quint8 byte)
{
    constexpr std::array answers{Answer::Yes, Answer::No, Answer::Abort};
    return answers[byte % answers.size()];
}

// Up to `longest` characters, as many as the length byte says modulo one more.
QString textOf(ByteReader &input, int longest)
{
    const int length = input.byte() % (longest + 1);
    return QString::fromLatin1(input.take(length));
}

QByteArray fileContents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The row of the palette entry that places the worm.
int wormPaletteRow()
{
    const auto entry =
        std::find_if(editor::Auswahl1Entries.begin(), editor::Auswahl1Entries.end(),
                     [](const editor::PaletteEntry &e) { return e.selectedCode == editor::WormSelection; });
    return int(entry - editor::Auswahl1Entries.begin());
}

constexpr std::array<const char *, std::size_t(EditorCommand::Count)> CommandNames{
    "left palette",
    "right palette",
    "press",
    "move",
    "place worm",
    "new level",
    "edit level",
    "number entry",
    "key",
    "level back",
    "erase level",
    "save level",
    "undo",
    "redo",
    "type password",
    "leave password",
    "test level",
    "close",
    "prove level",
    "other writes",
    "previous level",
    "next level",
    "move level up",
    "move level down",
    "insert level",
    "duplicate level",
    "restore erased level",
    "show record",
    "move level",
    "release",
    "hover",
    "drawing tool",
    "clipboard",
    "open file",
    "save set as",
    "new set",
    "copy level text",
    "paste as new",
    "paste over",
};

// The drawing tools' commands, by the byte that follows DrawingTool.
constexpr std::array DrawingToolCommands{
    editor::EditorCommand::NoTool,          editor::EditorCommand::LineTool,
    editor::EditorCommand::RectangleTool,   editor::EditorCommand::FilledRectangleTool,
    editor::EditorCommand::FillTool,        editor::EditorCommand::SelectionTool,
    editor::EditorCommand::WallBrushTool,   editor::EditorCommand::CopySelection,
    editor::EditorCommand::CutSelection,    editor::EditorCommand::PasteCells,
    editor::EditorCommand::DeleteSelection, editor::EditorCommand::MirrorLeftRight,
    editor::EditorCommand::MirrorTopBottom, editor::EditorCommand::HalfTurn,
    editor::EditorCommand::QuarterTurn,     editor::EditorCommand::TurnWorm,
};

// The most a clipboard's text from elsewhere holds here: a good part of a board's cells.
constexpr int ClipboardTextLength = 255;

// The longest text of its own a paste brings: a few lines, enough for a keyword line's faults.
constexpr int LongestPastedText = 80;

// The editor's own command for a session's command of the tool bar.
editor::EditorCommand toolBarCommand(EditorCommand command)
{
    switch (command) {
    case EditorCommand::NewLevel: return editor::EditorCommand::NewLevel;
    case EditorCommand::EditLevel: return editor::EditorCommand::EditLevel;
    case EditorCommand::LevelBack: return editor::EditorCommand::LevelBack;
    case EditorCommand::EraseLevel: return editor::EditorCommand::EraseLevel;
    case EditorCommand::SaveLevel: return editor::EditorCommand::SaveLevel;
    case EditorCommand::Undo: return editor::EditorCommand::Undo;
    case EditorCommand::Redo: return editor::EditorCommand::Redo;
    case EditorCommand::TestLevel: return editor::EditorCommand::TestLevel;
    case EditorCommand::PreviousLevel: return editor::EditorCommand::PreviousLevel;
    case EditorCommand::NextLevel: return editor::EditorCommand::NextLevel;
    case EditorCommand::MoveLevelUp: return editor::EditorCommand::MoveLevelUp;
    case EditorCommand::MoveLevelDown: return editor::EditorCommand::MoveLevelDown;
    case EditorCommand::InsertLevel: return editor::EditorCommand::InsertLevel;
    case EditorCommand::DuplicateLevel: return editor::EditorCommand::DuplicateLevel;
    case EditorCommand::RestoreErasedLevel: return editor::EditorCommand::RestoreErasedLevel;
    case EditorCommand::OpenFile: return editor::EditorCommand::OpenLevelFile;
    case EditorCommand::SaveSetAs: return editor::EditorCommand::SaveSetAs;
    case EditorCommand::NewSet: return editor::EditorCommand::NewSet;
    case EditorCommand::CopyLevelText: return editor::EditorCommand::CopyLevelText;
    case EditorCommand::PasteAsNew: return editor::EditorCommand::PasteLevelAsNew;
    case EditorCommand::PasteOver: return editor::EditorCommand::PasteLevelOver;
    default: break;
    }
    // The one left.
    return editor::EditorCommand::ProveLevel;
}

} // namespace

const char *commandName(EditorCommand command)
{
    return CommandNames[std::size_t(command)];
}

EditorExercise::EditorExercise(const QString &folder, QByteArrayView levelFile, bool readOnlyMedium)
    : folder(folder), readOnlyMedium(readOnlyMedium)
{
    QFile file(fileIn(LevelFileName));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(levelFile.data(), levelFile.size()) != levelFile.size())
        broken = QStringLiteral("cannot write Tarso.dat into the scratch folder");
    file.close();
    startEditor();
}

EditorExercise::~EditorExercise() = default;

QString EditorExercise::fileIn(const char *name) const
{
    return QDir(folder).filePath(QString::fromLatin1(name));
}

// The window opens on the files it finds: the backup of an earlier start is replaced. Shown,
// it gives the focus to the password field, its first control that takes it.
void EditorExercise::startEditor()
{
    QFile::remove(fileIn(editor::BackupFileName));
    fileBytes = fileContents(fileIn(LevelFileName));
    trackedFile = fileIn(LevelFileName);
    editor.reset();
    editor.emplace(folder);
    pictureChecked = {};
    editor->rules.FormCreate(readOnlyMedium);
    editor->rules.moveFocus(Entry::Password);
    checkStart();
}

void EditorExercise::command(ByteReader &input)
{
    const auto command = EditorCommand(input.byte() % quint8(EditorCommand::Count));
    constexpr std::array boardCommands{EditorCommand::Press,       EditorCommand::Move,     EditorCommand::Release,
                                       EditorCommand::Hover,       EditorCommand::PlaceWorm,
                                       EditorCommand::DrawingTool};
    boardBefore.reset();
    if (std::find(boardCommands.begin(), boardCommands.end(), command) != boardCommands.end())
        boardBefore = state().CurLevel;
    const bool mayHaveSaved = run(command, input);
    ++commands;
    checkAfter(command, mayHaveSaved);
}

// Runs a command through the editor's own entry points, after reading its arguments; true
// when it may have written Tarso.dat.
bool EditorExercise::run(EditorCommand command, ByteReader &input)
{
    EditorRules &rules = editor->rules;
    auto &view = editor->view;
    switch (command) {
    case EditorCommand::PaletteLeft: rules.Auswahl1MouseDown(pixelOf(input.byte())); return false;
    case EditorCommand::PaletteRight: rules.Auswahl2MouseDown(pixelOf(input.byte())); return false;
    case EditorCommand::Press:
    case EditorCommand::Move:
    case EditorCommand::Release: {
        const MouseButton button = buttonOf(input.byte());
        const int x = pixelOf(input.byte());
        const int y = pixelOf(input.byte());
        if (command == EditorCommand::Press)
            rules.SpielfeldMouseDown(button, x, y);
        else if (command == EditorCommand::Move)
            rules.SpielfeldMouseMove(button, x, y);
        else
            rules.SpielfeldMouseUp(button, x, y);
        return false;
    }
    case EditorCommand::Hover: {
        const int x = pixelOf(input.byte());
        rules.SpielfeldMouseHover(x, pixelOf(input.byte()));
        return false;
    }
    case EditorCommand::DrawingTool:
        rules.command(DrawingToolCommands[input.byte() % DrawingToolCommands.size()]);
        return false;
    case EditorCommand::ClipboardText: view.clipboard = textOf(input, ClipboardTextLength); return false;
    case EditorCommand::PlaceWorm: {
        const int cell = 1 + int(input.byte() | input.byte() << 8) % CellCount;
        rules.Auswahl1MouseDown(editor::PaletteEntryPitch * wormPaletteRow());
        const QPoint pixel = cellPixel(cell) + QPoint(CellSize / 2, CellSize / 2);
        rules.SpielfeldMouseDown(MouseButton::Left, pixel.x(), pixel.y());
        return false;
    }
    case EditorCommand::NewLevel:
    case EditorCommand::EditLevel:
    case EditorCommand::EraseLevel:
    case EditorCommand::Close: {
        const Answer answer = answerOf(input.byte());
        editor->dialogs.answers = {answer, overwriteAnswer};
        if (command == EditorCommand::Close) {
            if (rules.requestClose()) {
                startEditor();
                return false;
            }
        } else {
            rules.command(toolBarCommand(command));
        }
        // Only a question answered Yes saves: the change prompt's save or the erase.
        return answer == Answer::Yes && editor->dialogs.answers.size() < 2;
    }
    case EditorCommand::NumberEntry: {
        const QString text = textOf(input, NumberEntryLength);
        // Only the open entry, which holds the focus, takes typing.
        if (rules.focusedEntry() != Entry::NumberEntry)
            return false;
        view.numberEntry = text;
        rules.returnPressed(Entry::NumberEntry);
        return false;
    }
    case EditorCommand::Key: rules.FormKeyPress(input.byte()); return false;
    case EditorCommand::SaveLevel:
        editor->dialogs.answers = {overwriteAnswer};
        rules.command(toolBarCommand(command));
        return true;
    case EditorCommand::LevelBack:
    case EditorCommand::Undo:
    case EditorCommand::Redo:
    case EditorCommand::ProveLevel: rules.command(toolBarCommand(command)); return false;
    case EditorCommand::TypePassword: {
        const QString text = textOf(input, TypablePasswordLength).toUpper();
        // A click into the field; an open number entry keeps the focus unless it holds a
        // record's number.
        rules.moveFocus(Entry::Password);
        if (rules.focusedEntry() != Entry::Password || view.passwordReadOnly)
            return false;
        view.password = text;
        return false;
    }
    case EditorCommand::LeavePassword: rules.returnPressed(Entry::Password); return false;
    case EditorCommand::TestLevel: {
        const int started = view.testGames;
        rules.command(editor::EditorCommand::TestLevel);
        if (view.testGames != started)
            checkTestFile(view.testGameFile);
        return false;
    }
    case EditorCommand::OtherWrites: {
        const int records = input.byte() % (LevelCapacity + 2);
        overwriteAnswer = answerOf(input.byte());
        otherProgramWrites(records);
        return false;
    }
    case EditorCommand::PreviousLevel:
    case EditorCommand::NextLevel:
    case EditorCommand::MoveLevelUp:
    case EditorCommand::MoveLevelDown:
    case EditorCommand::InsertLevel:
    case EditorCommand::DuplicateLevel:
    case EditorCommand::RestoreErasedLevel:
    case EditorCommand::ShowRecord:
    case EditorCommand::MoveLevel: {
        // The change prompt comes only for a changed level; the question about a file another
        // program wrote gets its own answer either way. A typed password is taken first, as
        // each of these commands takes it, and may be the change.
        const Answer answer = answerOf(input.byte());
        rules.returnPressed(Entry::Password);
        editor->dialogs.answers = {overwriteAnswer};
        if (editor->state.Modified)
            editor->dialogs.answers.prepend(answer);
        // A record a little beyond the table, too, which the rules must refuse.
        const auto record = [&input] { return int(input.byte()) % (LevelCapacity + 2) - 1; };
        if (command == EditorCommand::ShowRecord) {
            rules.showRecord(record());
        } else if (command == EditorCommand::MoveLevel) {
            const int from = record();
            rules.moveLevel(from, record());
        } else {
            rules.command(toolBarCommand(command));
        }
        // The table's changes write the file without a question.
        return true;
    }
    case EditorCommand::OpenFile:
    case EditorCommand::NewSet: {
        const Answer answer = answerOf(input.byte());
        editor->dialogs.answers = {answer, overwriteAnswer};
        editor->dialogs.filesChosen = {chosenFile(input)};
        rules.command(toolBarCommand(command));
        // The file is taken once the dialog has asked for it; the prompt before may stop it.
        if (editor->dialogs.filesChosen.isEmpty())
            followEditedFile(true);
        return false;
    }
    case EditorCommand::SaveSetAs:
        editor->dialogs.answers = {overwriteAnswer};
        editor->dialogs.filesChosen = {chosenFile(input)};
        rules.command(toolBarCommand(command));
        if (editedFile() != trackedFile)
            followEditedFile(false);
        return true;
    case EditorCommand::CopyLevelText: rules.command(toolBarCommand(command)); return false;
    case EditorCommand::PasteAsNew:
    case EditorCommand::PasteOver: {
        const Answer answer = command == EditorCommand::PasteAsNew ? answerOf(input.byte()) : Answer::Abort;
        editor->dialogs.answers = {answer, overwriteAnswer};
        // What the window's clipboard would hold: the paste takes it through the command.
        const QString copied = view.clipboard;
        view.clipboard = pastedText(input);
        rules.command(toolBarCommand(command));
        view.clipboard = copied;
        return answer == Answer::Yes && editor->dialogs.answers.size() < 2;
    }
    case EditorCommand::Count: break;
    }
    return false;
}

FilePath EditorExercise::chosenFile(ByteReader &input) const
{
    return FilePath(fileIn(ExerciseFiles[input.byte() % ExerciseFiles.size()]));
}

QString EditorExercise::pastedText(ByteReader &input) const
{
    QString text = editor->view.clipboard;
    switch (input.byte() % 3) {
    case 0: break;
    case 1: {
        const int at = int(input.byte() | input.byte() << 8);
        const QChar character = QChar(char16_t(input.byte()));
        if (!text.isEmpty())
            text[at % text.size()] = character;
        break;
    }
    default: text = textOf(input, LongestPastedText); break;
    }
    return text;
}

QString EditorExercise::editedFile() const
{
    return editor->rules.editedFile().text();
}

// The file the editor edits now is the one its checks follow: as read at its opening, with its
// backup beside it where one was to be written.
void EditorExercise::followEditedFile(bool checkBackup)
{
    trackedFile = editedFile();
    fileBytes = fileContents(trackedFile);
    fileFollowsTable = fileBytes == savedTable();
    if (!checkBackup || readOnlyMedium || fileBytes.size() < RecordSize || !broken.isEmpty())
        return;
    if (fileContents(editor::backupFileOf(FilePath(trackedFile)).text()) != fileBytes)
        broken = QStringLiteral("command %1: the backup of %2 is no copy of it as found")
                     .arg(commands + 1)
                     .arg(FilePath(trackedFile).shownName());
}

// Another editor, say, saves a set of its own: fresh levels with their default passwords, one
// more than the table holds at most, the new file put in the old one's place.
void EditorExercise::otherProgramWrites(int records)
{
    std::vector<TLevel> set(std::size_t(records), NewLevelTemplate());
    for (int i = 0; i < records; ++i)
        set[std::size_t(i)].Password.assign(defaultPassword(i));
    fileBytes = levelBytes(set);
    fileFollowsTable = false;
    if (!writeFileAtomically(trackedFile, fileBytes).isEmpty() && broken.isEmpty())
        broken = QStringLiteral("cannot write Tarso.dat for another program");
}

void EditorExercise::checkStart()
{
    fileFollowsTable = fileBytes == savedTable();
    QString fault = badBackup();
    if (fault.isEmpty())
        fault = brokenInvariant();
    if (!fault.isEmpty() && broken.isEmpty())
        broken =
            QStringLiteral("start after %1 commands on %2 bytes: %3").arg(commands).arg(fileBytes.size()).arg(fault);
}

// The backup is Tarso.dat as found, whenever it held a record and may be written.
QString EditorExercise::badBackup() const
{
    const QString backup = fileIn(editor::BackupFileName);
    const bool expected = !readOnlyMedium && fileBytes.size() >= RecordSize;
    if (QFile::exists(backup) != expected)
        return expected ? QStringLiteral("no Tarso.bak") : QStringLiteral("a Tarso.bak");
    if (expected && fileContents(backup) != fileBytes)
        return QStringLiteral("Tarso.bak is no copy of Tarso.dat as found");
    return {};
}

void EditorExercise::checkAfter(EditorCommand command, bool mayHaveSaved)
{
    const bool reloaded =
        overwriteAnswer == Answer::No
        && editor->dialogs.shown.contains(test::ScriptedEditorDialogs::question(
            editor::fileChangedQuestion(FilePath(trackedFile).shownName()), true, editor::FileChangedQuestionAt));
    // The boxes' notes are not needed; a long session must not pile them up.
    editor->dialogs.shown.clear();
    editor->dialogs.answers.clear();
    if (!broken.isEmpty())
        return;
    if (mayHaveSaved) {
        QByteArray now = fileContents(trackedFile);
        if (now != fileBytes) {
            fileBytes = std::move(now);
            fileFollowsTable = true;
        }
    }
    QString fault = reloaded ? badReload() : QString();
    if (reloaded)
        fileFollowsTable = fileBytes == savedTable();
    if (fault.isEmpty())
        fault = brokenInvariant();
    if (!fault.isEmpty())
        broken = QStringLiteral("command %1 (%2), record %3: %4")
                     .arg(commands)
                     .arg(QLatin1String(commandName(command)))
                     .arg(state().LevelNo)
                     .arg(fault);
}

QString EditorExercise::brokenInvariant() const
{
    // The level count comes first: the others index the table by it.
    for (const auto check : {&EditorExercise::badLevelCount, &EditorExercise::badPicture,
                             &EditorExercise::badChangeMark, &EditorExercise::badBorder, &EditorExercise::badFile}) {
        const QString fault = (this->*check)();
        if (!fault.isEmpty())
            return fault;
    }
    return {};
}

QString EditorExercise::badLevelCount() const
{
    const editor::EditorState &s = state();
    const bool fits = s.SavedLastLevel >= -1 && s.SavedLastLevel <= s.LastLevel && s.LastLevel <= s.SavedLastLevel + 1
                      && s.LastLevel <= HighestLevelIndex && int(s.LevelNo) <= s.LastLevel;
    if (fits)
        return {};
    return QStringLiteral("LevelNo %1, LastLevel %2, SavedLastLevel %3")
        .arg(s.LevelNo)
        .arg(s.LastLevel)
        .arg(s.SavedLastLevel);
}

// The screen and Kopie both show the working copy as the editor pictures it. Where neither the
// pictures nor the working copy changed since the last check, it still holds.
QString EditorExercise::badPicture() const
{
    const ShownBoard &board = editor->view.board;
    if (board.changes() == pictureChecked.changes && state().CurLevel == pictureChecked.level)
        return {};
    pictureChecked = {board.changes(), state().CurLevel};
    if (!board.badDraw().isEmpty())
        return board.badDraw();
    if (const int cell = board.firstStaleScreenCell())
        return QStringLiteral("cell %1 shows %2 on screen, but %3 in Kopie")
            .arg(cell)
            .arg(tileName(board.screenAt(cell)), tileName(board.kopieAt(cell)));
    for (int n = 1; n <= CellCount; ++n) {
        const Tile expected = editor::cellPicture(state().CurLevel, n);
        if (!board.kopieShows(n, expected))
            return QStringLiteral("cell %1 with code %2 shows %3, not %4")
                .arg(n)
                .arg(state().CurLevel.cell(n))
                .arg(tileName(board.kopieAt(n)), tileName(expected));
    }
    return {};
}

// Closing asks before a change is lost: a working copy that differs from its record is marked.
QString EditorExercise::badChangeMark() const
{
    const editor::EditorState &s = state();
    if (s.Modified || s.CurLevel == s.Levels[s.LevelNo])
        return {};
    return QStringLiteral("the working copy differs from its record but is not marked as changed");
}

// Nothing done on the board changes its border. (Undo is left out: after the level file was read
// anew it may go back to the working copy from before.)
QString EditorExercise::badBorder() const
{
    if (!boardBefore)
        return {};
    const TLevel &now = state().CurLevel;
    for (int n = 1; n <= CellCount; ++n) {
        if (isBorderCell(n) && now.cell(n) != boardBefore->cell(n))
            return QStringLiteral("border cell %1 holds %2, before %3").arg(n).arg(now.cell(n)).arg(boardBefore->cell(n));
    }
    return {};
}

// A written level file holds exactly the table's saved records.
QString EditorExercise::badFile() const
{
    if (!fileFollowsTable)
        return {};
    if (fileBytes.size() % RecordSize != 0)
        return QStringLiteral("Tarso.dat holds %1 bytes, no whole number of records").arg(fileBytes.size());
    if (fileBytes != savedTable())
        return QStringLiteral("Tarso.dat holds %1 records that are not the table's records 0..%2")
            .arg(fileBytes.size() / RecordSize)
            .arg(state().SavedLastLevel);
    return {};
}

// Tarso.dat read anew is the table's saved records, as far as the table has room.
QString EditorExercise::badReload() const
{
    if (levelBytes(parseLevelBytes(fileBytes).records) == savedTable())
        return {};
    return QStringLiteral("Tarso.dat read anew holds %1 bytes, but the table's saved records are 0..%2")
        .arg(fileBytes.size())
        .arg(state().SavedLastLevel);
}

// The table's saved records as the file holds them: the records lie in the table as in a file.
QByteArrayView EditorExercise::savedTable() const
{
    const int saved = std::clamp(state().SavedLastLevel + 1, 0, LevelCapacity);
    return QByteArrayView(reinterpret_cast<const char *>(state().Levels.data()), qsizetype(saved) * RecordSize);
}

// The test game gets a file the game plays, with the working copy in place of its record.
void EditorExercise::checkTestFile(const QByteArray &played)
{
    const LevelFileContents contents = parseLevelBytes(played);
    const editor::EditorState &s = state();
    if (!contents.playableByGame() || int(contents.records.size()) != s.LastLevel + 1
        || s.LevelNo >= contents.records.size() || contents.records[s.LevelNo] != s.CurLevel)
        broken = QStringLiteral("command %1 (test level): the test game gets %2 bytes for the table 0..%3")
                     .arg(commands + 1)
                     .arg(played.size())
                     .arg(s.LastLevel);
}

} // namespace tarso::exercise
