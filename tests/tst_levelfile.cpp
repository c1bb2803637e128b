// SPDX-License-Identifier: GPL-3.0-or-later

#include "atomicfile.h"
#include "childprocess.h"
#include "filepath.h"
#include "filesizelimit.h"
#include "levelfile.h"
#include "levelfixtures.h"
#include "syscallfilters.h"
#include "systemerror.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <filesystem>
#include <iterator>

#include <sys/stat.h>
#include <unistd.h>

using namespace tarso;

namespace {

// Bytes that differ in every record and at every offset, so a shifted or mixed-up record shows.
QByteArray patternBytes(qint64 size)
{
    // The buffer may start uninitialized because the loop below writes each of its bytes. A size
    // of 0 gives an empty array and the loop does not run.
    QByteArray bytes(size, Qt::Uninitialized);
    // Offset i gets seven times its record number plus i modulo 251, cut to one byte. Offset 0
    // gives 0, while offset 520, the first byte of the second record, gives 7 + 18 = 25. Since 251
    // does not divide 520, the count does not start afresh with a record.
    for (qint64 i = 0; i < size; ++i)
        bytes[i] = char((i / RecordSize) * 7 + i % 251);
    return bytes;
}

// How many files a folder holds. QDir leaves out those whose names are no UTF-8.
int filesIn(const QString &folder)
{
    // The iterator takes the name as bytes and leaves out only "." and "..", so hidden files and
    // subfolders are counted as well. It throws when the folder cannot be opened.
    const std::filesystem::directory_iterator files(QFile::encodeName(folder).toStdString());
    // Argument lookup finds begin and end in std::filesystem. Counting uses the iterator up: it
    // can be walked only once.
    return int(std::distance(begin(files), end(files)));
}

} // namespace

// Tests reading, writing and copying level files on real files, pipes and links in temporary
// folders. Qt Test runs the private slots in the order declared; a slot whose name ends in _data
// fills the table of rows that the slot of the same name without that ending fetches, one run for
// each row. Where a case needs a save to fail, it lowers the file size limit, names a missing
// folder or filters a system call.
class LevelFileTest : public QObject {
    Q_OBJECT

private slots:
    void readsWholeRecordsAndJudgesTheLayout_data();
    void readsWholeRecordsAndJudgesTheLayout();
    void missingFileIsAnError();
    void writtenFileReadsBackByteForByte();
    void writingReplacesTheWholeFile();
    void failedWriteReportsAndCreatesNothing();
    void writeCutShortLeavesTheOldFile();
    void copyIsByteForByteAndCutShortLeavesTheOld();
    void aTargetThatIsNoRegularFileIsLeftAlone();
    void copyToANewFileNeverReplacesOne();
    void copyToANewFileCutShortLeavesNothing();
    void fifoWithoutAWriterIsRefusedAtOnce();
    void saveWritesThroughSymbolicLinks_data();
    void saveWritesThroughSymbolicLinks();
    void saveReportsAFolderThatWasNotSynced_data();
    void saveReportsAFolderThatWasNotSynced();
    void streamReadsLikeAFileUpToTheLargestLevelFile_data();
    void streamReadsLikeAFileUpToTheLargestLevelFile();
    void endlessStreamIsReadOnlyPastTheLargestLevelFile();
    void nameKeepsBytesThatAreNoUtf8_data();
    void nameKeepsBytesThatAreNoUtf8();
    void fileNamedByBytesThatAreNoUtf8IsWrittenCopiedAndRead();

private:
    // One folder serves several cases and lasts as long as the test object. They share it without
    // clashing because each case uses file names of its own; a new case has to do the same, or use
    // a folder of its own as the cases that list a whole folder do.
    QTemporaryDir directory;
};

void LevelFileTest::readsWholeRecordsAndJudgesTheLayout_data()
{
    // Qt Test does not convert between number types here: a value streamed into a row must have
    // exactly its column's type, which is why the sizes below are wrapped in qint64.
    QTest::addColumn<qint64>("size");
    QTest::addColumn<int>("recordsRead");
    QTest::addColumn<bool>("playable");
    QTest::addColumn<qint64>("trailingBytes");
    QTest::addColumn<qint64>("surplusRecords");

    QTest::newRow("title record alone") << qint64(520) << 1 << true << qint64(0) << qint64(0);
    // 520 * 101 = 52520 bytes fill the table exactly, so nothing trails and nothing is surplus.
    QTest::newRow("a full table") << qint64(520 * 101) << 101 << true << qint64(0) << qint64(0);
    // 620 bytes are one whole record and 100 bytes over. The whole record is still read, but the
    // piece makes the file unplayable.
    QTest::newRow("one record and a piece") << qint64(520 + 100) << 1 << false << qint64(100) << qint64(0);
    QTest::newRow("a hundred records and a piece")
        << qint64(520 * 100 + 100) << 100 << false << qint64(100) << qint64(0);
    QTest::newRow("a piece alone") << qint64(100) << 0 << false << qint64(100) << qint64(0);
    // An empty file can be read without an error, yet with no record in it there is nothing to
    // play.
    QTest::newRow("empty file") << qint64(0) << 0 << false << qint64(0) << qint64(0);
    // Of 102 whole records the first 101 are read and the last one is only counted. Surplus
    // records, unlike a trailing piece, leave the file playable.
    QTest::newRow("one record more than the table") << qint64(520 * 102) << 101 << true << qint64(0) << qint64(1);
    // Three bytes past a full table count as trailing bytes and not as a surplus record, so this
    // file is not playable though its table is complete.
    QTest::newRow("a full table and a piece") << qint64(520 * 101 + 3) << 101 << false << qint64(3) << qint64(0);
}

void LevelFileTest::readsWholeRecordsAndJudgesTheLayout()
{
    QFETCH(qint64, size);
    QFETCH(int, recordsRead);
    QFETCH(bool, playable);
    QFETCH(qint64, trailingBytes);
    QFETCH(qint64, surplusRecords);

    // The rows write to the same path one after the other, and long rows come before short ones.
    // Bytes left over from an earlier row would show in the size compared below.
    const QString path = directory.filePath(QStringLiteral("Tarso.dat"));
    const QByteArray bytes = patternBytes(size);
    test::writeFileBytes(path, bytes);

    const LevelFileReading reading = readLevelFile(path);
    // An odd layout is no reading error: the message stays empty in every row, and the verdict
    // lies in the contents alone.
    QCOMPARE(reading.error, QString());
    const LevelFileContents &contents = reading.contents;
    QCOMPARE(int(contents.records.size()), recordsRead);
    QCOMPARE(contents.size, size);
    QCOMPARE(contents.playableByGame(), playable);
    QCOMPARE(contents.trailingBytes(), trailingBytes);
    QCOMPARE(contents.surplusRecords(), surplusRecords);
    // Turning the records back into bytes compares every field at once. Only the whole records
    // count, so for 620 bytes the first 520 are compared.
    QCOMPARE(levelBytes(contents.records), bytes.first(qsizetype(recordsRead) * RecordSize));
}

void LevelFileTest::missingFileIsAnError()
{
    const QString path = directory.filePath(QStringLiteral("missing.dat"));
    const LevelFileReading reading = readLevelFile(path);
    // The message has to name the file. The contents stay empty and unplayable, so a caller that
    // looks only at them does not take a missing file for a level set.
    QVERIFY(reading.error.contains(path));
    QVERIFY(reading.contents.records.empty());
    QVERIFY(!reading.contents.playableByGame());
}

void LevelFileTest::writtenFileReadsBackByteForByte()
{
    // The records are filled with the pattern and not with sensible levels, so a field that is
    // changed on the way out or back in shows up.
    const LevelFileContents written = parseLevelBytes(patternBytes(3 * RecordSize));
    const QString path = directory.filePath(QStringLiteral("written.dat"));
    QCOMPARE(writeLevelFile(path, written.records), QString());

    const LevelFileReading reading = readLevelFile(path);
    QCOMPARE(reading.error, QString());
    QVERIFY(reading.contents.records == written.records);
    QCOMPARE(reading.contents.size, 3 * RecordSize);
}

void LevelFileTest::writingReplacesTheWholeFile()
{
    const QString path = directory.filePath(QStringLiteral("shrinking.dat"));
    // The old file has 5 * 520 + 7 = 2607 bytes and the new one 520. Writing over the start
    // without cutting the rest off would leave 2087 old bytes behind.
    test::writeFileBytes(path, patternBytes(5 * RecordSize + 7));

    const TLevel title = NewLevelTemplate();
    QCOMPARE(writeLevelFile(path, std::span(&title, 1)), QString());
    // The file is read raw and not through readLevelFile, so that leftover bytes would be part of
    // the comparison.
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), levelBytes(std::span(&title, 1)));
}

void LevelFileTest::failedWriteReportsAndCreatesNothing()
{
    const QString path = directory.filePath(QStringLiteral("no such folder/Tarso.dat"));
    const TLevel title = NewLevelTemplate();
    const QString error = writeLevelFile(path, std::span(&title, 1));
    QVERIFY(error.contains(path));
    // The save must not make the missing folder on its own, so the path still leads nowhere
    // afterwards.
    QVERIFY(!QFile::exists(path));
}

void LevelFileTest::writeCutShortLeavesTheOldFile()
{
    const QString path = directory.filePath(QStringLiteral("full disk.dat"));
    const QByteArray old = patternBytes(2 * RecordSize);
    test::writeFileBytes(path, old);

    const LevelFileContents larger = parseLevelBytes(patternBytes(5 * RecordSize));
    // Declared outside the block so that the message outlives the limit, which ends with the block
    // and no longer applies when the file is checked.
    QString error;
    {
        // The limit of three records lies between the old file's two and the new one's five, so
        // only the larger data can run into it.
        const test::FileSizeLimit limit(3 * RecordSize);
        error = writeLevelFile(path, larger.records);
    }
    QVERIFY(error.contains(path));
    // The message has the path in it and the system's reason at its end. The reason must be the
    // one of the failed write, not of some later step of tidying up.
    QVERIFY2(error.endsWith(systemErrorText(EFBIG)), qPrintable(error));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), old);
}

void LevelFileTest::copyIsByteForByteAndCutShortLeavesTheOld()
{
    // The source is no whole number of records and larger than the table: a copy keeps it all.
    const QString source = directory.filePath(QStringLiteral("oversized.dat"));
    // 103 * 520 + 17 = 53577 bytes, more than the 52520 of a full table. A copy that went through
    // the level reader would lose the surplus records and the piece.
    const QByteArray found = patternBytes(103 * RecordSize + 17);
    test::writeFileBytes(source, found);
    const QString target = directory.filePath(QStringLiteral("copy.bak"));
    const QByteArray old = patternBytes(RecordSize);
    test::writeFileBytes(target, old);

    QString error;
    {
        const test::FileSizeLimit limit(3 * RecordSize);
        error = copyFileAtomically(source, target);
    }
    // The copy gives the system's text alone, where writeLevelFile also names the path; hence the
    // exact comparison here.
    QCOMPARE(error, systemErrorText(EFBIG));
    QFile cut(target);
    QVERIFY(cut.open(QIODevice::ReadOnly));
    QCOMPARE(cut.readAll(), old);
    // A file replaced by a rename stays reachable through a handle opened before it, so the second
    // check opens the path again.
    cut.close();

    // The same call without the limit must succeed, which also shows that the failed attempt left
    // nothing in its way.
    QCOMPARE(copyFileAtomically(source, target), QString());
    QFile copy(target);
    QVERIFY(copy.open(QIODevice::ReadOnly));
    QCOMPARE(copy.readAll(), found);
}

// The rename that completes a save would put a plain file in the place of a pipe or a device.
void LevelFileTest::aTargetThatIsNoRegularFileIsLeftAlone()
{
    const QString pipe = directory.filePath(QStringLiteral("pipe.dat"));
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const TLevel title = NewLevelTemplate();

    QVERIFY(writeLevelFile(pipe, std::span(&title, 1)).contains(QStringLiteral("no regular file")));
    const QString source = directory.filePath(QStringLiteral("source.dat"));
    // The source is an ordinary file, so the refusal below can only be about the target.
    test::writeFileBytes(source, patternBytes(RecordSize));
    QVERIFY(copyFileAtomically(source, pipe).contains(QStringLiteral("no regular file")));
    // Both checks are needed: a pipe that had been removed would be no regular file either, and a
    // plain file put in its place would exist.
    QVERIFY(!QFileInfo(pipe).isFile());
    QVERIFY(QFileInfo(pipe).exists());
}

void LevelFileTest::copyToANewFileNeverReplacesOne()
{
    const QString source = directory.filePath(QStringLiteral("stock.dat"));
    const QByteArray stock = patternBytes(3 * RecordSize);
    test::writeFileBytes(source, stock);
    const QString target = directory.filePath(QStringLiteral("first-use.dat"));

    QCOMPARE(copyFileToNewFile(source, target), QString());
    QCOMPARE(test::fileBytes(target), stock);

    const QByteArray own = patternBytes(RecordSize);
    // The player's file is one record and the stock three, so a replacement would show in the
    // length already.
    test::writeFileBytes(target, own);
    // Any message will do here. What counts is that the copy reports a failure and does not touch
    // the file that is there.
    QVERIFY(!copyFileToNewFile(source, target).isEmpty());
    QCOMPARE(test::fileBytes(target), own);
}

void LevelFileTest::copyToANewFileCutShortLeavesNothing()
{
    const QString source = directory.filePath(QStringLiteral("large-stock.dat"));
    test::writeFileBytes(source, patternBytes(41 * RecordSize));
    // This case lists the whole folder afterwards, so it cannot use the shared one, where the
    // files of other cases lie.
    QTemporaryDir folder;
    const QString target = QDir(folder.path()).filePath(QStringLiteral("Tarso.dat"));

    QString error;
    {
        const test::FileSizeLimit limit(3 * RecordSize);
        error = copyFileToNewFile(source, target);
    }
    QVERIFY(!error.isEmpty());
    // Hidden files are listed too, so a temporary file with a leading dot would be found as well
    // as a piece under the target's own name.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

// Opening a FIFO for reading waits for a writer: the game and the editor would hang at start.
void LevelFileTest::fifoWithoutAWriterIsRefusedAtOnce()
{
    QTemporaryDir folder;
    const QString fifo = folder.filePath(QStringLiteral("Tarso.dat"));
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);

    // Nothing in this test opens the writing end, so an opening that waits for a writer would
    // never come back from this call.
    const LevelFileReading reading = readLevelFile(fifo);
    QVERIFY2(reading.error.contains(fifo) && reading.error.contains(QStringLiteral("no regular file")),
             qPrintable(reading.error));
    QVERIFY(reading.contents.records.empty());
    // The pipe is now the source of a copy. It must be refused before a backup file appears, or an
    // empty one could pass for a real backup.
    const QString backup = folder.filePath(QStringLiteral("Tarso.bak"));
    QVERIFY(copyFileAtomically(fifo, backup).contains(QStringLiteral("no regular file")));
    QVERIFY(!QFile::exists(backup));
}

void LevelFileTest::saveWritesThroughSymbolicLinks_data()
{
    QTest::addColumn<QStringList>("links"); // "name>leads to"; "%1" is the folder
    QTest::addColumn<QString>("existing");  // a file there before, "" for none
    QTest::addColumn<QString>("written");   // the file the save writes, "" when it fails

    // Qt Test turns a plain character literal into a QString, so these rows can leave out
    // QStringLiteral.
    QTest::newRow("to a file") << QStringList{"Tarso.dat>stock.dat"} << "stock.dat" << "stock.dat";
    QTest::newRow("to no file yet") << QStringList{"Tarso.dat>levels.dat"} << "" << "levels.dat";
    QTest::newRow("to no file yet, by its full name") << QStringList{"Tarso.dat>%1/levels.dat"} << "" << "levels.dat";
    // Here a folder on the way is itself a link: Tarso.dat leads to sets/levels.dat and sets leads
    // to set, so the file has to appear as set/levels.dat.
    QTest::newRow("to no file yet in a folder beside")
        << QStringList{"sets>set", "Tarso.dat>sets/levels.dat"} << "" << "set/levels.dat";
    QTest::newRow("through a second link to no file yet")
        << QStringList{"Tarso.dat>second", "second>levels.dat"} << "" << "levels.dat";
    // The link can be followed, but the folder it names does not exist and the save does not make
    // it, so the row expects a failure.
    QTest::newRow("into a folder that is missing") << QStringList{"Tarso.dat>missing/levels.dat"} << "" << "";
}

// A save through a link replaces the file the link leads to, or makes it where it is not yet
// there, and the link stays: the player's own link to a level file elsewhere keeps leading there.
void LevelFileTest::saveWritesThroughSymbolicLinks()
{
    QFETCH(QStringList, links);
    QFETCH(QString, existing);
    QFETCH(QString, written);
    QTemporaryDir folder;
    const QDir dir(folder.path());
    QVERIFY(dir.mkdir(QStringLiteral("set")));
    if (!existing.isEmpty())
        test::writeFileBytes(dir.filePath(existing), "old");
    for (const QString &link : links) {
        const QStringList parts = link.split(u'>');
        // A row names the link first and its goal second, while QFile::link takes the goal first.
        // "Tarso.dat>%1/levels.dat" becomes a link to the full path, with the temporary folder in
        // place of %1. A goal without a folder is looked up from where the link lies, not from the
        // current folder.
        QVERIFY(QFile::link(QString(parts[1]).replace(QStringLiteral("%1"), folder.path()), dir.filePath(parts[0])));
    }
    const TLevel title = NewLevelTemplate();

    const QString error = writeLevelFile(dir.filePath(QStringLiteral("Tarso.dat")), std::span(&title, 1));

    // Checked before the two outcomes part, so the link must survive a failed save too.
    QVERIFY(QFileInfo(dir.filePath(QStringLiteral("Tarso.dat"))).isSymLink());
    if (written.isEmpty()) {
        QVERIFY2(error.endsWith(systemErrorText(ENOENT)), qPrintable(error));
        return;
    }
    QCOMPARE(error, QString());
    QCOMPARE(test::fileBytes(dir.filePath(written)), levelBytes(std::span(&title, 1)));
}

void LevelFileTest::saveReportsAFolderThatWasNotSynced_data()
{
    QTest::addColumn<QString>("save");
    QTest::newRow("replacing a file") << QStringLiteral("replace");
    QTest::newRow("making a file") << QStringLiteral("new");
    QTest::newRow("copying to a new file") << QStringLiteral("copy");
}

// A save has renamed or linked its new file into the folder; the folder is synced after it, so
// that a power cut does not bring back the old file. Where the disk fails that sync, the save
// says so. The failure is made in a child of the test, whose system calls are filtered.
void LevelFileTest::saveReportsAFolderThatWasNotSynced()
{
    QFETCH(QString, save);
    QTemporaryDir folder;
    const QString target = folder.filePath(QStringLiteral("Tarso.dat"));
    const QString source = folder.filePath(QStringLiteral("stock.dat"));
    test::writeFileBytes(source, "stock");
    // Only the replacing row starts with a target. The other two make a new file, and an existing
    // one would stop them before the sync this case is about.
    if (save == QStringLiteral("replace"))
        test::writeFileBytes(target, "old");

    const auto saveOnce = [&] {
        if (save == QStringLiteral("replace"))
            return writeFileAtomically(target, "new");
        if (save == QStringLiteral("new"))
            return writeNewFile(target, "new");
        return copyFileToNewFile(source, target);
    };
    // The child runs this first. An empty text lets it go on to the save; otherwise the text gives
    // the reason for skipping.
    const auto filterFsync = [] {
        return test::failFsync() ? QString() : QStringLiteral("no system-call filter here");
    };

    // The child has its own memory, so its message comes back as bytes: written as UTF-8 there and
    // read as UTF-8 below.
    const test::ChildRun run = test::runInChild(filterFsync, [&] { return saveOnce().toUtf8(); });
    // The skip is looked at first, because without the filter the save was not put to the test and
    // its result means nothing.
    if (!run.skipReason.isEmpty())
        QSKIP(qPrintable(run.skipReason));
    QCOMPARE(run.failure, QString());
    const QString error = QString::fromUtf8(run.result);
    QVERIFY2(error.endsWith(systemErrorText(EIO)), qPrintable(error));
}

void LevelFileTest::streamReadsLikeAFileUpToTheLargestLevelFile_data()
{
    // The other test's rows are added to this test's own table. The columns playable and
    // surplusRecords are simply not fetched here.
    readsWholeRecordsAndJudgesTheLayout_data();
}

void LevelFileTest::streamReadsLikeAFileUpToTheLargestLevelFile()
{
    QFETCH(qint64, size);
    QFETCH(int, recordsRead);
    QFETCH(qint64, trailingBytes);

    QByteArray bytes = patternBytes(size);
    // QBuffer reads from the array itself and not from a copy, so the array has to outlive the
    // stream and must not be const.
    QBuffer stream(&bytes);
    QVERIFY(stream.open(QIODevice::ReadOnly));
    const LevelFileReading reading = readLevelStream(stream, QStringLiteral("the pipe"));
    // Here a stream differs from a file. 102 records, 53040 bytes, are read from a file with one
    // surplus, but refused from a stream, as are 52523 bytes. Exactly 52520 bytes still pass.
    if (size > LargestLevelFile) {
        QVERIFY2(reading.error.startsWith(QStringLiteral("the pipe holds more than 52520 bytes")),
                 qPrintable(reading.error));
        QVERIFY(reading.contents.records.empty());
        return;
    }
    QCOMPARE(reading.error, QString());
    QCOMPARE(int(reading.contents.records.size()), recordsRead);
    QCOMPARE(reading.contents.size, size);
    QCOMPARE(reading.contents.trailingBytes(), trailingBytes);
    QCOMPARE(levelBytes(reading.contents.records), bytes.first(qsizetype(recordsRead) * RecordSize));
}

void LevelFileTest::endlessStreamIsReadOnlyPastTheLargestLevelFile()
{
    QFile endless(QStringLiteral("/dev/zero"));
    // /dev/zero never ends, so a reader that waits for the end would not return. Unbuffered keeps
    // QFile from reading ahead on its own.
    QVERIFY(endless.open(QIODevice::ReadOnly | QIODevice::Unbuffered));
    const LevelFileReading reading = readLevelStream(endless, QStringLiteral("/dev/zero"));
    QVERIFY2(reading.error.startsWith(QStringLiteral("/dev/zero holds more than")), qPrintable(reading.error));
}

void LevelFileTest::nameKeepsBytesThatAreNoUtf8_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("shown");

    // C3 A4 is ä and E2 82 AC is €. Both are valid, so the name is shown as plain text.
    QTest::newRow("UTF-8 throughout") << QByteArray("Stufen \xC3\xA4\xE2\x82\xAC.dat")
                                      << QStringLiteral(u"Stufen ä€.dat");
    QTest::newRow("a byte that starts nothing") << QByteArray("a\xFF.dat") << QStringLiteral("a\\xFF.dat");
    QTest::newRow("a Latin-1 umlaut") << QByteArray("Gr\xFCn") << QStringLiteral("Gr\\xFCn");
    // E2 announces a sequence of three bytes, but only one more follows. Each byte is then shown
    // on its own, not the pair as one sign.
    QTest::newRow("a sequence cut short") << QByteArray("\xE2\x82") << QStringLiteral("\\xE2\\x82");
    // C0 AF would decode to a slash in a form longer than needed. UTF-8 forbids that form, so it
    // must not turn into a path separator.
    QTest::newRow("an overlong slash") << QByteArray("\xC0\xAF") << QStringLiteral("\\xC0\\xAF");
    // ED B2 80 would decode to U+DC80, half of a surrogate pair, which UTF-8 does not allow.
    QTest::newRow("an encoded surrogate") << QByteArray("\xED\xB2\x80") << QStringLiteral("\\xED\\xB2\\x80");
    // Valid UTF-8 of four bytes, which a QString holds as two surrogates. They belong together and
    // must not be taken for stray bytes.
    QTest::newRow("a character beyond 16 bits") << QByteArray("\xF0\x9F\x90\x9B") << QStringLiteral(u"\U0001F41B");
}

// A name is bytes: text that stands for it turns back into the very bytes, and a message shows
// the bytes that are no UTF-8 one by one.
void LevelFileTest::nameKeepsBytesThatAreNoUtf8()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, shown);

    const FilePath path = FilePath::fromNative(bytes);
    QCOMPARE(path.shown(), shown);
    QCOMPARE(FilePath(path.text()).native(), bytes);
}

void LevelFileTest::fileNamedByBytesThatAreNoUtf8IsWrittenCopiedAndRead()
{
    QTemporaryDir folder;
    const QByteArray native = QFile::encodeName(folder.path());
    // The two names differ in their odd byte, FF and FE, as well as in their ending.
    const FilePath levels = FilePath::fromNative(native + "/Stufen\xFF.dat");
    const FilePath backup = FilePath::fromNative(native + "/Stufen\xFE.bak");
    const std::vector<TLevel> records = test::titleAndTwoLevels();

    QCOMPARE(writeLevelFile(levels, records), QString());
    QCOMPARE(copyFileAtomically(levels, backup), QString());
    // access gets the raw bytes, so it asks for exactly these names without Qt decoding them in
    // between.
    QCOMPARE(::access(levels.native().constData(), F_OK), 0);
    QCOMPARE(::access(backup.native().constData(), F_OK), 0);
    // Two entries and no more: a file written under a garbled name or a temporary file left behind
    // would make three.
    QCOMPARE(filesIn(folder.path()), 2);
    // The backup is read and not the first file, so the records have been through both the write
    // and the copy.
    const LevelFileReading reading = readLevelFile(backup);
    QCOMPARE(reading.error, QString());
    QVERIFY(reading.contents.records == records);
}

// This main sets up a QCoreApplication only, so the tests run without a display. The moc file is
// included below it because the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(LevelFileTest)
#include "tst_levelfile.moc"
