// SPDX-License-Identifier: GPL-3.0-or-later

#include "highscoretable.h"

#include "levelfolder.h"
#include "lockedfile.h"
#include "regularfile.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

namespace tarso::game {

HighScoreTable::HighScoreTable(const FilePath &folder, bool fromCdRom, std::chrono::milliseconds lockPatience)
    : path(folder.entry(HighScoreFileName)), fromCdRom(fromCdRom), lockPatience(lockPatience)
{
}

HighScoreTable HighScoreTable::atTempo(StepTempo tempo, const std::optional<FilePath> &folder)
{
    HighScoreTable table(folder.value_or(FilePath::fromNative({})), false);
    if (!folder)
        table.path.reset();
    table.gamesTempo = tempo;
    return table;
}

std::optional<FilePath> tempoHighScoreFolder(const FilePath &playerFolder, StepTempo tempo, const QByteArray &checksum)
{
    const LevelFolder folder = madeSubfolder(playerFolder, "highscores/" + tempoWord(tempo) + '/' + checksum);
    if (!folder.problem.isEmpty()) {
        QTextStream(stderr) << "Tarso: " << folder.problem << '\n';
        return std::nullopt;
    }
    return folder.path;
}

std::optional<HighScoreReading> HighScoreTable::readFile() const
{
    QFile file;
    if (!path || !openRegularFile(file, *path).isEmpty())
        return std::nullopt;
    return readHighScores(file.read(HighScoreFileSize));
}

QString HighScoreTable::read()
{
    const HighScoreReading reading = readFile().value_or(HighScoreReading{});
    erased = false;
    newEntries.clear();
    scores = reading.list;
    return reading.error;
}

void HighScoreTable::takeFromFile(const THighScoreList &fromFile)
{
    // Starting from the file's table rather than from the current scores keeps a repeated replay
    // from entering anything twice.
    scores = erased ? THighScoreList{} : fromFile;
    for (const NewEntry &entry : newEntries) {
        const int rank = insertScore(scores, entry.score, entry.level);
        // An entry pushed out by better scores in the file gets rank 0 and is skipped here, but
        // stays pending.
        if (rank > 0)
            scores.Names[std::size_t(rank - 1)].assign(entry.name);
    }
}

HighScoreSaving HighScoreTable::save()
{
    if (fromCdRom)
        return {true, QString()};
    // An erase of a table no file keeps is done once it is shown.
    if (!path)
        return {};
    LockedFile file;
    switch (file.openWithin(*path, highScoreBytes(THighScoreList{}), HighScoreFileSize, lockPatience)) {
    case LockedFile::Fault::Unreadable:
        return {false, QCoreApplication::translate("HighScoreTable", "Die Highscore-Datei %1 kann nicht gelesen werden und wird darum nicht "
                                      "überschrieben: %2")
                           .arg(path->shownName(), file.reason())};
    case LockedFile::Fault::NoRegularFile:
        return {false, QCoreApplication::translate("HighScoreTable", "Die Highscore-Datei %1 ist keine gewöhnliche Datei und wird darum nicht "
                                      "überschrieben.")
                           .arg(path->shownName())};
    case LockedFile::Fault::CannotBeMade:
        return {false, QCoreApplication::translate("HighScoreTable", "Die Highscore-Datei %1 kann nicht geschrieben werden: %2")
                           .arg(path->shownName(), file.reason())};
    case LockedFile::Fault::HeldElsewhere:
        return {false, QCoreApplication::translate("HighScoreTable", "Die Highscore-Datei %1 wird gerade von einem anderen Programm gesperrt "
                                      "gehalten; die Änderung bleibt erhalten und wird beim nächsten Speichern "
                                      "eingetragen.")
                           .arg(path->shownName())};
    case LockedFile::Fault::None: break;
    }
    takeFromFile(readHighScores(file.contents()).list);
    const QString error = writeHighScores(*path, scores);
    if (error.isEmpty()) {
        erased = false;
        newEntries.clear();
    }
    return {false, error};
}

int HighScoreTable::insert(qint32 score, int level)
{
    // A file that cannot be read now leaves the table as it was read last.
    if (const std::optional<HighScoreReading> reading = readFile())
        takeFromFile(reading->list);
    const int rank = insertScore(scores, score, level);
    if (rank > 0)
        newEntries.push_back({score, level, QByteArray()});
    return rank;
}

void HighScoreTable::setName(int rank, const QString &name)
{
    // The rank must be 1 to 10; the 0 of a refused insert would index far outside the array.
    ShortString10 &named = scores.Names[std::size_t(rank - 1)];
    named.setText(name);
    newEntries.back().name = named.significant();
}

void HighScoreTable::erase()
{
    // Entries made before the erase are dropped with it; later ones are replayed on an empty
    // table.
    erased = true;
    newEntries.clear();
    scores = THighScoreList{};
}

} // namespace tarso::game
