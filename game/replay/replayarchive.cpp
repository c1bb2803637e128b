// SPDX-License-Identifier: GPL-3.0-or-later

#include "replayarchive.h"

#include "systemerror.h"

#include <algorithm>

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace tarso::replay {

namespace {

const QByteArray Suffix = QByteArrayLiteral(".replay");
const QByteArray HighScoreSuffix = QByteArrayLiteral("-highscore.replay");

// Two games begun in one millisecond are told apart by a number.
constexpr int TriesPerMoment = 10;

} // namespace

ReplayArchive::NewFile ReplayArchive::create(const QDateTime &moment) const
{
    const QByteArray stem = moment.toString(QStringLiteral("yyyyMMdd-HHmmss-zzz")).toLatin1();
    int error = 0;
    for (int attempt = 0; attempt < TriesPerMoment; ++attempt) {
        const QByteArray name = stem + (attempt == 0 ? QByteArray() : '-' + QByteArray::number(attempt)) + Suffix;
        const int descriptor =
            ::open(fileOf(name).native().constData(), O_WRONLY | O_CREAT | O_EXCL | O_APPEND | O_CLOEXEC, 0600);
        if (descriptor < 0) {
            error = errno;
            if (error == EEXIST)
                continue;
            break;
        }
        auto file = std::make_unique<QFile>();
        file->open(descriptor, QIODevice::WriteOnly | QIODevice::Append, QFileDevice::AutoCloseHandle);
        return {std::move(file), name, {}};
    }
    return {nullptr, {}, systemErrorText(error)};
}

bool ReplayArchive::isHighScoreGame(const QByteArray &name)
{
    return name.endsWith(HighScoreSuffix);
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
    std::sort(found.begin(), found.end(), std::greater<>());
    return found;
}

void ReplayArchive::prune() const
{
    int ordinary = 0;
    for (const QByteArray &name : names()) {
        if (isHighScoreGame(name) || ++ordinary <= KeptGames)
            continue;
        ::unlink(fileOf(name).native().constData());
    }
}

} // namespace tarso::replay
