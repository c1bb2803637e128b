// SPDX-License-Identifier: GPL-3.0-or-later

#include "medium.h"

#ifdef Q_OS_LINUX
#include <sys/vfs.h>
#endif

namespace tarso::platform {

// The save layer is POSIX only, so the programs build for no system with drive types; where the
// file system's type cannot be asked, no folder counts as a CD.
bool isOnCdRom(const FilePath &folder)
{
#ifdef Q_OS_LINUX
    constexpr long Iso9660Magic = 0x9660;
    constexpr long UdfMagic = 0x15013346;
    struct statfs info {};
    if (statfs(folder.native().constData(), &info) != 0)
        return false;
    return long(info.f_type) == Iso9660Magic || long(info.f_type) == UdfMagic;
#else
    Q_UNUSED(folder);
    return false;
#endif
}

} // namespace tarso::platform
