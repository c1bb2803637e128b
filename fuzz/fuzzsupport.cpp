#include "fuzzsupport.h"

#include <QDir>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace tarso::fuzz {

void require(bool holds, const char *invariant)
{
    if (holds)
        return;
    std::fprintf(stderr, "invariant broken: %s\n", invariant);
    std::abort();
}

QString scratchPath(const QString &fileName)
{
    static const QString memoryFileSystem = QStringLiteral("/dev/shm");
    static QTemporaryDir folder(QDir(memoryFileSystem).exists()
                                    ? memoryFileSystem + QStringLiteral("/tarso-fuzz-XXXXXX")
                                    : QDir::tempPath() + QStringLiteral("/tarso-fuzz-XXXXXX"));
    require(folder.isValid(), "the scratch folder can be made");
    return folder.filePath(fileName);
}

} // namespace tarso::fuzz
