// SPDX-License-Identifier: GPL-3.0-or-later

#include "levelfile.h"
#include "levelfixtures.h"
#include "levelfolder.h"
#include "levelsets.h"
#include "setprogress.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include <sys/stat.h>
#include <unistd.h>

using namespace tarso;

namespace {

// What an import is handed: a file, or a folder that holds the file as Tarso.dat or holds none.
enum class Source { File, Fifo, FolderWithFile, FolderWithFifo, EmptyFolder, Missing };

// Builds records 0 to 3 and zeroes cell 1 of the chosen one, so its border has a gap. `record`
// must lie between 0 and 3 because the index goes unchecked into the vector. It counts from zero,
// as the expected refusals do: 2 here gives "record 2" there.
QByteArray levelsWithOpenBorderIn(int record)
{
    std::vector<TLevel> records = test::distinctLevels(4);
    records[std::size_t(record)].cell(1) = 0;
    return levelBytes(records);
}

// Three records: the title picture and two levels that share one password. The list test expects
// such a set to count 2 levels and show no damage.
QByteArray levelsWithOneDuplicatePassword()
{
    std::vector<TLevel> records = test::distinctLevels(3);
    records[2].Password = records[1].Password;
    return levelBytes(records);
}

// Gives names in list order, so a comparison checks the order too. The stock set shows an empty
// name, which is why the expected lists begin with `QString()`.
QStringList namesOf(const QList<LevelSet> &sets)
{
    QStringList names;
    for (const LevelSet &set : sets)
        names << set.shownName();
    return names;
}

} // namespace

// Lets `QTest::addColumn<Source>` and `QFETCH` carry the enum through a QVariant. The macro has to
// stand outside every namespace, hence its place after the anonymous one closes.
Q_DECLARE_METATYPE(Source)

// Each case lives in a home of its own: $XDG_DATA_HOME points into a fresh folder.
class LevelSetsTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs init() before and cleanup() after each data row, not just each function, so no
    // row sees the files of another. A slot ending in `_data` supplies the rows for the slot of
    // the same name.
    void init();
    void cleanup();
    void whatTheGameCannotPlayIsRefusedAndNothingMade_data();
    void whatTheGameCannotPlayIsRefusedAndNothingMade();
    void anImportIsNamedAfterItsFileWithANumberWhereTaken_data();
    void anImportIsNamedAfterItsFileWithANumberWhereTaken();
    void theListHasTheStockSetFirstThenTheSetsByName();
    void twoSetsSideBySideKeepTheirOwnFilesAndProgress_data();
    void twoSetsSideBySideKeepTheirOwnFilesAndProgress();
    void aRenameTakesOnlyAFreeSafeName_data();
    void aRenameTakesOnlyAFreeSafeName();
    void aRemovalStaysInsideSets_data();
    void aRemovalStaysInsideSets();
    void aCopyToShareIsTheLevelFileWhole();

private:
    QString dataFolder() const { return QDir(home->path()).filePath(QStringLiteral("tarso")); }
    QString setsFolder() const { return QDir(dataFolder()).filePath(QStringLiteral("sets")); }
    QString outside(const QString &name) const { return QDir(elsewhere->path()).filePath(name); }
    // Makes a new object on each call. A check that follows an import, rename or removal therefore
    // doesn't ask the object that made the change, but one that starts from the folder.
    LevelSets sets() const { return LevelSets(FilePath(dataFolder())); }
    // A set in sets/ as a player's earlier import left it.
    LevelSet imported(const QString &fileName, const QByteArray &bytes);

    // Stands in for the player's data home; `elsewhere` holds import sources, share targets and
    // link targets. Keeping the two apart lets a case tell whether an operation strayed out of the
    // data folder.
    std::unique_ptr<QTemporaryDir> home;
    std::unique_ptr<QTemporaryDir> elsewhere;
    // Five records, built once with the test object and only read afterwards. Besides the stock
    // level file, the bytes fill the decoy files that a list or removal has to leave alone.
    const QByteArray stock = levelBytes(test::distinctLevels(5));
};

// Leaves a home with the stock level file in tarso/ and no sets/ folder. A case that puts
// something into sets/ by hand first has to create it or import a set.
void LevelSetsTest::init()
{
    home = std::make_unique<QTemporaryDir>();
    elsewhere = std::make_unique<QTemporaryDir>();
    QVERIFY(home->isValid() && elsewhere->isValid());
    // Set before the case body runs, since the free `replayFolder()` gets no path passed and still
    // has to agree with the stock set's folder under this home.
    qputenv("XDG_DATA_HOME", QFile::encodeName(home->path()));
    QVERIFY(QDir().mkpath(dataFolder()));
    test::writeFileBytes(QDir(dataFolder()).filePath(QString::fromLatin1(LevelFileName)), stock);
}

// Names that are no UTF-8 are bytes QTemporaryDir cannot remove.
void LevelSetsTest::cleanup()
{
    // remove_all deletes a symbolic link itself and doesn't descend into its target, so the links
    // some cases plant cause no trouble. The QTemporaryDir objects live on until the next init()
    // replaces them.
    std::filesystem::remove_all(QFile::encodeName(home->path()).toStdString());
    std::filesystem::remove_all(QFile::encodeName(elsewhere->path()).toStdString());
}

// Takes the same way in as a player: the bytes are written outside the data folder, then imported.
// The source file stays in `elsewhere`. The returned set tells the caller where the copy lies and
// which checksum it has.
LevelSet LevelSetsTest::imported(const QString &fileName, const QByteArray &bytes)
{
    test::writeFileBytes(outside(fileName), bytes);
    const LevelSetChange change = sets().importSet(outside(fileName));
    // QVERIFY can't be used here, as it expands to a bare `return` and this function returns a
    // value. qFatal stops the whole run, so no case goes on with a set that wasn't made.
    if (!change.refusal.isEmpty())
        qFatal("the fixture's import was refused: %s", qPrintable(change.refusal));
    return change.set;
}

// `reason` is a fragment the refusal has to contain, so the wording around it may vary. `bytes`
// matters only in rows whose source holds a regular file; the others pass an empty array.
void LevelSetsTest::whatTheGameCannotPlayIsRefusedAndNothingMade_data()
{
    QTest::addColumn<Source>("source");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");

    const QByteArray twoLevels = levelBytes(test::titleAndTwoLevels());
    // Opening a FIFO for reading normally blocks until a writer comes, and none comes here. An
    // import that opened it that way before looking at its type would hang instead of refusing.
    QTest::newRow("a FIFO, never waited on") << Source::Fifo << QByteArray() << "keine gewöhnliche Datei";
    QTest::newRow("a folder whose Tarso.dat is a FIFO")
        << Source::FolderWithFifo << QByteArray() << "keine gewöhnliche Datei";
    QTest::newRow("a folder without a level file")
        << Source::EmptyFolder << QByteArray() << "enthält keine Level-Datei Tarso.dat";
    QTest::newRow("no such file") << Source::Missing << QByteArray() << "nicht lesen";
    QTest::newRow("an empty file") << Source::File << QByteArray() << "ist leer";
    QTest::newRow("the title picture alone")
        << Source::File << levelBytes(test::distinctLevels(1)) << "nur das Titelbild und keinen spielbaren Level";
    // 102 records of 520 bytes make 53040 bytes, which also exceeds the size limit of 52520. The
    // refusal is still expected to name the record count, because the size is a whole multiple of
    // 520.
    QTest::newRow("102 records") << Source::File << levelBytes(test::distinctLevels(102))
                                 << "hat 102 Datensätze, ein Levelsatz höchstens 101";
    // 101 records of 520 bytes are 52520, the largest level file. Seven more make 52527, no whole
    // number of records, and here the excess size is reported rather than the broken record.
    QTest::newRow("an oversized file") << Source::File << QByteArray(LargestLevelFile + 7, '\0')
                                       << "ist mit 52527 Bytes zu groß für eine Level-Datei (höchstens 52520 Bytes)";
    // Three whole records are 1560 bytes; 100 more make 1660. That is well below the size limit,
    // so only the remainder can be the reason.
    QTest::newRow("a part-record") << Source::File << twoLevels + QByteArray(100, '\0')
                                   << "1660 Bytes sind keine ganze Zahl von Datensätzen zu je 520 Bytes";
    QTest::newRow("a damaged record") << Source::File << levelsWithOpenBorderIn(2) << "ist beschädigt: record 2";
    QTest::newRow("a damaged record in a folder")
        << Source::FolderWithFile << levelsWithOpenBorderIn(3) << "ist beschädigt: record 3";
}

void LevelSetsTest::whatTheGameCannotPlayIsRefusedAndNothingMade()
{
    QFETCH(Source, source);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    const QString folder = outside(QStringLiteral("Mitgebracht"));
    const QString fileInFolder = QDir(folder).filePath(QString::fromLatin1(LevelFileName));
    const QString file = outside(QStringLiteral("Mitgebracht.tarso"));
    // The file path is the default; the folder cases replace it. For `Missing` nothing is created,
    // so the path handed over leads nowhere.
    QString handed = file;
    switch (source) {
    case Source::File: test::writeFileBytes(file, bytes); break;
    case Source::Fifo: QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0600), 0); break;
    case Source::FolderWithFile:
        QVERIFY(QDir().mkpath(folder));
        test::writeFileBytes(fileInFolder, bytes);
        handed = folder;
        break;
    case Source::FolderWithFifo:
        QVERIFY(QDir().mkpath(folder));
        QCOMPARE(::mkfifo(QFile::encodeName(fileInFolder).constData(), 0600), 0);
        handed = folder;
        break;
    case Source::EmptyFolder:
        QVERIFY(QDir().mkpath(folder));
        handed = folder;
        break;
    case Source::Missing: break;
    }

    const LevelSetChange change = sets().importSet(handed);

    QVERIFY2(change.refusal.contains(reason), qPrintable(change.refusal));
    QVERIFY(change.set.name.isEmpty());
    // One empty name means that the stock set alone is listed.
    QCOMPARE(namesOf(sets().list()), QStringList{QString()});
    // Hidden entries are asked for too, so a half-made copy under a dotted name would show up. A
    // sets/ folder that doesn't exist also gives an empty list and passes.
    QCOMPARE(QDir(setsFolder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
}

// File names are byte arrays because a name on disk need not be UTF-8: the lone byte 0xE9 in one
// row would not survive as text. An entry in `taken` is made as a folder, or as a plain file if it
// starts with `!`.
void LevelSetsTest::anImportIsNamedAfterItsFileWithANumberWhereTaken_data()
{
    QTest::addColumn<QByteArray>("fileName");
    QTest::addColumn<bool>("asFolder");
    QTest::addColumn<QByteArrayList>("taken");
    QTest::addColumn<QByteArray>("name");

    QTest::newRow("a shared file") << QByteArray("Wüste.tarso") << false << QByteArrayList() << QByteArray("Wüste");
    QTest::newRow("a name taken") << QByteArray("Wüste.tarso") << false << QByteArrayList{"Wüste"}
                                  << QByteArray("Wüste 2");
    QTest::newRow("two names taken") << QByteArray("Wüste.tarso") << false << QByteArrayList{"Wüste", "Wüste 2"}
                                     << QByteArray("Wüste 3");
    // A plain file in sets/ blocks the name just as a set does, so the import moves on to "Wüste
    // 2".
    QTest::newRow("a name taken by a file") << QByteArray("Wüste.dat") << false << QByteArrayList{"!Wüste"}
                                            << QByteArray("Wüste 2");
    QTest::newRow("only the last extension goes")
        << QByteArray("Wüste.Teil.tarso") << false << QByteArrayList() << QByteArray("Wüste.Teil");
    QTest::newRow("any name is a level file") << QByteArray("Tarso.dat") << false << QByteArrayList()
                                              << QByteArray("Tarso");
    // Dropping the extension leaves "..versteckt", and both leading dots have to go as well. A set
    // folder with a leading dot would be missing from the list.
    QTest::newRow("a hidden file is no hidden set")
        << QByteArray("..versteckt.tarso") << false << QByteArrayList() << QByteArray("versteckt");
    QTest::newRow("a control character is left out")
        << QByteArray("Zeile\nZwei.tarso") << false << QByteArrayList() << QByteArray("ZeileZwei");
    QTest::newRow("a name that is no UTF-8") << QByteArray("Caf\xe9.tarso") << false << QByteArrayList()
                                             << QByteArray("Caf\xe9");
    QTest::newRow("a name of nothing but an extension")
        << QByteArray(".tarso") << false << QByteArrayList() << QByteArray("tarso");
    // A folder has no extension to lose: ".v2" stays, where a file called "Kiste.v2" would be cut
    // at its last dot.
    QTest::newRow("a folder by its own name, dots and all")
        << QByteArray("Kiste.v2") << true << QByteArrayList() << QByteArray("Kiste.v2");
    QTest::newRow("a folder whose name is taken")
        << QByteArray("Kiste") << true << QByteArrayList{"Kiste"} << QByteArray("Kiste 2");
}

void LevelSetsTest::anImportIsNamedAfterItsFileWithANumberWhereTaken()
{
    QFETCH(QByteArray, fileName);
    QFETCH(bool, asFolder);
    QFETCH(QByteArrayList, taken);
    QFETCH(QByteArray, name);
    QVERIFY(QDir().mkpath(setsFolder()));
    // This local hides the member function sets(), which is why the import below builds its
    // LevelSets by hand.
    const QByteArray sets = QFile::encodeName(setsFolder());
    for (const QByteArray &entry : std::as_const(taken)) {
        if (entry.startsWith('!'))
            test::writeFileBytes(QFile::decodeName(sets + '/' + entry.sliced(1)), "not a set");
        else
            QCOMPARE(::mkdir((sets + '/' + entry).constData(), 0700), 0);
    }
    const QByteArray bytes = levelBytes(test::titleAndTwoLevels());
    // Joined as bytes and handed on with fromNative, so the name reaches the import without a
    // detour through QString.
    const QByteArray source = QFile::encodeName(elsewhere->path()) + '/' + fileName;
    if (asFolder)
        QCOMPARE(::mkdir(source.constData(), 0700), 0);
    // The stream is a temporary that closes at the end of this statement. The bytes are thus
    // written out before the import reads them.
    std::ofstream(asFolder ? source + "/Tarso.dat" : source, std::ios::binary) << bytes.toStdString();

    const LevelSetChange change = LevelSets(FilePath(dataFolder())).importSet(FilePath::fromNative(source));

    QCOMPARE(change.refusal, QString());
    QCOMPARE(change.set.name, name);
    QCOMPARE(change.set.kind, LevelSet::Kind::Players);
    // The source has three records; the title picture doesn't count as a level.
    QCOMPARE(change.set.levels, 2);
    QCOMPARE(change.set.folder.native(), sets + '/' + name);
    std::ifstream copy(change.set.levelFile().native().toStdString(), std::ios::binary);
    QCOMPARE(QByteArray::fromStdString({std::istreambuf_iterator<char>(copy), {}}), bytes);
}

void LevelSetsTest::theListHasTheStockSetFirstThenTheSetsByName()
{
    imported(QStringLiteral("beta.tarso"), levelBytes(test::distinctLevels(3)));
    imported(QStringLiteral("Alpha.tarso"), levelBytes(test::titleAndTwoLevels()));
    imported(QStringLiteral("Passwörter.tarso"), levelsWithOneDuplicatePassword());
    // From here on come entries that no import would leave: a folder without a level file, which
    // is listed as damaged, then a hidden folder, a plain file and a link, which are all left out.
    QVERIFY(QDir().mkpath(QDir(setsFolder()).filePath(QStringLiteral("gamma"))));
    QVERIFY(QDir().mkpath(QDir(setsFolder()).filePath(QStringLiteral(".versteckt"))));
    test::writeFileBytes(QDir(setsFolder()).filePath(QStringLiteral("datei")), stock);
    QVERIFY(QFile::link(outside(QString()), QDir(setsFolder()).filePath(QStringLiteral("verweis"))));
    // Even without its level file the stock set keeps its place at the front and reports the
    // damage there.
    QFile::remove(QDir(dataFolder()).filePath(QString::fromLatin1(LevelFileName)));

    const QList<LevelSet> listed = sets().list();

    // The order ignores case. By plain byte values "Passwörter" would come before "beta", since
    // capitals sort ahead of small letters.
    QCOMPARE(namesOf(listed), (QStringList{QString(), "Alpha", "beta", "gamma", "Passwörter"}));
    QCOMPARE(listed[0].kind, LevelSet::Kind::Stock);
    QCOMPARE(listed[0].folder.text(), dataFolder());
    QVERIFY2(listed[0].damage.contains("enthält keine Level-Datei"), qPrintable(listed[0].damage));
    QCOMPARE(listed[1].levels, 2);
    QCOMPARE(listed[2].levels, 2);
    QCOMPARE(listed[2].title, test::distinctLevels(3).front());
    QCOMPARE(listed[3].levels, 0);
    QVERIFY2(listed[3].damage.contains("enthält keine Level-Datei"), qPrintable(listed[3].damage));
    // A password the game finds at an earlier level first plays all the same.
    QCOMPARE(listed[4].damage, QString());
    QCOMPARE(listed[4].levels, 2);
}

void LevelSetsTest::twoSetsSideBySideKeepTheirOwnFilesAndProgress_data()
{
    QTest::addColumn<bool>("firstIsStock");
    QTest::newRow("the stock set and a player's set") << true;
    QTest::newRow("two sets of the player") << false;
}

void LevelSetsTest::twoSetsSideBySideKeepTheirOwnFilesAndProgress()
{
    QFETCH(bool, firstIsStock);
    // The stock row relies on the list putting the stock set first. The first set has five or four
    // records and the second three, so their contents differ, and with them the checksums that
    // keep progress apart.
    const LevelSet first = firstIsStock ? sets().list().front() : imported("Erste.tarso", levelBytes(test::distinctLevels(4)));
    const LevelSet second = imported("Zweite.tarso", levelBytes(test::titleAndTwoLevels()));

    QVERIFY(first.folder.native() != second.folder.native());
    const LevelFolder firstReplays = LevelSets::replayFolder(first);
    const LevelFolder secondReplays = LevelSets::replayFolder(second);
    QCOMPARE(firstReplays.problem, QString());
    QCOMPARE(secondReplays.problem, QString());
    QCOMPARE(firstReplays.path.native(), first.folder.entry("replays").native());
    QCOMPARE(secondReplays.path.native(), second.folder.entry("replays").native());
    // The replay folder found without naming a set has to be the stock set's own.
    if (firstIsStock)
        QCOMPARE(firstReplays.path.native(), replayFolder().path.native());

    // Both sets load from the same data folder, and only the checksum tells them apart. Completing
    // level 1 with 40 gives the first set {1, 40} and opens level 2 at 0, while the second stays
    // at {1, 0}. The save has to come before the later loads, which start from disk.
    SetProgress progress = SetProgress::load(FilePath(dataFolder()), first.checksum).progress;
    progress.levelCompleted(1, 40);
    QCOMPARE(progress.save(), QString());
    const SetProgressLoading other = SetProgress::load(FilePath(dataFolder()), second.checksum);
    QCOMPARE(other.note, QString());
    QCOMPARE(other.progress.reachedLevels(2), (QList<LevelProgress>{{1, 0}}));
    QCOMPARE(SetProgress::load(FilePath(dataFolder()), first.checksum).progress.reachedLevels(4),
             (QList<LevelProgress>{{1, 40}, {2, 0}}));
    // Kept in the player's folder, never beside the level file.
    QVERIFY(!QFile::exists(second.folder.entry("progress").text()));
    // Left out for the stock set because its folder is the data folder itself, the very place
    // handed to SetProgress.
    if (!firstIsStock)
        QVERIFY(!QFile::exists(first.folder.entry("progress").text()));
}

// An empty `refusal` marks a rename that has to succeed; otherwise the text is a fragment of the
// expected message.
void LevelSetsTest::aRenameTakesOnlyAFreeSafeName_data()
{
    QTest::addColumn<QByteArray>("newName");
    QTest::addColumn<QString>("refusal");

    QTest::newRow("a free name") << QByteArray("Neue Wüste") << QString();
    // The set itself holds this name, which must not count as taken.
    QTest::newRow("its own name") << QByteArray("Wüste") << QString();
    QTest::newRow("a name that is no UTF-8") << QByteArray("W\xfcste") << QString();
    QTest::newRow("a name taken") << QByteArray("Andere") << "Der Name Andere ist schon vergeben.";
    QTest::newRow("an empty name") << QByteArray() << "Der Name ist leer.";
    // This name breaks two rules, the slash and the leading dot; the slash is the one reported.
    QTest::newRow("a slash") << QByteArray("../Wüste") << "keinen Schrägstrich";
    QTest::newRow("a hidden name") << QByteArray(".Wüste") << "nicht mit einem Punkt beginnen";
    QTest::newRow("the folder above") << QByteArray("..") << "nicht mit einem Punkt beginnen";
    QTest::newRow("a control character") << QByteArray("W\tste") << "keine Steuerzeichen";
    // One byte over the limit of 255. The limit counts bytes, not letters, so an "ü" in UTF-8 uses
    // up two.
    QTest::newRow("too long a name") << QByteArray(256, 'W') << "länger als 255 Bytes";
}

void LevelSetsTest::aRenameTakesOnlyAFreeSafeName()
{
    QFETCH(QByteArray, newName);
    QFETCH(QString, refusal);
    imported(QStringLiteral("Wüste.tarso"), levelBytes(test::titleAndTwoLevels()));
    imported(QStringLiteral("Andere.tarso"), levelBytes(test::distinctLevels(3)));

    const LevelSetChange change = sets().rename("Wüste", newName);

    if (refusal.isEmpty()) {
        QCOMPARE(change.refusal, QString());
        QCOMPARE(change.set.name, newName);
        QCOMPARE(change.set.levels, 2);
        // Compared in shown form, since a name such as "W\xfcste" has no exact QString. Three
        // entries, the stock set and two imports, mean the old name is gone and nothing was
        // doubled.
        QCOMPARE(namesOf(sets().list()).contains(FilePath::fromNative(newName).shown()), true);
        QCOMPARE(sets().list().size(), 3);
        return;
    }
    QVERIFY2(change.refusal.contains(refusal), qPrintable(change.refusal));
    QCOMPARE(namesOf(sets().list()), (QStringList{QString(), "Andere", "Wüste"}));
    // The imports leave plain files in `elsewhere`, so a folder there could only come from a
    // rename that went astray.
    QCOMPARE(QDir(elsewhere->path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList());
}

// `name` goes to remove() as it stands, including paths and things that are no set. An empty
// `refusal` marks the one row where the set must go.
void LevelSetsTest::aRemovalStaysInsideSets_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QString>("refusal");

    QTest::newRow("a set, with a link in it that leads out") << QByteArray("Wüste") << QString();
    QTest::newRow("a link that leads out of sets/") << QByteArray("Verweis") << "ein symbolischer Link";
    QTest::newRow("a name that leads out of sets/") << QByteArray("../Wüste") << "Es gibt keinen Levelsatz";
    QTest::newRow("the folder above") << QByteArray("..") << "Es gibt keinen Levelsatz";
    QTest::newRow("a file in sets/") << QByteArray("Datei") << "Es gibt keinen Levelsatz";
    QTest::newRow("no such set") << QByteArray("Oase") << "Es gibt keinen Levelsatz";
}

void LevelSetsTest::aRemovalStaysInsideSets()
{
    QFETCH(QByteArray, name);
    QFETCH(QString, refusal);
    const LevelSet set = imported(QStringLiteral("Wüste.tarso"), levelBytes(test::titleAndTwoLevels()));
    const QString precious = outside(QStringLiteral("Schatz/Tarso.dat"));
    QVERIFY(QDir().mkpath(outside(QStringLiteral("Schatz"))));
    test::writeFileBytes(precious, stock);
    // Leads from inside the set to the folder with the precious file. A removal that followed
    // links would delete that file along with the set.
    QVERIFY(QFile::link(outside(QStringLiteral("Schatz")), set.folder.entry("Ausflug").text()));
    QVERIFY(QDir().mkpath(set.folder.entry("replays").text()));
    test::writeFileBytes(set.folder.entry("replays").entry("1.replay").text(), "replay");
    QVERIFY(QFile::link(outside(QStringLiteral("Schatz")), QDir(setsFolder()).filePath(QStringLiteral("Verweis"))));
    test::writeFileBytes(QDir(setsFolder()).filePath(QStringLiteral("Datei")), stock);

    const QString problem = sets().remove(name);

    // These three checks hold for every row, whether the set was removed or the name refused: the
    // link target, the link in sets/ and the plain file all stay.
    QCOMPARE(test::fileBytes(precious), stock);
    QVERIFY(QFileInfo(QDir(setsFolder()).filePath(QStringLiteral("Verweis"))).isSymLink());
    QVERIFY(QFile::exists(QDir(setsFolder()).filePath(QStringLiteral("Datei"))));
    if (refusal.isEmpty()) {
        QCOMPARE(problem, QString());
        QVERIFY(!QFileInfo::exists(set.folder.text()));
        QCOMPARE(namesOf(sets().list()), QStringList{QString()});
        return;
    }
    QVERIFY2(problem.contains(refusal), qPrintable(problem));
    QCOMPARE(namesOf(sets().list()), (QStringList{QString(), "Wüste"}));
    // A refusal must come before the first deletion, so the replay inside the set still has its
    // content.
    QCOMPARE(test::fileBytes(set.folder.entry("replays").entry("1.replay").text()), QByteArray("replay"));
}

// An empty string from saveCopy means success. The copy has to match byte for byte, so that it can
// be imported again as the same set.
void LevelSetsTest::aCopyToShareIsTheLevelFileWhole()
{
    const QByteArray bytes = levelBytes(test::distinctLevels(7));
    const LevelSet set = imported(QStringLiteral("Wüste.tarso"), bytes);
    const QString target = outside(QStringLiteral("Geteilt.tarso"));

    QCOMPARE(LevelSets::saveCopy(set, target), QString());
    QCOMPARE(test::fileBytes(target), bytes);

    // The parent folder doesn't exist. The copy has to report a problem, and must not create the
    // folder to get round it.
    const QString noFolder = outside(QStringLiteral("fehlt/Geteilt.tarso"));
    QVERIFY(!LevelSets::saveCopy(set, noFolder).isEmpty());
    QVERIFY(!QFileInfo::exists(outside(QStringLiteral("fehlt"))));
}

// Starts the cases with a QCoreApplication, so they need no display. The moc file has to be
// included below because the class with Q_OBJECT is defined in this source and not in a header.
QTEST_GUILESS_MAIN(LevelSetsTest)
#include "tst_levelsets.moc"
