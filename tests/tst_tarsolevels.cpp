// SPDX-License-Identifier: GPL-3.0-or-later

#include "boardpicture.h"
#include "cellcodes.h"
#include "levelfile.h"
#include "levelfixtures.h"
#include "systemerror.h"
#include "textlevel.h"

#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include "programrun.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <sys/resource.h>
#include <sys/stat.h>

using namespace tarso;

namespace {

using Run = test::ProgramRun;
using test::runProgram;

// Runs the command-line tool as its own process, so the tests see what a user sees: the exit code
// and the texts on standard output and standard error. Without `input` the byte array passed on is
// empty.
Run runTool(const QStringList &arguments, const QByteArray &input = QByteArray())
{
    return runProgram(QStringLiteral(TARSO_LEVELS_TOOL), arguments, input);
}

// Runs `script` in the shell, which puts together names that are no UTF-8 (QProcess would pass
// them on as UTF-8); the script finds the tool in $0 and `folder` in $1.
Run runToolInShell(const QString &script, const QString &folder)
{
    // `sh -c` gives the first word behind the script to $0 and the next to $1. The folder's path
    // thus arrives as an argument and needs no quoting inside the script text.
    return runProgram(QStringLiteral("/bin/sh"),
                      {QStringLiteral("-c"), script, QStringLiteral(TARSO_LEVELS_TOOL), folder}, QByteArray());
}

// A file by the bytes of its name, which std::fstream passes on as they are.
void writeNativeFile(const QByteArray &name, const QByteArray &bytes)
{
    std::ofstream file(name.constData(), std::ios::binary);
    file.write(bytes.constData(), bytes.size());
    // An open that fails leaves the stream in its failed state, and write does nothing on such a
    // stream, so this one test also catches a path that cannot be opened. qFatal ends the whole
    // run, since a test without its fixture would blame the tool.
    if (!file)
        qFatal("cannot write the fixture %s", name.constData());
}

// How many files a folder holds. QDir leaves out those whose names are no UTF-8.
int filesIn(const QString &folder)
{
    const std::filesystem::directory_iterator files(QFile::encodeName(folder).toStdString());
    // The iterator leaves out the entries "." and "..", so a folder holding two fixtures counts as
    // 2. A default-made iterator is the end of the range, and distance walks the folder once to
    // reach it.
    return int(std::distance(begin(files), end(files)));
}

// Reads a file by the bytes of its name. One that cannot be opened yields no bytes, so a test that
// expects a certain start then fails on its comparison.
QByteArray nativeFileBytes(const QByteArray &name)
{
    std::ifstream file(name.constData(), std::ios::binary);
    // istreambuf_iterator hands over raw characters without skipping white space, as binary
    // contents need; the empty braces make the iterator that marks the end of the stream.
    return QByteArray::fromStdString(std::string(std::istreambuf_iterator<char>(file), {}));
}

} // namespace

// Tests the tool from outside, by its arguments, input, output, files and exit codes. Across the
// cases, 0 stands for success, 1 for a command that ran but found faults or could make nothing,
// and 2 for usage, input or output that it refuses or cannot handle. The level code linked into
// the test builds fixtures and expected results.
class TarsoLevelsToolTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs a slot with the one of the same name ending in _data: that one fills a table
    // first, then the test runs once for each row. The names must stay in step, or QFETCH finds no
    // data.
    void badUsageExitsWithTwo_data();
    void badUsageExitsWithTwo();
    void stockLevelSetPassesTheCheck();
    void checkListsEveryPlantedFaultAndFails();
    void checkReportsAPartRecord();
    void checkWritesPasswordsAsDumpDoes_data();
    void checkWritesPasswordsAsDumpDoes();
    void dumpThenBuildReproducesTheStockFile();
    void dumpShowsOneRecord();
    void outputThatCannotBeWrittenFails();
    void levelFileBeyondTheFileSizeLimitFailsWithItsReason();
    void fileNamesThatAreNoUtf8ReachTheFileSystem_data();
    void fileNamesThatAreNoUtf8ReachTheFileSystem();
    void inputThatIsNoRegularFileIsRefusedAtOnce_data();
    void inputThatIsNoRegularFileIsRefusedAtOnce();
    void standardInputIsReadAsAStream_data();
    void standardInputIsReadAsAStream();
    void outputNamingAnInputIsRefused_data();
    void outputNamingAnInputIsRefused();
    void renderDrawsARecordAsTheGameShowsIt_data();
    void renderDrawsARecordAsTheGameShowsIt();
    void buildNamesTheSourceAndLineOfAnError();
    void playReproducesAGameFromItsSeed();
    void playReportsEachEventsState();
    void playTakesATempoBeforeItsEvents_data();
    void playTakesATempoBeforeItsEvents();
    void playRefusesBadInput_data();
    void playRefusesBadInput();
    void generatedLevelFileIsOneTheGamePlays();

private:
    // One folder for the whole run, removed with the test object. Tests sharing it must use file
    // names of their own; those that count files or make a link or FIFO under a fixed name take a
    // fresh local folder instead.
    QTemporaryDir directory;
};

// Each row pairs a command line with its exit code. Apart from the fault it is named after, a
// row's arguments should be good, so that the tool has no other reason to refuse them.
void TarsoLevelsToolTest::badUsageExitsWithTwo_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");

    const QString stock = QStringLiteral(TARSO_STOCK_LEVEL_FILE);
    QTest::newRow("no command") << QStringList{} << 2;
    QTest::newRow("help") << QStringList{QStringLiteral("--help")} << 0;
    QTest::newRow("unknown command") << QStringList{QStringLiteral("print"), stock} << 2;
    QTest::newRow("check without a file") << QStringList{QStringLiteral("check")} << 2;
    QTest::newRow("check of a missing file")
        << QStringList{QStringLiteral("check"), QStringLiteral("/no/such/Tarso.dat")} << 2;
    // The stock file ends at record 40. Number 101 is beyond any level file as well: the largest
    // has 52520 bytes, which is 101 records of 520 bytes, numbered 0 to 100.
    QTest::newRow("dump of a missing record") << QStringList{QStringLiteral("dump"), stock, QStringLiteral("101")} << 2;
    // The file has to exist, so that the row fails for want of record 0 and not for want of a
    // file. It is written while the table is built, and the shared folder keeps it until the rows
    // run.
    const QString empty = directory.filePath(QStringLiteral("empty.dat"));
    test::writeFileBytes(empty, QByteArray());
    QTest::newRow("dump of a record of an empty file")
        << QStringList{QStringLiteral("dump"), empty, QStringLiteral("0")} << 2;
    QTest::newRow("dump of a record that is no number")
        << QStringList{QStringLiteral("dump"), stock, QStringLiteral("one")} << 2;
    QTest::newRow("build without a target") << QStringList{QStringLiteral("build"), QStringLiteral("a.txt")} << 2;
    QTest::newRow("build without a source")
        << QStringList{QStringLiteral("build"), QStringLiteral("-o"), QStringLiteral("x.dat")} << 2;
    QTest::newRow("build of a missing source") << QStringList{QStringLiteral("build"), QStringLiteral("/no/such.txt"),
                                                              QStringLiteral("-o"), QStringLiteral("x.dat")}
                                               << 2;
    const QString rating = QStringLiteral("--rating");
    QTest::newRow("generate without a rating") << QStringList{QStringLiteral("generate")} << 2;
    // The last row shows that 10 is still on the scale, since it ends with 1 and not 2; 11 is the
    // next whole number above it.
    QTest::newRow("generate at a rating off the scale")
        << QStringList{QStringLiteral("generate"), rating, QStringLiteral("11")} << 2;
    QTest::newRow("generate in no style")
        << QStringList{QStringLiteral("generate"), rating, QStringLiteral("3"), QStringLiteral("--style"),
                       QStringLiteral("castle")}
        << 2;
    // The day and the rating are each well formed, so it is their use together that is refused.
    QTest::newRow("generate a day with a rating")
        << QStringList{QStringLiteral("generate"), QStringLiteral("--day"), QStringLiteral("2027-01-04"), rating,
                       QStringLiteral("3")}
        << 2;
    // The text has the shape of a date, but February has no 30th day, so checking the digits and
    // dashes alone would let it through.
    QTest::newRow("generate a day that is no date")
        << QStringList{QStringLiteral("generate"), QStringLiteral("--day"), QStringLiteral("2027-02-30")} << 2;
    // A rating the style does not reach is no fault of the usage: nothing is made.
    QTest::newRow("generate rooms at a rating they do not reach")
        << QStringList{QStringLiteral("generate"), rating, QStringLiteral("10"), QStringLiteral("--style"),
                       QStringLiteral("rooms")}
        << 1;
}

void TarsoLevelsToolTest::badUsageExitsWithTwo()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);

    const Run run = runTool(arguments);
    QCOMPARE(run.exitCode, exitCode);
    // Help that was asked for is a result and belongs on standard output; a failure must explain
    // itself on standard error, where a redirected output does not swallow it.
    if (exitCode != 0)
        QVERIFY2(!run.err.isEmpty(), "a failure says why on standard error");
    else
        QVERIFY(run.out.contains(QStringLiteral("usage: tarso-levels")));
}

void TarsoLevelsToolTest::stockLevelSetPassesTheCheck()
{
    const Run run = runTool({QStringLiteral("check"), QStringLiteral(TARSO_STOCK_LEVEL_FILE)});
    // Compared before the exit code, so that a failing run shows the tool's own message in the
    // test log and not just a number.
    QCOMPARE(run.err, QString());
    // The output ends with a line break, which has to be trimmed off before the end of the text
    // can be compared.
    QVERIFY2(run.out.trimmed().endsWith(QStringLiteral("no faults")), qPrintable(run.out));
    QCOMPARE(run.exitCode, 0);
}

void TarsoLevelsToolTest::checkListsEveryPlantedFaultAndFails()
{
    // The two levels share a password on purpose: that is the first of three planted faults. The
    // other two go into record 1 below.
    std::vector<TLevel> records{NewLevelTemplate(), test::validLevel("EINS"), test::validLevel("EINS")};
    // A row has 25 cells and numbering starts at 1, so cell 26 is the first of the second row and
    // lies on the left border, which may not be floor.
    records[1].cell(26) = Floor;
    // Cell 152 is the second cell of the seventh row (6 * 25 + 2), away from the border, so its
    // unknown code is the one fault there.
    records[1].cell(152) = 15;
    const QString path = directory.filePath(QStringLiteral("broken.dat"));
    QCOMPARE(writeLevelFile(path, records), QString());

    const Run run = runTool({QStringLiteral("check"), path});
    QCOMPARE(run.exitCode, 1);
    const QStringList lines = run.out.split(u'\n', Qt::SkipEmptyParts);
    // Three faults and the closing count. The empty piece behind the last line break was dropped
    // by the split.
    QCOMPARE(lines.size(), 4);
    // The order is part of what is tested: the unknown code at cell 152 comes before the border
    // fault at cell 26, so the faults of a record are not sorted by cell number.
    QVERIFY(lines[0].startsWith(path + QStringLiteral(": record 1, cell 152: unknown cell code 15")));
    QVERIFY(lines[1].startsWith(path + QStringLiteral(": record 1, cell 26: border cell")));
    // Of two equal passwords the later record is reported and the earlier one named. The pair
    // counts as one fault, which is why the total below is 3 and not 4.
    QVERIFY(lines[2].startsWith(path
                                + QStringLiteral(": record 2: password \"EINS\" is already the password of record 1")));
    QCOMPARE(lines[3], path + QStringLiteral(": 3 records, 3 faults"));
}

void TarsoLevelsToolTest::checkReportsAPartRecord()
{
    const QString path = directory.filePath(QStringLiteral("piece.dat"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    const TLevel title = NewLevelTemplate();
    // One whole record of 520 bytes and 100 bytes more make the 620 of the message. The file is
    // put together by hand because writeLevelFile takes complete records.
    file.write(levelBytes(std::span(&title, 1)) + QByteArray(100, 'x'));
    // Closing flushes the bytes to disk; the tool is another process and would not see what is
    // still in this one's buffer.
    file.close();

    const Run run = runTool({QStringLiteral("check"), path});
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.out.contains(QStringLiteral("620 bytes are not a whole number of 520-byte records")),
             qPrintable(run.out));
}

void TarsoLevelsToolTest::checkWritesPasswordsAsDumpDoes_data()
{
    QTest::addColumn<QByteArray>("password");
    QTest::addColumn<QString>("written");

    // Control bytes are written as \x and two lower-case hex digits. The compiler ends the hex
    // escape in the input at the bracket, which is no hex digit, so the password has four bytes.
    QTest::newRow("a terminal's escape sequence") << QByteArray("\x1B[2J") << QStringLiteral(R"("\x1b[2J")");
    QTest::newRow("a line break") << QByteArray("EINS\nZWEI") << QStringLiteral(R"("EINS\x0aZWEI")");
    QTest::newRow("a carriage return") << QByteArray("AB\rCD") << QStringLiteral(R"("AB\x0dCD")");
    // The quote and the backslash have a meaning in the written form, so each gets a backslash
    // before it: the five bytes A"B\C become A\"B\\C between the quotes.
    QTest::newRow("a quote and a backslash") << QByteArray("A\"B\\C") << QStringLiteral(R"("A\"B\\C")");
    // QString::arg takes a per cent sign before a digit for a placeholder. If the password were
    // put into a message before a later argument, its %2 could be replaced by that argument.
    QTest::newRow("a per cent sign before a digit") << QByteArray("%2") << QStringLiteral(R"("%2")");
}

// A level file's password may hold any byte. The check names a password as the dump writes it,
// so that no control byte of a file reaches the terminal and each byte can be told.
void TarsoLevelsToolTest::checkWritesPasswordsAsDumpDoes()
{
    QFETCH(QByteArray, password);
    QFETCH(QString, written);
    std::vector<TLevel> records{NewLevelTemplate(), test::validLevel("EINS"), test::validLevel("EINS")};
    // Both levels get the same password, because the check quotes a password in its message about
    // a duplicate. That fault is also why exit code 1 is expected below.
    records[1].Password.assign(password);
    records[2].Password.assign(password);
    const QString path = directory.filePath(QStringLiteral("passwords.dat"));
    QCOMPARE(writeLevelFile(path, records), QString());

    const Run check = runTool({QStringLiteral("check"), path});
    const Run dump = runTool({QStringLiteral("dump"), path, QStringLiteral("2")});

    QCOMPARE(check.exitCode, 1);
    QVERIFY2(
        check.out.contains(QStringLiteral(": record 2: password %1 is already the password of record 1").arg(written)),
        qPrintable(check.out));
    // The line break behind the closing quote makes sure that nothing follows the password on its
    // line.
    QVERIFY2(dump.out.contains(QStringLiteral("password %1\n").arg(written)), qPrintable(dump.out));
    // Line breaks have to be let through, as they end the messages. One that came raw from a
    // password would still be caught, since the comparison above expects it written as \x0a.
    for (const QChar character : check.out)
        QVERIFY(character == u'\n' || character.category() != QChar::Other_Control);
}

// Takes the stock set through both directions: dump writes the records as text, build turns the
// text into records again. Anything the text form lost or changed would show as a differing byte.
void TarsoLevelsToolTest::dumpThenBuildReproducesTheStockFile()
{
    const QString stock = QStringLiteral(TARSO_STOCK_LEVEL_FILE);
    // Without a record number, dump writes the whole file, title included.
    const Run dump = runTool({QStringLiteral("dump"), stock});
    QCOMPARE(dump.exitCode, 0);

    const QString text = directory.filePath(QStringLiteral("stock.txt"));
    QFile file(text);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(dump.out.toUtf8());
    file.close();

    const QString rebuilt = directory.filePath(QStringLiteral("rebuilt.dat"));
    const Run build = runTool({QStringLiteral("build"), text, QStringLiteral("-o"), rebuilt});
    QCOMPARE(build.err, QString());
    QCOMPARE(build.exitCode, 0);
    // Two empty byte arrays compare equal, so the comparison below proves something only once the
    // stock file is known to have been read. With 41 records of 520 bytes it holds 21320 bytes.
    QVERIFY(!test::fileBytes(stock).isEmpty());
    QCOMPARE(test::fileBytes(rebuilt), test::fileBytes(stock));
}

void TarsoLevelsToolTest::dumpShowsOneRecord()
{
    const Run run = runTool({QStringLiteral("dump"), QStringLiteral(TARSO_STOCK_LEVEL_FILE), QStringLiteral("1")});
    QCOMPARE(run.exitCode, 0);
    QVERIFY(run.out.startsWith(QStringLiteral("level 1\npassword \"")));
    // Each record's text opens with a "level" line, so a second one would mean that more than the
    // record asked for was written.
    QCOMPARE(run.out.count(QStringLiteral("level ")), 1);
}

// A full disk under standard output: the command must not report success.
void TarsoLevelsToolTest::outputThatCannotBeWrittenFails()
{
    QProcess process;
    // Writes to /dev/full fail with "no space left on device". Output held in a buffer meets that
    // error only when it is flushed, so the tool has to check the flush as well.
    process.setStandardOutputFile(QStringLiteral("/dev/full"));
    process.start(QStringLiteral(TARSO_LEVELS_TOOL), {QStringLiteral("dump"), QStringLiteral(TARSO_STOCK_LEVEL_FILE)});
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitCode(), 2);
    QVERIFY(process.readAllStandardError().contains("cannot write the output"));
}

// Under a file-size limit (ulimit -f) a write beyond it raises SIGXFSZ, which ends a program
// at once unless it is ignored; ignored, the write fails with EFBIG and the tool says why. The
// tool gets the signal's default, as a shell gives it, and the C library's words in English.
void TarsoLevelsToolTest::levelFileBeyondTheFileSizeLimitFailsWithItsReason()
{
    const QString source = directory.filePath(QStringLiteral("two.txt"));
    const std::vector<TLevel> levels = test::distinctLevels(2);
    // Two records come to 1040 bytes, twice what the limit below allows, so the write is bound to
    // run into it.
    test::writeFileBytes(source, (formatTextLevel(0, levels[0]) + formatTextLevel(1, levels[1])).toUtf8());
    const QString target = directory.filePath(QStringLiteral("limited.dat"));

    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // LC_ALL overrides LANG and the other locale variables, whatever the machine running the test
    // has set.
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    process.setProcessEnvironment(environment);
    // Runs in the child process before the tool is started there, so neither the signal setting
    // nor the limit touches the test program. An ignored signal stays ignored across exec, so
    // without the reset the tool could pass by inheritance.
    process.setChildProcessModifier([] {
        std::signal(SIGXFSZ, SIG_DFL);
        // The soft and the hard limit are both one record, 520 bytes.
        const rlimit oneRecord{RecordSize, RecordSize};
        setrlimit(RLIMIT_FSIZE, &oneRecord);
    });
    process.start(QStringLiteral(TARSO_LEVELS_TOOL), {QStringLiteral("build"), source, QStringLiteral("-o"), target});
    QVERIFY(process.waitForFinished(60000));

    // A program ended by SIGXFSZ counts as a crash exit, so this tells a tool that reported the
    // failure from one that was killed by it.
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 2);
    const QByteArray message = process.readAllStandardError();
    QVERIFY2(message.contains("File too large"), message.constData());
    // The record that would have fitted must not stay behind either: half a level set under the
    // target's name could be taken for a finished one.
    QVERIFY(!QFile::exists(target));
}

void TarsoLevelsToolTest::fileNamesThatAreNoUtf8ReachTheFileSystem_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("says");
    QTest::addColumn<QByteArray>("made");      // the name of the file made in the folder, if any
    QTest::addColumn<QByteArray>("madeStart"); // its first bytes

    // printf turns \377 into the byte 0xFF, which occurs nowhere in valid UTF-8. The raw string
    // needs its own delimiter because the script contains a parenthesis followed by a quote, which
    // would end a plain one.
    QTest::newRow("an input") << QStringLiteral(R"sh(exec "$0" check "$1/$(printf 'Stufen\377.dat')")sh") << 0
                              << QStringLiteral("Stufen\\xFF.dat: 3 records, no faults") << QByteArray()
                              << QByteArray();
    // The reason is taken from systemErrorText and not spelled out, so the row does not depend on
    // one wording of the system's message.
    QTest::newRow("a missing input") << QStringLiteral(R"sh(exec "$0" check "$1/$(printf 'fehlt\377.dat')")sh") << 2
                                     << QStringLiteral("fehlt\\xFF.dat: ") + systemErrorText(ENOENT) << QByteArray()
                                     << QByteArray();
    QTest::newRow("the output of build") << QStringLiteral(
        R"sh(exec "$0" build "$1/title.txt" -o "$1/$(printf 'Neu\377.dat')")sh")
                                         << 0 << QString() << QByteArray("Neu\xFF.dat")
                                         << levelBytes(std::vector{NewLevelTemplate()});
    // Both names hold the odd byte here, the one read and the one written. A PNG file starts with
    // the byte 0x89 and the letters PNG, which is enough to tell that a picture was written.
    QTest::newRow("the output of render")
        << QStringLiteral(R"sh(exec "$0" render "$1/$(printf 'Stufen\377.dat')" 1 -o "$1/$(printf 'Bild\377.png')")sh")
        << 0 << QString() << QByteArray("Bild\xFF.png") << QByteArray("\x89PNG");
}

// A name reaches the file system byte for byte, and the messages show it readably.
void TarsoLevelsToolTest::fileNamesThatAreNoUtf8ReachTheFileSystem()
{
    QFETCH(QString, script);
    QFETCH(int, exitCode);
    QFETCH(QString, says);
    QFETCH(QByteArray, made);
    QFETCH(QByteArray, madeStart);
    QTemporaryDir folder;
    // The path is built from bytes, since a QString holds text and cannot carry a lone 0xFF
    // through unchanged.
    const QByteArray native = QFile::encodeName(folder.path()) + '/';
    writeNativeFile(native + "Stufen\xFF.dat", levelBytes(test::titleAndTwoLevels()));
    test::writeFileBytes(folder.filePath(QStringLiteral("title.txt")), formatTextLevel(0, NewLevelTemplate()).toUtf8());

    const Run run = runToolInShell(script, folder.path());

    QCOMPARE(run.exitCode, exitCode);
    QVERIFY2((run.out + run.err).contains(says), qPrintable(run.out + run.err));
    // The two fixtures, and one more file where the row expects an output. A leftover temporary
    // file would raise the count; an output under a re-encoded name would not, but then the read
    // below finds nothing under the exact bytes.
    QCOMPARE(filesIn(folder.path()), made.isEmpty() ? 2 : 3);
    if (!made.isEmpty())
        QVERIFY(nativeFileBytes(native + made).startsWith(madeStart));
}

void TarsoLevelsToolTest::inputThatIsNoRegularFileIsRefusedAtOnce_data()
{
    QTest::addColumn<QStringList>("arguments"); // FIFO stands for a FIFO without a writer

    const QString fifo = QStringLiteral("FIFO");
    QTest::newRow("check") << QStringList{QStringLiteral("check"), fifo};
    QTest::newRow("dump") << QStringList{QStringLiteral("dump"), fifo};
    QTest::newRow("render") << QStringList{QStringLiteral("render"), fifo, QStringLiteral("1"), QStringLiteral("-o"),
                                           QStringLiteral("x.png")};
    QTest::newRow("route") << QStringList{QStringLiteral("route"), fifo, QStringLiteral("1")};
    QTest::newRow("a source of build") << QStringList{QStringLiteral("build"), fifo, QStringLiteral("-o"),
                                                      QStringLiteral("x.dat")};
    // Has no FIFO in its arguments, so the replacement in the test leaves it as it is: the working
    // folder exists but is no regular file either.
    QTest::newRow("a folder") << QStringList{QStringLiteral("check"), QStringLiteral(".")};
}

// Opening a FIFO for reading waits for a writer, which may never come.
void TarsoLevelsToolTest::inputThatIsNoRegularFileIsRefusedAtOnce()
{
    QFETCH(QStringList, arguments);
    QTemporaryDir folder;
    const QString fifo = folder.filePath(QStringLiteral("Tarso.dat"));
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // The table cannot know the path, as the folder is made anew for each row. QFETCH gave this
    // function its own copy of the list, so the row itself stays unchanged.
    arguments.replaceInStrings(QStringLiteral("FIFO"), fifo);

    const Run run = runTool(arguments);

    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.err.contains(QStringLiteral("no regular file")), qPrintable(run.err));
}

void TarsoLevelsToolTest::standardInputIsReadAsAStream_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("says");

    // Read once here and passed to the rows as the bytes to send; the tool gets no path to the
    // stock file in this test.
    const QByteArray stock = test::fileBytes(QStringLiteral(TARSO_STOCK_LEVEL_FILE));
    const QString dash = QStringLiteral("-");
    QTest::newRow("check") << QStringList{QStringLiteral("check"), dash} << stock << 0
                           << QStringLiteral("standard input: 41 records, no faults");
    // KIESEL is the password of level 2 in the stock set, so this row has to change when that
    // password does.
    QTest::newRow("dump of a record") << QStringList{QStringLiteral("dump"), dash, QStringLiteral("2")} << stock << 0
                                      << QStringLiteral("level 2\npassword \"KIESEL\"");
    QTest::newRow("route") << QStringList{QStringLiteral("route"), dash, QStringLiteral("1")} << stock << 0
                           << QStringLiteral("# Level 1, seed 1: completed in");
    // Nothing at all can still be read without an error. It is then judged like any other contents
    // and found faulty, hence 1 and not 2.
    QTest::newRow("an empty pipe") << QStringList{QStringLiteral("check"), dash} << QByteArray() << 1
                                   << QStringLiteral("standard input: file: no record");
    // 4 * 52520 is 210080 bytes, or 404 records of 520 bytes. Being a whole number of records, the
    // input can be refused for its size but not for a part record at its end.
    QTest::newRow("more than a level file holds")
        << QStringList{QStringLiteral("check"), dash} << QByteArray(4 * LargestLevelFile, '\0') << 2
        << QStringLiteral("standard input holds more than 52520 bytes");
    // Both the level file and the events would have to come from the one stream, and the tool
    // could not tell where the first ends.
    QTest::newRow("play, whose events come from there")
        << QStringList{QStringLiteral("play"), dash, QStringLiteral("1")} << stock << 2
        << QStringLiteral("the events come from standard input");
    // The dash is what asks for the stream. A path is held to the rule for named files, even where
    // it leads to the same standard input.
    QTest::newRow("its name, which is no regular file")
        << QStringList{QStringLiteral("check"), QStringLiteral("/dev/stdin")} << stock << 2
        << QStringLiteral("no regular file");
}

void TarsoLevelsToolTest::standardInputIsReadAsAStream()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    QFETCH(int, exitCode);
    QFETCH(QString, says);

    const Run run = runTool(arguments, input);

    QCOMPARE(run.exitCode, exitCode);
    // The two outputs are searched as one, because a success speaks on standard output and a
    // refusal on standard error.
    QVERIFY2((run.out + run.err).contains(says), qPrintable(run.out + run.err));
}

void TarsoLevelsToolTest::outputNamingAnInputIsRefused_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("build over its source") << QStringLiteral("build");
    QTest::newRow("render over its level file") << QStringLiteral("render");
}

void TarsoLevelsToolTest::outputNamingAnInputIsRefused()
{
    QFETCH(QString, command);
    // Hides the member of the same name. Both rows make a link called "alias", and QFile::link
    // fails where the name is already taken, so each row needs a folder of its own.
    QTemporaryDir directory;
    const bool build = command == u"build";
    const QString input = directory.filePath(build ? QStringLiteral("level.txt") : QStringLiteral("Tarso.dat"));
    const QByteArray bytes =
        build ? formatTextLevel(0, NewLevelTemplate()).toUtf8() : levelBytes(test::titleAndTwoLevels());
    test::writeFileBytes(input, bytes);
    // The same file by another name.
    const QString alias = directory.filePath(QStringLiteral("alias"));
    // On Unix this makes a symbolic link. The two paths differ as text, so the tool has to compare
    // the files they lead to.
    QVERIFY(QFile::link(input, alias));

    const QStringList arguments = build ? QStringList{command, input, QStringLiteral("-o"), alias}
                                        : QStringList{command, input, QStringLiteral("1"), QStringLiteral("-o"), alias};
    const Run run = runTool(arguments);

    QCOMPARE(run.exitCode, 2);
    // The exit code alone would not show whether the input had been emptied or overwritten before
    // the refusal.
    QCOMPARE(test::fileBytes(input), bytes);
}

void TarsoLevelsToolTest::renderDrawsARecordAsTheGameShowsIt_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("scale");

    QTest::newRow("screen pixels") << QStringList{} << 1;
    QTest::newRow("twice the size") << QStringList{QStringLiteral("--scale"), QStringLiteral("2")} << 2;
}

void TarsoLevelsToolTest::renderDrawsARecordAsTheGameShowsIt()
{
    QFETCH(QStringList, options);
    QFETCH(int, scale);
    QTemporaryDir directory;
    const QString picture = directory.filePath(QStringLiteral("level.png"));

    const Run run = runTool(QStringList{QStringLiteral("render"), QStringLiteral(TARSO_STOCK_LEVEL_FILE),
                                        QStringLiteral("7"), QStringLiteral("-o"), picture}
                            + options);

    QCOMPARE(run.exitCode, 0);
    // The title is record 0, so a level's number is also its index here.
    const TLevel level = readLevelFile(QStringLiteral(TARSO_STOCK_LEVEL_FILE)).contents.records[7];
    // The expected picture is drawn from the same record with the game's tiles at the row's scale,
    // so there is no stored image to renew when the tiles change.
    QImage expected = levelPicture(level, TileStrips::load(TileSet::Game, scale));
    expected.setDevicePixelRatio(1); // a file has pixels, not a density
    QImage shown(picture);
    // 25 by 20 cells of 20 pixels give 500 by 400, and 1000 by 800 at scale 2. A picture that
    // could not be loaded has no size and fails here.
    QCOMPARE(shown.size(), QSize(500, 400) * scale);
    // QImage counts images of different pixel formats as unequal, and a PNG need not load in the
    // format it was drawn in, so both are brought to one format first.
    QCOMPARE(shown.convertToFormat(QImage::Format_RGB32), expected.convertToFormat(QImage::Format_RGB32));

    // The 41 records are numbered 0 to 40, which makes 41 the first number beyond the file.
    const Run beyond = runTool({QStringLiteral("render"), QStringLiteral(TARSO_STOCK_LEVEL_FILE), QStringLiteral("41"),
                                QStringLiteral("-o"), picture});
    QCOMPARE(beyond.exitCode, 2);
}

void TarsoLevelsToolTest::buildNamesTheSourceAndLineOfAnError()
{
    const QString source = directory.filePath(QStringLiteral("bad.txt"));
    QFile file(source);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("level 0\n/---\n");
    file.close();
    const QString target = directory.filePath(QStringLiteral("never.dat"));

    const Run run = runTool({QStringLiteral("build"), source, QStringLiteral("-o"), target});
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.err.contains(source + QStringLiteral(": line 2: a board row has 4 cells")), qPrintable(run.err));
    // An error in a source must leave no file at the target, not even an empty one.
    QVERIFY(!QFile::exists(target));
}

namespace {

// Nine events: six ticks and three keys. The comment and the blank line are there to show that
// they count as none. As the state test below shows, key 38 turns the worm up, 32 pauses and 39
// turns it right.
const QByteArray PlayScript =
    "tick\ntick\nkey 38\n# a comment and a blank line\n\ntick\nkey 32\ntick\ntick\nkey 39\ntick\n";

// Text that is no JSON object gives an empty one, whose missing numbers read as 0 and missing
// strings as empty, so a malformed line fails the comparisons with real values.
QJsonObject jsonLine(const QString &line)
{
    return QJsonDocument::fromJson(line.toUtf8()).object();
}

} // namespace

void TarsoLevelsToolTest::playReproducesAGameFromItsSeed()
{
    const QStringList arguments{QStringLiteral("play"), QStringLiteral(TARSO_STOCK_LEVEL_FILE), QStringLiteral("1"),
                                QStringLiteral("--seed"), QStringLiteral("7")};
    const Run first = runTool(arguments, PlayScript);
    const Run second = runTool(arguments, PlayScript);
    QCOMPARE(first.exitCode, 0);
    QCOMPARE(first.err, QString());
    QCOMPARE(second.out, first.out);

    QStringList otherSeed = arguments;
    otherSeed.last() = QStringLiteral("8");
    // Without this, a tool that ignored the seed and played one fixed game would pass the
    // comparison above.
    QVERIFY(runTool(otherSeed, PlayScript).out != first.out);
}

void TarsoLevelsToolTest::playReportsEachEventsState()
{
    const Run run =
        runTool({QStringLiteral("play"), QStringLiteral(TARSO_STOCK_LEVEL_FILE), QStringLiteral("1")}, PlayScript);
    QCOMPARE(run.exitCode, 0);
    const QStringList lines = run.out.split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 1 + 9 + 1);

    const QStringList keys{QStringLiteral("n"),      QStringLiteral("ev"),     QStringLiteral("level"),
                           QStringLiteral("lives"),  QStringLiteral("score"),  QStringLiteral("clock"),
                           QStringLiteral("tickms"), QStringLiteral("dir"),    QStringLiteral("head"),
                           QStringLiteral("tail"),   QStringLiteral("len"),    QStringLiteral("death"),
                           QStringLiteral("state"),  QStringLiteral("placed"), QStringLiteral("dialogs")};
    const QJsonObject start = jsonLine(lines[0]);
    QStringList startKeys = start.keys();
    QStringList sortedKeys = keys;
    startKeys.sort();
    sortedKeys.sort();
    // Both lists are sorted, so the order of the keys does not matter, but a missing, added or
    // renamed one fails.
    QCOMPARE(startKeys, sortedKeys);
    QCOMPARE(start[QStringLiteral("ev")].toString(), QStringLiteral("start"));
    QCOMPARE(start[QStringLiteral("lives")].toInt(), 3);
    QCOMPARE(start[QStringLiteral("clock")].toInt(), 60);
    QCOMPARE(start[QStringLiteral("state")].toString(), QStringLiteral("playing"));
    QCOMPARE(start[QStringLiteral("placed")].toArray().size(), 20);
    QCOMPARE(start[QStringLiteral("placed")].toArray()[1].toArray()[1].toInt(), 21);

    // tick, tick, key 38, tick, key 32, tick (pauses), tick (nothing), key 39 (resumes, turns), tick
    QCOMPARE(jsonLine(lines[3])[QStringLiteral("dir")].toInt(), -25);
    // The pause key is first only noted, in place of a heading; the game still counts as playing.
    // The tick after it takes it up and changes the state to paused.
    QCOMPARE(jsonLine(lines[5])[QStringLiteral("dir")].toInt(), 32);
    QCOMPARE(jsonLine(lines[5])[QStringLiteral("state")].toString(), QStringLiteral("playing"));
    QCOMPARE(jsonLine(lines[6])[QStringLiteral("state")].toString(), QStringLiteral("paused"));
    // A tick while paused changes nothing.
    QJsonObject paused = jsonLine(lines[6]);
    QJsonObject pausedTick = jsonLine(lines[7]);
    // The running number is bound to differ, 6 against 7, and has to go before the two states are
    // compared. The rest stays in, as both events are ticks.
    paused.remove(QStringLiteral("n"));
    pausedTick.remove(QStringLiteral("n"));
    QCOMPARE(pausedTick, paused);
    // One cell to the right is +1, just as one row up is -25 on a board of 25 columns. A turning
    // key ends the pause without a tick in between.
    QCOMPARE(jsonLine(lines[8])[QStringLiteral("dir")].toInt(), 1);
    QCOMPARE(jsonLine(lines[8])[QStringLiteral("state")].toString(), QStringLiteral("playing"));
    // Equal to the line's index, which shows that the comment and the blank line in the script
    // were given no number.
    QCOMPARE(jsonLine(lines[8])[QStringLiteral("n")].toInt(), 8);

    const QJsonArray board = jsonLine(lines.last())[QStringLiteral("board")].toArray();
    // 20 rows of 25 cells.
    QCOMPARE(board.size(), 500);
    QCOMPARE(board[0].toInt(), 3);
    // Cells are numbered from 1 but the array starts at 0, so the head's cell is found one index
    // lower. lines[9] is the last event, whose state the board shows.
    QCOMPARE(board[jsonLine(lines[9])[QStringLiteral("head")].toInt() - 1].toInt(), 100);
}

void TarsoLevelsToolTest::playTakesATempoBeforeItsEvents_data()
{
    QTest::addColumn<QByteArray>("tempoLine");
    QTest::addColumn<QString>("told");

    QTest::newRow("slow") << QByteArray("tempo slow\n") << QStringLiteral("{\"tempo\":\"slow\",\"stepms\":350}");
    QTest::newRow("normal") << QByteArray("tempo normal\n") << QStringLiteral("{\"tempo\":\"normal\",\"stepms\":250}");
    // Blanks before, between and behind the words are accepted, and a comment may come first,
    // since it is no event.
    QTest::newRow("fast, behind a comment")
        << QByteArray("# the fast one\n  tempo  fast \n") << QStringLiteral("{\"tempo\":\"fast\",\"stepms\":180}");
}

// The rules step alike at every tempo: the game's lines are those of the usual one, behind the
// line that tells the tempo.
void TarsoLevelsToolTest::playTakesATempoBeforeItsEvents()
{
    QFETCH(QByteArray, tempoLine);
    QFETCH(QString, told);
    const QStringList arguments{QStringLiteral("play"), QStringLiteral(TARSO_STOCK_LEVEL_FILE), QStringLiteral("1")};
    const Run usual = runTool(arguments, PlayScript);
    const Run atTempo = runTool(arguments, tempoLine + PlayScript);
    QCOMPARE(atTempo.exitCode, 0);
    QCOMPARE(atTempo.err, QString());
    // Empty pieces are kept here, unlike in the other tests, so that joining the lines again gives
    // back the output with its last line break.
    QStringList lines = atTempo.out.split(u'\n');
    // The tempo is told on the second line, behind the state at the start. takeAt also removes it,
    // and what is left has to match the usual run exactly.
    QCOMPARE(lines.takeAt(1), told);
    QCOMPARE(lines.join(u'\n'), usual.out);
}

void TarsoLevelsToolTest::playRefusesBadInput_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("error");

    const QString stock = QStringLiteral(TARSO_STOCK_LEVEL_FILE);
    // Blank lines are skipped as events but still counted, so the bad line is number 3, as an
    // editor would show it.
    QTest::newRow("unknown event") << QStringList{QStringLiteral("play"), stock, QStringLiteral("1")}
                                   << QByteArray("tick\n\njump\n") << QStringLiteral("line 3");
    QTest::newRow("key without a number") << QStringList{QStringLiteral("play"), stock, QStringLiteral("1")}
                                          << QByteArray("key up\n") << QStringLiteral("line 1");
    QTest::newRow("a tempo after the first event")
        << QStringList{QStringLiteral("play"), stock, QStringLiteral("1")} << QByteArray("tick\ntempo slow\n")
        << QStringLiteral("line 2: the tempo comes before the first event");
    QTest::newRow("an unknown tempo") << QStringList{QStringLiteral("play"), stock, QStringLiteral("1")}
                                      << QByteArray("tempo quick\n")
                                      << QStringLiteral("line 1: \"tempo quick\" is no \"tempo\" line");
    // Record 0 exists in the file but is no level to play; the levels of the stock set run from 1
    // to 40.
    QTest::newRow("level 0 is the title") << QStringList{QStringLiteral("play"), stock, QStringLiteral("0")}
                                          << QByteArray() << QStringLiteral("level 0 is not in");
    QTest::newRow("level beyond the file") << QStringList{QStringLiteral("play"), stock, QStringLiteral("99")}
                                           << QByteArray() << QStringLiteral("level 99 is not in");
    // The upper bound is 2^32 - 1, the largest unsigned number of 32 bits.
    QTest::newRow("seed that is no number")
        << QStringList{QStringLiteral("play"), stock, QStringLiteral("1"), QStringLiteral("--seed"),
                       QStringLiteral("x")}
        << QByteArray() << QStringLiteral("--seed needs a number from 0 to 4294967295, not \"x\"");
    // The sizes in this row and the next are needed because a QByteArray made from a plain string
    // would end at the NUL. Here 10 bytes reach up to "ck", so the line is closed by the end of
    // the input.
    QTest::newRow("a NUL byte in a line")
        << QStringList{QStringLiteral("play"), stock, QStringLiteral("1")} << QByteArray("tick\nti\0ck\n", 10)
        << QStringLiteral("line 2 holds a NUL byte");
    QTest::newRow("a line starting with a NUL byte")
        << QStringList{QStringLiteral("play"), stock, QStringLiteral("1")} << QByteArray("\0tick\n", 6)
        << QStringLiteral("line 1 holds a NUL byte");
    // Kept as far as it was read, the line would be a tick, but what runs on beyond may make it none.
    QTest::newRow("an event that runs on beyond the longest line")
        << QStringList{QStringLiteral("play"), stock, QStringLiteral("1")}
        << (QByteArray("tick\ntick") + QByteArray(300, ' ') + QByteArray("x\n"))
        << QStringLiteral("line 2 runs on beyond the 256 bytes of the longest line");
    // The message quotes the first 60 characters and three dots, so a huge line does not flood the
    // terminal. Although the line is longer than 256 bytes, it is reported as no event, since its
    // start can already be none.
    QTest::newRow("a long line is shown cut")
        << QStringList{QStringLiteral("play"), stock, QStringLiteral("1")} << QByteArray(100000, 'x')
        << QStringLiteral("line 1: \"") + QString(60, u'x') + QStringLiteral("...\" is neither");
    // A character beyond the basic plane where the cut falls is shown whole or not at all.
    QTest::newRow("a long line cut before a character it would halve")
        << QStringList{QStringLiteral("play"), stock, QStringLiteral("1")}
        << (QByteArray(59, 'x') + QByteArray("\xf0\x9f\x90\x9b") + QByteArray(40, 'x'))
        << QStringLiteral("line 1: \"") + QString(59, u'x') + QStringLiteral("...\" is neither");
}

void TarsoLevelsToolTest::playRefusesBadInput()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    QFETCH(QString, error);

    const Run run = runTool(arguments, input);
    // Bad input ends the run with 2, even where good events came before it, as in the rows that
    // fail on a later line.
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.err.contains(error), qPrintable(run.err));
}

// With -o, the level comes as a level file of a title and the level, without fault, which the
// route the proof finds completes.
void TarsoLevelsToolTest::generatedLevelFileIsOneTheGamePlays()
{
    const QString file = directory.filePath(QStringLiteral("generated.dat"));
    // Chains three commands: generate writes the file, check judges it, route plays it through.
    // Each reads what the one before left on disk, so the order cannot change.
    const Run made = runTool({QStringLiteral("generate"), QStringLiteral("--rating"), QStringLiteral("4"),
                              QStringLiteral("--style"), QStringLiteral("maze"), QStringLiteral("-o"), file});
    QCOMPARE(made.err, QString());
    QCOMPARE(made.exitCode, 0);
    const Run check = runTool({QStringLiteral("check"), file});
    // The count is part of the comparison: the title as record 0 and the made level as record 1.
    QVERIFY2(check.out.trimmed().endsWith(QStringLiteral("2 records, no faults")), qPrintable(check.out));
    const Run route = runTool({QStringLiteral("route"), file, QStringLiteral("1")});
    QCOMPARE(route.exitCode, 0);
    // The exit code says that a route was found; the text adds that it costs no life.
    QVERIFY2(route.out.contains(QStringLiteral("without losing a life")), qPrintable(route.out));
}

// Makes a main function with a QCoreApplication, so the tests run without a display; QImage,
// unlike QPixmap, needs no GUI application. The moc file is included below because the Q_OBJECT
// class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TarsoLevelsToolTest)
#include "tst_tarsolevels.moc"
