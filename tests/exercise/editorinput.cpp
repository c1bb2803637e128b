// SPDX-License-Identifier: GPL-3.0-or-later

#include "editorinput.h"

#include "bytereader.h"

namespace tarso::exercise {

ExerciseRun exerciseEditor(const QString &folder, QByteArrayView input)
{
    ByteReader reader(input);
    // Size and flag are read in statements of their own, because the arguments of one call have no
    // fixed order of evaluation.
    const quint32 fileSize = reader.word();
    const bool readOnlyMedium = reader.byte() & 1;
    EditorExercise editor(folder, reader.take(qsizetype(fileSize)), readOnlyMedium);
    ExerciseRun run;
    while (!reader.atEnd() && editor.violation().isEmpty() && run.steps < MaxEditorCommands) {
        editor.command(reader);
        // The command that breaks an invariant is counted too, so steps is then its number, from
        // 1.
        ++run.steps;
    }
    run.violation = editor.violation();
    return run;
}

QByteArray editorInput(QByteArrayView levelFile, bool readOnlyMedium, QByteArrayView commands)
{
    // The size marks where the commands begin: after a level file of 2 bytes, at byte 7.
    QByteArray input = wordBytes(quint32(levelFile.size()));
    input.append(char(readOnlyMedium ? 1 : 0));
    input.append(levelFile);
    input.append(commands);
    return input;
}

QByteArray editorCommand(EditorCommand command, QByteArrayView arguments)
{
    // Codes lie below Count, so the modulo keeps them: Undo is written as 12, though 32 would name
    // it too.
    return QByteArray(1, char(command)) + arguments.toByteArray();
}

} // namespace tarso::exercise
