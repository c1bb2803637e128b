// SPDX-License-Identifier: GPL-3.0-or-later

#include "replayarchive.h"

#include "saveleftovers.h"
#include "systemerror.h"

#include <QTimeZone>

#include <algorithm>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace tarso::replay {

namespace {

const QByteArray Suffix = QByteArrayLiteral(".replay");
const QByteArray HighScoreSuffix = QByteArrayLiteral("-highscore.replay");
const QString MomentFormat = QStringLiteral("yyyyMMdd-HHmmss-zzz");
constexpr qsizetype MomentLength = 19;
// Behind the moment of a numbered name, before its number.
const QByteArray UtcMark = QByteArrayLiteral("Z-");

// Two windows that start a game at once may draw the same number; the later one takes the next.
constexpr int Tries = 10;

// The number of a name as this version makes them; none for the names of earlier versions.
std::optional<quint64> numberOf(const QByteArray &name)
{
    if (name.size() <= MomentLength + UtcMark.size() || name.sliced(MomentLength, UtcMark.size()) != UtcMark)
        return std::nullopt;
    const QByteArray rest = name.sliced(MomentLength + UtcMark.size());
    const qsizetype end = std::min(rest.indexOf('-') < 0 ? rest.size() : rest.indexOf('-'), rest.indexOf('.'));
    bool ok = false;
    const quint64 number = rest.first(std::max<qsizetype>(end, 0)).toULongLong(&ok);
    return ok ? std::optional(number) : std::nullopt;
}

// Newer first: numbered names by their number, then the earlier versions' names by their moment.
bool newerThan(const QByteArray &one, const QByteArray &other)
{
    const std::optional<quint64> oneNumber = numberOf(one);
    const std::optional<quint64> otherNumber = numberOf(other);
    if (oneNumber.has_value() != otherNumber.has_value())
        return oneNumber.has_value();
    if (oneNumber != otherNumber)
        return *oneNumber > *otherNumber;
    return one > other;
}

} // namespace

ReplayArchive::NewFile ReplayArchive::create(const QDateTime &moment) const
{
    const QByteArray stem = moment.toUTC().toString(MomentFormat).toLatin1() + UtcMark;
    const QList<QByteArray> kept = names();
    quint64 number = 1;
    for (const QByteArray &name : kept)
        number = std::max(number, numberOf(name).value_or(0) + 1);
    int error = 0;
    for (int attempt = 0; attempt < Tries; ++attempt, ++number) {
        const QByteArray name = stem + QByteArray::number(number) + Suffix;
        const int descriptor =
            ::open(fileOf(name).native().constData(), O_WRONLY | O_CREAT | O_EXCL | O_APPEND | O_CLOEXEC, 0600);
        if (descriptor < 0) {
            error = errno;
            if (error == EEXIST)
                continue;
            break;
        }
        // Held while the game writes it: a prune, of this window or another, leaves it alone. A
        // file system without locks leaves it unlocked, as the drafts of a save.
        ::flock(descriptor, LOCK_EX | LOCK_NB);
        auto file = std::make_unique<QFile>();
        file->open(descriptor, QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered,
                   QFileDevice::AutoCloseHandle);
        return {std::move(file), name, {}};
    }
    return {nullptr, {}, systemErrorText(error)};
}

bool ReplayArchive::isHighScoreGame(const QByteArray &name)
{
    return name.endsWith(HighScoreSuffix);
}

QDateTime ReplayArchive::began(const QByteArray &name)
{
    QDateTime moment = QDateTime::fromString(QString::fromLatin1(name.left(MomentLength)), MomentFormat);
    if (!numberOf(name))
        return moment;
    moment.setTimeZone(QTimeZone::utc());
    return moment.toLocalTime();
}

std::optional<QByteArray> ReplayArchive::keepForGood(const QByteArray &name) const
{
    if (isHighScoreGame(name) || !name.endsWith(Suffix))
        return std::nullopt;
    const QByteArray kept = name.first(name.size() - Suffix.size()) + HighScoreSuffix;
    if (::rename(fileOf(name).native().constData(), fileOf(kept).native().constData()) != 0)
        return std::nullopt;
    return kept;
}

void ReplayArchive::remove(const QByteArray &name) const
{
    ::unlink(fileOf(name).native().constData());
}

QList<QByteArray> ReplayArchive::names() const
{
    QList<QByteArray> found;
    DIR *listing = ::opendir(folder.native().constData());
    if (!listing)
        return found;
    while (const dirent *entry = ::readdir(listing)) {
        const QByteArray name(entry->d_name);
        if (name.endsWith(Suffix) && !name.startsWith('.'))
            found.append(name);
    }
    ::closedir(listing);
    std::sort(found.begin(), found.end(), newerThan);
    return found;
}

void ReplayArchive::prune() const
{
    const QList<QByteArray> kept = names();
    const int listing = ::open(folder.native().constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listing < 0)
        return;
    int ordinary = 0;
    for (const QByteArray &name : kept) {
        if (isHighScoreGame(name) || ++ordinary <= KeptGames)
            continue;
        removeUnlessHeld(listing, name.constData());
    }
    ::close(listing);
}

} // namespace tarso::replay
