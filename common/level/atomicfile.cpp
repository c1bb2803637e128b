#include "atomicfile.h"
#include "saveleftovers.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <functional>

namespace tarso {

namespace {

// Writes through `writeAll` into a temporary file that replaces `path` only when all
// `expectedSize` bytes reached the disk. A write cut short by a full disk or a size limit can
// come back as success; only the size of what reached the disk tells.
QString replaceFile(const QString &path, qint64 expectedSize, const std::function<QString(QSaveFile &)> &writeAll)
{
    // The new file takes the old one's place by a rename, which would replace a device or a
    // pipe standing there (even /dev/null) with a plain file.
    const QFileInfo target(path);
    if (target.exists() && !target.isFile())
        return QStringLiteral("%1 is no regular file").arg(path);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    QString error = writeAll(file);
    if (error.isEmpty() && (!file.flush() || file.size() != expectedSize))
        error = file.error() != QFileDevice::NoError ? file.errorString()
                                                     : QStringLiteral("the disk took only part of the data");
    if (!error.isEmpty()) {
        file.cancelWriting();
        return error;
    }
    if (!file.commit())
        return file.errorString();
    removeSaveLeftovers(path);
    return {};
}

} // namespace

QString writeFileAtomically(const QString &path, QByteArrayView bytes)
{
    return replaceFile(path, bytes.size(), [bytes](QSaveFile &file) {
        return file.write(bytes.data(), bytes.size()) == bytes.size() ? QString() : file.errorString();
    });
}

QString copyFileAtomically(const QString &source, const QString &target)
{
    QFile input(source);
    if (!input.open(QIODevice::ReadOnly))
        return input.errorString();
    return replaceFile(target, input.size(), [&input](QSaveFile &file) {
        constexpr qint64 ChunkSize = 1 << 16;
        while (!input.atEnd()) {
            const QByteArray chunk = input.read(ChunkSize);
            if (chunk.isEmpty())
                return input.errorString();
            if (file.write(chunk) != chunk.size())
                return file.errorString();
        }
        return QString();
    });
}

} // namespace tarso
