// SPDX-License-Identifier: GPL-3.0-or-later

// With "Schlüssel und Türen mit Zeichen" chosen, both programs show the keys and doors marked
// from their next start on: the game's board, the editor's board and its palette, in either
// language. Without it, and before it is read, they show the tiles they always had.

#include "editor/mainform.h"
#include "editor/rules/palette.h"
#include "game/mainform.h"
#include "gamesettings.h"
#include "levelfile.h"
#include "levelfixtures.h"
#include "paintbox.h"
#include "programlanguage.h"
#include "tilemarkschoice.h"
#include "tilestrips.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace tarso {

using platform::Language;

namespace {

// The cells of the written levels that hold poison, and the doors and keys from 30 to 35.
constexpr int PoisonCell = 88;
constexpr int FirstDoorCell = 113;
// The index ties writing to checking: entry n goes into cell FirstDoorCell + n and is looked for
// there again, so BlueDoor (0) lies in 113 and VioletKey (5) in 118.
constexpr std::array<quint8, 6> DoorsAndKeys{BlueDoor, BlueKey, OrangeDoor, OrangeKey, VioletDoor, VioletKey};

// Cuts the expected picture of a code straight from the tile strip at scale 1, without a window.
// The code must have a tile, since value() throws on an empty optional. QImage counts pictures of
// different formats as unequal, hence the conversion to RGB32.
QImage tileImage(TileSet set, Language language, TileMarks marks, quint8 code)
{
    const TileLanguage tiles = language == Language::English ? TileLanguage::English : TileLanguage::German;
    const TileStrips strips = TileStrips::load(set, 1, tiles, marks);
    const Tile tile = codeRow(code).tile.value();
    return strips.strip(tile.strip).copy(tileSourceRect(tile.number, CellSize)).convertToFormat(QImage::Format_RGB32);
}

} // namespace

class MarkedBoardsTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs the slots in the order they are declared. This one has to stay ahead of
    // boardsShowTheMarksChosen, which installs marks for the whole process; behind it, the test
    // would see the value put back there and not the one the program begins with.
    void boardsBeforeTheChoiceIsReadShowNoMarks();
    void choiceIsReadFromTheSettingsFile_data();
    void choiceIsReadFromTheSettingsFile();
    void boardsShowTheMarksChosen_data();
    void boardsShowTheMarksChosen();

private:
    QString writtenLevelFolder();
    // Lives as long as the test object, so the level file written for the first row serves the
    // later ones.
    QTemporaryDir directory;
};

void MarkedBoardsTest::boardsBeforeTheChoiceIsReadShowNoMarks()
{
    QCOMPARE(platform::installedTileMarks(), TileMarks::None);
}

void MarkedBoardsTest::choiceIsReadFromTheSettingsFile_data()
{
    QTest::addColumn<bool>("chosen");
    QTest::addColumn<TileMarks>("expected");

    QTest::newRow("off") << false << TileMarks::None;
    QTest::newRow("on") << true << TileMarks::Shapes;
}

// The game writes the choice, and both programs read it at their start.
void MarkedBoardsTest::choiceIsReadFromTheSettingsFile()
{
    QFETCH(bool, chosen);
    QFETCH(TileMarks, expected);
    QTemporaryDir config;
    const QByteArray previous = qgetenv("XDG_CONFIG_HOME");
    // Set before the path of the settings file is asked for, so that the test writes to the
    // temporary folder and leaves the user's own settings alone.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    game::GameSettings settings;
    settings.marksOnKeysAndDoors = chosen;
    QVERIFY(settings.write(game::GameSettings::playerFile()));
    // Kept in a variable and compared only after the environment is put back: a failing QCOMPARE
    // returns at once and would leave the variable pointing to a folder that is deleted on return.
    const TileMarks read = platform::tileMarksAtStart();
    qputenv("XDG_CONFIG_HOME", previous);
    QCOMPARE(read, expected);
}

QString MarkedBoardsTest::writtenLevelFolder()
{
    const QString path = directory.filePath(QStringLiteral("Tarso.dat"));
    if (!QFile::exists(path)) {
        std::vector<TLevel> levels = test::decoratedTitleAndTwoLevels();
        // Every level gets the same cells, the title included, so the test need not know which of
        // them a window shows first.
        for (TLevel &level : levels) {
            level.cell(PoisonCell) = Poison;
            for (std::size_t n = 0; n < DoorsAndKeys.size(); ++n)
                level.cell(FirstDoorCell + int(n)) = DoorsAndKeys[n];
        }
        // On failure QCOMPARE does a plain return, which a function returning QString cannot
        // compile; the lambda gives it a void function to return from.
        [&] { QCOMPARE(writeLevelFile(path, levels), QString()); }();
    }
    return directory.path();
}

void MarkedBoardsTest::boardsShowTheMarksChosen_data()
{
    QTest::addColumn<TileSet>("program");
    QTest::addColumn<Language>("language");
    QTest::addColumn<TileMarks>("marks");

    for (const auto &[program, name] : {std::pair{TileSet::Game, "game"}, std::pair{TileSet::Editor, "editor"}}) {
        QTest::addRow("%s, without marks", name) << program << Language::German << TileMarks::None;
        QTest::addRow("%s, marked", name) << program << Language::German << TileMarks::Shapes;
        QTest::addRow("%s, marked, in English", name) << program << Language::English << TileMarks::Shapes;
    }
}

void MarkedBoardsTest::boardsShowTheMarksChosen()
{
    QFETCH(TileSet, program);
    QFETCH(Language, language);
    QFETCH(TileMarks, marks);
    platform::ProgramLanguage spoken(language);
    spoken.install();
    // Language and marks have to be installed before the window is built, because a program takes
    // the marks up at its start.
    platform::installTileMarks(marks);
    std::unique_ptr<QWidget> window;
    QImage board;
    QImage palette;
    if (program == TileSet::Game) {
        auto *shown = new game::TMainForm(writtenLevelFolder(), false);
        window.reset(shown);
        board = shown->kopie();
    } else {
        auto *shown = new editor::TMainForm(writtenLevelFolder(), false);
        window.reset(shown);
        board = shown->kopie();
        palette = shown->Auswahl2->grab().toImage();
    }
    // Put back before the first comparison, since a failing one leaves the function and the marks
    // would carry over into the next test. The pictures are already taken by now.
    platform::installTileMarks(TileMarks::None);

    // The marked tiles keep the poison of their language.
    QCOMPARE(test::boardCell(board, PoisonCell), tileImage(program, language, marks, Poison));
    for (std::size_t n = 0; n < DoorsAndKeys.size(); ++n) {
        const QImage expected = tileImage(program, language, marks, DoorsAndKeys[n]);
        QCOMPARE(test::boardCell(board, FirstDoorCell + int(n)), expected);
        // Only the editor branch fills the palette picture; for the game it stays null and the
        // board alone is compared.
        if (palette.isNull())
            continue;
        // Palette entries stand one below the other, so the distance of a code from the first
        // selection gives its place: entry 2 begins at twice PaletteEntryPitch from the top.
        const int entry = *codeRow(DoorsAndKeys[n]).selectedCode - editor::FirstAuswahl2Selection;
        QCOMPARE(palette.copy(QRect(QPoint(0, editor::PaletteEntryPitch * entry), QSize(CellSize, CellSize)))
                     .convertToFormat(QImage::Format_RGB32),
                 expected);
    }
}

} // namespace tarso

QTEST_MAIN(tarso::MarkedBoardsTest)
#include "tst_markedboards.moc"
