// SPDX-License-Identifier: GPL-3.0-or-later

// exercise-seeds: writes the seed inputs of the fuzz targets fuzz_play and fuzz_editor from the
// stock level file and the stock levels' routes. Run by hand after the stock levels or the input
// layouts change; the seeds are committed under fuzz/corpus.

#include "boardgeometry.h"
#include "bytereader.h"
#include "editorinput.h"
#include "levelfile.h"
#include "playinput.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTextStream>

#include <cstdio>
#include <span>

using namespace tarso;
using namespace tarso::exercise;

namespace {

// The events of a route file as play takes them, runs of ticks packed.
QByteArray routeEvents(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        qFatal("cannot read %s", qPrintable(path));
    QByteArray events;
    int ticks = 0;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        if (line == "tick") {
            ++ticks;
        } else if (line.startsWith("key ")) {
            events += tickEvents(ticks) + keyEvent(line.mid(4).toInt());
            ticks = 0;
        }
    }
    return events + tickEvents(ticks);
}

// The byte that names a pixel, and the bytes of a press or a move on a cell's middle.
char pixelByte(int pixel)
{
    return char((pixel + 6) / 2);
}
QByteArray onCell(EditorCommand command, int button, int cell)
{
    const QPoint middle = cellPixel(cell) + QPoint(CellSize / 2, CellSize / 2);
    const char arguments[] = {char(button), pixelByte(middle.x()), pixelByte(middle.y())};
    return editorCommand(command, QByteArrayView(arguments, 3));
}
QByteArray paletteRow(EditorCommand palette, int row)
{
    return editorCommand(palette, QByteArray(1, pixelByte(25 * row + 10)));
}
QByteArray withText(EditorCommand command, const QByteArray &text)
{
    return editorCommand(command, char(text.size()) + text);
}
QByteArray answered(EditorCommand command, int answer)
{
    return editorCommand(command, QByteArray(1, char(answer)));
}
QByteArray wormAt(int cell)
{
    const char arguments[] = {char(cell - 1), char((cell - 1) >> 8)};
    return editorCommand(EditorCommand::PlaceWorm, QByteArrayView(arguments, 2));
}

// Another program writes a set of `records` records; the editor's question whether to overwrite
// it gets `answer`.
QByteArray otherWrites(int records, int answer)
{
    const char arguments[] = {char(records), char(answer)};
    return editorCommand(EditorCommand::OtherWrites, QByteArrayView(arguments, 2));
}

QByteArray hoverOn(int cell)
{
    const QPoint middle = cellPixel(cell) + QPoint(CellSize / 2, CellSize / 2);
    const char arguments[] = {pixelByte(middle.x()), pixelByte(middle.y())};
    return editorCommand(EditorCommand::Hover, QByteArrayView(arguments, 2));
}

// The drawing tools' commands by their place in the driver's table: the tools 0..6, then copy,
// cut, paste, delete, the two mirrors, the half and the quarter turn, and the worm's turn.
enum DrawingTool : char {
    NoTool, LineTool, RectangleTool, FilledTool, FillTool, SelectionTool, BrushTool,
    Copy, Cut, Paste, Delete, MirrorLeftRight, MirrorTopBottom, HalfTurn, QuarterTurn, TurnWorm,
};
QByteArray drawingTool(DrawingTool command)
{
    return editorCommand(EditorCommand::DrawingTool, QByteArray(1, char(command)));
}

constexpr int Left = 0;
constexpr int Right = 1;
constexpr int Yes = 0;
constexpr int No = 1;
constexpr int Abort = 2;

// A new level painted, given a worm and a password, saved, changed and taken back, erased.
QByteArray paintingSession()
{
    using C = EditorCommand;
    QByteArray s = answered(C::NewLevel, Yes) + paletteRow(C::PaletteLeft, 6) + onCell(C::Press, Left, 30)
                   + onCell(C::Move, Left, 35) + onCell(C::Move, Left, 135) + wormAt(263)
                   + paletteRow(C::PaletteRight, 1) + onCell(C::Press, Left, 200) + paletteRow(C::PaletteRight, 0)
                   + onCell(C::Press, Left, 210) + paletteRow(C::PaletteLeft, 13) + onCell(C::Press, Left, 300);
    s += withText(C::TypePassword, "QUARZ") + editorCommand(C::LeavePassword) + editorCommand(C::SaveLevel);
    s += onCell(C::Press, Right, 30) + onCell(C::Move, Right, 32) + editorCommand(C::Undo) + editorCommand(C::Redo)
         + editorCommand(C::Undo) + editorCommand(C::TestLevel) + withText(C::TypePassword, "KIES")
         + editorCommand(C::ProveLevel) + answered(C::Close, Abort) + answered(C::Close, Yes);
    s += answered(C::EditLevel, No) + withText(C::NumberEntry, "9") + withText(C::NumberEntry, "1")
         + answered(C::EraseLevel, Yes) + editorCommand(C::LevelBack) + answered(C::Close, No);
    return s;
}

// Records looked at through the number entry, an entry left by Escape and then the password
// field by Escape, a new level dropped.
QByteArray browsingSession()
{
    using C = EditorCommand;
    return answered(C::EditLevel, No) + withText(C::NumberEntry, "40") + answered(C::EditLevel, No)
           + withText(C::NumberEntry, "0") + answered(C::EditLevel, No) + editorCommand(C::Key, QByteArray(1, 27))
           + withText(C::TypePassword, "ABC") + editorCommand(C::Key, QByteArray(1, 27)) + answered(C::NewLevel, No) + wormAt(90) + withText(C::TypePassword, "NEU") + answered(C::EditLevel, No)
           + withText(C::NumberEntry, "41") + answered(C::NewLevel, Abort) + onCell(C::Press, Left, 400)
           + answered(C::EditLevel, Yes) + withText(C::NumberEntry, "x") + editorCommand(C::Key, QByteArray(1, 27))
           + answered(C::Close, No);
}

// Another program writes Tarso.dat while a level is changed, and the question whether to
// overwrite it is answered each way: the file read anew with the record still there, without it,
// with more records than the table holds, and with none at all.
QByteArray twoProgramsSession()
{
    using C = EditorCommand;
    return onCell(C::Press, Left, 212) + otherWrites(5, Abort) + editorCommand(C::SaveLevel) + otherWrites(5, No)
           + editorCommand(C::SaveLevel) + editorCommand(C::SaveLevel) + answered(C::EditLevel, No)
           + withText(C::NumberEntry, "4") + wormAt(263) + onCell(C::Press, Left, 213) + otherWrites(2, No)
           + editorCommand(C::SaveLevel) + otherWrites(102, No) + answered(C::Close, Yes) + otherWrites(0, Yes)
           + answered(C::EraseLevel, Yes) + answered(C::NewLevel, Yes) + wormAt(263) + otherWrites(0, No)
           + editorCommand(C::SaveLevel) + editorCommand(C::Undo) + answered(C::Close, No);
}

// The table's commands on a set: records looked through, copied, moved, inserted, erased and
// brought back, with a changed level on screen and with a file another program wrote, and the
// changes taken back and brought back by undo.
QByteArray tableSession()
{
    using C = EditorCommand;
    const auto record = [](int n) { return char(n + 1); };
    const auto withBytes = [](C command, std::initializer_list<char> bytes) {
        return editorCommand(command, QByteArray(bytes.begin(), qsizetype(bytes.size())));
    };
    return answered(C::NextLevel, Yes) + answered(C::DuplicateLevel, Yes) + answered(C::MoveLevelUp, Yes)
           + onCell(C::Press, Left, 212) + answered(C::InsertLevel, No) + answered(C::EraseLevel, Yes)
           + answered(C::RestoreErasedLevel, Yes) + withBytes(C::ShowRecord, {char(Yes), record(0)})
           + onCell(C::Press, Left, 213) + withBytes(C::MoveLevel, {char(Abort), record(2), record(1)})
           + editorCommand(C::LevelBack) + editorCommand(C::Undo) + otherWrites(5, No) + answered(C::MoveLevelDown, No)
           + answered(C::NewLevel, Yes) + answered(C::PreviousLevel, Yes)
           + withBytes(C::MoveLevel, {char(Yes), record(1), record(3)}) + answered(C::Close, No);
}

// Every drawing tool on a level: a line, a rectangle, a fill and the wall brush; a selection
// copied, moved, mirrored and turned every way, cut and pasted back; cells from another program's
// clipboard pasted and, once, cancelled by Escape; the worm turned and placed; the whole board
// mirrored; undone, done again and saved.
QByteArray drawingSession()
{
    using C = EditorCommand;
    QByteArray s = answered(C::EditLevel, No) + withText(C::NumberEntry, "1") + paletteRow(C::PaletteLeft, 6)
                   + drawingTool(LineTool) + onCell(C::Press, Left, 256) + onCell(C::Move, Left, 266)
                   + onCell(C::Release, Left, 270) + drawingTool(RectangleTool) + onCell(C::Press, Left, 27)
                   + onCell(C::Release, Left, 222) + drawingTool(FilledTool) + onCell(C::Press, Right, 30)
                   + onCell(C::Release, Right, 80) + drawingTool(FillTool) + onCell(C::Press, Left, 400)
                   + drawingTool(BrushTool) + onCell(C::Press, Left, 304) + onCell(C::Move, Left, 309)
                   + onCell(C::Move, Left, 409) + onCell(C::Release, Left, 409);
    s += drawingTool(SelectionTool) + onCell(C::Press, Left, 53) + onCell(C::Move, Left, 133)
         + onCell(C::Release, Left, 133) + drawingTool(Copy) + onCell(C::Press, Left, 79) + onCell(C::Move, Left, 236)
         + onCell(C::Release, Left, 236) + drawingTool(MirrorLeftRight) + drawingTool(MirrorTopBottom)
         + drawingTool(HalfTurn) + drawingTool(QuarterTurn) + drawingTool(Cut) + drawingTool(Paste) + hoverOn(330)
         + onCell(C::Press, Left, 330) + drawingTool(Delete);
    s += withText(C::ClipboardText, "cells 2 1\n>v\n") + drawingTool(Paste) + hoverOn(60)
         + editorCommand(C::Key, QByteArray(1, 27)) + drawingTool(Paste) + hoverOn(470) + onCell(C::Press, Left, 470);
    s += drawingTool(NoTool) + drawingTool(TurnWorm) + drawingTool(TurnWorm) + paletteRow(C::PaletteLeft, 11)
         + onCell(C::Press, Left, 340) + drawingTool(MirrorLeftRight) + drawingTool(QuarterTurn) + editorCommand(C::Undo)
         + editorCommand(C::Undo) + editorCommand(C::Redo) + editorCommand(C::SaveLevel) + answered(C::Close, No);
    return s;
}

// A paste of the clipboard as the last copy left it, or with the character at `at` replaced.
QByteArray pastedClipboard()
{
    return QByteArray(1, char(0));
}
QByteArray pastedWithCharacter(int at, char character)
{
    const char arguments[] = {char(1), char(at), char(at >> 8), character};
    return QByteArray(arguments, 4);
}
QByteArray pastedText(const QByteArray &text)
{
    return char(2) + (char(text.size()) + text);
}
QByteArray onFile(EditorCommand command, int file)
{
    return editorCommand(command, QByteArray(1, char(file)));
}
QByteArray answeredOnFile(EditorCommand command, int answer, int file)
{
    const char arguments[] = {char(answer), char(file)};
    return editorCommand(command, QByteArrayView(arguments, 2));
}

// A level copied and pasted back, pasted as a new level with a cell changed, a text of no level;
// the set saved under another name, opened, and a new set begun there, while another program
// writes the file edited.
QByteArray otherFilesSession()
{
    using C = EditorCommand;
    constexpr int TarsoDat = 0;
    constexpr int Other = 1;
    // The cell symbols start behind the three keyword lines of the copied text.
    constexpr int FirstRowAt = 80;
    QByteArray s = editorCommand(C::CopyLevelText) + editorCommand(C::PasteOver, pastedClipboard())
                   + onCell(C::Press, Left, 212) + editorCommand(C::PasteOver, pastedClipboard())
                   + editorCommand(C::Undo)
                   + editorCommand(C::PasteAsNew, char(No) + pastedWithCharacter(FirstRowAt + 60, '@'))
                   + editorCommand(C::PasteOver, pastedWithCharacter(FirstRowAt + 100, 'w'))
                   + editorCommand(C::PasteOver, pastedText("level 1\npassword \"OFFEN"));
    s += wormAt(288) + onFile(C::SaveSetAs, Other) + onCell(C::Press, Left, 213) + otherWrites(3, No)
         + editorCommand(C::SaveLevel) + answeredOnFile(C::OpenFile, No, TarsoDat)
         + answeredOnFile(C::OpenFile, Yes, Other) + editorCommand(C::CopyLevelText)
         + answeredOnFile(C::NewSet, No, Other) + editorCommand(C::PasteOver, pastedClipboard())
         + editorCommand(C::SaveLevel) + editorCommand(C::PasteAsNew, char(Yes) + pastedClipboard())
         + onFile(C::SaveSetAs, TarsoDat) + answered(C::Close, Yes);
    return s;
}

void writeSeed(const QString &folder, const QString &name, const QByteArray &input)
{
    QDir().mkpath(folder);
    QFile file(folder + u'/' + name);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(input) != input.size())
        qFatal("cannot write %s", qPrintable(file.fileName()));
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 4) {
        std::fputs("usage: exercise-seeds STOCK_LEVEL_FILE LEVEL_SOURCE_FOLDER CORPUS_FOLDER\n", stderr);
        return 2;
    }
    const LevelFileReading stock = readLevelFile(arguments[1]);
    if (!stock.error.isEmpty() || !stock.contents.playableByGame())
        qFatal("%s is no level file the game plays", qPrintable(arguments[1]));
    const std::vector<TLevel> &records = stock.contents.records;
    const QByteArray stockFile = levelBytes(records);
    const QString play = arguments[3] + QStringLiteral("/fuzz_play");
    const QString edit = arguments[3] + QStringLiteral("/fuzz_editor");

    // A level's route completes it on a file of the title and that level alone.
    for (const int level : {1, 7, 13, 22, 31, 40}) {
        const TLevel pair[] = {records.front(), records[std::size_t(level)]};
        const QString route = QStringLiteral("%1/level%2.route").arg(arguments[2]).arg(level, 2, 10, QChar(u'0'));
        writeSeed(play, QStringLiteral("route-level%1").arg(level, 2, 10, QChar(u'0')),
                  playInput(levelBytes(pair), 0, 1, routeEvents(route)));
    }
    // Pauses, keys that steer nothing, any int as a key, and a game run down to its end.
    const QByteArray keys = keyEvent(32) + tickEvents(3) + keyEvent(65) + keyEvent(32) + tickEvents(5) + keyEvent(38)
                            + keyEvent(-1) + tickEvents(2) + keyEvent(101) + keyEvent(0x7fffffff) + keyEvent(100)
                            + tickEvents(40) + keyEvent(40) + tickEvents(400) + keyEvent(37) + tickEvents(800);
    writeSeed(play, QStringLiteral("stock-keys"), playInput(stockFile, 0, 7, keys));
    writeSeed(play, QStringLiteral("title-only"), playInput(stockFile.first(RecordSize), 0, 1, tickEvents(4)));
    writeSeed(play, QStringLiteral("part-record"), playInput(stockFile.first(3 * RecordSize - 1), 0, 1, tickEvents(4)));

    // A set with a title of its own is no stock set: every record can be changed.
    TLevel own[] = {records.front(), records[1], records[2]};
    own[0].Password.assign("TITEL");
    const QByteArray ownFile = levelBytes(own);
    writeSeed(edit, QStringLiteral("own-set-painting"), editorInput(ownFile, false, paintingSession()));
    writeSeed(edit, QStringLiteral("stock-browsing"), editorInput(stockFile, false, browsingSession()));
    writeSeed(edit, QStringLiteral("empty-file"), editorInput({}, false, paintingSession()));
    writeSeed(edit, QStringLiteral("part-record"),
              editorInput(ownFile + QByteArray(100, '\x07'), false, paintingSession()));
    writeSeed(edit, QStringLiteral("read-only-medium"), editorInput(stockFile, true, browsingSession()));
    writeSeed(edit, QStringLiteral("two-programs"), editorInput(ownFile, false, twoProgramsSession()));
    writeSeed(edit, QStringLiteral("own-set-table"), editorInput(ownFile, false, tableSession()));
    writeSeed(edit, QStringLiteral("stock-table"), editorInput(stockFile, false, tableSession()));
    writeSeed(edit, QStringLiteral("own-set-drawing"), editorInput(ownFile, false, drawingSession()));
    writeSeed(edit, QStringLiteral("stock-drawing"), editorInput(stockFile, false, drawingSession()));
    writeSeed(edit, QStringLiteral("other-files-and-level-texts"), editorInput(ownFile, false, otherFilesSession()));
    writeSeed(edit, QStringLiteral("stock-levels-as-templates"), editorInput(stockFile, false, otherFilesSession()));
    return 0;
}
