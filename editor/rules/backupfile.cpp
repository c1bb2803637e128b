// SPDX-License-Identifier: GPL-3.0-or-later

#include "backupfile.h"

namespace tarso::editor {

FilePath backupFileOf(const FilePath &levelFile)
{
    static constexpr QByteArrayView Extension = ".bak";
    QByteArray name = levelFile.native();
    const qsizetype nameStart = name.lastIndexOf('/') + 1;
    const qsizetype dot = name.lastIndexOf('.');
    // A leading dot starts a hidden file's name, not its extension.
    if (dot > nameStart && !name.endsWith(Extension))
        name.truncate(dot);
    return FilePath::fromNative(name + Extension.toByteArray());
}

} // namespace tarso::editor
