// SPDX-License-Identifier: GPL-3.0-or-later

// The soak: millions of steps of random keys on random valid levels through the game's rules,
// then a long editor session of random commands, every invariant of tools/exercise checked
// after each event. Prints the steps per second and the resident memory at 10 %, 50 % and
// 100 % of each run, and the peak; exits with 1 on the first broken invariant.
//
// bench_soak [--steps N] [--commands N] [--seed N]

#include "bytereader.h"
#include "editorexercise.h"
#include "levelcheck.h"
#include "levelfile.h"
#include "levelfixtures.h"
#include "playexercise.h"
#include "scratchfolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTextStream>

#include <array>
#include <functional>
#include <limits>
#include <map>
#include <vector>

using namespace tarso;
using namespace tarso::exercise;

namespace {

constexpr qint64 DefaultSteps = 3'000'000;
constexpr qint64 DefaultCommands = 300'000;
constexpr int GeneratedLevels = 40;

// The codes a generated level is furnished with, floor the most often.
constexpr std::array<quint8, 24> Furniture{Floor,    Floor,    Floor,      Floor,        Floor,      Floor,
                                           Floor,    Floor,    Block,      WallVertical, ArrowRight, ArrowUp,
                                           Apple,    Cherries, AlarmClock, Heart,        Poison,     Exit,
                                           BlueDoor, BlueKey,  OrangeDoor, OrangeKey,    VioletDoor, VioletKey};

// The key codes a player may press: the steering keys and the space bar, and keys that mean
// nothing to the game.
constexpr std::array<int, 12> Keys{32, 37, 38, 39, 40, 98, 100, 101, 102, 0, 65, 255};

// A level that passes the level check: the template furnished at random around a worm that
// lies straight on inner cells with floor in front of it.
TLevel generatedLevel(QRandomGenerator &random, int number, std::span<const TLevel> earlier)
{
    for (;;) {
        const int heading = Steps[random.bounded(int(Steps.size()))];
        const int head = cellAt(random.bounded(1, BoardColumns - 1), random.bounded(1, BoardRows - 1));
        TLevel level = test::levelWithWorm(head, heading);
        for (int n = 1; n <= CellCount; ++n) {
            if (isInnerCell(n) && level.cell(n) == Floor && n != head + heading && random.bounded(3) == 0)
                level.cell(n) = Furniture[random.bounded(int(Furniture.size()))];
        }
        level.Password.assign("SOAK" + QByteArray::number(number));
        std::vector<TLevel> records(earlier.begin(), earlier.end());
        records.push_back(level);
        if (checkLevels(records).isEmpty())
            return level;
    }
}

// The stock levels and as many generated ones behind them, under a title of the stock set.
std::vector<TLevel> soakLevels(QRandomGenerator &random, const std::vector<TLevel> &stock)
{
    std::vector<TLevel> records = stock;
    for (int k = 0; k < GeneratedLevels && records.size() < std::size_t(LevelCapacity); ++k)
        records.push_back(generatedLevel(random, int(records.size()), records));
    return records;
}

qint64 statusKilobytes(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        return -1;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
        if (line.startsWith(field))
            return line.mid(qsizetype(qstrlen(field))).trimmed().split(' ').front().toLongLong();
    }
    return -1;
}

// Runs `step` `count` times and reports the rate and the resident memory along the way; false
// as soon as a step says an invariant broke.
bool soak(QTextStream &out, const char *name, qint64 count, const std::function<bool()> &step)
{
    QElapsedTimer clock;
    clock.start();
    QStringList memory;
    const std::array<qint64, 3> marks{count / 10, count / 2, count};
    std::size_t nextMark = 0;
    for (qint64 done = 1; done <= count; ++done) {
        if (!step())
            return false;
        for (; nextMark < marks.size() && done == marks[nextMark]; ++nextMark)
            memory << QStringLiteral("%1 kB at %2 %").arg(statusKilobytes("VmRSS:")).arg(100 * done / count);
    }
    const double seconds = double(clock.nsecsElapsed()) / 1e9;
    out << name << ": " << count << " in " << QString::number(seconds, 'f', 1) << " s, "
        << qint64(double(count) / seconds) << " per second; resident " << memory.join(QStringLiteral(", ")) << Qt::endl;
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    qint64 steps = DefaultSteps;
    qint64 commands = DefaultCommands;
    qint64 seed = 1;
    const std::map<QString, qint64 *> options{{QStringLiteral("--steps"), &steps},
                                              {QStringLiteral("--commands"), &commands},
                                              {QStringLiteral("--seed"), &seed}};
    const QStringList arguments = application.arguments().mid(1);
    for (qsizetype i = 0; i < arguments.size(); i += 2) {
        const auto option = options.find(arguments[i]);
        bool ok = false;
        const qint64 value = i + 1 < arguments.size() ? arguments[i + 1].toLongLong(&ok) : 0;
        if (option == options.end() || !ok || value < 1 || value > std::numeric_limits<quint32>::max()) {
            err << "usage: bench_soak [--steps N] [--commands N] [--seed N]   (each from 1 to 4294967295)" << Qt::endl;
            return 2;
        }
        *option->second = value;
    }

    const LevelFileReading stock = readLevelFile(QStringLiteral(TARSO_STOCK_LEVEL_FILE));
    if (!stock.error.isEmpty() || !stock.contents.playableByGame()) {
        err << "bench_soak: cannot play " << TARSO_STOCK_LEVEL_FILE << Qt::endl;
        return 2;
    }
    QRandomGenerator random{quint32(seed)};
    const std::vector<TLevel> levels = soakLevels(random, stock.contents.records);
    out << "levels: " << levels.size() - 1 << " (" << stock.contents.records.size() - 1 << " stock, the rest generated)"
        << Qt::endl;

    // Games one after the other, each at a random level, until the steps are done; a paused
    // game goes on at the next key, as a player would press one.
    PlayExercise game(levels, random.generate());
    qint64 games = 0;
    const auto playStep = [&] {
        if (!game.inPlay()) {
            game.start(random.bounded(1, game.lastLevel() + 1));
            ++games;
        } else if (game.paused() || random.bounded(3) == 0) {
            game.key(random.bounded(4) == 0 ? int(random.generate()) : Keys[random.bounded(int(Keys.size()))]);
        } else {
            game.tick();
        }
        return game.violation().isEmpty();
    };
    if (!soak(out, "play steps", steps, playStep)) {
        err << "bench_soak: game " << games << ": " << game.violation() << Qt::endl;
        return 1;
    }
    out << "games: " << games << Qt::endl;

    // One editor on a set of its own (the generated levels under a title that is not the stock
    // set's, so that every record can be changed), fed random commands a few at a time.
    std::vector<TLevel> ownSet{levels.front()};
    ownSet.insert(ownSet.end(), levels.end() - GeneratedLevels, levels.end());
    ownSet.front().Password.assign("SOAK");
    // Its saves go to a memory file system where there is one: the soak measures the rules, not the disk.
    const QString memoryFileSystem = QStringLiteral("/dev/shm");
    const test::ScratchFolder scratch(QDir(memoryFileSystem).exists() ? memoryFileSystem : QDir::tempPath());
    EditorExercise editor(scratch.path(), levelBytes(ownSet), false);
    QByteArray input;
    ByteReader reader(input);
    const auto editorCommand = [&] {
        if (reader.atEnd()) {
            input.resize(256);
            random.fillRange(reinterpret_cast<quint32 *>(input.data()), input.size() / 4);
            reader = ByteReader(input);
        }
        editor.command(reader);
        return editor.violation().isEmpty();
    };
    if (!soak(out, "editor commands", commands, editorCommand)) {
        err << "bench_soak: " << editor.violation() << Qt::endl;
        return 1;
    }
    out << "peak resident: " << statusKilobytes("VmHWM:") << " kB" << Qt::endl;
    return 0;
}
