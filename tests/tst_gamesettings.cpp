// SPDX-License-Identifier: GPL-3.0-or-later

#include "childprocess.h"
#include "gamesettings.h"
#include "levelfixtures.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace tarso;
using namespace tarso::game;
using tarso::LanguageChoice;

// Checks that the player's settings survive a write and a read, that damaged or hand-written
// contents fall back to the defaults value by value, and that a path the reader must refuse is
// left as it stands. Slots ending in _data fill tables, and Qt Test runs the slot of the same name
// once per row; the metatype declared here lets GameSettings be a column of them. Most slots share
// one temporary folder and keep apart by file name. The refusal test has a scratch folder and a
// child process of its own, since a wrong read there could block.
Q_DECLARE_METATYPE(GameSettings)

class GameSettingsTest : public QObject {
    Q_OBJECT

private slots:
    void defaultsAreTheGameAsItAlwaysWas();
    void settingsComeBackAsWritten_data();
    void settingsComeBackAsWritten();
    void fileContentsGiveTheseSettings_data();
    void fileContentsGiveTheseSettings();
    void fileThatMustNotBeReadGivesTheDefaultsAndStays_data();
    void fileThatMustNotBeReadGivesTheDefaultsAndStays();
    void unwritableFileIsReported();
    void playerFileLiesInTheConfigurationFolder();

private:
    // Builds the path and creates nothing; the tests decide whether anything stands there.
    QString fileNamed(const QString &name) const { return folder.filePath(name); }

    // Lives as long as the test object, so what one row writes is still there for the next; its
    // destructor removes the folder with its contents.
    QTemporaryDir folder;
};

void GameSettingsTest::defaultsAreTheGameAsItAlwaysWas()
{
    // Later rows state their expectation as GameSettings{}, so they rest on the values checked
    // here.
    const GameSettings settings;
    QVERIFY(!settings.startPause);
    QVERIFY(!settings.keyBuffer);
    QVERIFY(!settings.startCountdown);
    QCOMPARE(settings.ownKeys, OwnKeys{});
    QCOMPARE(settings.scale, 1);
    QVERIFY(!settings.fullScreen);
    QVERIFY(settings.soundOn);
    QCOMPARE(settings.volume, 80);
    QVERIFY(!settings.pauseOnFocusLoss);
    QCOMPARE(settings.language, LanguageChoice::German);
    QVERIFY(!settings.marksOnKeysAndDoors);
    QCOMPARE(settings.playOptions(), PlayOptions{});
    QCOMPARE(settings.tempo, StepTempo::Normal);
    // The described game has no rematch: its ghost shows only in one the player chose.
    QVERIFY(settings.rematchGhost);
    // No slot creates missing.ini, so this read meets an absent file and must give the same
    // defaults without failing.
    QCOMPARE(GameSettings::read(fileNamed(QStringLiteral("missing.ini"))), settings);
}

namespace {

// Sets the field by name, as the positional initialisers used in the tables stop before it.
GameSettings withMarks()
{
    GameSettings settings;
    settings.marksOnKeysAndDoors = true;
    return settings;
}

GameSettings withoutGhost()
{
    GameSettings settings;
    settings.rematchGhost = false;
    return settings;
}

GameSettings atTempo(StepTempo tempo)
{
    GameSettings settings;
    settings.tempo = tempo;
    return settings;
}

// Up, left, down, right, pause.
GameSettings withOwnKeys(const std::array<quint32, OwnKeys::RoleCount> &scanCodes)
{
    GameSettings settings;
    settings.ownKeys = {scanCodes};
    return settings;
}

} // namespace

// Rows cover both ends of the ranges as well as ordinary values: volume 0 and 100, scale 1 and 3,
// scan codes 0 and 0xFFFF.
void GameSettingsTest::settingsComeBackAsWritten_data()
{
    QTest::addColumn<GameSettings>("settings");

    QTest::newRow("defaults") << GameSettings{};
    // The values stand for startPause, keyBuffer, startCountdown, scale, fullScreen, then soundOn,
    // volume, pauseOnFocusLoss and language. Those left out keep their defaults, so this row still
    // has the sound on at 80.
    QTest::newRow("start pause") << GameSettings{true, false, false, 1, false};
    QTest::newRow("key buffer") << GameSettings{false, true, false, 1, false};
    QTest::newRow("2x") << GameSettings{false, false, false, 2, false};
    QTest::newRow("3x full screen") << GameSettings{false, false, false, 3, true};
    QTest::newRow("the start pause as a countdown") << GameSettings{true, false, true, 1, false};
    // The file keeps this pair as chosen, though playOptions() must then report no countdown:
    // false && true is false.
    QTest::newRow("a countdown without a start pause") << GameSettings{false, false, true, 1, false};
    // Zero marks a heading without a key of its own, and 0xFFFF is the largest code that survives;
    // 65536 is turned down in the contents table.
    QTest::newRow("own keys") << withOwnKeys({25, 0, 0xFFFF, 1, 65});
    QTest::newRow("the letter keys' preset") << withOwnKeys({25, 38, 39, 40, 33});
    QTest::newRow("everything") << GameSettings{true, true, true, 3, true};
    QTest::newRow("sound off") << GameSettings{false, false, false, 1, false, false, 80};
    // Volume 0 with the sound on must not come back as sound off: the two are stored apart.
    QTest::newRow("silent but on") << GameSettings{false, false, false, 1, false, true, 0};
    QTest::newRow("loudest") << GameSettings{false, false, false, 1, false, true, 100};
    QTest::newRow("pause on focus loss") << GameSettings{false, false, false, 1, false, true, 80, true};
    QTest::newRow("English") << GameSettings{false, false, false, 1, false, true, 80, false, LanguageChoice::English};
    QTest::newRow("the desktop's language")
        << GameSettings{false, false, false, 1, false, true, 80, false, LanguageChoice::Desktop};
    QTest::newRow("marks on keys and doors") << withMarks();
    QTest::newRow("slow") << atTempo(StepTempo::Slow);
    QTest::newRow("fast") << atTempo(StepTempo::Fast);
    QTest::newRow("no ghost in a rematch") << withoutGhost();
}

void GameSettingsTest::settingsComeBackAsWritten()
{
    QFETCH(GameSettings, settings);

    // A folder that does not exist yet, as on the first start.
    const QString file = fileNamed(QStringLiteral("%1/tarso.ini").arg(QTest::currentDataTag()));
    // The row's tag names the folder, for instance 2x/tarso.ini, so no row can read what another
    // left; write() has to create that folder itself.
    QVERIFY(settings.write(file));
    QCOMPARE(GameSettings::read(file), settings);
    const PlayOptions options = settings.playOptions();
    QCOMPARE(options.waitForFirstKey, settings.startPause);
    QCOMPARE(options.bufferOneTurn, settings.keyBuffer);
    // A countdown replaces the wait at the start, so it counts only together with the start pause.
    QCOMPARE(options.startCountdown, settings.startPause && settings.startCountdown);
    // The own keys are the session's to turn into the rules' keys.
    QVERIFY(!options.letterKeys);
}

// Whole settings are compared, so a row with one bad and one good value shows that the bad one
// falls back alone while the good one is still taken.
void GameSettingsTest::fileContentsGiveTheseSettings_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<GameSettings>("expected");

    QTest::newRow("empty") << QByteArray() << GameSettings{};
    // Switches take 1 and 0 as well as true in capitals, and blanks around a number are dropped:
    // "Scale= 2 " gives 2.
    QTest::newRow("written by hand") << QByteArray("[Play]\nStartPause=1\nKeyBuffer=TRUE\nLetterKeys=0\n[Window]\nScale= 2 \n")
                                     << GameSettings{true, true, false, 2, false};
    QTest::newRow("words for switches") << QByteArray("[Play]\nStartPause=yes please\nKeyBuffer=true\n")
                                        << GameSettings{false, true, false, 1, false};
    // Scales run from 1 to 3. A value outside gives the default 1 rather than the nearest bound,
    // so 4 does not become 3.
    QTest::newRow("scale 0") << QByteArray("[Window]\nScale=0\nFullScreen=true\n") << GameSettings{false, false, false, 1, true};
    QTest::newRow("scale 4") << QByteArray("[Window]\nScale=4\n") << GameSettings{};
    QTest::newRow("scale -2") << QByteArray("[Window]\nScale=-2\n") << GameSettings{};
    QTest::newRow("scale 2.5") << QByteArray("[Window]\nScale=2.5\n") << GameSettings{};
    QTest::newRow("scale in words") << QByteArray("[Window]\nScale=big\n[Play]\nStartPause=true\n")
                                    << GameSettings{true, false, false, 1, false};
    // In an INI file QSettings splits an unquoted value at its comma, so the switch arrives as a
    // list and not as text; it must count as unreadable.
    QTest::newRow("a list for a switch") << QByteArray("[Window]\nFullScreen=true, false\nScale=3\n")
                                         << GameSettings{false, false, false, 3, false};
    QTest::newRow("unknown keys") << QByteArray("[Sound]\nEcho=11\n[Window]\nScale=3\n")
                                  << GameSettings{false, false, false, 3, false};
    QTest::newRow("sound off at volume 30") << QByteArray("[Sound]\nOn=false\nVolume=30\n")
                                            << GameSettings{false, false, false, 1, false, false, 30};
    // 101 gives the default 80, not a clamped 100, while On=0 from the same group still takes
    // effect.
    QTest::newRow("volume 101") << QByteArray("[Sound]\nVolume=101\nOn=0\n")
                                << GameSettings{false, false, false, 1, false, false, 80};
    QTest::newRow("volume -1") << QByteArray("[Sound]\nVolume=-1\n") << GameSettings{};
    // Neither word is understood, and "off" is no switch value: the sound stays on at 80.
    QTest::newRow("volume in words") << QByteArray("[Sound]\nVolume=loud\nOn=off\n") << GameSettings{};
    QTest::newRow("pause on focus loss") << QByteArray("[Play]\nPauseOnFocusLoss=true\n")
                                         << GameSettings{false, false, false, 1, false, true, 80, true};
    QTest::newRow("English, written by hand") << QByteArray("[Interface]\nLanguage= EN \n")
                                              << GameSettings{false, false, false, 1, false, true, 80, false,
                                                              LanguageChoice::English};
    QTest::newRow("countdown, written by hand") << QByteArray("[Play]\nStartPause=1\nStartCountdown=true\n")
                                                << GameSettings{true, false, true, 1, false};
    // A file of before the own keys keeps the letter keys as their preset.
    QTest::newRow("the letter keys of before")
        << QByteArray("[Play]\nLetterKeys=true\n") << withOwnKeys({25, 38, 39, 40, 33});
    QTest::newRow("the letter keys of before, off") << QByteArray("[Play]\nLetterKeys=false\n") << GameSettings{};
    // A single OwnKey entry is enough to set LetterKeys aside: the other four headings stay at 0
    // instead of taking the preset's 25, 38, 39 and 40.
    QTest::newRow("own keys say more than the letter keys of before")
        << QByteArray("[Play]\nLetterKeys=true\nOwnKeyPause=65\n") << withOwnKeys({0, 0, 0, 0, 65});
    QTest::newRow("own keys, written by hand")
        << QByteArray("[Play]\nOwnKeyUp= 25\nOwnKeyLeft=38\nOwnKeyDown=0\nOwnKeyRight=40\n")
        << withOwnKeys({25, 38, 0, 40, 0});
    // Each entry is judged by itself: a letter, a negative number, 65536 (one past 0xFFFF) and a
    // fraction become 0, and the valid 33 stays.
    QTest::newRow("damaged own keys")
        << QByteArray("[Play]\nOwnKeyUp=W\nOwnKeyLeft=-38\nOwnKeyDown=65536\nOwnKeyRight=2.5\nOwnKeyPause=33\n")
        << withOwnKeys({0, 0, 0, 0, 33});
    // Headings are gone through as up, left, down, right, pause. Up holds 25, so right loses it;
    // left holds 38, so pause loses it.
    QTest::newRow("two headings on one key: the first keeps it")
        << QByteArray("[Play]\nOwnKeyUp=25\nOwnKeyLeft=38\nOwnKeyRight=25\nOwnKeyPause=38\n")
        << withOwnKeys({25, 38, 0, 0, 0});
    QTest::newRow("marks, written by hand") << QByteArray("[Board]\nMarks= TRUE \n") << withMarks();
    QTest::newRow("marks in words") << QByteArray("[Board]\nMarks=yes\n") << GameSettings{};
    QTest::newRow("no ghost, written by hand") << QByteArray("[Play]\nRematchGhost=false\n") << withoutGhost();
    // The ghost is on by default, so an unreadable word leaves it on; for the marks the same kind
    // of word leaves them off.
    QTest::newRow("a ghost in words") << QByteArray("[Play]\nRematchGhost=off\n") << GameSettings{};
    QTest::newRow("slow, written by hand") << QByteArray("[Play]\nTempo= slow \n") << atTempo(StepTempo::Slow);
    // Tempo words must match in lower case, unlike the switches and the language, where TRUE and
    // EN are taken.
    QTest::newRow("a tempo in capitals") << QByteArray("[Play]\nTempo=FAST\n") << GameSettings{};
    QTest::newRow("a tempo as milliseconds") << QByteArray("[Play]\nTempo=180\n") << GameSettings{};
    QTest::newRow("a tempo of none") << QByteArray("[Play]\nTempo=\n") << GameSettings{};
    QTest::newRow("a language the programs do not speak") << QByteArray("[Interface]\nLanguage=fr\n") << GameSettings{};
    static const char binary[] = "\x00\xff\xfe[[[=\n\x01\x02]]\n=\n";
    // The length is passed because the first byte is zero, where a plain C string would end; one
    // is taken off for the literal's own terminator.
    QTest::newRow("binary") << QByteArray(binary, sizeof binary - 1) << GameSettings{};
    QTest::newRow("not INI") << QByteArray("<settings scale=\"3\"/>\n") << GameSettings{};
}

void GameSettingsTest::fileContentsGiveTheseSettings()
{
    QFETCH(QByteArray, contents);
    QFETCH(GameSettings, expected);

    // Every row uses this one name, so Truncate is needed to drop the longer contents of an
    // earlier row.
    const QString file = fileNamed(QStringLiteral("contents.ini"));
    QFile written(file);
    QVERIFY(written.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(written.write(contents), contents.size());
    // Closing flushes QFile's buffer; the reader opens the path anew and could otherwise find the
    // bytes missing.
    written.close();
    QCOMPARE(GameSettings::read(file), expected);
    // The editor reads the marks alone, and must see what the game sees.
    QCOMPARE(readMarksChoice(file), expected.marksOnKeysAndDoors);
}

// The first column picks what is put at the path, the second is the part of the German note that
// must name the cause.
void GameSettingsTest::fileThatMustNotBeReadGivesTheDefaultsAndStays_data()
{
    QTest::addColumn<QString>("inPlace");
    QTest::addColumn<QString>("reason");

    QTest::newRow("a FIFO") << QStringLiteral("FIFO") << QStringLiteral("keine gewöhnliche Datei");
    QTest::newRow("a folder") << QStringLiteral("folder") << QStringLiteral("keine gewöhnliche Datei");
    QTest::newRow("an oversized file") << QStringLiteral("oversized") << QStringLiteral("größer als 64 KB");
}

// QSettings opens the file blocking and reads it whole, for a write too: a FIFO would hold the
// game before its window appears, and a file of hundreds of megabytes be held in memory many
// times over. Such a file gives the defaults, with a note on standard error that says why, and
// no write replaces it. The game runs in a child of the test that the alarm ends, should it
// wait on the FIFO after all: the test then fails rather than hangs.
void GameSettingsTest::fileThatMustNotBeReadGivesTheDefaultsAndStays()
{
    QFETCH(QString, inPlace);
    QFETCH(QString, reason);
    // A folder apart from the shared one lets the listing at the end be exact.
    QTemporaryDir scratch;
    const QString file = scratch.filePath(QStringLiteral("tarso.ini"));
    const QString notes = scratch.filePath(QStringLiteral("notes.txt"));
    // Settings a reader that took the file would find: it shows as a scale of 3.
    QByteArray oversized("[Window]\nScale=3\n");
    // Stops at the first size above 65536 bytes. The filler lines are INI comments, so the file
    // stays readable and its scale of 3 would show if it were taken.
    while (oversized.size() <= 64 * 1024)
        oversized += "; a comment line that fills the file beyond any size the game writes\n";
    if (inPlace == QStringLiteral("FIFO"))
        QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
    else if (inPlace == QStringLiteral("folder"))
        QVERIFY(QDir().mkdir(file));
    else
        test::writeFileBytes(file, oversized);

    const test::ChildRun run = test::runInChild(
        [] {
            ::alarm(60);
            return QString();
        },
        [&] {
            // With descriptor 2 redirected, whatever the child writes to standard error lands in a
            // file that the parent can read afterwards.
            const int noteFile = ::open(QFile::encodeName(notes).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            ::dup2(noteFile, STDERR_FILENO);
            const GameSettings read = GameSettings::read(file);
            // These values differ from the defaults and from the oversized file's, so a write that
            // went through would leave a trace; it must report false.
            const bool written = GameSettings{true, true, true, 2, false}.write(file);
            QByteArray result;
            // The child's variables are out of the parent's reach, so both answers travel as bytes
            // and must be read back in this order.
            QDataStream out(&result, QIODevice::WriteOnly);
            out << (read == GameSettings{}) << written;
            return result;
        });
    QCOMPARE(run.failure, QString());
    // Both start at the value that the checks below reject.
    bool readTheDefaults = false;
    bool written = true;
    QDataStream in(run.result);
    in >> readTheDefaults >> written;

    QVERIFY(readTheDefaults);
    QVERIFY(!written);
    const QString note = QString::fromUtf8(test::fileBytes(notes));
    QVERIFY2(note.startsWith(QStringLiteral("Tarso: Die Einstellungsdatei %1 ").arg(file)), qPrintable(note));
    QVERIFY2(note.contains(reason), qPrintable(note));
    // lstat looks at the entry without opening it, so checking the FIFO cannot block the test.
    struct stat standing {};
    QCOMPARE(::lstat(QFile::encodeName(file).constData(), &standing), 0);
    if (inPlace == QStringLiteral("FIFO"))
        QVERIFY(S_ISFIFO(standing.st_mode));
    else if (inPlace == QStringLiteral("folder"))
        QVERIFY(S_ISDIR(standing.st_mode));
    else
        QCOMPARE(test::fileBytes(file), oversized);
    // System makes QDir list the FIFO, and Hidden would reveal a leftover temporary file. Sorting
    // by name puts notes.txt first.
    QCOMPARE(QDir(scratch.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             (QStringList{QStringLiteral("notes.txt"), QStringLiteral("tarso.ini")}));
}

void GameSettingsTest::unwritableFileIsReported()
{
    // Where the configuration folder should be, a file stands.
    const QString blocked = fileNamed(QStringLiteral("blocked"));
    QFile file(blocked);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    // The inner parentheses keep the commas in the braces from splitting the macro's argument.
    QVERIFY(!(GameSettings{true, false, false, 2, false}.write(blocked + QStringLiteral("/tarso.ini"))));
}

void GameSettingsTest::playerFileLiesInTheConfigurationFolder()
{
    // The variable holds for the whole process. It is put back before the comparison, because a
    // failing QCOMPARE leaves the function at once.
    const QByteArray previous = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder.path()));
    const QString file = GameSettings::playerFile();
    qputenv("XDG_CONFIG_HOME", previous);
    QCOMPARE(file, folder.path() + QStringLiteral("/tarso/tarso.ini"));
}

// Creates no GUI application, so these tests run without a display.
QTEST_GUILESS_MAIN(GameSettingsTest)
#include "tst_gamesettings.moc"
