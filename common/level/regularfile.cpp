// SPDX-License-Identifier: GPL-3.0-or-later

#include "regularfile.h"

#include "systemerror.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tarso {

// Works on a raw POSIX descriptor, so the type check and the later reads concern one and the same
// file, then hands the descriptor to the QFile.
QString openRegularFile(QFile &file, const FilePath &path)
{
    const int descriptor = ::open(path.native().constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return systemErrorText(errno);
    struct stat status {};
    if (::fstat(descriptor, &status) != 0) {
        // Taken before close(), which may overwrite errno.
        const QString error = systemErrorText(errno);
        ::close(descriptor);
        return error;
    }
    if (!S_ISREG(status.st_mode)) {
        ::close(descriptor);
        return QStringLiteral("it is no regular file");
    }
    // Once this succeeds, AutoCloseHandle makes the QFile close the descriptor.
    if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return file.errorString();
    }
    return {};
}

} // namespace tarso
