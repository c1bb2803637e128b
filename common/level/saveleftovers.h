#pragma once

#include <QString>

namespace tarso {

// A save killed between creating its temporary file and renaming it over the target leaves
// that file beside the target under the name QSaveFile drew for it: the target's name, a dot
// and six random letters. No program reads such a name; the next save of the same target
// removes them.
//
// Removes the leftovers of earlier saves of the file at `path`, which a save has just
// written: regular files of exactly that name pattern, beside the file a symbolic link at
// `path` leads to, as that is where QSaveFile wrote. Nothing else goes, not even another
// file's leftovers. A target whose own name holds six X in a row gets its random letters in
// their place, where they cannot be told from a name of the user's: its leftovers stay. A
// save of the same file running in another process at that moment fails and says so; the
// file stays whole.
void removeSaveLeftovers(const QString &path);

} // namespace tarso
