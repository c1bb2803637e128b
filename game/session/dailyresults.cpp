// SPDX-License-Identifier: GPL-3.0-or-later

#include "dailyresults.h"

#include "dailylevel.h"

#include <QFile>
#include <QSaveFile>

namespace tarso::game {

namespace {

// A best file holds one short line; anything longer is no file of ours.
constexpr qint64 LongestBestFile = 256;

QByteArray dayName(QDate day)
{
    // The ISO form does not depend on the locale, so a day keeps its folder name when the player's
    // language changes.
    return day.toString(Qt::ISODate).toLatin1();
}

FilePath dailyFolder(const FilePath &player)
{
    // The same "daily" as in dayFolder: if the two differed, noteScore would write to a folder
    // that dayFolder had not made.
    return player.entry("daily");
}

} // namespace

LevelFolder DailyResults::dayFolder(QDate day) const
{
    const LevelFolder daily = madeSubfolder(player, "daily");
    if (!daily.problem.isEmpty())
        return daily;
    return madeSubfolder(daily.path, dayName(day));
}

LevelFolder DailyResults::replayFolder(QDate day) const
{
    const LevelFolder folder = dayFolder(day);
    if (!folder.problem.isEmpty())
        return folder;
    return madeSubfolder(folder.path, "replays");
}

FilePath DailyResults::bestFile(QDate day) const
{
    return dailyFolder(player).entry(dayName(day)).entry("best");
}

std::optional<DailyBest> DailyResults::best(QDate day) const
{
    QFile file(bestFile(day).text());
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // split gives at least one field even for an empty file, so front() below is valid. "1200
    // name" gives two fields and passes; "1200" alone gives one and counts as no best.
    const QList<QByteArray> fields = file.read(LongestBestFile).trimmed().split(' ');
    bool ok = false;
    const qint32 score = fields.front().toInt(&ok);
    if (!ok || fields.size() != 2 || score < 0)
        return std::nullopt;
    return DailyBest{.score = score, .replay = fields.back()};
}

bool DailyResults::noteScore(QDate day, qint32 score, const QByteArray &replay, QString &error) const
{
    // An equal score keeps the earlier game. True means that nothing failed, not that this score
    // was written.
    if (const std::optional<DailyBest> kept = best(day); kept && kept->score >= score)
        return true;
    // The folder must exist before the file is opened, as QSaveFile makes none.
    const LevelFolder folder = dayFolder(day);
    if (!folder.problem.isEmpty()) {
        error = folder.problem;
        return false;
    }
    // The line goes to a temporary file that replaces the old one only at commit, so a failed
    // write leaves the previous best readable. The replay name must hold no space, or best would
    // count more than two fields and reject the line.
    QSaveFile file(bestFile(day).text());
    if (!file.open(QIODevice::WriteOnly) || file.write(QByteArray::number(score) + ' ' + replay + '\n') < 0
        || !file.commit()) {
        error = file.errorString();
        return false;
    }
    return true;
}

std::vector<DailyResult> DailyResults::lastDays(QDate today, int days) const
{
    std::vector<DailyResult> results;
    // A year back at most: the list is of the last days, and a gap of a few is common.
    constexpr int LookedBack = 366;
    // Days without a best game use up a look back but no place in the list. With days = 3 and
    // games today, yesterday and five days ago, back runs from 0 to 5.
    for (int back = 0; back < LookedBack && int(results.size()) < days; ++back) {
        DailyResult day = result(today.addDays(-back));
        if (day.best)
            results.push_back(std::move(day));
    }
    return results;
}

DailyResult DailyResults::result(QDate day) const
{
    // Rating and style are not stored with the result but worked out from the date at each call.
    const generator::GenerationRequest request = generator::dailyRequest(day);
    return {.day = day, .rating = request.rating, .style = request.style, .best = best(day)};
}

} // namespace tarso::game
