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

using namespace tarso;

namespace {

// A name QSaveFile may give the temporary file of a save of `fileName`.
QString leftoverOf(const QString &fileName)
{
    return fileName + QStringLiteral(".KqWzpB");
}

} // namespace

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
    QTest::addColumn<bool>("removed");

    const QString dat = QStringLiteral("Tarso.dat");
    QTest::newRow("the target's leftover") << dat << leftoverOf(dat) << true;
    QTest::newRow("lower-case letters") << dat << QStringLiteral("Tarso.dat.kqwzpb") << true;
    QTest::newRow("upper-case letters") << dat << QStringLiteral("Tarso.dat.KQWZPB") << true;
    QTest::newRow("a hidden target's leftover")
        << QStringLiteral(".tarso") << leftoverOf(QStringLiteral(".tarso")) << true;
    QTest::newRow("five letters") << dat << QStringLiteral("Tarso.dat.KqWzp") << false;
    QTest::newRow("seven letters") << dat << QStringLiteral("Tarso.dat.KqWzpBx") << false;
    QTest::newRow("a digit") << dat << QStringLiteral("Tarso.dat.KqWz1B") << false;
    QTest::newRow("a letter beyond ASCII") << dat << QStringLiteral("Tarso.dat.KqWzpÄ") << false;
    QTest::newRow("no dot") << dat << QStringLiteral("Tarso.datKqWzpB") << false;
    QTest::newRow("another separator") << dat << QStringLiteral("Tarso.dat-KqWzpB") << false;
    QTest::newRow("the target's name in another case") << dat << QStringLiteral("tarso.dat.KqWzpB") << false;
    QTest::newRow("a longer name ending alike") << dat << QStringLiteral("xTarso.dat.KqWzpB") << false;
    QTest::newRow("another file's leftover") << dat << leftoverOf(QStringLiteral("Tarso.bak")) << false;
    // Six X in a target's name take the random letters in their place, among the user's names.
    const QString placeholder = QStringLiteral("levelsXXXXXX.dat");
    QTest::newRow("placeholder in the name: its letters") << placeholder << QStringLiteral("levelsKqWzpB.dat") << false;
    QTest::newRow("placeholder in the name: a suffix") << placeholder << leftoverOf(placeholder) << false;
}

void SaveLeftoversTest::saveRemovesItsOwnLeftoversOnly()
{
    QFETCH(QString, target);
    QFETCH(QString, planted);
    QFETCH(bool, removed);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    test::writeFileBytes(folder.filePath(target), "old");
    test::writeFileBytes(folder.filePath(planted), "planted");

    QCOMPARE(writeFileAtomically(folder.filePath(target), "new"), QString());
    QCOMPARE(test::fileBytes(folder.filePath(target)), QByteArray("new"));
    QCOMPARE(QFile::exists(folder.filePath(planted)), !removed);
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), removed ? 1 : 2);
}

// QSaveFile writes through a link, so its temporary file lies beside the file it leads to.
// Entries of a leftover's name that are no regular file are none.
void SaveLeftoversTest::leftoversAreLookedForBesideTheFileALinkLeadsTo()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QDir dir(folder.path());
    test::writeFileBytes(folder.filePath(QStringLiteral("stock.dat")), "old");
    QVERIFY(QFile::link(QStringLiteral("stock.dat"), folder.filePath(QStringLiteral("Tarso.dat"))));
    test::writeFileBytes(folder.filePath(QStringLiteral("stock.dat.KqWzpB")), "leftover");
    test::writeFileBytes(folder.filePath(QStringLiteral("Tarso.dat.KqWzpB")), "the user's");
    QVERIFY(dir.mkdir(QStringLiteral("stock.dat.FolDer")));
    test::writeFileBytes(folder.filePath(QStringLiteral("elsewhere")), "the user's");
    QVERIFY(QFile::link(QStringLiteral("elsewhere"), folder.filePath(QStringLiteral("stock.dat.LinKed"))));

    QCOMPARE(writeFileAtomically(folder.filePath(QStringLiteral("Tarso.dat")), "new"), QString());
    QVERIFY(QFileInfo(folder.filePath(QStringLiteral("Tarso.dat"))).isSymLink());
    QCOMPARE(test::fileBytes(folder.filePath(QStringLiteral("stock.dat"))), QByteArray("new"));
    QStringList left = dir.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    left.sort();
    QCOMPARE(left, QStringList({"Tarso.dat", "Tarso.dat.KqWzpB", "elsewhere", "stock.dat", "stock.dat.FolDer",
                                "stock.dat.LinKed"}));
    QCOMPARE(test::fileBytes(folder.filePath(QStringLiteral("elsewhere"))), QByteArray("the user's"));
}

// A killed save's temporary file may hold a whole level or score file; the programs open
// their files by name only and take it for none.
void SaveLeftoversTest::programsReadNoLeftover()
{
    const test::ScratchFolder folder;
    const QString levelFile = QString::fromLatin1(LevelFileName);
    const QString scoreFile = QString::fromLatin1(game::HighScoreFileName);
    test::writeFileBytes(leftoverOf(levelFile), levelBytes(test::titleAndTwoLevels()));
    const game::THighScoreList scores = test::tableOf({500, 400});
    test::writeFileBytes(leftoverOf(scoreFile), QByteArray(reinterpret_cast<const char *>(&scores), sizeof scores));

    test::EditorFixture editor;
    editor.rules.FormCreate(false);
    QCOMPARE(editor.state.LastLevel, 0);
    QCOMPARE(editor.view.levelNr, QStringLiteral("Level: 0/0"));
    QVERIFY(!QFile::exists(QString::fromLatin1(editor::BackupFileName)));

    game::HighScoreTable table(scoreFile, false);
    QCOMPARE(table.read(), QString());
    QVERIFY(table.list() == game::THighScoreList{});
}

QTEST_GUILESS_MAIN(SaveLeftoversTest)
#include "tst_saveleftovers.moc"
