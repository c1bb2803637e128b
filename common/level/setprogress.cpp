// SPDX-License-Identifier: GPL-3.0-or-later

#include "setprogress.h"

#include "atomicfile.h"
#include "levelfolder.h"
#include "lockedfile.h"
#include "regularfile.h"
#include "tlevel.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <utility>

#include <unistd.h>

namespace tarso {

namespace {

// The file's first line; then one line for each level reached: "level 3 best 250".
constexpr char Header[] = "tarso-progress 1";
constexpr char ProgressFolderName[] = "progress";
// Far more than a hundred lines take: a larger file is none of ours.
constexpr qsizetype LargestProgressFile = 64 * 1024;

using Levels = std::map<int, qint32>;

// The upper bound is exclusive. parseProgress(), reach() and score() all apply this check, so the
// keys of bestByLevel stay within 1..LevelCapacity - 1.
bool isLevel(int level)
{
    return level >= 1 && level < LevelCapacity;
}

// The levels a progress file holds, none when a line is not as this program writes it.
std::optional<Levels> parseProgress(const QByteArray &bytes)
{
    QList<QByteArray> lines = bytes.split('\n');
    if (lines.isEmpty() || lines.takeFirst() != Header)
        return std::nullopt;
    // The newline that ends the last line leaves one empty entry after the split. Just that one is
    // dropped; an empty line elsewhere fails the four-word check.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    Levels levels;
    for (const QByteArray &line : std::as_const(lines)) {
        const QList<QByteArray> words = line.split(' ');
        bool levelOk = false;
        bool scoreOk = false;
        // The word count guards each index, as a shorter line has no words[1] or words[3].
        const int level = words.size() == 4 ? words[1].toInt(&levelOk) : 0;
        const qint32 best = words.size() == 4 ? words[3].toInt(&scoreOk) : 0;
        if (words.size() != 4 || words[0] != "level" || words[2] != "best" || !levelOk || !scoreOk || !isLevel(level)
            || best < 0)
            return std::nullopt;
        // A level listed twice keeps its higher score; a new one starts at 0 through operator[].
        levels[level] = std::max(levels[level], best);
    }
    return levels;
}

// The map is walked in key order, so the lines ascend by level. An empty map gives the header line
// alone, which parseProgress() accepts as no levels.
QByteArray progressBytes(const Levels &levels)
{
    QByteArray bytes = QByteArray(Header) + '\n';
    for (const auto &[level, best] : levels)
        bytes += "level " + QByteArray::number(level) + " best " + QByteArray::number(best) + '\n';
    return bytes;
}

} // namespace

SetProgress::SetProgress(FilePath dataFolder, QByteArray checksum)
    : dataFolder(std::move(dataFolder))
    , checksum(std::move(checksum))
{
}

FilePath SetProgress::file() const
{
    return dataFolder.entry(ProgressFolderName).entry(checksum);
}

SetProgressLoading SetProgress::load(const FilePath &dataFolder, const QByteArray &checksum)
{
    SetProgressLoading loading{SetProgress(dataFolder, checksum), {}};
    const FilePath file = loading.progress.file();
    // ENOENT alone means no progress yet. After any other failure the open below is tried, and its
    // error becomes the note.
    if (::access(file.native().constData(), F_OK) != 0 && errno == ENOENT)
        return loading;
    QFile opened;
    if (const QString error = openRegularFile(opened, file); !error.isEmpty()) {
        loading.note = QCoreApplication::translate("SetProgress",
                                                   "Kann den Spielstand %1 nicht lesen: %2; er wird nicht verwendet.")
                           .arg(file.shown(), error);
        return loading;
    }
    // Asking for one byte more than the limit shows that a file is too large without reading it
    // whole: 65537 bytes read means over 65536.
    const QByteArray bytes = opened.read(LargestProgressFile + 1);
    const std::optional<Levels> levels = bytes.size() <= LargestProgressFile ? parseProgress(bytes) : std::nullopt;
    if (!levels) {
        loading.note = QCoreApplication::translate("SetProgress", "Der Spielstand %1 ist beschädigt; er wird nicht "
                                                                  "verwendet und beim nächsten Speichern ersetzt.")
                           .arg(file.shown());
        return loading;
    }
    loading.progress.bestByLevel = *levels;
    return loading;
}

// try_emplace() leaves a score already kept as it is; a new entry of 0 marks the level as reached
// without points.
void SetProgress::reach(int level)
{
    if (isLevel(level))
        bestByLevel.try_emplace(level, 0);
}

void SetProgress::score(int level, qint32 points)
{
    if (!isLevel(level))
        return;
    // operator[] adds a missing level with 0, so a score also makes its level reached. With 250
    // kept, 180 changes nothing and 300 replaces it.
    qint32 &best = bestByLevel[level];
    best = std::max(best, points);
}

void SetProgress::join(const Levels &other)
{
    for (const auto &[level, best] : other)
        score(level, best);
}

void SetProgress::gameStarted(int level)
{
    reach(level);
}

void SetProgress::levelCompleted(int level, qint32 pointsEarned)
{
    score(level, pointsEarned);
    // After a set's last level this still enters the next number if it is within capacity;
    // reachedLevels() cuts it off by lastLevel.
    reach(level + 1);
}

void SetProgress::gameLost(int level, qint32 pointsEarned)
{
    score(level, pointsEarned);
}

bool SetProgress::reached(int level) const
{
    return level == 1 || bestByLevel.contains(level);
}

qint32 SetProgress::bestScore(int level) const
{
    // The lookup must not insert, because an entry in the map means that the level is reached.
    const auto found = bestByLevel.find(level);
    return found == bestByLevel.end() ? 0 : found->second;
}

QList<LevelProgress> SetProgress::reachedLevels(int lastLevel) const
{
    QList<LevelProgress> levels;
    // A lastLevel of 0 or less gives an empty list, which highestReached() turns into 0.
    for (int level = 1; level <= std::min(lastLevel, LevelCapacity - 1); ++level) {
        if (reached(level))
            levels.append({level, bestScore(level)});
    }
    return levels;
}

int SetProgress::highestReached(int lastLevel) const
{
    const QList<LevelProgress> levels = reachedLevels(lastLevel);
    return levels.isEmpty() ? 0 : levels.last().level;
}

QString SetProgress::save() const
{
    const LevelFolder folder = madeSubfolder(dataFolder, ProgressFolderName);
    if (!folder.problem.isEmpty())
        return folder.problem;
    const FilePath path = file();
    const auto cannotSave = [&path](const QString &reason) {
        return QCoreApplication::translate("SetProgress", "Kann den Spielstand %1 nicht speichern: %2")
            .arg(path.shown(), reason);
    };
    // This object must live until the write below is done: its lock keeps another game's save from
    // coming between the reading and the replacing, which would lose that game's levels.
    LockedFile locked;
    switch (locked.open(path, progressBytes({}), LargestProgressFile + 1)) {
    case LockedFile::Fault::None: break;
    case LockedFile::Fault::NoRegularFile:
        return cannotSave(QCoreApplication::translate("SetProgress", "Es ist keine gewöhnliche Datei."));
    default: return cannotSave(locked.reason());
    }
    // The joining works on a copy, so levels that another game saved go into the file but not into
    // this object.
    SetProgress joined = *this;
    // A damaged file is replaced by what this game knows, as the note at its loading said.
    if (const std::optional<Levels> kept = parseProgress(locked.contents()))
        joined.join(*kept);
    if (const QString error = writeFileAtomically(path, progressBytes(joined.bestByLevel)); !error.isEmpty())
        return cannotSave(error);
    return {};
}

} // namespace tarso
