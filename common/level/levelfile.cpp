// SPDX-License-Identifier: GPL-3.0-or-later

#include "levelfile.h"

#include "atomicfile.h"
#include "regularfile.h"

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

LevelFileReading readOpenLevelFile(QFile &file)
{
    LevelFileReading reading;
    // Only the records the table has room for are read, however large the file is.
    const qint64 size = file.size();
    const qint64 wanted = std::min<qint64>(size, LargestLevelFile);
    const QByteArray bytes = file.read(wanted);
    if (bytes.size() != wanted) {
        // A failed read has the system's reason; a file cut short as it was read has none.
        reading.error =
            file.error() != QFileDevice::NoError ? file.errorString() : QStringLiteral("it ended early as it was read");
        return reading;
    }
    reading.contents = parseLevelBytes(bytes);
    reading.contents.size = size;
    reading.bytes = bytes;
    return reading;
}

LevelFileReading readLevelFile(const FilePath &path)
{
    QFile file;
    if (const QString error = openRegularFile(file, path); !error.isEmpty()) {
        LevelFileReading reading;
        reading.error = QStringLiteral("cannot open %1: %2").arg(path.shown(), error);
        return reading;
    }
    LevelFileReading reading = readOpenLevelFile(file);
    if (!reading.error.isEmpty())
        reading.error = QStringLiteral("cannot read %1: %2").arg(path.shown(), reading.error);
    return reading;
}

LevelFileReading readLevelStream(QIODevice &stream, const QString &name)
{
    // A stream tells its size only at its end, which may never come: it is read no further than
    // it takes to tell that it holds more than any level file.
    LevelFileReading reading;
    QByteArray bytes(LargestLevelFile + 1, Qt::Uninitialized);
    qint64 received = 0;
    while (received < bytes.size()) {
        const qint64 count = stream.read(bytes.data() + received, bytes.size() - received);
        if (count < 0) {
            reading.error = QStringLiteral("cannot read %1: %2").arg(name, stream.errorString());
            return reading;
        }
        if (count == 0)
            break;
        received += count;
    }
    if (received > LargestLevelFile) {
        reading.error = QStringLiteral("%1 holds more than %2 bytes, the %3 records a level file holds at most")
                            .arg(name)
                            .arg(LargestLevelFile)
                            .arg(LevelCapacity);
        return reading;
    }
    bytes.truncate(received);
    reading.contents = parseLevelBytes(bytes);
    reading.bytes = bytes;
    return reading;
}

QByteArray levelBytes(std::span<const TLevel> records)
{
    QByteArray bytes(qsizetype(records.size()) * RecordSize, Qt::Uninitialized);
    if (!records.empty())
        std::memcpy(bytes.data(), records.data(), records.size_bytes());
    return bytes;
}

QString writeLevelFile(const FilePath &path, std::span<const TLevel> records)
{
    const QString error = writeFileAtomically(path, levelBytes(records));
    return error.isEmpty() ? QString() : QStringLiteral("cannot write %1: %2").arg(path.shown(), error);
}

} // namespace tarso
