// SPDX-License-Identifier: GPL-3.0-or-later

#include "atomicfile.h"
#include "editor/rules/palette.h"
#include "editorfixture.h"
#include "editormessages.h"
#include "filesizelimit.h"
#include "levelfile.h"
#include "levelfixtures.h"
#include "ordinaryuser.h"

#include <QFile>
#include <QFileInfo>
#include <QSemaphore>
#include <QTest>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <functional>
#include <optional>
#include <span>
#include <thread>
#include <utility>

#include <sys/stat.h>

using namespace tarso;
using namespace tarso::editor;
using test::EditorFixture;
using Answer = EditorDialogs::Answer;

// Runs the editor's rules on real files in a scratch folder and checks the file, the editor state
// and the recorded dialogs afterwards. A test either starts the editor through FormCreate, which
// reads Tarso.dat and backs it up, or hands the fixture a level table directly. Presses on the
// board then change the working copy CurLevel, and a command such as SaveLevelClick or
// FormCloseQuery carries it to the file. Answers have to be queued before the command that asks,
// and dialogs.shown grows until a test clears it. Declaring Answer as a metatype lets the data
// tables carry it as a column.
Q_DECLARE_METATYPE(tarso::editor::EditorDialogs::Answer)

namespace {

// The records are those of distinctLevels(count), so a test can compare the file with the same
// table in memory. Record 0 is the title, hence levelFile(3) gives levels 1 and 2.
QByteArray levelFile(int count)
{
    return levelBytes(test::distinctLevels(count));
}

const QString Dat = QStringLiteral("Tarso.dat");
const QString Bak = QStringLiteral("Tarso.bak");

using Dialogs = test::ScriptedEditorDialogs;
using Icon = EditorDialogs::Icon;
// A write beyond the limit of the file's size: the system's reason, in the C library's words.
const QString TooLarge = qt_error_string(EFBIG);
// The box says what it always said; the system's reason goes to standard error.
const QString CannotSave =
    Dialogs::message(Icon::Error, QStringLiteral("Kann Datei Tarso.dat nicht erstellen."), CannotCreateAt);
const QString CannotSaveReason = cannotCreateBecause(QStringLiteral("Tarso.dat"), TooLarge);
const QString AskToSave = Dialogs::question(ChangePrompt, true, ChangePromptAt);
const QString NoWorm = Dialogs::message(Icon::Error, MissingWorm, MissingWormAt);
const QString AskToOverwrite = Dialogs::question(fileChangedQuestion(QStringLiteral("Tarso.dat")), true, FileChangedQuestionAt);

// The folder as an ordinary user may use it: tests that drop root's rights work in it.
bool openToEveryone(const test::ScratchFolder &folder)
{
    // Once root's rights are dropped the process may no longer own the folder, so the permissions
    // for others have to allow reading, writing and entering it as well.
    return QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                    | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther);
}

// The editor as the window starts it on the files in `folder`, its start's notes cleared.
struct StartedEditor : EditorFixture {
    // Tests that check the messages of the start itself use EditorFixture and call FormCreate on
    // their own, because this constructor throws those messages away.
    explicit StartedEditor(const test::ScratchFolder &folder) : EditorFixture(folder.path())
    {
        rules.FormCreate(false);
        dialogs.shown.clear();
    }

    // Shows record `levelNo` of the table as the number entry would.
    void show(int levelNo)
    {
        // The number has to be set first: LevelAnsicht takes no argument and goes by LevelNo.
        state.LevelNo = quint16(levelNo);
        rules.LevelAnsicht();
    }
    void paint(quint8 code, int cell)
    {
        // A left press puts the selected code into the cell, so the selection has to come before
        // the press. It stays selected afterwards.
        state.SelectedCode = code;
        press(MouseButton::Left, cell);
    }
};

// Holds one editor's save between its comparison and its rename while another editor saves on
// a thread of its own: the save goes on once the other waits for the lock, or, were there no
// lock to wait for, has finished.
class SaveHeldAfterComparison : public LevelFileWatch::SaveSteps {
public:
    explicit SaveHeldAfterComparison(std::function<void()> otherSave) : otherSave(std::move(otherSave)) {}
    ~SaveHeldAfterComparison() override
    {
        if (other.joinable())
            other.join();
    }
    void compared() override
    {
        if (other.joinable())
            return;
        other = std::thread([this] {
            otherSave();
            otherWaitsOrIsDone.release();
        });
        otherWaitsOrIsDone.acquire();
    }
    // The other save's steps: it tells when it waits.
    class Waiting : public LevelFileWatch::SaveSteps {
    public:
        explicit Waiting(SaveHeldAfterComparison &held) : held(held) {}
        void waitingForLock() override
        {
            waited = true;
            held.otherWaitsOrIsDone.release();
        }
        std::atomic<bool> waited = false;

    private:
        SaveHeldAfterComparison &held;
    };
    void finish() { other.join(); }

private:
    std::function<void()> otherSave;
    std::thread other;
    QSemaphore otherWaitsOrIsDone;
};

std::vector<TLevel> fileRecords(const test::ScratchFolder &folder)
{
    // Goes through the parser rather than raw offsets, so tests can address cells by record. Bytes
    // behind the last whole record do not show up here.
    return parseLevelBytes(test::fileBytes(folder.file(Dat))).records;
}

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
    void cannotCreateNamesTheFileAndTheReasonGoesToStandardError_data();
    void cannotCreateNamesTheFileAndTheReasonGoesToStandardError();
    void fileThatCannotBeReadIsSaidAndNeverReplaced_data();
    void fileThatCannotBeReadIsSaidAndNeverReplaced();
    void secondEditorOnTheFileSaysAnotherHasItOpen();
    void fileChangedSinceReadIsReplacedOnlyWhenAsked_data();
    void fileChangedSinceReadIsReplacedOnlyWhenAsked();
    void saveBetweenAnothersComparisonAndRenameWaits_data();
    void saveBetweenAnothersComparisonAndRenameWaits();
    void fileReadAnewKeepsTheLevelOnScreen_data();
    void fileReadAnewKeepsTheLevelOnScreen();
};

void LevelStoreTest::startUp_data()
{
    // An empty array stands for no file at all, since startUp writes the file only when there are
    // bytes for it.
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("lastLevel");
    QTest::addColumn<int>("levelNo");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("backup");
    QTest::addColumn<QStringList>("messages");

    // The stock set is read from the path the build passes in as a macro. If it cannot be opened,
    // the check fails here, before any row is added.
    QFile stock(QStringLiteral(TARSO_STOCK_LEVEL_FILE));
    QVERIFY(stock.open(QIODevice::ReadOnly));
    const QStringList none;

    QTest::newRow("no file: a fresh title record") << QByteArray() << 0 << 0 << "Level: 0/0" << false << none;
    // A file with the title alone is backed up like any other, yet its title is not used: the
    // start puts a fresh one in its place.
    QTest::newRow("title alone: a fresh title record") << levelFile(1) << 0 << 0 << "Level: 0/0" << true << none;
    QTest::newRow("the stock set") << stock.readAll() << 40 << 1 << "Level: 1/40" << true << none;
    const auto warning = [](const QString &text) {
        return QStringList{Dialogs::message(Icon::Warning, text, std::nullopt)};
    };
    const QString partRecord = QStringLiteral(
        "Tarso.dat endet mit einem unvollständigen Level-Datensatz (100 Bytes), der nicht geladen wurde.\r");
    const QString onSaving = QStringLiteral("Beim Speichern wird nur der geladene Teil geschrieben.");
    const QString backedUp = QStringLiteral("\rDie ganze Datei bleibt in Tarso.bak erhalten.");
    // Records count from 0, so 102 of them end at number 101. The table takes 101, numbers 0 to
    // 100, which makes 100 the last level.
    QTest::newRow("102 records: the first 101")
        << levelFile(102) << 100 << 1 << "Level: 1/100" << true
        << warning(QStringLiteral("Tarso.dat enthält 102 Level-Datensätze; geladen wurden nur die ersten 101.\r")
                   + onSaving + backedUp);
    // Three whole records are 1560 bytes and the file has 1660; the 100 left over are reported and
    // not loaded.
    QTest::newRow("a part-record at the end") << levelFile(3) + QByteArray(100, '\x07') << 2 << 1 << "Level: 1/2"
                                              << true << warning(partRecord + onSaving + backedUp);
    // Without one whole record there is nothing worth a backup, so the warning lacks the sentence
    // about Tarso.bak.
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
        test::writeFileBytes(folder.file(Dat), file);

    EditorFixture editor(folder.path());
    editor.rules.FormCreate(false);

    const EditorState &state = editor.state;
    // QTEST compares with the column of that name in the current row, so the name has to match the
    // one given to addColumn.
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
    QTEST(QFile::exists(folder.file(Bak)), "backup");
    if (QFile::exists(folder.file(Bak)))
        QCOMPARE(test::fileBytes(folder.file(Bak)), file);
    QCOMPARE(test::fileBytes(folder.file(Dat)), file);

    // Number 0 is shown only when the file gave no level behind the title; otherwise the start
    // opens level 1.
    if (levelNo == 0) {
        // Whatever title the file held, a fresh one from the template is unsaved.
        TLevel fresh = NewLevelTemplate();
        fresh.Password.assign("STUFE 0");
        QVERIFY(state.CurLevel == fresh);
        QVERIFY(state.Levels[0] == fresh);
        // With -1 not even the title counts as saved. New levels stay disabled until a save has
        // written it.
        QCOMPARE(state.SavedLastLevel, -1);
        QVERIFY(!editor.view.isEnabled(Control::NewLevel));
        QCOMPARE(editor.view.password, QStringLiteral("STUFE 0"));
    } else {
        QCOMPARE(state.SavedLastLevel, lastLevel);
        QVERIFY(state.CurLevel == parseLevelBytes(file).records[1]);
        // Only the loaded part of the table is compared. For 102 records that is the first 101 *
        // 520 = 52520 bytes, and for a part-record at the end it leaves the 100 odd bytes out.
        QCOMPARE(levelBytes(std::span(state.Levels).first(std::size_t(lastLevel + 1))),
                 file.left(RecordSize * (lastLevel + 1)));
    }
}

void LevelStoreTest::startUpFromCdRomChangesNothing()
{
    const test::ScratchFolder folder;
    test::writeFileBytes(folder.file(Dat), levelFile(3));

    EditorFixture editor(folder.path());
    // The argument says that the program runs from a CD-ROM. Levels are still loaded, but the
    // start writes no backup and disables the controls that change anything.
    editor.rules.FormCreate(true);

    QCOMPARE(editor.dialogs.shown, QStringList{Dialogs::message(Icon::Information, CdRomNotice, std::nullopt)});
    QVERIFY(editor.state.ReadOnlyMedium);
    QVERIFY(!QFile::exists(folder.file(Bak)));
    QCOMPARE(editor.state.LastLevel, 2);
    for (const Control control : {Control::SaveLevel, Control::NewLevel, Control::EraseLevel, Control::Board})
        QVERIFY(!editor.view.isEnabled(control));
    QVERIFY(editor.view.isEnabled(Control::EditLevel));
}

void LevelStoreTest::failedBackupIsReportedAndTheEditorGoesOn()
{
    const test::ScratchFolder folder;
    test::writeFileBytes(folder.file(Dat), levelFile(3));
    // A folder in the backup's place cannot be replaced by a file, even by the superuser.
    QVERIFY(QDir().mkdir(folder.file(Bak)));

    EditorFixture editor(folder.path());
    editor.rules.FormCreate(false);

    QCOMPARE(editor.dialogs.shown,
             QStringList{Dialogs::message(Icon::Error, QStringLiteral("Kann Datei Tarso.bak nicht erstellen."), CannotCreateAt)});
    QCOMPARE(editor.dialogs.standardError,
             QStringList{cannotCreateBecause(Bak, QStringLiteral("Tarso.bak is no regular file"))});
    QCOMPARE(editor.state.LastLevel, 2);
    QCOMPARE(editor.view.levelNr, QStringLiteral("Level: 1/2"));
}

void LevelStoreTest::firstSaveOfAnEmptySetWritesTheTitleAlone()
{
    const test::ScratchFolder folder;
    EditorFixture editor(folder.path());
    editor.rules.FormCreate(false);

    // Nothing was changed and the title has no worm, but the save still has to go through: the
    // file does not exist yet, and the title is exempt from the worm check.
    editor.rules.SaveLevelClick();

    QVERIFY(editor.dialogs.shown.isEmpty());
    TLevel title = NewLevelTemplate();
    title.Password.assign("STUFE 0");
    QCOMPARE(test::fileBytes(folder.file(Dat)), levelBytes(std::span(&title, 1)));
    // The count moves from -1 to 0, which is what allows new levels from now on.
    QCOMPARE(editor.state.SavedLastLevel, 0);
    QVERIFY(editor.view.isEnabled(Control::NewLevel));
}

void LevelStoreTest::saveStoresTheWorkingCopyAndThePassword()
{
    const test::ScratchFolder folder;
    const std::vector<TLevel> levels = test::distinctLevels(3);
    // The table goes straight into the fixture without a start, so the folder is still empty and
    // the save creates the file.
    EditorFixture editor(folder.path(), levels, 2);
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
    // The cut counts characters of the record, not bytes of UTF-8: Ä is the single byte 0xC4, and
    // nine more letters make ten. HAUS loses its last three letters.
    expected[2].Password.assign("\xC4PFELBAUMH");
    QCOMPARE(test::fileBytes(folder.file(Dat)), levelBytes(expected));
}

void LevelStoreTest::failedSaveKeepsTheOldFileAndTheChangeMark()
{
    const test::ScratchFolder folder;
    const QByteArray old = levelFile(3);
    test::writeFileBytes(folder.file(Dat), old);
    EditorFixture editor(folder.path(), test::distinctLevels(3), 1);
    editor.state.SelectedCode = 7;
    editor.press(MouseButton::Left, 212);

    {
        const test::FileSizeLimit fullDisk(RecordSize);
        editor.rules.SaveLevelClick();
    }

    QCOMPARE(editor.dialogs.shown, QStringList{CannotSave});
    QCOMPARE(editor.dialogs.standardError, QStringList{CannotSaveReason});
    QCOMPARE(test::fileBytes(folder.file(Dat)), old);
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
    QCOMPARE(editor.dialogs.standardError, (QStringList{CannotSaveReason, CannotSaveReason}));
    QCOMPARE(test::fileBytes(folder.file(Dat)), old);
}

void LevelStoreTest::saveWithoutWormIsRefused()
{
    const test::ScratchFolder folder;
    EditorFixture editor(folder.path(), test::distinctLevels(3), 1);
    // The right press at the head cell takes the worm away. That is a change too, so Modified
    // stays set when the save is refused.
    editor.press(MouseButton::Right, 263);

    editor.rules.SaveLevelClick();

    QCOMPARE(editor.dialogs.shown, QStringList{NoWorm});
    QVERIFY(editor.state.SaveFailed);
    QVERIFY(editor.state.Modified);
    QVERIFY(!QFile::exists(folder.file(Dat)));
}

void LevelStoreTest::protectedTitleKeepsItsMarkerWhenSaved()
{
    const test::ScratchFolder folder;
    std::vector<TLevel> levels = test::distinctLevels(3);
    // The marker in the title's password locks the set: the field shows nothing, cannot be edited,
    // and the board is disabled.
    levels[0].Password.assign(ProtectionMarker);
    EditorFixture editor(folder.path(), levels, 0);
    QCOMPARE(editor.view.password, QString());
    QVERIFY(editor.view.passwordReadOnly);
    QVERIFY(!editor.view.isEnabled(Control::Board));

    // The save normally takes the password from the field, which is empty here. The marker has to
    // come through unchanged, or saving would lift the protection.
    editor.rules.SaveLevelClick();

    QCOMPARE(test::fileBytes(folder.file(Dat)), levelBytes(levels));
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

    // Abort would keep the window open if a question came up, so closing here proves that none
    // did.
    QTest::newRow("unchanged: closes unasked") << false << true << 1 << Answer::Abort << true << false << QStringList{};
    QTest::newRow("abort keeps the window")
        << true << true << 1 << Answer::Abort << false << false << QStringList{AskToSave};
    QTest::newRow("no closes unsaved") << true << true << 1 << Answer::No << true << false << QStringList{AskToSave};
    QTest::newRow("yes saves and closes") << true << true << 1 << Answer::Yes << true << true << QStringList{AskToSave};
    QTest::newRow("yes without a worm keeps the window")
        << true << false << 1 << Answer::Yes << false << false << QStringList{AskToSave, NoWorm};
    // Record 1 has no worm in this row and is written nevertheless: the save looks for a worm in
    // the level on screen, which is the title.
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
    // The wormless record comes from the template and goes into the file as well, so `old` already
    // contains it.
    levels[1] = withWorm ? test::distinctLevels(2)[1] : NewLevelTemplate();
    const QByteArray old = levelBytes(levels);
    test::writeFileBytes(folder.file(Dat), old);
    EditorFixture editor(folder.path(), levels, levelNo);
    editor.state.SelectedCode = 7;
    if (modified)
        editor.press(MouseButton::Left, 212);
    editor.dialogs.answers = {answer};

    // The command runs inside this check, so the dialogs and the file can only be compared after
    // it.
    QTEST(editor.rules.FormCloseQuery(), "closes");

    QTEST(editor.dialogs.shown, "messages");
    // `old` was taken before this line and keeps the unchanged cell. The changed table is the
    // expectation only in rows that save.
    levels[std::size_t(levelNo)].cell(212) = Block;
    QCOMPARE(test::fileBytes(folder.file(Dat)), saved ? levelBytes(levels) : old);
}

void LevelStoreTest::newLevelComesOnlyOnce()
{
    const test::ScratchFolder folder;
    EditorFixture editor(folder.path(), test::distinctLevels(3), 1);

    editor.rules.NewLevelClick();

    // The table held records 0 to 2, so the new level gets number 3 and the default password for
    // it. It exists only in memory, and no file appears until a save.
    QCOMPARE(editor.state.LastLevel, 3);
    QCOMPARE(int(editor.state.LevelNo), 3);
    QCOMPARE(editor.view.levelNr, QStringLiteral("Level: 3/3"));
    QCOMPARE(editor.view.password, QStringLiteral("STUFE 3"));
    QVERIFY(!editor.view.isEnabled(Control::NewLevel));
    // A button left enabled (as the protected view may) still makes no second one.
    editor.rules.NewLevelClick();
    QCOMPARE(editor.state.LastLevel, 3);
    QVERIFY(!QFile::exists(folder.file(Dat)));
}

void LevelStoreTest::cannotCreateNamesTheFileAndTheReasonGoesToStandardError_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("reason");

    QTest::newRow("a size limit at the backup") << "size limit" << Bak << TooLarge;
    QTest::newRow("a read-only folder at the save") << "read-only folder" << Dat << qt_error_string(EACCES);
}

// The message names the file alone, in the words it always had; the system's reason goes to
// standard error.
void LevelStoreTest::cannotCreateNamesTheFileAndTheReasonGoesToStandardError()
{
    QFETCH(QString, fault);
    QFETCH(QString, file);
    QFETCH(QString, reason);
    const test::ScratchFolder folder;
    test::writeFileBytes(folder.file(Dat), levelFile(3));

    EditorFixture editor(folder.path());
    if (fault == u"size limit") {
        const test::FileSizeLimit limit(RecordSize);
        editor.rules.FormCreate(false);
    } else {
        editor.rules.FormCreate(false);
        editor.dialogs.shown.clear();
        editor.press(MouseButton::Left, 212);
        QVERIFY(QFile::setPermissions(folder.path(),
                                      QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther));
        const test::OrdinaryUser user;
        if (!user.problem.isEmpty())
            QSKIP(qPrintable(user.problem));
        editor.rules.SaveLevelClick();
    }

    QCOMPARE(editor.dialogs.shown,
             QStringList{Dialogs::message(Icon::Error, QStringLiteral("Kann Datei %1 nicht erstellen.").arg(file),
                                          CannotCreateAt)});
    QCOMPARE(editor.dialogs.standardError, QStringList{cannotCreateBecause(file, reason)});
    QVERIFY(QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

void LevelStoreTest::fileThatCannotBeReadIsSaidAndNeverReplaced_data()
{
    QTest::addColumn<QString>("standing");
    QTest::addColumn<QString>("reason");

    // A file without permission fails with the system's reason. The folder and the pipe are
    // refused for what they are, with the program's own words.
    QTest::newRow("a file the user may not read") << "unreadable file" << qt_error_string(EACCES);
    QTest::newRow("a folder in its place") << "folder"
                                           << "it is no regular file";
    QTest::newRow("a pipe in its place") << "pipe"
                                         << "it is no regular file";
}

// A missing file and one that is there and cannot be read both start an empty set without a box;
// the second is told on standard error, and a save never puts the new set in its place: it fails
// as one that cannot create the file, the work stays in the editor, marked as changed, and
// closing asks.
void LevelStoreTest::fileThatCannotBeReadIsSaidAndNeverReplaced()
{
    QFETCH(QString, standing);
    QFETCH(QString, reason);
    const test::ScratchFolder folder;
    QVERIFY(openToEveryone(folder));
    const QByteArray levels = levelFile(41);
    if (standing == u"unreadable file") {
        test::writeFileBytes(folder.file(Dat), levels);
        QVERIFY(QFile::setPermissions(folder.file(Dat), {}));
    } else if (standing == u"folder") {
        QVERIFY(QDir().mkdir(folder.file(Dat)));
    } else {
        QCOMPARE(::mkfifo(QFile::encodeName(folder.file(Dat)).constData(), 0666), 0);
    }
    std::optional<test::OrdinaryUser> user;
    if (standing == u"unreadable file") {
        user.emplace();
        if (!user->problem.isEmpty())
            QSKIP(qPrintable(user->problem));
    }

    EditorFixture editor(folder.path());
    editor.rules.FormCreate(false);
    QCOMPARE(editor.dialogs.shown, QStringList());
    QCOMPARE(editor.dialogs.standardError, QStringList{cannotRead(QStringLiteral("Tarso.dat"), reason)});
    QCOMPARE(editor.view.levelNr, QStringLiteral("Level: 0/0"));
    QVERIFY(!QFile::exists(folder.file(Bak)));

    const QString cannotSave = Dialogs::message(Icon::Error, QStringLiteral("Kann Datei Tarso.dat nicht erstellen."), CannotCreateAt);
    editor.dialogs.standardError.clear();
    editor.press(MouseButton::Left, 212);
    editor.rules.SaveLevelClick();
    QCOMPARE(editor.dialogs.shown, QStringList{cannotSave});
    QCOMPARE(editor.dialogs.standardError, QStringList{cannotRead(QStringLiteral("Tarso.dat"), reason)});
    QVERIFY(editor.state.SaveFailed);
    QVERIFY(editor.state.Modified);
    QCOMPARE(editor.state.SavedLastLevel, -1);

    editor.dialogs.shown.clear();
    editor.dialogs.answers = {Answer::Yes};
    QVERIFY(!editor.rules.FormCloseQuery());
    QCOMPARE(editor.dialogs.shown, (QStringList{AskToSave, cannotSave}));

    user.reset();
    const QFileInfo stands(folder.file(Dat));
    if (standing == u"unreadable file") {
        QVERIFY(QFile::setPermissions(folder.file(Dat), QFile::ReadOwner | QFile::WriteOwner));
        QCOMPARE(test::fileBytes(folder.file(Dat)), levels);
    } else {
        QVERIFY(standing == u"folder" ? stands.isDir() : !stands.isFile() && stands.exists());
    }
}

// Each editor holds the file it read under a shared lock while it runs, and takes the lock
// along to the file it saves; an editor started on a file another holds says so and goes on.
void LevelStoreTest::secondEditorOnTheFileSaysAnotherHasItOpen()
{
    const test::ScratchFolder folder;
    test::writeFileBytes(folder.file(Dat), levelFile(3));
    const QStringList openElsewhere{Dialogs::message(Icon::Information, openInAnotherEditor(QStringLiteral("Tarso.dat")), std::nullopt)};

    std::optional<EditorFixture> first(std::in_place, folder.path());
    first->rules.FormCreate(false);
    QCOMPARE(first->dialogs.shown, QStringList());

    EditorFixture second(folder.path());
    second.rules.FormCreate(false);
    QCOMPARE(second.dialogs.shown, openElsewhere);
    QCOMPARE(second.view.levelNr, QStringLiteral("Level: 1/2"));

    // The second editor holds the file as well: it is not alone once the first is gone.
    first.reset();
    std::optional<EditorFixture> third(std::in_place, folder.path());
    third->rules.FormCreate(false);
    QCOMPARE(third->dialogs.shown, openElsewhere);
    third.reset();

    // A save puts another file in the old one's place; the lock goes along to it.
    second.press(MouseButton::Left, 212);
    second.rules.SaveLevelClick();
    QVERIFY(!second.state.SaveFailed);
    EditorFixture fourth(folder.path());
    fourth.rules.FormCreate(false);
    QCOMPARE(fourth.dialogs.shown, openElsewhere);
}

void LevelStoreTest::fileChangedSinceReadIsReplacedOnlyWhenAsked_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<bool>("goesOn");
    // The last three columns describe the file directly after the command, before the closing save
    // at the end of the test.
    QTest::addColumn<int>("records");     // in the file afterwards
    QTest::addColumn<bool>("theirsKept"); // the other editor's wall on level 1
    QTest::addColumn<bool>("mineSaved");  // this editor's wall on level 2

    const QString askToErase = Dialogs::question(EraseQuestion, false, EraseQuestionAt);
    const QStringList onSave{AskToOverwrite};
    const QStringList onErase{askToErase, AskToOverwrite};
    const QStringList onClose{AskToSave, AskToOverwrite};
    QTest::newRow("save, Ja: overwritten") << "save" << Answer::Yes << onSave << true << 4 << false << true;
    QTest::newRow("save, Nein: read anew") << "save" << Answer::No << onSave << false << 4 << true << false;
    QTest::newRow("save, Abbrechen") << "save" << Answer::Abort << onSave << false << 4 << true << false;
    // The erased record is level 2, so this editor's wall goes with it and three records remain.
    // The table written was read before the other editor's save, so that wall is lost as well.
    QTest::newRow("erase, Ja: overwritten") << "erase" << Answer::Yes << onErase << true << 3 << false << false;
    QTest::newRow("erase, Nein: read anew") << "erase" << Answer::No << onErase << false << 4 << true << false;
    QTest::newRow("erase, Abbrechen") << "erase" << Answer::Abort << onErase << false << 4 << true << false;
    QTest::newRow("close, Ja: overwritten") << "close" << Answer::Yes << onClose << true << 4 << false << true;
    QTest::newRow("close, Nein: read anew") << "close" << Answer::No << onClose << false << 4 << true << false;
    QTest::newRow("close, Abbrechen") << "close" << Answer::Abort << onClose << false << 4 << true << false;
}

// Two editors on one file, each with a change of its own: the second to write asks before it
// undoes the first one's save. Nein reads the file anew and keeps the level on screen as it
// was, so that the next save keeps both changes; Abbrechen stops the command as a failed save
// does, and the next save asks again.
void LevelStoreTest::fileChangedSinceReadIsReplacedOnlyWhenAsked()
{
    QFETCH(QString, command);
    QFETCH(Answer, answer);
    QFETCH(bool, goesOn);
    QFETCH(int, records);
    QFETCH(bool, theirsKept);
    QFETCH(bool, mineSaved);
    const test::ScratchFolder folder;
    test::writeFileBytes(folder.file(Dat), levelFile(4));
    // Both editors have to read the file before either writes; otherwise the second would already
    // know the other's change and nothing would be asked.
    StartedEditor mine(folder);
    StartedEditor theirs(folder);
    theirs.paint(Block, 212);
    theirs.rules.SaveLevelClick();
    QVERIFY(!theirs.state.SaveFailed);
    // The two walls lie in different records, level 1 for the other editor and level 2 for this
    // one, so each can be traced in the file on its own.
    mine.show(2);
    mine.paint(Block, 213);
    const TLevel typed = mine.state.CurLevel;

    bool wentOn = false;
    if (command == u"save") {
        mine.dialogs.answers = {answer};
        mine.rules.SaveLevelClick();
        wentOn = !mine.state.SaveFailed;
    } else if (command == u"erase") {
        // Erasing and closing first ask a question of their own, which gets Yes. The row's answer
        // goes to the second question, about the changed file.
        mine.dialogs.answers = {Answer::Yes, answer};
        mine.rules.EraseLevelClick();
        // Only an erase that went through lowers the last level, from 3 to 2.
        wentOn = mine.state.LastLevel == 2;
    } else {
        mine.dialogs.answers = {Answer::Yes, answer};
        wentOn = mine.rules.FormCloseQuery();
    }

    QTEST(mine.dialogs.shown, "asked");
    QCOMPARE(wentOn, goesOn);
    const std::vector<TLevel> file = fileRecords(folder);
    QCOMPARE(int(file.size()), records);
    QCOMPARE(file[1].cell(212) == Block, theirsKept);
    // Index 2 exists even after an erase, since three records remain; it then holds the former
    // level 3, which has no such wall.
    QCOMPARE(file[2].cell(213) == Block, mineSaved);
    if (!goesOn) {
        // In every row that stops, the work on screen survives: the same cells, still marked as
        // changed, under the same number.
        QVERIFY(mine.state.CurLevel == typed);
        QVERIFY(mine.state.Modified);
        QCOMPARE(int(mine.state.LevelNo), 2);
        // Read anew, the table is the file; else it is as this editor read it.
        QCOMPARE(mine.state.Levels[1].cell(212) == Block, answer == Answer::No);
    }

    // The next save asks only while the file is still another's than the table's.
    mine.dialogs.shown.clear();
    // The answer is queued in each row but used only if the question comes. After Nein the table
    // matches the file again, so the save writes at once and both walls are in it.
    mine.dialogs.answers = {Answer::Abort};
    mine.rules.SaveLevelClick();
    QCOMPARE(mine.dialogs.shown, answer == Answer::Abort ? QStringList{AskToOverwrite} : QStringList());
    if (answer == Answer::No) {
        QCOMPARE(fileRecords(folder)[1].cell(212), Block);
        QCOMPARE(fileRecords(folder)[2].cell(213), Block);
    }
}

void LevelStoreTest::saveBetweenAnothersComparisonAndRenameWaits_data()
{
    QTest::addColumn<int>("theirLevel"); // the level the second editor changed; the first changed level 1
    QTest::addColumn<Answer>("answer");  // the second editor's to overwriting
    QTest::addColumn<bool>("firstKept"); // the first editor's wall on level 1 in the end
    QTest::addColumn<int>("secondAt");   // the level the second editor's wall is on in the end

    QTest::newRow("other levels, Nein: both kept") << 2 << Answer::No << true << 2;
    QTest::newRow("the same level, Nein: both kept") << 1 << Answer::No << true << 4;
    QTest::newRow("the same level, Ja: written over as asked") << 1 << Answer::Yes << false << 1;
}

// Two editors save at once: while the first holds its save between the comparison and the
// rename, the second waits for it, then finds the file changed and asks. Nothing is written
// over without a word.
void LevelStoreTest::saveBetweenAnothersComparisonAndRenameWaits()
{
    QFETCH(int, theirLevel);
    QFETCH(Answer, answer);
    QFETCH(bool, firstKept);
    QFETCH(int, secondAt);
    const test::ScratchFolder folder;
    test::writeFileBytes(folder.file(Dat), levelFile(4));
    StartedEditor first(folder);
    StartedEditor second(folder);
    first.paint(Block, 212);
    second.show(theirLevel);
    second.paint(Block, 213);
    second.dialogs.answers = {answer};

    SaveHeldAfterComparison held([&second] { second.rules.SaveLevelClick(); });
    SaveHeldAfterComparison::Waiting secondWaits(held);
    first.rules.followSaveSteps(&held);
    second.rules.followSaveSteps(&secondWaits);
    first.rules.SaveLevelClick();
    held.finish();

    QVERIFY(secondWaits.waited);
    QVERIFY(!first.state.SaveFailed);
    QStringList asked{AskToOverwrite};
    if (answer == Answer::No && theirLevel == 1)
        asked << Dialogs::message(Icon::Warning, changedOnBothSidesNotice(QStringLiteral("Tarso.dat"), 1, secondAt, true), ChangedOnBothSidesAt);
    QCOMPARE(second.dialogs.shown, asked);
    QCOMPARE(second.state.SaveFailed, answer == Answer::No);
    second.dialogs.shown.clear();
    second.rules.SaveLevelClick();
    QCOMPARE(second.dialogs.shown, QStringList());

    const std::vector<TLevel> file = fileRecords(folder);
    QCOMPARE(file[1].cell(212) == Block, firstKept);
    QCOMPARE(file[std::size_t(secondAt)].cell(213), Block);
}

void LevelStoreTest::fileReadAnewKeepsTheLevelOnScreen_data()
{
    QTest::addColumn<int>("records");      // in the file this editor reads
    QTest::addColumn<int>("shown");        // the record it shows, -1 for a new level of its own
    QTest::addColumn<bool>("mineChanged"); // this editor changed the level on screen
    QTest::addColumn<int>("otherRecords"); // in the file another program writes meanwhile
    QTest::addColumn<bool>("theirsOnShown"); // the other program changed the record shown too
    QTest::addColumn<int>("levelNo");
    QTest::addColumn<int>("lastLevel");
    QTest::addColumn<int>("savedLastLevel");

    QTest::newRow("its record is still there") << 4 << 2 << true << 6 << false << 2 << 5 << 5;
    QTest::newRow("its record is gone: a new level behind the last") << 6 << 5 << true << 3 << true << 3 << 3 << 2;
    QTest::newRow("a new level goes behind the file's last") << 3 << -1 << true << 5 << true << 5 << 5 << 4;
    QTest::newRow("a full file: the new level stands in for its last record") << 3 << -1 << true << 101 << true << 100 << 100 << 100;
    QTest::newRow("changed on both sides: mine behind the file's last, theirs at its place")
        << 4 << 2 << true << 6 << true << 6 << 6 << 5;
    QTest::newRow("changed on both sides of a full file: mine stands in for its last record")
        << 4 << 2 << true << 101 << true << 100 << 100 << 100;
    QTest::newRow("changed only there: the file's record is shown") << 4 << 2 << false << 6 << true << 2 << 5 << 5;
}

// Nein to overwriting: the table becomes the file as it is, the level on screen stays the
// working copy, with LevelNo and LastLevel where the file leaves room for it; the next save
// writes the other program's records with it. Where the file's record of the level was
// changed as well, both versions stay and a box says which level it was; a level unchanged
// here shows the file's record.
void LevelStoreTest::fileReadAnewKeepsTheLevelOnScreen()
{
    QFETCH(int, records);
    QFETCH(int, shown);
    QFETCH(bool, mineChanged);
    QFETCH(int, otherRecords);
    QFETCH(bool, theirsOnShown);
    QFETCH(int, levelNo);
    QFETCH(int, lastLevel);
    QFETCH(int, savedLastLevel);
    const test::ScratchFolder folder;
    test::writeFileBytes(folder.file(Dat), levelFile(records));
    StartedEditor editor(folder);
    if (shown < 0) {
        editor.rules.NewLevelClick();
        editor.paint(WormSelection, 263);
    } else {
        editor.show(shown);
    }
    if (mineChanged)
        editor.paint(Block, 213);
    std::vector<TLevel> other = test::distinctLevels(otherRecords);
    for (int i = 0; i < otherRecords; ++i)
        if (theirsOnShown || i != shown)
            other[std::size_t(i)].cell(30) = Heart;
    const TLevel typed = mineChanged ? editor.state.CurLevel : other[std::size_t(shown)];
    QCOMPARE(writeFileAtomically(folder.file(Dat), levelBytes(other)), QString());

    editor.dialogs.answers = {Answer::No};
    editor.rules.SaveLevelClick();

    const EditorState &state = editor.state;
    QStringList told{AskToOverwrite};
    const bool bothSides = shown > 0 && shown < otherRecords && mineChanged && theirsOnShown;
    if (bothSides)
        told << Dialogs::message(Icon::Warning, changedOnBothSidesNotice(QStringLiteral("Tarso.dat"), shown, levelNo, lastLevel > savedLastLevel),
                                 ChangedOnBothSidesAt);
    QCOMPARE(editor.dialogs.shown, told);
    QCOMPARE(int(state.LevelNo), levelNo);
    QCOMPARE(state.LastLevel, lastLevel);
    QCOMPARE(state.SavedLastLevel, savedLastLevel);
    QCOMPARE(editor.view.levelNr, QStringLiteral("Level: %1/%2").arg(levelNo).arg(lastLevel));
    QVERIFY(state.CurLevel == typed);
    QCOMPARE(state.Modified, mineChanged);
    QCOMPARE(editor.view.password, typed.Password.text());
    QCOMPARE(editor.view.isEnabled(Control::NewLevel), lastLevel == savedLastLevel && lastLevel < 100);
    QCOMPARE(levelBytes(std::span(state.Levels).first(std::size_t(savedLastLevel + 1))),
             levelBytes(std::span(other).first(std::size_t(savedLastLevel + 1))));

    editor.dialogs.shown.clear();
    editor.rules.SaveLevelClick();
    QCOMPARE(editor.dialogs.shown, QStringList());
    std::vector<TLevel> expected(other.begin(), other.begin() + std::min(otherRecords, lastLevel + 1));
    if (levelNo < int(expected.size()))
        expected[std::size_t(levelNo)] = typed;
    else
        expected.push_back(typed);
    QCOMPARE(test::fileBytes(folder.file(Dat)), levelBytes(expected));
}

QTEST_GUILESS_MAIN(LevelStoreTest)
#include "tst_levelstore.moc"
