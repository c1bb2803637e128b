#include "levelfile.h"

#include "atomicfile.h"

#include <QFile>

#include <algorithm>
#include <cstring>

namespace tarso {

qint64 LevelFileContents::surplusRecords() const
{
    return std::max<qint64>(0, wholeRecords() - LevelCapacity);
}

LevelFileContents parseLevelBytes(QByteArrayView bytes)
{
    LevelFileContents contents;
    contents.size = bytes.size();
    const qint64 count = std::min<qint64>(contents.wholeRecords(), LevelCapacity);
    contents.records.resize(std::size_t(count));
    for (qint64 k = 0; k < count; ++k)
        std::memcpy(&contents.records[std::size_t(k)], bytes.data() + k * RecordSize, RecordSize);
    return contents;
}

LevelFileReading readLevelFile(const QString &path)
{
    LevelFileReading reading;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        reading.error = QStringLiteral("cannot open %1: %2").arg(path, file.errorString());
        return reading;
    }
    // Only the records the table has room for are read, however large the file is.
    const qint64 size = file.size();
    const qint64 wanted = std::min<qint64>(size, qint64(LevelCapacity) * RecordSize);
    const QByteArray bytes = file.read(wanted);
    if (bytes.size() != wanted) {
        reading.error = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
        return reading;
    }
    reading.contents = parseLevelBytes(bytes);
    reading.contents.size = size;
    return reading;
}

QByteArray levelBytes(std::span<const TLevel> records)
{
    QByteArray bytes(qsizetype(records.size()) * RecordSize, Qt::Uninitialized);
    if (!records.empty())
        std::memcpy(bytes.data(), records.data(), records.size_bytes());
    return bytes;
}

QString writeLevelFile(const QString &path, std::span<const TLevel> records)
{
    const QString error = writeFileAtomically(path, levelBytes(records));
    return error.isEmpty() ? QString() : QStringLiteral("cannot write %1: %2").arg(path, error);
}

} // namespace tarso
