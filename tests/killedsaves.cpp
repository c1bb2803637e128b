// SPDX-License-Identifier: GPL-3.0-or-later

#include "killedsaves.h"

#include "editorfixture.h"
#include "highscorefixtures.h"
#include "highscoretable.h"
#include "levelfile.h"
#include "levelfixtures.h"

#include <QDir>
#include <QRegularExpression>

#include <numeric>

namespace tarso::test {

namespace {

const QString LevelFileSave = QStringLiteral("level file");
const QString EraseSave = QStringLiteral("editor erase");
const QString HighScoreSave = QStringLiteral("high scores");
const QString BackupSave = QStringLiteral("editor backup");

// A file of the table's whole 101 records, replaced by another of as many.
std::vector<TLevel> levelsBefore()
{
    return distinctLevels(LevelCapacity);
}

std::vector<TLevel> levelsAfter()
{
    QList<int> all(LevelCapacity);
    std::iota(all.begin(), all.end(), 0);
    return distinctLevels(LevelCapacity, all);
}

// The editor erases one of 101 levels. Their passwords are their own, so that the records
// behind only move up.
constexpr int ErasedLevel = 5;

std::vector<TLevel> levelsBeforeErasing()
{
    QList<int> levels(LevelCapacity - 1);
    std::iota(levels.begin(), levels.end(), 1);
    return distinctLevels(LevelCapacity, levels);
}

std::vector<TLevel> levelsAfterErasing()
{
    std::vector<TLevel> levels = levelsBeforeErasing();
    levels.erase(levels.begin() + ErasedLevel);
    return levels;
}

// A full table that a score of 900 enters at the top, under the name "NEU" at level 7.
const QList<qint32> ScoresBefore = {500, 400, 300, 200, 100, 90, 80, 70, 60, 50};
constexpr qint32 NewScore = 900;
constexpr int NewScoreLevel = 7;
const QString NewScoreName = QStringLiteral("NEU");

// The table as the game holds it after the entry, whose file the save must write.
game::THighScoreList scoresAfter()
{
    game::THighScoreList list = tableOf(ScoresBefore);
    const int rank = game::insertScore(list, NewScore, NewScoreLevel);
    list.Names[std::size_t(rank - 1)].setText(NewScoreName);
    return list;
}

// The editor starts on a level file too large for its table, with a piece of a record at its
// end, and copies it whole over an older backup.
QByteArray oversizedLevelFile()
{
    return levelBytes(distinctLevels(LevelCapacity + 1)) + QByteArray(RecordSize / 2, '\x07');
}

QByteArray bytesOf(const game::THighScoreList &list)
{
    return QByteArray(reinterpret_cast<const char *>(&list), game::HighScoreFileSize);
}

// The errors among the boxes the editor showed, with the reasons it gave on standard error;
// its questions and warnings are no failure.
QString errorsShown(const ScriptedEditorDialogs &dialogs)
{
    const QStringList errors = dialogs.shown.filter(QRegularExpression(QStringLiteral("^Error: ")));
    return errors.isEmpty() ? QString() : (errors + dialogs.standardError).join(u'\n');
}

QString eraseLevel(const QString &folder, const std::function<void()> &readyToSave)
{
    const LevelFileReading reading = readLevelFile(QDir(folder).filePath(QString::fromLatin1(LevelFileName)));
    if (!reading.error.isEmpty())
        return reading.error;
    EditorFixture editor(folder, reading.contents.records, ErasedLevel);
    editor.dialogs.answers = {editor::EditorDialogs::Answer::Yes};
    readyToSave();
    editor.rules.EraseLevelClick();
    return errorsShown(editor.dialogs);
}

QString startEditor(const QString &folder, const std::function<void()> &readyToSave)
{
    EditorFixture editor(folder);
    readyToSave();
    editor.rules.FormCreate(false);
    return errorsShown(editor.dialogs);
}

QString enterHighScore(const QString &folder, const std::function<void()> &readyToSave)
{
    game::HighScoreTable table(folder, false);
    const QString readError = table.read();
    if (!readError.isEmpty())
        return readError;
    table.setName(table.insert(NewScore, NewScoreLevel), NewScoreName);
    readyToSave();
    return table.save().error;
}

} // namespace

QList<KilledSave> killedSaves()
{
    const QString levelFile = QString::fromLatin1(LevelFileName);
    return {
        {LevelFileSave, levelFile, levelBytes(levelsBefore()), levelBytes(levelsAfter()), {}},
        {EraseSave, levelFile, levelBytes(levelsBeforeErasing()), levelBytes(levelsAfterErasing()), {}},
        {HighScoreSave,
         QString::fromLatin1(game::HighScoreFileName),
         bytesOf(tableOf(ScoresBefore)),
         bytesOf(scoresAfter()),
         {}},
        {BackupSave,
         QString::fromLatin1(editor::BackupFileName),
         levelBytes(distinctLevels(3)),
         oversizedLevelFile(),
         {{levelFile, oversizedLevelFile()}}},
    };
}

QString performSave(const QString &name, const QString &folder, const std::function<void()> &readyToSave)
{
    if (name == LevelFileSave) {
        const std::vector<TLevel> records = levelsAfter();
        readyToSave();
        return writeLevelFile(QDir(folder).filePath(QString::fromLatin1(LevelFileName)), records);
    }
    if (name == EraseSave)
        return eraseLevel(folder, readyToSave);
    if (name == HighScoreSave)
        return enterHighScore(folder, readyToSave);
    if (name == BackupSave)
        return startEditor(folder, readyToSave);
    return QStringLiteral("no save is called %1").arg(name);
}

} // namespace tarso::test
