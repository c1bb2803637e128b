// SPDX-License-Identifier: GPL-3.0-or-later

#include "atomicfile.h"
#include "killedsaves.h"
#include "levelfile.h"
#include "levelfixtures.h"
#include "syscallfilters.h"
#include "tracedrun.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace tarso;
using test::TracedRunEnd;

namespace {

const QString HelperProgram = QStringLiteral(KILLSAVE_HELPER);

// LeakSanitizer checks a program at its end by tracing it, which a traced program refuses.
QStringList helperEnvironment()
{
    QString options = qEnvironmentVariable("ASAN_OPTIONS");
    if (!options.isEmpty())
        options += u':';
    return {QStringLiteral("ASAN_OPTIONS=") + options + QStringLiteral("detect_leaks=0")};
}

// What a killed save of `fileName` may leave: its draft, named after the target with a mark
// and six random letters or digits.
QRegularExpression temporaryNameOf(const QString &fileName)
{
    return QRegularExpression(QRegularExpression::anchoredPattern(QRegularExpression::escape(fileName)
                                                                  + QStringLiteral("\\.tarso-save\\.[A-Za-z0-9]{6}")));
}

// One save of the helper in a scratch folder, run to its end or killed part way.
class HelperSave {
public:
    HelperSave(const test::KilledSave &save, bool namedTemporaryFile) : save(save)
    {
        arguments = QStringList{save.name, folder.path()};
        if (namedTemporaryFile)
            arguments << QStringLiteral("named");
    }

    bool ready() const { return folder.isValid(); }
    // The folder as before the save, with what a killed one left.
    void restoreFiles() const
    {
        test::writeFileBytes(folder.filePath(save.fileName), save.before);
        for (auto it = save.beside.cbegin(); it != save.beside.cend(); ++it)
            test::writeFileBytes(folder.filePath(it.key()), it.value());
    }
    void removeLeftovers() const
    {
        for (const QString &entry : leftovers())
            QFile::remove(folder.filePath(entry));
    }
    TracedRunEnd run(int killAt) const
    {
        return test::runTraced(HelperProgram, arguments, killAt, helperEnvironment());
    }
    TracedRunEnd runPausedAt(int pauseAt, const std::function<void()> &whilePaused) const
    {
        return test::runTracedWithPause(HelperProgram, arguments, pauseAt, whilePaused, helperEnvironment());
    }

    QString targetPath() const { return folder.filePath(save.fileName); }
    QByteArray target() const { return test::fileBytes(targetPath()); }
    bool besideUnchanged() const
    {
        for (auto it = save.beside.cbegin(); it != save.beside.cend(); ++it) {
            if (test::fileBytes(folder.filePath(it.key())) != it.value())
                return false;
        }
        return true;
    }
    // What the folder holds besides the save's own files.
    QStringList leftovers() const
    {
        QStringList names =
            QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        names.removeOne(save.fileName);
        for (const QString &name : save.beside.keys())
            names.removeOne(name);
        return names;
    }

private:
    test::KilledSave save;
    QStringList arguments;
    QTemporaryDir folder;
};

} // namespace

class KillSaveTest : public QObject {
    Q_OBJECT

private slots:
    void everyKillLeavesTheOldFileOrTheNew_data();
    void everyKillLeavesTheOldFileOrTheNew();
    void anotherSaveAtAnyStepLeavesBothWhole_data();
    void anotherSaveAtAnyStepLeavesBothWhole();
};

void KillSaveTest::everyKillLeavesTheOldFileOrTheNew_data()
{
    QTest::addColumn<int>("saveIndex");
    QTest::addColumn<bool>("namedTemporaryFile");

    const QList<test::KilledSave> saves = test::killedSaves();
    for (int i = 0; i < saves.size(); ++i) {
        QTest::addRow("%s, unnamed temporary file", qPrintable(saves[i].name)) << i << false;
        QTest::addRow("%s, named temporary file", qPrintable(saves[i].name)) << i << true;
    }
}

// The helper is killed at every system-call stop of its save, from before the first to its
// exit; each time the file holds the old bytes or the new ones, and what else the save left
// is its temporary file, which the next whole save removes.
void KillSaveTest::everyKillLeavesTheOldFileOrTheNew()
{
    QFETCH(int, saveIndex);
    QFETCH(bool, namedTemporaryFile);
    const test::KilledSave save = test::killedSaves().at(saveIndex);
    QVERIFY(save.before != save.after);

    const HelperSave helper(save, namedTemporaryFile);
    QVERIFY(helper.ready());
    helper.restoreFiles();
    const TracedRunEnd whole = helper.run(test::NoKill);
    if (whole.tracingRefused || whole.exitCode == test::UnnamedFilesNotRefusable)
        QSKIP(qPrintable(whole.failure));
    QCOMPARE(whole.failure, QString());
    QCOMPARE(whole.exitCode, 0);
    QVERIFY(helper.target() == save.after);
    QCOMPARE(helper.leftovers(), QStringList());

    const QRegularExpression temporaryName = temporaryNameOf(save.fileName);
    int keptOld = 0;
    int tookNew = 0;
    int ranToItsEnd = 0;
    QMap<int, QStringList> leftBehind; // by the stop the kill came at
    for (int killAt = 0; killAt <= whole.syscallStops; ++killAt) {
        helper.removeLeftovers();
        helper.restoreFiles();
        const TracedRunEnd end = helper.run(killAt);
        QCOMPARE(end.failure, QString());
        if (!end.killed) {
            QCOMPARE(end.exitCode, 0);
            ++ranToItsEnd;
        }

        const QByteArray found = helper.target();
        QVERIFY2(found == save.before || found == save.after,
                 qPrintable(QStringLiteral("killed at stop %1: the file holds %2 bytes, neither the old nor the new")
                                .arg(killAt)
                                .arg(found.size())));
        ++(found == save.before ? keptOld : tookNew);
        QVERIFY(helper.besideUnchanged());

        const QStringList left = helper.leftovers();
        if (left.isEmpty())
            continue;
        leftBehind.insert(killAt, left);
        for (const QString &entry : left)
            QVERIFY2(temporaryName.match(entry).hasMatch(), qPrintable(entry));
        // The next save of the file, from the old one again, clears up.
        helper.restoreFiles();
        const TracedRunEnd next = helper.run(test::NoKill);
        QCOMPARE(next.failure, QString());
        QCOMPARE(next.exitCode, 0);
        QVERIFY(helper.target() == save.after);
        QCOMPARE(helper.leftovers(), QStringList());
    }
    // The kills reach from before the save's first step to after its last.
    QVERIFY(keptOld > 0);
    QVERIFY(tookNew > 0);

    const QList<int> stops = leftBehind.keys();
    const QString seen = stops.isEmpty()
                             ? QStringLiteral("nothing")
                             : QStringLiteral("a temporary file such as %1 after the %2 kills at stops %3 to %4")
                                   .arg(leftBehind.first().join(u' '))
                                   .arg(stops.size())
                                   .arg(stops.first())
                                   .arg(stops.last());
    qInfo("%d system-call stops, %d kills (at each stop and before the first), %d ran to their end; "
          "the old file after %d, the new after %d; left beside it: %s",
          whole.syscallStops, whole.syscallStops + 1 - ranToItsEnd, ranToItsEnd, keptOld, tookNew, qPrintable(seen));
}

void KillSaveTest::anotherSaveAtAnyStepLeavesBothWhole_data()
{
    QTest::addColumn<bool>("namedTemporaryFile");
    QTest::newRow("unnamed temporary file") << false;
    QTest::newRow("named temporary file") << true;
}

// Two saves of one file at the same moment: the helper's save waits at each of its system-call
// stops in turn while another save of the same file runs to its end. Neither takes the other's
// temporary file for a killed save's leftover; both succeed, and the later one's bytes stay.
void KillSaveTest::anotherSaveAtAnyStepLeavesBothWhole()
{
    QFETCH(bool, namedTemporaryFile);
    const QList<test::KilledSave> saves = test::killedSaves();
    const auto levelFileSave = std::find_if(saves.begin(), saves.end(), [](const test::KilledSave &save) {
        return save.name == QStringLiteral("level file");
    });
    QVERIFY(levelFileSave != saves.end());
    const QByteArray other = levelBytes(test::titleAndTwoLevels());
    QVERIFY(other != levelFileSave->before && other != levelFileSave->after);

    const HelperSave helper(*levelFileSave, namedTemporaryFile);
    QVERIFY(helper.ready());
    helper.restoreFiles();
    const TracedRunEnd whole = helper.run(test::NoKill);
    if (whole.tracingRefused || whole.exitCode == test::UnnamedFilesNotRefusable)
        QSKIP(qPrintable(whole.failure));
    QCOMPARE(whole.exitCode, 0);

    for (int pauseAt = 0; pauseAt <= whole.syscallStops; ++pauseAt) {
        helper.restoreFiles();
        QString otherError;
        const TracedRunEnd end =
            helper.runPausedAt(pauseAt, [&] { otherError = writeFileAtomically(helper.targetPath(), other); });
        QCOMPARE(end.failure, QString());
        QVERIFY2(end.exitCode == 0, qPrintable(QStringLiteral("the other save at stop %1 made it fail").arg(pauseAt)));
        QCOMPARE(otherError, QString());
        const QByteArray found = helper.target();
        QVERIFY(found == levelFileSave->after || found == other);
        QCOMPARE(helper.leftovers(), QStringList());
    }
}

QTEST_GUILESS_MAIN(KillSaveTest)
#include "tst_killsave.moc"
