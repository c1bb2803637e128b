// SPDX-License-Identifier: GPL-3.0-or-later

#include "headlessgame.h"
#include "keycodes.h"
#include "levelfile.h"
#include "levelfixtures.h"
#include "playevent.h"
#include "replay.h"
#include "replaycheck.h"
#include "replayplayer.h"
#include "replayreader.h"
#include "replayrecorder.h"

#include <QBuffer>
#include <QTest>

using namespace tarso;
using game::StepTempo;
using headless::PlayEvent;
using replay::Replay;
using replay::ReplayEnd;
using replay::ReplayHeader;

namespace {

// Poison two cells in front of the worm's head: the second tick kills it.
const char16_t PoisonAhead[] = uR"(level 0
password "GIFT"
worm head 263 mid 264 tail 265 heading -1
/-----------------------\
|.......................|
|.......................|
|.......................|
|.......................|
|.......................|
|.......................|
|.......................|
|.......................|
|.......................|
|.........x.www.........|
|.......................|
|.......................|
|.......................|
|.......................|
|.......................|
|.......................|
|.......................|
|.......................|
L-----------------------J
)";

// An exit two cells in front of the worm's head: the second tick completes the level.
const char16_t ExitAhead[] = uR"(level 0
password "AUSGANG"
worm head 263 mid 264 tail 265 heading -1
/-----------------------\
|.......................|
|.......................|
|.......................|
|.......................|
|.......................|
|.......................|
|.......................|
|.......................|
|.......................|
|.........e.www.........|
|.......................|
|.......................|
|.......................|
|.......................|
|.......................|
|.......................|
|.......................|
|.......................|
L-----------------------J
)";

QByteArray fileOf(std::vector<TLevel> levels)
{
    levels.insert(levels.begin(), NewLevelTemplate());
    return levelBytes(levels);
}

QByteArray poisonThenOpen()
{
    return fileOf({test::levelFromText(PoisonAhead), test::validLevel("OFFEN")});
}

QByteArray exitThenOpen()
{
    return fileOf({test::levelFromText(ExitAhead), test::validLevel("OFFEN")});
}

QByteArray openLevel()
{
    return fileOf({test::validLevel("OFFEN")});
}

const QByteArray SomeChecksum = replay::levelFileChecksum("some level file");
const QByteArray Header = "tarso-replay 1\nlevels " + SomeChecksum + "\nstart 1\nseed 1\noptions none\n";
// A kept game's name as the archive makes them.
const QByteArray AnsweredGame = "20270102-171500-123Z-42.replay";

// Event lines: "t" a tick, "p" a pause, "kN" a key, "o:WORDS" options, "tN" N ticks.
QByteArray eventLines(const QString &script)
{
    QByteArray lines;
    for (const QString &event : script.split(u' ', Qt::SkipEmptyParts)) {
        if (event == u"t")
            lines += "tick\n";
        else if (event == u"p")
            lines += "pause\n";
        else if (event.startsWith(u"o:"))
            lines += "options " + event.mid(2).replace(u',', u' ').toLatin1() + '\n';
        else if (event.startsWith(u'k'))
            lines += "key " + event.mid(1).toLatin1() + '\n';
        else
            lines += QByteArray("tick\n").repeated(event.mid(1).toInt());
    }
    return lines;
}

// What a test compares of a game after each event: where it stands and every cell of its board.
QByteArray snapshot(const game::GameState &state)
{
    const QByteArray board(reinterpret_cast<const char *>(state.Board.data()), qsizetype(state.Board.size()));
    return QStringLiteral("level %1 lives %2 score %3 clock %4 head %5 heading %6 in play %7 board ")
               .arg(state.LevelNo)
               .arg(state.Lives)
               .arg(state.Score)
               .arg(state.Clock)
               .arg(state.HeadCell)
               .arg(state.Direction)
               .arg(state.GameInPlay)
               .toLatin1()
           + board.toHex();
}

// A game played through the headless game as a window plays it, recorded as it goes.
struct RecordedGame {
    QByteArray text;
    QList<QByteArray> snapshots; // after the start and after each event
    ReplayEnd end;
};

RecordedGame recordGame(const QByteArray &levelFile, const ReplayHeader &header, const QByteArray &events)
{
    RecordedGame recorded;
    QBuffer output(&recorded.text);
    output.open(QIODevice::WriteOnly);
    replay::ReplayRecorder recorder(output, header);
    headless::HeadlessGame<> game(parseLevelBytes(levelFile).records, header.seed);
    game.choose(header.options);
    if (!game.start(header.start))
        qFatal("the fixture's game does not start");
    recorded.snapshots.append(snapshot(game.state));
    for (const QByteArray &line : events.split('\n')) {
        const PlayEvent event = headless::readPlayEvent(line);
        if (!game.play(event))
            continue;
        recorder.record(event);
        recorded.snapshots.append(snapshot(game.state));
        recorded.end.ticks += event.kind == PlayEvent::Kind::Tick;
    }
    recorder.flush();
    recorded.end.level = game.state.LevelNo;
    recorded.end.score = game.state.Score;
    recorded.end.lives = game.state.Lives;
    recorded.end.state = !game.state.GameInPlay         ? ReplayEnd::State::Over
                         : game.view.stepTimerEnabled() ? ReplayEnd::State::Playing
                                                        : ReplayEnd::State::Paused;
    return recorded;
}

struct ReplayedGame {
    replay::ReplayOutcome outcome;
    QList<QByteArray> snapshots;
};

ReplayedGame replayed(const QByteArray &levelFile, const Replay &replay)
{
    ReplayedGame game;
    game.outcome = replay::playReplay(levelFile, replay, [&game](const PlayEvent &, const game::GameState &state) {
        game.snapshots.append(snapshot(state));
    });
    return game;
}

// The position of the end of line `lines` (counted from 1) in `text`, just behind it.
qsizetype behindLine(const QByteArray &text, int lines)
{
    qsizetype position = 0;
    for (int k = 0; k < lines; ++k)
        position = text.indexOf('\n', position) + 1;
    return position;
}

} // namespace

Q_DECLARE_METATYPE(tarso::replay::Replay)
Q_DECLARE_METATYPE(tarso::game::StepTempo)

class ReplayTest : public QObject {
    Q_OBJECT

private slots:
    void writtenReplayReadsBackTheSame_data();
    void writtenReplayReadsBackTheSame();
    void replayIsWrittenAsHeaderThenOneLinePerEvent();
    void tempoIsWrittenBehindTheHeaderUnlessUsual_data();
    void tempoIsWrittenBehindTheHeaderUnlessUsual();
    void answeredGameIsWrittenBehindTheTempo_data();
    void answeredGameIsWrittenBehindTheTempo();
    void linesReadAsPlayReadsThem_data();
    void linesReadAsPlayReadsThem();
    void damagedReplayIsRefusedNamingItsLine_data();
    void damagedReplayIsRefusedNamingItsLine();
    void cutAnywhereInTheHeaderIsRefusedAndAfterItKeepsTheWholeLines();
    void cutReplayPlaysAsFarAsItGoes_data();
    void cutReplayPlaysAsFarAsItGoes();
    void recordedGameReplaysToTheSameBoardAtEveryTick_data();
    void recordedGameReplaysToTheSameBoardAtEveryTick();
    void replayIsPlayedOnlyOnItsOwnLevelFile_data();
    void replayIsPlayedOnlyOnItsOwnLevelFile();
    void recorderReportsTheFirstFailedWriteAndWritesNoMore_data();
    void recorderReportsTheFirstFailedWriteAndWritesNoMore();
    void recorderStopsAtTheLargestReplay();
    void replayBeyondItsBoundIsRefusedUnreadBeyondIt_data();
    void replayBeyondItsBoundIsRefusedUnreadBeyondIt();
    void refusalNamesItsKind_data();
    void refusalNamesItsKind();
};

void ReplayTest::writtenReplayReadsBackTheSame_data()
{
    QTest::addColumn<Replay>("replay");

    QTest::newRow("no event yet") << Replay{{SomeChecksum, 1, 1, {}}, {}};
    QTest::newRow("ticks and keys") << Replay{
        {SomeChecksum, 2, 7, {}},
        {PlayEvent::tick(), PlayEvent::key(game::KeyUp), PlayEvent::tick(), PlayEvent::key(-5), PlayEvent::tick()}};
    QTest::newRow("a pause and options chosen in the middle")
        << Replay{{SomeChecksum, 1, 1, {}},
                  {PlayEvent::tick(), PlayEvent::pause(), PlayEvent::tick(), PlayEvent::chosen({true, false, true}),
                   PlayEvent::key(game::KeySpace), PlayEvent::chosen({}), PlayEvent::tick()}};
    QTest::newRow("every option from the start, the highest level and seed")
        << Replay{{SomeChecksum, HighestLevelIndex, 4294967295u, {true, true, true}}, {PlayEvent::tick()}};
    QTest::newRow("each option alone") << Replay{
        {SomeChecksum, 1, 0, {false, true, false}},
        {PlayEvent::chosen({true, false, false}), PlayEvent::chosen({false, false, true})}};
    QTest::newRow("slow") << Replay{{SomeChecksum, 1, 1, {}, StepTempo::Slow}, {PlayEvent::tick()}};
    QTest::newRow("fast, with options") << Replay{{SomeChecksum, 4, 9, {true, false, false}, StepTempo::Fast},
                                                  {PlayEvent::tick(), PlayEvent::chosen({})}};
    QTest::newRow("a rematch") << Replay{{SomeChecksum, 1, 1, {}, StepTempo::Normal, AnsweredGame},
                                         {PlayEvent::tick()}};
    QTest::newRow("a rematch at the slow tempo")
        << Replay{{SomeChecksum, 3, 8, {}, StepTempo::Slow, "20270102-181500-123.replay"}, {}};
}

void ReplayTest::writtenReplayReadsBackTheSame()
{
    QFETCH(Replay, replay);

    const replay::ReplayReading reading = replay::readReplay(replay::replayText(replay));

    QCOMPARE(reading.error, QString());
    QVERIFY(!reading.cutShort);
    QVERIFY(reading.replay == replay);
}

void ReplayTest::replayIsWrittenAsHeaderThenOneLinePerEvent()
{
    const Replay replay{{SomeChecksum, 3, 42, {true, false, true}},
                        {PlayEvent::tick(), PlayEvent::key(game::KeyLeft), PlayEvent::pause(), PlayEvent::chosen({}),
                         PlayEvent::chosen({false, true, false}), PlayEvent::tick()}};

    QCOMPARE(replay::replayText(replay), "tarso-replay 1\nlevels " + SomeChecksum
                                             + "\nstart 3\nseed 42\noptions startpause letterkeys\n"
                                               "tick\nkey 37\npause\noptions none\noptions keybuffer\ntick\n");
}

void ReplayTest::tempoIsWrittenBehindTheHeaderUnlessUsual_data()
{
    QTest::addColumn<StepTempo>("tempo");
    QTest::addColumn<QByteArray>("tempoLine");

    // A game at the usual tempo is written as before there was a choice, and so read by every
    // reader of the format.
    QTest::newRow("normal") << StepTempo::Normal << QByteArray();
    QTest::newRow("slow") << StepTempo::Slow << QByteArray("tempo slow\n");
    QTest::newRow("fast") << StepTempo::Fast << QByteArray("tempo fast\n");
}

void ReplayTest::answeredGameIsWrittenBehindTheTempo_data()
{
    QTest::addColumn<StepTempo>("tempo");
    QTest::addColumn<QByteArray>("answers");
    QTest::addColumn<QByteArray>("lines");

    // A game that answered none is written as every replay was before there were rematches.
    QTest::newRow("no rematch") << StepTempo::Normal << QByteArray() << QByteArray();
    QTest::newRow("a rematch") << StepTempo::Normal << AnsweredGame << "answers " + AnsweredGame + '\n';
    QTest::newRow("a rematch at the fast tempo")
        << StepTempo::Fast << AnsweredGame << "tempo fast\nanswers " + AnsweredGame + '\n';
}

void ReplayTest::answeredGameIsWrittenBehindTheTempo()
{
    QFETCH(StepTempo, tempo);
    QFETCH(QByteArray, answers);
    QFETCH(QByteArray, lines);
    const Replay replay{{SomeChecksum, 1, 1, {}, tempo, answers}, {PlayEvent::tick()}};

    QCOMPARE(replay::replayText(replay), Header + lines + "tick\n");
}

void ReplayTest::tempoIsWrittenBehindTheHeaderUnlessUsual()
{
    QFETCH(StepTempo, tempo);
    QFETCH(QByteArray, tempoLine);
    const Replay replay{{SomeChecksum, 1, 1, {}, tempo}, {PlayEvent::tick(), PlayEvent::key(game::KeyUp)}};

    QCOMPARE(replay::replayText(replay), Header + tempoLine + "tick\nkey 38\n");
}

void ReplayTest::linesReadAsPlayReadsThem_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<Replay>("replay");

    QTest::newRow("blank and comment lines among the events are skipped")
        << Header + "# the first level\ntick\n\n   \n#key 38\nkey 38\n"
        << Replay{{SomeChecksum, 1, 1, {}}, {PlayEvent::tick(), PlayEvent::key(38)}};
    QTest::newRow("line ends with a carriage return")
        << QByteArray(Header).replace("\n", "\r\n") + "tick\r\npause\r\n"
        << Replay{{SomeChecksum, 1, 1, {}}, {PlayEvent::tick(), PlayEvent::pause()}};
    QTest::newRow("blanks around and between words")
        << "  tarso-replay   1 \nlevels  " + SomeChecksum
               + " \n start 5\nseed   9\noptions  keybuffer   startpause\n"
                 "  key   40  \n options letterkeys \n"
        << Replay{{SomeChecksum, 5, 9, {true, true, false}},
                  {PlayEvent::key(40), PlayEvent::chosen({false, false, true})}};
    QTest::newRow("a key of any code") << Header + "key 0\nkey 65535\nkey -1\n"
                                       << Replay{{SomeChecksum, 1, 1, {}},
                                                 {PlayEvent::key(0), PlayEvent::key(65535), PlayEvent::key(-1)}};
    QTest::newRow("the tempo after the header")
        << Header + "tempo slow\ntick\n"
        << Replay{{SomeChecksum, 1, 1, {}, StepTempo::Slow}, {PlayEvent::tick()}};
    QTest::newRow("the usual tempo written out") << Header + "tempo normal\n"
                                                 << Replay{{SomeChecksum, 1, 1, {}, StepTempo::Normal}, {}};
    QTest::newRow("blanks around the tempo's words")
        << Header + "  tempo   fast \r\ntick\n"
        << Replay{{SomeChecksum, 1, 1, {}, StepTempo::Fast}, {PlayEvent::tick()}};
    QTest::newRow("a comment before the tempo line takes its place")
        << Header + "# slow\ntick\n"
        << Replay{{SomeChecksum, 1, 1, {}, StepTempo::Normal}, {PlayEvent::tick()}};
    QTest::newRow("blanks around the answered game's name")
        << Header + " answers   " + AnsweredGame + " \r\ntick\n"
        << Replay{{SomeChecksum, 1, 1, {}, StepTempo::Normal, AnsweredGame}, {PlayEvent::tick()}};
    QTest::newRow("a high-score game answered")
        << Header + "answers 20270102-171500-123Z-42-highscore.replay\n"
        << Replay{{SomeChecksum, 1, 1, {}, StepTempo::Normal, "20270102-171500-123Z-42-highscore.replay"}, {}};
}

void ReplayTest::linesReadAsPlayReadsThem()
{
    QFETCH(QByteArray, text);
    QFETCH(Replay, replay);

    const replay::ReplayReading reading = replay::readReplay(text);

    QCOMPARE(reading.error, QString());
    QVERIFY(reading.replay == replay);
}

void ReplayTest::damagedReplayIsRefusedNamingItsLine_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("error");

    const QByteArray levels = "levels " + SomeChecksum + '\n';
    QTest::newRow("an empty file") << QByteArray() << QStringLiteral("line 1: the file is empty, no replay");
    QTest::newRow("another version") << QByteArray("tarso-replay 2\n") + levels + "start 1\nseed 1\noptions none\n"
                                     << QStringLiteral("line 1: a replay of version 2, and this program reads "
                                                       "version 1 alone");
    QTest::newRow("no replay at all") << QByteArray("level 1\npassword \"EINS\"\n")
                                      << QStringLiteral(
                                             "line 1: \"level 1\" is no replay's first line, \"tarso-replay 1\"");
    QTest::newRow("the version line without its number")
        << QByteArray("tarso-replay\n")
        << QStringLiteral("line 1: \"tarso-replay\" is no replay's first line, "
                          "\"tarso-replay 1\"");
    const QString noChecksum = QStringLiteral(
        "line 2: \"%1\" is no \"levels\" line with the level file's SHA-256 in 64 lower-case hex digits");
    QTest::newRow("a checksum too short")
        << QByteArray("tarso-replay 1\nlevels abc\nstart 1\n") << noChecksum.arg(QStringLiteral("levels abc"));
    QTest::newRow("a checksum in capitals")
        << "tarso-replay 1\nlevels " + SomeChecksum.toUpper() + '\n'
        << noChecksum.arg(QStringLiteral("levels ") + QString::fromLatin1(SomeChecksum.toUpper()).first(53)
                          + QStringLiteral("..."));
    QTest::newRow("no levels line") << QByteArray("tarso-replay 1\nstart 1\nseed 1\n")
                                    << noChecksum.arg(QStringLiteral("start 1"));
    QTest::newRow("a blank line within the header") << "tarso-replay 1\n\n" + levels << noChecksum.arg(QString());
    const QString noStart = QStringLiteral("line 3: \"%1\" is no \"start\" line with a level from 1 to 100");
    QTest::newRow("seed before start") << "tarso-replay 1\n" + levels + "seed 1\nstart 1\noptions none\n"
                                       << noStart.arg(QStringLiteral("seed 1"));
    QTest::newRow("start at the title") << "tarso-replay 1\n" + levels + "start 0\n"
                                        << noStart.arg(QStringLiteral("start 0"));
    QTest::newRow("start beyond any level file") << "tarso-replay 1\n" + levels + "start 101\n"
                                                 << noStart.arg(QStringLiteral("start 101"));
    QTest::newRow("start with a sign") << "tarso-replay 1\n" + levels + "start +1\n"
                                       << noStart.arg(QStringLiteral("start +1"));
    QTest::newRow("start with a leading zero") << "tarso-replay 1\n" + levels + "start 01\n"
                                               << noStart.arg(QStringLiteral("start 01"));
    QTest::newRow("an event where the start belongs") << "tarso-replay 1\n" + levels + "tick\n"
                                                      << noStart.arg(QStringLiteral("tick"));
    const QString noSeed = QStringLiteral("line 4: \"%1\" is no \"seed\" line with a number from 0 to 4294967295");
    const QByteArray start = "tarso-replay 1\n" + levels + "start 1\n";
    QTest::newRow("a seed beyond 32 bits") << start + "seed 4294967296\n"
                                           << noSeed.arg(QStringLiteral("seed 4294967296"));
    QTest::newRow("a negative seed") << start + "seed -1\n" << noSeed.arg(QStringLiteral("seed -1"));
    QTest::newRow("two seeds") << start + "seed 1 2\n" << noSeed.arg(QStringLiteral("seed 1 2"));
    QTest::newRow("a seed with leading zeros") << start + "seed 007\n" << noSeed.arg(QStringLiteral("seed 007"));
    const QString noOptions =
        QStringLiteral("line 5: \"%1\" is no \"options\" line with \"none\" or any of startpause, "
                       "keybuffer, letterkeys and countdown");
    const QByteArray seed = start + "seed 1\n";
    QTest::newRow("an unknown option") << seed + "options sound\n" << noOptions.arg(QStringLiteral("options sound"));
    QTest::newRow("none beside an option") << seed + "options none keybuffer\n"
                                           << noOptions.arg(QStringLiteral("options none keybuffer"));
    QTest::newRow("an option twice") << seed + "options keybuffer keybuffer\n"
                                     << noOptions.arg(QStringLiteral("options keybuffer keybuffer"));
    QTest::newRow("options without a word") << seed + "options\n" << noOptions.arg(QStringLiteral("options"));
    QTest::newRow("no options line") << seed + "tick\n" << noOptions.arg(QStringLiteral("tick"));
    const QString noEvent = QStringLiteral("line %1: \"%2\" is neither \"tick\", \"key CODE\", \"pause\" nor "
                                           "\"options ...\"");
    QTest::newRow("an unknown event") << Header + "tick\njump\n" << noEvent.arg(7).arg(QStringLiteral("jump"));
    const QString noTempo = QStringLiteral("line 6: \"%1\" is no \"tempo\" line with slow, normal or fast");
    QTest::newRow("an unknown tempo") << Header + "tempo quick\n" << noTempo.arg(QStringLiteral("tempo quick"));
    QTest::newRow("a tempo in milliseconds") << Header + "tempo 350\n" << noTempo.arg(QStringLiteral("tempo 350"));
    QTest::newRow("a tempo without a word") << Header + "tempo\n" << noTempo.arg(QStringLiteral("tempo"));
    QTest::newRow("two tempos on a line") << Header + "tempo slow fast\n"
                                          << noTempo.arg(QStringLiteral("tempo slow fast"));
    // A game keeps the tempo it began with.
    QTest::newRow("a tempo among the events") << Header + "tick\ntempo slow\n"
                                              << noEvent.arg(7).arg(QStringLiteral("tempo slow"));
    QTest::newRow("a second tempo") << Header + "tempo slow\ntempo fast\n"
                                    << noEvent.arg(7).arg(QStringLiteral("tempo fast"));
    QTest::newRow("the tempo in the header") << seed + "tempo slow\noptions none\n"
                                             << noOptions.arg(QStringLiteral("tempo slow"));
    const QString noAnswers =
        QStringLiteral("line %1: \"%2\" is no \"answers\" line with the name of a kept game's file");
    QTest::newRow("an answered game without its name")
        << Header + "answers\n" << noAnswers.arg(6).arg(QStringLiteral("answers"));
    QTest::newRow("an answered game of no replay's name")
        << Header + "answers Tarso.dat\n" << noAnswers.arg(6).arg(QStringLiteral("answers Tarso.dat"));
    QTest::newRow("an answered game in another folder")
        << Header + "tempo slow\nanswers ../x.replay\n" << noAnswers.arg(7).arg(QStringLiteral("answers ../x.replay"));
    QTest::newRow("an answered game hidden") << Header + "answers .replay\n"
                                             << noAnswers.arg(6).arg(QStringLiteral("answers .replay"));
    QTest::newRow("two names answered") << Header + "answers a.replay b.replay\n"
                                        << noAnswers.arg(6).arg(QStringLiteral("answers a.replay b.replay"));
    // The answered game is the header's, said once, and never before the tempo.
    QTest::newRow("an answered game among the events")
        << Header + "tick\nanswers " + AnsweredGame + '\n' << noEvent.arg(7).arg(QString::fromLatin1("answers " + AnsweredGame));
    QTest::newRow("the tempo behind the answered game")
        << Header + "answers " + AnsweredGame + "\ntempo slow\n" << noEvent.arg(7).arg(QStringLiteral("tempo slow"));
    QTest::newRow("a second answered game")
        << Header + "answers " + AnsweredGame + "\nanswers " + AnsweredGame + '\n'
        << noEvent.arg(7).arg(QString::fromLatin1("answers " + AnsweredGame));
    QTest::newRow("a key without a number") << Header + "key up\n" << noEvent.arg(6).arg(QStringLiteral("key up"));
    // Each number in the one form the writer makes, so that no two lines read as one event.
    QTest::newRow("a key with a plus sign") << Header + "key +38\n" << noEvent.arg(6).arg(QStringLiteral("key +38"));
    QTest::newRow("a key with a leading zero") << Header + "key 038\n" << noEvent.arg(6).arg(QStringLiteral("key 038"));
    QTest::newRow("a key minus zero") << Header + "key -0\n" << noEvent.arg(6).arg(QStringLiteral("key -0"));
    QTest::newRow("a key beyond an int") << Header + "key 2147483648\n"
                                         << noEvent.arg(6).arg(QStringLiteral("key 2147483648"));
    QTest::newRow("a second header") << Header + "tick\n" + Header
                                     << noEvent.arg(7).arg(QStringLiteral("tarso-replay 1"));
    QTest::newRow("an unknown option among the events") << Header + "options fast\n"
                                                        << noEvent.arg(6).arg(QStringLiteral("options fast"));
    // U+1F40D takes two UTF-16 units, the second of them the excerpt's 61st.
    QTest::newRow("a bad line shown up to a character beyond the basic plane")
        << Header + "tick\n" + QByteArray(59, 'x') + "\xF0\x9F\x90\x8D" + "yyy\n"
        << noEvent.arg(7).arg(QString(59, u'x') + QStringLiteral("..."));
    QTest::newRow("a NUL byte in an event")
        << Header + QByteArray("tick\nti\0ck\n", 11) << QStringLiteral("line 7: it holds a NUL byte");
    QTest::newRow("a NUL byte in the header")
        << QByteArray("tarso-replay 1\0\n", 16) << QStringLiteral("line 1: it holds a NUL byte");
    QTest::newRow("a NUL byte in a last line without its end")
        << Header + QByteArray("tick\n\0\0\0", 8) << QStringLiteral("line 7: it holds a NUL byte");
    QTest::newRow("a line that runs on") << Header + "tick" + QByteArray(300, ' ') + '\n'
                                         << QStringLiteral(
                                                "line 6: it runs on beyond the 256 bytes of the longest line");
    QTest::newRow("a header line that runs on") << "tarso-replay 1\nlevels " + QByteArray(100000, 'a')
                                                << QStringLiteral("line 2: it runs on beyond the 256 "
                                                                  "bytes of the longest line");
    QTest::newRow("the header cut within a line") << QByteArray("tarso-replay 1\nlevels ab")
                                                  << QStringLiteral("line 2: the file ends within its \"levels\" line");
    QTest::newRow("the header cut at a line end")
        << start << QStringLiteral("line 4: the file ends before its \"seed\" line");
    QTest::newRow("the options line without its end") << seed + "options none"
                                                      << QStringLiteral("line 5: the file ends within its \"options\" "
                                                                        "line");
}

void ReplayTest::damagedReplayIsRefusedNamingItsLine()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, error);

    const replay::ReplayReading reading = replay::readReplay(text);

    QCOMPARE(reading.error, error);
    QVERIFY(reading.replay == Replay{});
}

// The window writes a replay line by line; wherever it stopped, the reader finds the game up to
// the last whole line, or refuses a file that does not even hold its header.
void ReplayTest::cutAnywhereInTheHeaderIsRefusedAndAfterItKeepsTheWholeLines()
{
    const QByteArray text = Header + eventLines(QStringLiteral("t k38 t p t o:letterkeys k87 t"));
    const std::vector<PlayEvent> events = replay::readReplay(text).replay.events;
    const qsizetype headerEnd = behindLine(text, 5);
    for (qsizetype cut = 0; cut < text.size(); ++cut) {
        const replay::ReplayReading reading = replay::readReplay(text.first(cut));
        const QByteArray shown = "cut after " + QByteArray::number(cut) + " bytes: " + reading.error.toUtf8();
        if (cut == 0) {
            QCOMPARE(reading.error, QStringLiteral("line 1: the file is empty, no replay"));
        } else if (cut < headerEnd) {
            const int line = int(text.first(cut).count('\n')) + 1;
            QVERIFY2(reading.error.startsWith(QStringLiteral("line %1: the file ends").arg(line)), shown.constData());
        }
        if (cut < headerEnd)
            continue;
        QVERIFY2(reading.error.isEmpty(), shown.constData());
        const QByteArray kept = text.first(cut);
        const std::size_t whole = std::size_t(kept.count('\n') - 5);
        QCOMPARE(reading.cutShort, !kept.endsWith('\n'));
        QCOMPARE(reading.replay.events.size(), whole);
        QVERIFY(std::equal(reading.replay.events.begin(), reading.replay.events.end(), events.begin()));
    }
}

void ReplayTest::cutReplayPlaysAsFarAsItGoes_data()
{
    QTest::addColumn<int>("wholeLines");
    QTest::addColumn<int>("bytesMore");

    QTest::newRow("right behind the header") << 5 << 0;
    QTest::newRow("one byte into the first event") << 5 << 1;
    QTest::newRow("at the end of a tick line") << 7 << 0;
    QTest::newRow("in the middle of a key line") << 6 << 3;
    QTest::newRow("behind the death") << 7 << 0;
    QTest::newRow("in the middle of the last line") << 15 << 2;
}

void ReplayTest::cutReplayPlaysAsFarAsItGoes()
{
    QFETCH(int, wholeLines);
    QFETCH(int, bytesMore);
    const QByteArray levelFile = poisonThenOpen();
    const RecordedGame recorded = recordGame(levelFile, {replay::levelFileChecksum(levelFile), 1, 1, {}},
                                             eventLines(QStringLiteral("k37 t t t k38 t t p t k32 t")));
    const QByteArray cut = recorded.text.first(behindLine(recorded.text, wholeLines) + bytesMore);

    const replay::ReplayReading reading = replay::readReplay(cut);
    const ReplayedGame game = replayed(levelFile, reading.replay);

    QCOMPARE(reading.error, QString());
    QCOMPARE(reading.cutShort, bytesMore > 0);
    QCOMPARE(game.outcome.error, QString());
    QCOMPARE(game.snapshots, recorded.snapshots.first(wholeLines - 5 + 1));
    QCOMPARE(game.outcome.end.ticks, qint64(cut.first(behindLine(cut, wholeLines)).count("tick\n")));
}

void ReplayTest::recordedGameReplaysToTheSameBoardAtEveryTick_data()
{
    QTest::addColumn<QByteArray>("levelFile");
    QTest::addColumn<int>("start");
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<QString>("options");
    QTest::addColumn<QString>("script");
    // Where the recorded game ended, to show that it is the game the row names; -1 for a game
    // whose end the food decides.
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("lives");
    QTest::addColumn<QString>("state");
    // The tempo the game is played at, which its replay names; the rules play every tempo alike.
    QTest::addColumn<StepTempo>("tempo");

    QTest::newRow("a death") << poisonThenOpen() << 1 << 1u << QString() << QStringLiteral("t t k38 t4 k37 t") << 1 << 2
                             << QStringLiteral("playing") << StepTempo::Normal;
    QTest::newRow("a level change") << exitThenOpen() << 1 << 1u << QString() << QStringLiteral("t t t k38 t t4") << 2
                                    << 3 << QStringLiteral("playing") << StepTempo::Normal;
    QTest::newRow("a game started at the second level")
        << exitThenOpen() << 2 << 5u << QString() << QStringLiteral("t4 k40 t3") << 2 << 3 << QStringLiteral("playing")
        << StepTempo::Normal;
    QTest::newRow("a pause and resume") << openLevel() << 1 << 1u << QString()
                                        << QStringLiteral("t p t t t k32 t t p t k37 t") << 1 << 3
                                        << QStringLiteral("playing") << StepTempo::Normal;
    QTest::newRow("a pause by the space bar held at the end")
        << openLevel() << 1 << 1u << QString() << QStringLiteral("t k32 t t") << 1 << 3 << QStringLiteral("paused")
        << StepTempo::Normal;
    QTest::newRow("a game over") << poisonThenOpen() << 1 << 1u << QString() << QStringLiteral("t2 t2 t2 t k38 t p")
                                 << 1 << 0 << QStringLiteral("over") << StepTempo::Normal;
    QTest::newRow("the last level completed")
        << fileOf({test::levelFromText(ExitAhead)}) << 1 << 1u << QString() << QStringLiteral("t t t k38") << 1 << 3
        << QStringLiteral("over") << StepTempo::Normal;
    QTest::newRow("the start pause chosen")
        << openLevel() << 1 << 1u << QStringLiteral("startpause") << QStringLiteral("t t k32 t k38 t t") << 1 << 3
        << QStringLiteral("playing") << StepTempo::Normal;
    QTest::newRow("options changed in the middle of the game")
        << openLevel() << 1 << 1u << QString()
        << QStringLiteral("t o:letterkeys k87 t t o:keybuffer,startpause k37 k40 t t t k80 t o:none k87 t") << 1 << 3
        << QStringLiteral("playing") << StepTempo::Normal;
    QTest::newRow("a wander across the board eating what lies there")
        << openLevel() << 1 << 77u << QString()
        << QStringLiteral("t8 k38 t7 k39 t18 k40 t15 k37 t10 k38 t5 k37 t6 k38 t4 k39 t10") << -1 << -1 << QString()
        << StepTempo::Normal;
    QTest::newRow("a death at the slow tempo")
        << poisonThenOpen() << 1 << 1u << QString() << QStringLiteral("t t k38 t4 k37 t") << 1 << 2
        << QStringLiteral("playing") << StepTempo::Slow;
    QTest::newRow("a level change at the fast tempo")
        << exitThenOpen() << 1 << 1u << QString() << QStringLiteral("t t t k38 t t4") << 2 << 3
        << QStringLiteral("playing") << StepTempo::Fast;
}

// The game is deterministic given the level file, the start, the seed, the options and the
// events: replaying what was recorded must give the very same game, cell for cell.
void ReplayTest::recordedGameReplaysToTheSameBoardAtEveryTick()
{
    QFETCH(QByteArray, levelFile);
    QFETCH(int, start);
    QFETCH(quint32, seed);
    QFETCH(QString, options);
    QFETCH(QString, script);
    QFETCH(int, level);
    QFETCH(int, lives);
    QFETCH(QString, state);
    QFETCH(StepTempo, tempo);
    const PlayEvent chosen =
        headless::readPlayEvent("options " + (options.isEmpty() ? QByteArray("none") : options.toLatin1()));
    QCOMPARE(chosen.kind, PlayEvent::Kind::Options);
    const ReplayHeader header{replay::levelFileChecksum(levelFile), start, seed, chosen.options, tempo};

    const RecordedGame recorded = recordGame(levelFile, header, eventLines(script));
    const replay::ReplayReading reading = replay::readReplay(recorded.text);
    const ReplayedGame game = replayed(levelFile, reading.replay);

    if (level >= 0) {
        QCOMPARE(recorded.end.level, level);
        QCOMPARE(recorded.end.lives, lives);
        QCOMPARE(stateName(recorded.end.state), state);
    }
    QCOMPARE(reading.error, QString());
    QCOMPARE(reading.replay.header.tempo, tempo);
    QCOMPARE(replay::checkReplay(reading.replay.header, header.levels, parseLevelBytes(levelFile).records.size() - 1),
             replay::ReplayRefusal::None);
    QCOMPARE(game.outcome.error, QString());
    QCOMPARE(game.snapshots, recorded.snapshots);
    QCOMPARE(game.outcome.end, recorded.end);
    QCOMPARE(game.outcome.end.ticks, qint64(eventLines(script).count("tick")));
}

void ReplayTest::replayIsPlayedOnlyOnItsOwnLevelFile_data()
{
    QTest::addColumn<QByteArray>("recordedOn");
    QTest::addColumn<int>("start");
    QTest::addColumn<QByteArray>("playedOn");
    QTest::addColumn<QString>("error");

    const QByteArray file = exitThenOpen();
    QByteArray changed = file;
    changed[RecordSize + 100] = char(Block);
    QTest::newRow("a level file changed in one cell")
        << file << 1 << changed
        << QStringLiteral("the replay was recorded on another level file: it names SHA-256 %1, and this file's is %2")
               .arg(QString::fromLatin1(replay::levelFileChecksum(file)),
                    QString::fromLatin1(replay::levelFileChecksum(changed)));
    QTest::newRow("a level file with a level more")
        << file << 1 << file + levelBytes(std::vector<TLevel>{test::validLevel("DREI")})
        << QStringLiteral("the replay was recorded on another level file");
    QTest::newRow("a start level the file does not hold")
        << file << 3 << file << QStringLiteral("level 3 is not in the level file, which holds levels 1..2");
    const QByteArray part = file.first(RecordSize + 17);
    QTest::newRow("a file that is no whole number of records")
        << part << 1 << part
        << QStringLiteral("the level file is no level file the game plays; see tarso-levels check");
    QTest::newRow("an empty file") << QByteArray() << 1 << QByteArray()
                                   << QStringLiteral("the level file is no level file the game plays; see tarso-levels "
                                                     "check");
    const QByteArray title = levelBytes(std::vector<TLevel>{NewLevelTemplate()});
    QTest::newRow("the title alone") << title << 1 << title
                                     << QStringLiteral("the level file holds no level beside its title picture");
}

void ReplayTest::replayIsPlayedOnlyOnItsOwnLevelFile()
{
    QFETCH(QByteArray, recordedOn);
    QFETCH(int, start);
    QFETCH(QByteArray, playedOn);
    QFETCH(QString, error);
    const Replay replay{{replay::levelFileChecksum(recordedOn), start, 1, {}}, {PlayEvent::tick(), PlayEvent::tick()}};

    int watched = 0;
    const replay::ReplayOutcome outcome =
        replay::playReplay(playedOn, replay, [&watched](const PlayEvent &, const game::GameState &) { ++watched; });

    QVERIFY2(outcome.error.startsWith(error), qPrintable(outcome.error));
    QCOMPARE(watched, 0);
}

// A device that keeps what it is given in a buffer of its own and writes it out as the buffer
// fills: a disk with `room` bytes then fails that later write, not the one whose bytes it lost, as
// a buffered file on a full disk does.
class BufferedFullDevice : public QIODevice {
public:
    static constexpr qint64 BufferSize = 64;

    explicit BufferedFullDevice(qint64 room) : room(room) { open(QIODevice::WriteOnly); }

    QByteArray onDisk;

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 size) override
    {
        const bool toDisk = buffered.size() >= BufferSize;
        if (toDisk && buffered.size() > room - onDisk.size()) {
            setErrorString(QStringLiteral("No space left on device"));
            return -1;
        }
        if (toDisk) {
            onDisk += buffered;
            buffered.clear();
        }
        buffered.append(data, size);
        return size;
    }

private:
    qint64 room;
    QByteArray buffered;
};

void ReplayTest::recorderReportsTheFirstFailedWriteAndWritesNoMore_data()
{
    QTest::addColumn<qint64>("room");
    QTest::addColumn<int>("flushes");  // of ten lines each
    QTest::addColumn<int>("failedAt"); // the flush that fails, 0 for none

    QTest::newRow("room for all") << qint64(1000000) << 5 << 0;
    QTest::newRow("full from the start") << qint64(0) << 5 << 2;
    // The second and third flush wait in the buffer, which goes to disk with the fourth.
    QTest::newRow("full behind the first ten lines") << qint64(Header.size() + 50) << 5 << 4;
}

// A line written after one that failed would leave a gap in the game that no reader notices; and
// a failure kept in a buffer is found only at a later write, which the recorder checks as well.
void ReplayTest::recorderReportsTheFirstFailedWriteAndWritesNoMore()
{
    QFETCH(qint64, room);
    QFETCH(int, flushes);
    QFETCH(int, failedAt);
    BufferedFullDevice device(room);
    replay::ReplayRecorder recorder(device, {SomeChecksum, 1, 1, {}});

    int failed = 0;
    for (int flush = 1; flush <= flushes; ++flush) {
        for (int line = 0; line < 10; ++line)
            recorder.record(PlayEvent::tick());
        QCOMPARE(recorder.written(), failed == 0);
        if (!recorder.flush() && failed == 0)
            failed = flush;
    }

    QCOMPARE(failed, failedAt);
    QCOMPARE(recorder.written(), failedAt == 0);
    QCOMPARE(recorder.whyNotWritten(), failedAt == 0 ? QString() : QStringLiteral("No space left on device"));
    QVERIFY((Header + QByteArray("tick\n").repeated(10 * flushes)).startsWith(device.onDisk));
    if (failedAt == 0)
        return;
    const QByteArray onDisk = device.onDisk;
    recorder.record(PlayEvent::key(game::KeyUp));
    recorder.flush();
    recorder.record(PlayEvent::tick());
    recorder.flush();
    QCOMPARE(device.onDisk, onDisk);
}

// A game that runs on beyond the bound of a replay is written no further.
void ReplayTest::recorderStopsAtTheLargestReplay()
{
    QByteArray text;
    QBuffer output(&text);
    output.open(QIODevice::WriteOnly);
    replay::ReplayRecorder recorder(output, {SomeChecksum, 1, 1, {}});
    while (recorder.written())
        recorder.record(PlayEvent::tick());
    QVERIFY(!recorder.flush());
    QCOMPARE(recorder.whyNotWritten(), QStringLiteral("the game runs on beyond the 2097152 bytes a replay may hold"));
    QCOMPARE(text, QByteArray());
}

void ReplayTest::replayBeyondItsBoundIsRefusedUnreadBeyondIt_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("refused");

    const qint64 ticks = (replay::LargestReplay - Header.size()) / 5;
    const QByteArray atTheBound = Header + QByteArray("tick\n").repeated(ticks)
                                  + QByteArray(replay::LargestReplay - Header.size() - 5 * ticks, '\n');
    QTest::newRow("at the bound") << atTheBound << false;
    QTest::newRow("a byte beyond it") << atTheBound + '\n' << true;
    QTest::newRow("a line without end beyond it") << atTheBound + "tick" << true;
    QTest::newRow("three times the bound") << atTheBound.repeated(3) << true;
    QTest::newRow("one line running on beyond it") << Header + QByteArray(3 * replay::LargestReplay, ' ') << true;
}

// A file of any size takes no more memory and time than the largest replay: what lies beyond the
// bound is not read.
void ReplayTest::replayBeyondItsBoundIsRefusedUnreadBeyondIt()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, refused);
    QBuffer input(&text);
    input.open(QIODevice::ReadOnly);

    const replay::ReplayReading reading = replay::readReplay(input);

    QCOMPARE(reading.fault, refused ? replay::ReadFault::TooLarge : replay::ReadFault::None);
    QCOMPARE(reading.error.contains(QStringLiteral("beyond the 2097152 bytes a replay may hold")), refused);
    QVERIFY(input.pos() <= replay::LargestReplay + 1);
    QCOMPARE(reading.replay.events.empty(), refused);
}

void ReplayTest::refusalNamesItsKind_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<replay::ReadFault>("fault");
    QTest::addColumn<int>("line");

    QTest::newRow("an empty file") << QByteArray() << replay::ReadFault::Empty << 1;
    QTest::newRow("another version") << QByteArray("tarso-replay 2\n") << replay::ReadFault::OtherVersion << 1;
    QTest::newRow("no replay") << QByteArray("hello\n") << replay::ReadFault::Damaged << 1;
    QTest::newRow("a bad event") << Header + "tick\nkey +38\n" << replay::ReadFault::Damaged << 7;
    QTest::newRow("a whole replay") << Header + "tick\n" << replay::ReadFault::None << 0;
}

// The window words a refusal in its own language by its kind and line.
void ReplayTest::refusalNamesItsKind()
{
    QFETCH(QByteArray, text);
    QFETCH(replay::ReadFault, fault);
    QFETCH(int, line);

    const replay::ReplayReading reading = replay::readReplay(text);

    QCOMPARE(reading.fault, fault);
    QCOMPARE(reading.line, line);
    QCOMPARE(reading.error.isEmpty(), fault == replay::ReadFault::None);
}

QTEST_GUILESS_MAIN(ReplayTest)
#include "tst_replay.moc"
