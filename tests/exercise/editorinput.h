// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "editorexercise.h"
#include "exerciserun.h"

#include <QByteArray>
#include <QByteArrayView>

namespace tarso::exercise {

// An editor session as bytes, any bytes:
//   bytes 0..3  the size of the level file, little-endian (the rest of the input when less is left)
//   byte 4      bit 0: started from a read-only medium
//   then the level file, then the commands: a byte whose value modulo EditorCommand::Count
//   names the command, and the bytes of its arguments (editorexercise.h)
inline constexpr int MaxEditorCommands = 80;

// Runs a session through EditorExercise in `folder`, which the caller keeps for it, until the
// commands end, MaxEditorCommands have run or an invariant breaks.
ExerciseRun exerciseEditor(const QString &folder, QByteArrayView input);

// The parts of a session, for writing seeds.
QByteArray editorInput(QByteArrayView levelFile, bool readOnlyMedium, QByteArrayView commands);
QByteArray editorCommand(EditorCommand command, QByteArrayView arguments = {});

} // namespace tarso::exercise
