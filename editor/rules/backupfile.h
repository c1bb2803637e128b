// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "filepath.h"

namespace tarso::editor {

// Where the editor keeps the backup of a level file: beside it, under the file's name with its
// last extension made ".bak", as Tarso.dat has Tarso.bak. A file that is itself called so gets
// ".bak" behind its whole name, so that its backup is never the file.
FilePath backupFileOf(const FilePath &levelFile);

} // namespace tarso::editor
