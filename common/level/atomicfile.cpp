#include "atomicfile.h"
#include "saveleftovers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>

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

// Copies what is left of `input` into `output`, a chunk at a time, so that no file has to fit
// into memory whole.
QString copyContents(QFile &input, QFileDevice &output)
{
    constexpr qint64 ChunkSize = 1 << 16;
    while (!input.atEnd()) {
        const QByteArray chunk = input.read(ChunkSize);
        if (chunk.isEmpty())
            return input.errorString();
        if (output.write(chunk) != chunk.size())
            return output.errorString();
    }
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
    return replaceFile(target, input.size(), [&input](QSaveFile &file) { return copyContents(input, file); });
}

QString copyFileToNewFile(const QString &source, const QString &target)
{
    QFile input(source);
    if (!input.open(QIODevice::ReadOnly))
        return input.errorString();
    if (QFileInfo::exists(target))
        return QStringLiteral("%1 exists already").arg(target);
    // The copy is made under a temporary name beside the target and then given the target's name
    // by a rename that refuses to replace a file, so that a file made meanwhile by someone else
    // stays as it is.
    QTemporaryFile file(
        QFileInfo(target).dir().filePath(QStringLiteral(".%1.XXXXXX").arg(QFileInfo(target).fileName())));
    if (!file.open())
        return file.errorString();
    QString error = copyContents(input, file);
    if (error.isEmpty() && (!file.flush() || file.size() != input.size()))
        error = file.error() != QFileDevice::NoError ? file.errorString()
                                                     : QStringLiteral("the disk took only part of the data");
    if (!error.isEmpty())
        return error;
    if (!file.rename(target))
        return file.errorString();
    // Renamed, the file is the target and no longer a temporary one to clear away.
    file.setAutoRemove(false);
    return {};
}

} // namespace tarso
