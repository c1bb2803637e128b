#include "levelfile.h"
#include "levelfixtures.h"
#include "levelfolder.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace tarso;

namespace {

// What a folder holds as Tarso.dat in a case: nothing, the stock levels or the player's own.
enum class Holds { Nothing, Stock, Own };

} // namespace

Q_DECLARE_METATYPE(Holds)

// Each case lives in a home of its own: $XDG_DATA_HOME points into a fresh folder, which
// QStandardPaths reads on every call.
class LevelFolderTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void chooseTheStartFolderOrThePlayersCopy_data();
    void chooseTheStartFolderOrThePlayersCopy();
    void aFolderThatCannotBeMadeKeepsTheStartFolder();
    void aFailedFirstCopyIsReportedAndLeavesNoFile();

private:
    QString playerFolder() const { return QDir(home->path()).filePath(QStringLiteral("tarso")); }
    QString levelFileIn(const QString &folder) const
    {
        return QDir(folder).filePath(QString::fromLatin1(LevelFileName));
    }

    std::unique_ptr<QTemporaryDir> home;
    QTemporaryDir startFolder;
    QTemporaryDir installed;
    const QByteArray stock = levelBytes(test::distinctLevels(5));
    const QByteArray own = levelBytes(test::titleAndTwoLevels());
};

void LevelFolderTest::init()
{
    home = std::make_unique<QTemporaryDir>();
    QVERIFY(home->isValid());
    qputenv("XDG_DATA_HOME", QFile::encodeName(home->path()));
    QFile::remove(levelFileIn(startFolder.path()));
    test::writeFileBytes(levelFileIn(installed.path()), stock);
}

void LevelFolderTest::chooseTheStartFolderOrThePlayersCopy_data()
{
    QTest::addColumn<Holds>("startFolderHolds");
    QTest::addColumn<Holds>("playerFolderHolds");
    QTest::addColumn<bool>("stockInstalled");
    QTest::addColumn<bool>("startFolderChosen");
    QTest::addColumn<Holds>("playerFolderHoldsAfter");

    QTest::newRow("a level set where the program starts is played there")
        << Holds::Own << Holds::Nothing << true << true << Holds::Nothing;
    QTest::newRow("a level set where the program starts wins over the player's")
        << Holds::Own << Holds::Own << true << true << Holds::Own;
    QTest::newRow("first use copies the stock levels")
        << Holds::Nothing << Holds::Nothing << true << false << Holds::Stock;
    QTest::newRow("the player's levels are never replaced")
        << Holds::Nothing << Holds::Own << true << false << Holds::Own;
    QTest::newRow("without stock levels the player's folder stays empty")
        << Holds::Nothing << Holds::Nothing << false << false << Holds::Nothing;
}

void LevelFolderTest::chooseTheStartFolderOrThePlayersCopy()
{
    QFETCH(Holds, startFolderHolds);
    QFETCH(Holds, playerFolderHolds);
    QFETCH(bool, stockInstalled);
    QFETCH(bool, startFolderChosen);
    QFETCH(Holds, playerFolderHoldsAfter);
    if (startFolderHolds == Holds::Own)
        test::writeFileBytes(levelFileIn(startFolder.path()), own);
    if (playerFolderHolds == Holds::Own) {
        QVERIFY(QDir().mkpath(playerFolder()));
        test::writeFileBytes(levelFileIn(playerFolder()), own);
    }
    const QString stockFile = stockInstalled ? levelFileIn(installed.path()) : QString();

    const LevelFolder chosen = chooseLevelFolder(startFolder.path(), stockFile);

    QCOMPARE(chosen.problem, QString());
    QCOMPARE(chosen.path, startFolderChosen ? startFolder.path() : playerFolder());
    const QByteArray expected = playerFolderHoldsAfter == Holds::Stock ? stock
                                : playerFolderHoldsAfter == Holds::Own ? own
                                                                       : QByteArray();
    QCOMPARE(test::fileBytes(levelFileIn(playerFolder())), expected);
    if (!startFolderChosen)
        QVERIFY(QFileInfo(playerFolder()).isDir());
    // Only the level file: no temporary file of the copy stays behind.
    const QDir::Filters everything = QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot;
    QVERIFY(QDir(playerFolder()).entryList(everything).size() <= 1);
    QCOMPARE(test::fileBytes(levelFileIn(installed.path())), stock);
}

void LevelFolderTest::aFolderThatCannotBeMadeKeepsTheStartFolder()
{
    // A file where the data folder should be: no folder can be made inside it.
    const QString blocked = QDir(home->path()).filePath(QStringLiteral("blocked"));
    test::writeFileBytes(blocked, "no folder");
    qputenv("XDG_DATA_HOME", QFile::encodeName(blocked));

    const LevelFolder chosen = chooseLevelFolder(startFolder.path(), levelFileIn(installed.path()));

    QCOMPARE(chosen.path, startFolder.path());
    QVERIFY2(chosen.problem.contains(QDir::toNativeSeparators(QDir(blocked).filePath(QStringLiteral("tarso")))),
             qPrintable(chosen.problem));
}

void LevelFolderTest::aFailedFirstCopyIsReportedAndLeavesNoFile()
{
    // A folder in the stock file's place cannot be read as a file.
    const QString unreadable = QDir(installed.path()).filePath(QStringLiteral("folder.dat"));
    QVERIFY(QDir().mkpath(unreadable));

    const LevelFolder chosen = chooseLevelFolder(startFolder.path(), unreadable);

    QCOMPARE(chosen.path, playerFolder());
    QVERIFY2(chosen.problem.contains(QDir::toNativeSeparators(unreadable)), qPrintable(chosen.problem));
    QVERIFY(!QFileInfo::exists(levelFileIn(playerFolder())));
}

QTEST_GUILESS_MAIN(LevelFolderTest)
#include "tst_levelfolder.moc"
