// SPDX-License-Identifier: GPL-3.0-or-later

#include "editorfixture.h"
#include "editormessages.h"
#include "filesizelimit.h"
#include "levelfile.h"
#include "levelfixtures.h"

#include <QFile>
#include <QTest>

using namespace tarso;
using namespace tarso::editor;
using test::EditorFixture;
using Answer = EditorDialogs::Answer;

Q_DECLARE_METATYPE(tarso::editor::EditorDialogs::Answer)

namespace {

QByteArray levelFile(int count)
{
    return levelBytes(test::distinctLevels(count));
}

const QString Dat = QStringLiteral("Tarso.dat");
const QString Bak = QStringLiteral("Tarso.bak");

using Dialogs = test::ScriptedEditorDialogs;
using Icon = EditorDialogs::Icon;
const QString CannotSave = Dialogs::message(Icon::Error, cannotCreate(QStringLiteral("Tarso.dat")), CannotCreateAt);
const QString AskToSave = Dialogs::question(ChangePrompt, true, ChangePromptAt);
const QString NoWorm = Dialogs::message(Icon::Error, MissingWorm, MissingWormAt);

} // namespace

class LevelStoreTest : public QObject {
    Q_OBJECT

private slots:
    void startUp_data();
    void startUp();
    void startUpFromCdRomChangesNothing();
    void failedBackupIsReportedAndTheEditorGoesOn();
    void firstSaveOfAnEmptySetWritesTheTitleAlone();
    void saveStoresTheWorkingCopyAndThePassword();
    void failedSaveKeepsTheOldFileAndTheChangeMark();
    void saveWithoutWormIsRefused();
    void protectedTitleKeepsItsMarkerWhenSaved();
    void closing_data();
    void closing();
    void newLevelComesOnlyOnce();
};

void LevelStoreTest::startUp_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("lastLevel");
    QTest::addColumn<int>("levelNo");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("backup");
    QTest::addColumn<QStringList>("messages");

    QFile stock(QStringLiteral(TARSO_STOCK_LEVEL_FILE));
    QVERIFY(stock.open(QIODevice::ReadOnly));
    const QStringList none;

    QTest::newRow("no file: a fresh title record") << QByteArray() << 0 << 0 << "Level: 0/0" << false << none;
    QTest::newRow("title alone: a fresh title record") << levelFile(1) << 0 << 0 << "Level: 0/0" << true << none;
    QTest::newRow("the stock set") << stock.readAll() << 40 << 1 << "Level: 1/40" << true << none;
    const auto warning = [](const QString &text) {
        return QStringList{Dialogs::message(Icon::Warning, text, std::nullopt)};
    };
    const QString partRecord = QStringLiteral(
        "Tarso.dat endet mit einem unvollständigen Level-Datensatz (100 Bytes), der nicht geladen wurde.\r");
    const QString onSaving = QStringLiteral("Beim Speichern wird nur der geladene Teil geschrieben.");
    const QString backedUp = QStringLiteral("\rDie ganze Datei bleibt in Tarso.bak erhalten.");
    QTest::newRow("102 records: the first 101")
        << levelFile(102) << 100 << 1 << "Level: 1/100" << true
        << warning(QStringLiteral("Tarso.dat enthält 102 Level-Datensätze; geladen wurden nur die ersten 101.\r")
                   + onSaving + backedUp);
    QTest::newRow("a part-record at the end") << levelFile(3) + QByteArray(100, '\x07') << 2 << 1 << "Level: 1/2"
                                              << true << warning(partRecord + onSaving + backedUp);
    QTest::newRow("a part-record alone: nothing to back up")
        << QByteArray(100, '\x07') << 0 << 0 << "Level: 0/0" << false << warning(partRecord + onSaving);
}

void LevelStoreTest::startUp()
{
    QFETCH(QByteArray, file);
    QFETCH(int, lastLevel);
    QFETCH(int, levelNo);
    const test::ScratchFolder folder;
    if (!file.isEmpty())
        test::writeFileBytes(Dat, file);

    EditorFixture editor;
    editor.rules.FormCreate(false);

    const EditorState &state = editor.state;
    QTEST(editor.dialogs.shown, "messages");
    QCOMPARE(state.LastLevel, lastLevel);
    QCOMPARE(int(state.LevelNo), levelNo);
    QTEST(editor.view.levelNr, "caption");
    QVERIFY(!state.Modified);
    QCOMPARE(state.SelectedCode, 1);
    QCOMPARE(editor.view.pfeil, QStringLiteral("<--"));
    QCOMPARE(editor.view.pfeilTop, 5);
    QCOMPARE(editor.view.boardPaints, 1);
    // The backup is the file as found, byte for byte; the file itself is untouched.
    QTEST(QFile::exists(Bak), "backup");
    if (QFile::exists(Bak))
        QCOMPARE(test::fileBytes(Bak), file);
    QCOMPARE(test::fileBytes(Dat), file);

    if (levelNo == 0) {
        // Whatever title the file held, a fresh one from the template is unsaved.
        TLevel fresh = NewLevelTemplate();
        fresh.Password.assign("STUFE 0");
        QVERIFY(state.CurLevel == fresh);
        QVERIFY(state.Levels[0] == fresh);
        QCOMPARE(state.SavedLastLevel, -1);
        QVERIFY(!editor.view.isEnabled(Control::NewLevel));
        QCOMPARE(editor.view.password, QStringLiteral("STUFE 0"));
    } else {
        QCOMPARE(state.SavedLastLevel, lastLevel);
        QVERIFY(state.CurLevel == parseLevelBytes(file).records[1]);
        QCOMPARE(levelBytes(std::span(state.Levels).first(std::size_t(lastLevel + 1))),
                 file.left(RecordSize * (lastLevel + 1)));
    }
}

void LevelStoreTest::startUpFromCdRomChangesNothing()
{
    const test::ScratchFolder folder;
    test::writeFileBytes(Dat, levelFile(3));

    EditorFixture editor;
    editor.rules.FormCreate(true);

    QCOMPARE(editor.dialogs.shown, QStringList{Dialogs::message(Icon::Information, CdRomNotice, std::nullopt)});
    QVERIFY(editor.state.ReadOnlyMedium);
    QVERIFY(!QFile::exists(Bak));
    QCOMPARE(editor.state.LastLevel, 2);
    for (const Control control : {Control::SaveLevel, Control::NewLevel, Control::EraseLevel, Control::Board})
        QVERIFY(!editor.view.isEnabled(control));
    QVERIFY(editor.view.isEnabled(Control::EditLevel));
}

void LevelStoreTest::failedBackupIsReportedAndTheEditorGoesOn()
{
    const test::ScratchFolder folder;
    test::writeFileBytes(Dat, levelFile(3));
    // A folder in the backup's place cannot be replaced by a file, even by the superuser.
    QVERIFY(QDir().mkdir(Bak));

    EditorFixture editor;
    editor.rules.FormCreate(false);

    QCOMPARE(editor.dialogs.shown, QStringList{Dialogs::message(Icon::Error, cannotCreate(Bak), CannotCreateAt)});
    QCOMPARE(editor.state.LastLevel, 2);
    QCOMPARE(editor.view.levelNr, QStringLiteral("Level: 1/2"));
}

void LevelStoreTest::firstSaveOfAnEmptySetWritesTheTitleAlone()
{
    const test::ScratchFolder folder;
    EditorFixture editor;
    editor.rules.FormCreate(false);

    editor.rules.SaveLevelClick();

    QVERIFY(editor.dialogs.shown.isEmpty());
    TLevel title = NewLevelTemplate();
    title.Password.assign("STUFE 0");
    QCOMPARE(test::fileBytes(Dat), levelBytes(std::span(&title, 1)));
    QCOMPARE(editor.state.SavedLastLevel, 0);
    QVERIFY(editor.view.isEnabled(Control::NewLevel));
}

void LevelStoreTest::saveStoresTheWorkingCopyAndThePassword()
{
    const test::ScratchFolder folder;
    const std::vector<TLevel> levels = test::distinctLevels(3);
    EditorFixture editor(levels, 2);
    editor.state.SelectedCode = 7;
    editor.press(MouseButton::Left, 212);
    // More than the record holds: the field's text is cut to ten characters.
    editor.view.password = QStringLiteral("ÄPFELBAUMHAUS");

    editor.rules.SaveLevelClick();

    QVERIFY(editor.dialogs.shown.isEmpty());
    QVERIFY(!editor.state.SaveFailed);
    QVERIFY(!editor.state.Modified);
    QVERIFY(!editor.view.isEnabled(Control::LevelBack));
    std::vector<TLevel> expected = levels;
    expected[2].cell(212) = Block;
    expected[2].Password.assign("\xC4PFELBAUMH");
    QCOMPARE(test::fileBytes(Dat), levelBytes(expected));
}

void LevelStoreTest::failedSaveKeepsTheOldFileAndTheChangeMark()
{
    const test::ScratchFolder folder;
    const QByteArray old = levelFile(3);
    test::writeFileBytes(Dat, old);
    EditorFixture editor(test::distinctLevels(3), 1);
    editor.state.SelectedCode = 7;
    editor.press(MouseButton::Left, 212);

    {
        const test::FileSizeLimit fullDisk(RecordSize);
        editor.rules.SaveLevelClick();
    }

    QCOMPARE(editor.dialogs.shown, QStringList{CannotSave});
    QCOMPARE(test::fileBytes(Dat), old);
    QVERIFY(editor.state.SaveFailed);
    QVERIFY(editor.state.Modified);
    QVERIFY(editor.view.isEnabled(Control::LevelBack));
    QCOMPARE(editor.state.SavedLastLevel, 2);

    // Closing asks again, and a save that fails once more keeps the window open.
    editor.dialogs.shown.clear();
    editor.dialogs.answers = {Answer::Yes};
    bool closes = true;
    {
        const test::FileSizeLimit fullDisk(RecordSize);
        closes = editor.rules.FormCloseQuery();
    }
    QVERIFY(!closes);
    QCOMPARE(editor.dialogs.shown, (QStringList{AskToSave, CannotSave}));
    QCOMPARE(test::fileBytes(Dat), old);
}

void LevelStoreTest::saveWithoutWormIsRefused()
{
    const test::ScratchFolder folder;
    EditorFixture editor(test::distinctLevels(3), 1);
    editor.press(MouseButton::Right, 263);

    editor.rules.SaveLevelClick();

    QCOMPARE(editor.dialogs.shown, QStringList{NoWorm});
    QVERIFY(editor.state.SaveFailed);
    QVERIFY(editor.state.Modified);
    QVERIFY(!QFile::exists(Dat));
}

void LevelStoreTest::protectedTitleKeepsItsMarkerWhenSaved()
{
    const test::ScratchFolder folder;
    std::vector<TLevel> levels = test::distinctLevels(3);
    levels[0].Password.assign(ProtectionMarker);
    EditorFixture editor(levels, 0);
    QCOMPARE(editor.view.password, QString());
    QVERIFY(editor.view.passwordReadOnly);
    QVERIFY(!editor.view.isEnabled(Control::Board));

    editor.rules.SaveLevelClick();

    QCOMPARE(test::fileBytes(Dat), levelBytes(levels));
}

void LevelStoreTest::closing_data()
{
    QTest::addColumn<bool>("modified");
    QTest::addColumn<bool>("withWorm");
    QTest::addColumn<int>("levelNo");
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<bool>("saved");
    QTest::addColumn<QStringList>("messages");

    QTest::newRow("unchanged: closes unasked") << false << true << 1 << Answer::Abort << true << false << QStringList{};
    QTest::newRow("abort keeps the window")
        << true << true << 1 << Answer::Abort << false << false << QStringList{AskToSave};
    QTest::newRow("no closes unsaved") << true << true << 1 << Answer::No << true << false << QStringList{AskToSave};
    QTest::newRow("yes saves and closes") << true << true << 1 << Answer::Yes << true << true << QStringList{AskToSave};
    QTest::newRow("yes without a worm keeps the window")
        << true << false << 1 << Answer::Yes << false << false << QStringList{AskToSave, NoWorm};
    QTest::newRow("yes on the title needs no worm")
        << true << false << 0 << Answer::Yes << true << true << QStringList{AskToSave};
}

void LevelStoreTest::closing()
{
    QFETCH(bool, modified);
    QFETCH(bool, withWorm);
    QFETCH(int, levelNo);
    QFETCH(Answer, answer);
    QFETCH(bool, saved);
    const test::ScratchFolder folder;
    std::vector<TLevel> levels = test::distinctLevels(3);
    levels[1] = withWorm ? test::distinctLevels(2)[1] : NewLevelTemplate();
    const QByteArray old = levelBytes(levels);
    test::writeFileBytes(Dat, old);
    EditorFixture editor(levels, levelNo);
    editor.state.SelectedCode = 7;
    if (modified)
        editor.press(MouseButton::Left, 212);
    editor.dialogs.answers = {answer};

    QTEST(editor.rules.FormCloseQuery(), "closes");

    QTEST(editor.dialogs.shown, "messages");
    levels[std::size_t(levelNo)].cell(212) = Block;
    QCOMPARE(test::fileBytes(Dat), saved ? levelBytes(levels) : old);
}

void LevelStoreTest::newLevelComesOnlyOnce()
{
    const test::ScratchFolder folder;
    EditorFixture editor(test::distinctLevels(3), 1);

    editor.rules.NewLevelClick();

    QCOMPARE(editor.state.LastLevel, 3);
    QCOMPARE(int(editor.state.LevelNo), 3);
    QCOMPARE(editor.view.levelNr, QStringLiteral("Level: 3/3"));
    QCOMPARE(editor.view.password, QStringLiteral("STUFE 3"));
    QVERIFY(!editor.view.isEnabled(Control::NewLevel));
    // A button left enabled (as the protected view may) still makes no second one.
    editor.rules.NewLevelClick();
    QCOMPARE(editor.state.LastLevel, 3);
    QVERIFY(!QFile::exists(Dat));
}

QTEST_GUILESS_MAIN(LevelStoreTest)
#include "tst_levelstore.moc"
