#include "atomicfile.h"

#include <QSaveFile>

namespace tarso {

QString writeFileAtomically(const QString &path, QByteArrayView bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    // A write cut short by a full disk or a size limit can come back as success; only the
    // size of what reached the disk tells, so it is checked before the file replaces the old.
    if (file.write(bytes.data(), bytes.size()) != bytes.size() || !file.flush() || file.size() != bytes.size()) {
        const QString error = file.error() != QFileDevice::NoError ? file.errorString() : QStringLiteral("the disk took only part of the data");
        file.cancelWriting();
        return error;
    }
    if (!file.commit())
        return file.errorString();
    return {};
}

} // namespace tarso
