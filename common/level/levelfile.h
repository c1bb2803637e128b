// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "filepath.h"
#include "tlevel.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
#include <QIODevice>
#include <QString>

#include <span>
#include <vector>

namespace tarso {

inline constexpr char LevelFileName[] = "Tarso.dat";

// The most bytes a level file's records fill: one whole table.
inline constexpr qint64 LargestLevelFile = qint64(LevelCapacity) * RecordSize;

// What a level file holds: its whole records as far as the table has room, and its size,
// from which the faults of its layout follow.
struct LevelFileContents {
    std::vector<TLevel> records; // at most LevelCapacity, in file order
    qint64 size = 0;

    qint64 wholeRecords() const { return size / RecordSize; }
    qint64 trailingBytes() const { return size % RecordSize; }
    qint64 surplusRecords() const;
    // The game plays a file only when every byte belongs to a whole record and there is at
    // least the title record; records beyond the table are ignored.
    bool playableByGame() const { return trailingBytes() == 0 && wholeRecords() > 0; }
};

struct LevelFileReading {
    LevelFileContents contents;
    QString error; // empty when the file could be opened and read
    // The bytes read: the whole file, or as much of it as the table has room for.
    QByteArray bytes;
};

LevelFileContents parseLevelBytes(QByteArrayView bytes);
// Reads an open regular file to its end. Its error is the system's reason alone, for a caller
// that names the file in words of its own.
LevelFileReading readOpenLevelFile(QFile &file);
// Reads a regular file, without waiting on one that is none (see openRegularFile).
LevelFileReading readLevelFile(const FilePath &path);
// Reads a stream (a pipe on standard input) to its end; one that holds more than
// LargestLevelFile bytes is refused, read no further than that. `name` names it in messages.
LevelFileReading readLevelStream(QIODevice &stream, const QString &name);

QByteArray levelBytes(std::span<const TLevel> records);

// Replaces the file whole or not at all, so a failed save leaves the old file as it was.
// Returns an error text, empty on success.
QString writeLevelFile(const FilePath &path, std::span<const TLevel> records);

} // namespace tarso
