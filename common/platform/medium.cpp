// SPDX-License-Identifier: GPL-3.0-or-later

#include "medium.h"

#include <QFile>

#ifdef Q_OS_LINUX
#include <sys/vfs.h>
#elif defined(Q_OS_WIN)
#include <QDir>
#include <windows.h>
#endif

namespace tarso::platform {

bool isOnCdRom(const QString &folder)
{
#ifdef Q_OS_LINUX
    constexpr long Iso9660Magic = 0x9660;
    constexpr long UdfMagic = 0x15013346;
    struct statfs info {};
    if (statfs(QFile::encodeName(folder).constData(), &info) != 0)
        return false;
    return long(info.f_type) == Iso9660Magic || long(info.f_type) == UdfMagic;
#elif defined(Q_OS_WIN)
    const QString root = QDir::toNativeSeparators(folder).left(3);
    return GetDriveTypeW(reinterpret_cast<LPCWSTR>(root.utf16())) == DRIVE_CDROM;
#else
    Q_UNUSED(folder);
    return false;
#endif
}

} // namespace tarso::platform
