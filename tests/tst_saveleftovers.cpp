// SPDX-License-Identifier: GPL-3.0-or-later

#include "atomicfile.h"
#include "editorfixture.h"
#include "highscorefixtures.h"
#include "highscoretable.h"
#include "levelfile.h"
#include "levelfixtures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/file.h>

using namespace tarso;

namespace {

// A name a save of `fileName` may give its draft.
QString leftoverOf(const QString &fileName)
{
    // After the mark come six ASCII letters or digits, the only shape the rows below expect a save
    // to clear away.
    return fileName + QStringLiteral(".tarso-save.Kq3zpB");
}

} // namespace

// Plants files under telling names in a temporary folder, runs a save or opens the editor and the
// score table, then looks at what is left or was read. The first two tests fix which entries a
// save may delete; the last one shows that a leftover is not loaded in place of the real file.
class SaveLeftoversTest : public QObject {
    Q_OBJECT

private slots:
    void saveRemovesItsOwnLeftoversOnly_data();
    void saveRemovesItsOwnLeftoversOnly();
    void leftoversAreLookedForBesideTheFileALinkLeadsTo();
    void programsReadNoLeftover();
};

void SaveLeftoversTest::saveRemovesItsOwnLeftoversOnly_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("planted");
    QTest::addColumn<bool>("held"); // locked, as a save that runs at the same moment holds its draft
    QTest::addColumn<bool>("removed");

    const QString dat = QStringLiteral("Tarso.dat");
    QTest::newRow("the target's leftover") << dat << leftoverOf(dat) << false << true;
    QTest::newRow("letters only") << dat << QStringLiteral("Tarso.dat.tarso-save.kqwzpb") << false << true;
    QTest::newRow("digits only") << dat << QStringLiteral("Tarso.dat.tarso-save.123456") << false << true;
    // This leftover starts with a dot like its target, so a folder listing that leaves out hidden
    // files would miss it.
    QTest::newRow("a hidden target's leftover")
        << QStringLiteral(".tarso") << leftoverOf(QStringLiteral(".tarso")) << false << true;
    QTest::newRow("the draft of a save running now") << dat << leftoverOf(dat) << true << false;
    // From here on no planted file may vanish: each name misses the pattern, this one with five
    // characters where six belong.
    QTest::newRow("five drawn") << dat << QStringLiteral("Tarso.dat.tarso-save.Kq3zp") << false << false;
    QTest::newRow("seven drawn") << dat << QStringLiteral("Tarso.dat.tarso-save.Kq3zpBx") << false << false;
    QTest::newRow("a sign among them") << dat << QStringLiteral("Tarso.dat.tarso-save.Kq-zpB") << false << false;
    QTest::newRow("a letter beyond ASCII") << dat << QStringLiteral("Tarso.dat.tarso-save.KqWzpÄ") << false << false;
    QTest::newRow("without the mark") << dat << QStringLiteral("Tarso.dat.KqWzpB") << false << false;
    QTest::newRow("a user's backup") << dat << QStringLiteral("Tarso.dat.backup") << false << false;
    QTest::newRow("the target's name in another case")
        << dat << QStringLiteral("tarso.dat.tarso-save.Kq3zpB") << false << false;
    QTest::newRow("a longer name ending alike")
        << dat << QStringLiteral("xTarso.dat.tarso-save.Kq3zpB") << false << false;
    QTest::newRow("another file's leftover") << dat << leftoverOf(QStringLiteral("Tarso.bak")) << false << false;
}

void SaveLeftoversTest::saveRemovesItsOwnLeftoversOnly()
{
    QFETCH(QString, target);
    QFETCH(QString, planted);
    QFETCH(bool, held);
    QFETCH(bool, removed);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    test::writeFileBytes(folder.filePath(target), "old");
    test::writeFileBytes(folder.filePath(planted), "planted");
    // Declared outside the if so that the lock lasts through the save: closing the file, as the
    // destructor does at the end of the test, gives it up.
    QFile draft(folder.filePath(planted));
    if (held) {
        QVERIFY(draft.open(QIODevice::ReadOnly));
        // flock ties the lock to this open file, so even a save in the same process that opens the
        // draft anew finds it taken.
        QCOMPARE(::flock(draft.handle(), LOCK_EX), 0);
    }

    QCOMPARE(writeFileAtomically(folder.filePath(target), "new"), QString());
    QCOMPARE(test::fileBytes(folder.filePath(target)), QByteArray("new"));
    QCOMPARE(QFile::exists(folder.filePath(planted)), !removed);
    // The count also catches a draft the save itself might leave behind: one file when the planted
    // one went, else two. Hidden is needed for the row with .tarso, whose files a plain listing
    // omits.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), removed ? 1 : 2);
}

// A save writes through a link, so its draft lies beside the file it leads to.
// Entries of a leftover's name that are no regular file are none.
void SaveLeftoversTest::leftoversAreLookedForBesideTheFileALinkLeadsTo()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QDir dir(folder.path());
    test::writeFileBytes(folder.filePath(QStringLiteral("stock.dat")), "old");
    QVERIFY(QFile::link(QStringLiteral("stock.dat"), folder.filePath(QStringLiteral("Tarso.dat"))));
    test::writeFileBytes(folder.filePath(QStringLiteral("stock.dat.tarso-save.KqWzpB")), "leftover");
    // Carries the link's name, not that of the file written, so the save must leave it.
    test::writeFileBytes(folder.filePath(QStringLiteral("Tarso.dat.tarso-save.KqWzpB")), "the user's");
    QVERIFY(dir.mkdir(QStringLiteral("stock.dat.tarso-save.FolDer")));
    test::writeFileBytes(folder.filePath(QStringLiteral("elsewhere")), "the user's");
    QVERIFY(QFile::link(QStringLiteral("elsewhere"), folder.filePath(QStringLiteral("stock.dat.tarso-save.LinKed"))));

    QCOMPARE(writeFileAtomically(folder.filePath(QStringLiteral("Tarso.dat")), "new"), QString());
    QVERIFY(QFileInfo(folder.filePath(QStringLiteral("Tarso.dat"))).isSymLink());
    QCOMPARE(test::fileBytes(folder.filePath(QStringLiteral("stock.dat"))), QByteArray("new"));
    QStringList left = dir.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    // entryList ignores case when it sorts by default; this sort goes by character code, which
    // puts Tarso before elsewhere as in the list below.
    left.sort();
    // Seven entries were planted and six stay; only the regular file stock.dat.tarso-save.KqWzpB
    // goes.
    QCOMPARE(left, QStringList({"Tarso.dat", "Tarso.dat.tarso-save.KqWzpB", "elsewhere", "stock.dat",
                                "stock.dat.tarso-save.FolDer", "stock.dat.tarso-save.LinKed"}));
    QCOMPARE(test::fileBytes(folder.filePath(QStringLiteral("elsewhere"))), QByteArray("the user's"));
}

// A killed save's temporary file may hold a whole level or score file; the programs open
// their files by name only and take it for none.
void SaveLeftoversTest::programsReadNoLeftover()
{
    const test::ScratchFolder folder;
    const QString levelFile = folder.file(QString::fromLatin1(LevelFileName));
    const QString scoreFile = folder.file(QString::fromLatin1(game::HighScoreFileName));
    // Complete contents, so that a program that opened the leftover would show levels or scores in
    // the checks below.
    test::writeFileBytes(leftoverOf(levelFile), levelBytes(test::titleAndTwoLevels()));
    const game::THighScoreList scores = test::tableOf({500, 400});
    test::writeFileBytes(leftoverOf(scoreFile), QByteArray(reinterpret_cast<const char *>(&scores), sizeof scores));

    test::EditorFixture editor(folder.path());
    editor.rules.FormCreate(false);
    QCOMPARE(editor.state.LastLevel, 0);
    QCOMPARE(editor.view.levelNr, QStringLiteral("Level: 0/0"));
    QVERIFY(!QFile::exists(folder.file(QString::fromLatin1(editor::BackupFileName))));

    game::HighScoreTable table(folder.path(), false);
    // With no score file under its own name, read() reports no error and the list equals a freshly
    // made one.
    QCOMPARE(table.read(), QString());
    QVERIFY(table.list() == game::THighScoreList{});
}

QTEST_GUILESS_MAIN(SaveLeftoversTest)
#include "tst_saveleftovers.moc"
