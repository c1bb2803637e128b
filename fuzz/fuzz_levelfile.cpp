// SPDX-License-Identifier: GPL-3.0-or-later

// Any bytes as a level file: read, checked and written back.
#include "fuzzsupport.h"
#include "levelcheck.h"
#include "levelfile.h"

#include <QFile>

#include <cstdint>
#include <cstring>

using namespace tarso;
using fuzz::require;

namespace {

// Walks the reported faults once, checking each one's order, place and text and gathering those of
// the whole file. These are then compared with what the contents say about the file's layout.
void checkProblems(const LevelFileContents &contents)
{
    const QList<LevelProblem> problems = checkLevelFile(contents);
    const int records = int(contents.records.size());
    QList<LevelFault> fileFaults;
    // Faults of the whole file carry a negative record. Starting at -1 lets them come first, and
    // once a fault of record 0 has been seen a later one at -1 breaks the order.
    int previousRecord = -1;
    for (const LevelProblem &problem : problems) {
        require(problem.record >= previousRecord, "the faults come in file order, those of the whole file first");
        previousRecord = problem.record;
        if (problem.record < 0) {
            require(problem.fault == LevelFault::PartRecord || problem.fault == LevelFault::NoRecord
                        || problem.fault == LevelFault::TooManyRecords,
                    "only a fault of the layout belongs to no record");
            require(problem.text.startsWith(QStringLiteral("file: ")), "a fault of the file says so");
            fileFaults.append(problem.fault);
            continue;
        }
        require(problem.record < records, "a check message names a record that was read");
        // Cell 0 means the fault concerns the record as a whole, while cells of the board count
        // from 1 to CellCount.
        require(problem.cell >= 0 && problem.cell <= TLevel::CellCount, "a check message names a cell of the board");
        // A fault at record 3 must begin "record 3: " when its cell is 0, and "record 3, cell 17:
        // " when its cell is 17.
        const QString place = problem.cell == 0
                                  ? QStringLiteral("record %1: ").arg(problem.record)
                                  : QStringLiteral("record %1, cell %2: ").arg(problem.record).arg(problem.cell);
        require(problem.text.startsWith(place), "a check message starts with its record and cell");
    }
    // Each comparison of two truth values works both ways: it fails on a fault that goes
    // unreported and on one reported without cause.
    require(fileFaults.contains(LevelFault::PartRecord) == (contents.trailingBytes() != 0),
            "a part record is reported exactly when there is one");
    require(fileFaults.contains(LevelFault::NoRecord) == (contents.wholeRecords() == 0),
            "a missing title record is reported exactly when it is missing");
    require(fileFaults.contains(LevelFault::TooManyRecords) == (contents.surplusRecords() > 0),
            "surplus records are reported exactly when there are some");
}

// A file that is all whole records, as many as the table holds, is written back byte for byte
// and reads back as the same records.
void checkRoundTrip(const QByteArray &bytes, const LevelFileContents &contents)
{
    const QString path = fuzz::scratchPath(QString::fromLatin1(LevelFileName));
    // writeLevelFile returns an error text, so an empty one means success.
    require(writeLevelFile(path, contents.records).isEmpty(), "the records can be written");
    QFile written(path);
    require(written.open(QIODevice::ReadOnly), "the written file opens");
    // Byte equality can be asked only because the caller admits no file with trailing bytes or
    // surplus records, which the records alone could not give back.
    require(written.readAll() == bytes, "the written file is byte-equal to the file read");
    const LevelFileReading again = readLevelFile(path);
    require(again.error.isEmpty(), "the written file reads");
    require(again.contents.size == contents.size && again.contents.records == contents.records,
            "the written file reads as the same records");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const LevelFileContents contents = parseLevelBytes(bytes);

    require(contents.size == bytes.size(), "the size is the number of bytes");
    require(contents.records.size() <= std::size_t(LevelCapacity), "at most the table's records are kept");
    // With room for LevelCapacity records, a file of two more still yields LevelCapacity, and a
    // file of three whole records and a part yields three.
    require(qint64(contents.records.size()) == std::min<qint64>(contents.wholeRecords(), LevelCapacity),
            "every whole record the table has room for is kept");
    // Record k starts at byte k * RecordSize, as the records lie one after another without a
    // header. The count was compared with the whole records above, before it is used here to index
    // the input.
    for (std::size_t k = 0; k < contents.records.size(); ++k)
        require(std::memcmp(&contents.records[k], data + k * RecordSize, RecordSize) == 0,
                "a record holds its bytes of the file");
    // An empty input has no trailing bytes but no record either, so it must count as unplayable.
    // Surplus records do not enter into this condition.
    require(contents.playableByGame() == (contents.trailingBytes() == 0 && !contents.records.empty()),
            "the game plays exactly a file of whole records");

    checkProblems(contents);
    // An empty input passes this test too, so writing no records must give an empty file that
    // reads back without an error.
    if (contents.trailingBytes() == 0 && contents.surplusRecords() == 0)
        checkRoundTrip(bytes, contents);
    return 0;
}
