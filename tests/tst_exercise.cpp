// SPDX-License-Identifier: GPL-3.0-or-later

// The exercise drivers run over the fuzz targets' seed inputs, so that every build checks the
// invariants of the game and the editor on them, not only the fuzz build.

#include "editorinput.h"
#include "playinput.h"
#include "scratchfolder.h"

#include <QDir>
#include <QTest>

using namespace tarso;
using namespace tarso::exercise;

namespace {

// Adds one row for each file of the target's corpus folder, named after the file and sorted by
// name, so that a failing run names the seed it failed on.
void addSeedRows(const QString &target)
{
    QTest::addColumn<QString>("path");
    const QDir corpus(QStringLiteral(TARSO_FUZZ_CORPUS) + u'/' + target);
    const QStringList seeds = corpus.entryList(QDir::Files, QDir::Name);
    // A missing folder lists as empty too, so a wrong corpus path fails here with the path in the
    // message.
    QVERIFY2(!seeds.isEmpty(), qPrintable(corpus.path() + QStringLiteral(" holds no seed")));
    for (const QString &seed : seeds)
        QTest::newRow(qPrintable(seed)) << corpus.filePath(seed);
}

QByteArray seedBytes(const QString &path)
{
    QFile file(path);
    // The check macros of Qt Test leave with a plain return, which a function with a result cannot
    // use, so an unreadable seed ends the whole run.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read the seed %s", qPrintable(path));
    return file.readAll();
}

} // namespace

class ExerciseTest : public QObject {
    Q_OBJECT

private slots:
    void playSeedsKeepTheGamesInvariants_data() { addSeedRows(QStringLiteral("fuzz_play")); }
    void playSeedsKeepTheGamesInvariants();
    void editorSeedsKeepTheEditorsInvariants_data() { addSeedRows(QStringLiteral("fuzz_editor")); }
    void editorSeedsKeepTheEditorsInvariants();
};

void ExerciseTest::playSeedsKeepTheGamesInvariants()
{
    QFETCH(QString, path);
    const ExerciseRun run = exercisePlay(seedBytes(path));
    // An empty violation means the run kept the invariants; otherwise its text is the failure
    // message.
    QVERIFY2(run.violation.isEmpty(), qPrintable(run.violation));
}

void ExerciseTest::editorSeedsKeepTheEditorsInvariants()
{
    QFETCH(QString, path);
    // Made anew for each row and kept until the row ends, after the editor run has used its path.
    const test::ScratchFolder scratch;
    const ExerciseRun run = exerciseEditor(scratch.path(), seedBytes(path));
    QVERIFY2(run.violation.isEmpty(), qPrintable(run.violation));
}

QTEST_GUILESS_MAIN(ExerciseTest)
#include "tst_exercise.moc"
