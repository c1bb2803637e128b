// SPDX-License-Identifier: GPL-3.0-or-later

#include "boardgeometry.h"
#include "boardpicture.h"
#include "levelfixtures.h"
#include "tileart.h"
#include "tilestrips.h"
#include "toolglyphfiles.h"
#include "wormpieces.h"

#include <QTest>

#include <functional>

using namespace tarso;

namespace {

const QRgb OliveFloor = qRgb(132, 132, 0);
const QRgb GridGrey = qRgb(174, 174, 174);

enum Side { Top = 1, Right = 2, Bottom = 4, Left = 8 };

// The cell edges each Wurm tile joins its neighbours on, tiles 1..16.
constexpr int WurmJoins[17] = {
    0,
    Bottom,
    Left,
    Top,
    Right, // heads
    Top | Bottom,
    Left | Right, // straight pieces
    Top | Bottom,
    Left | Right,
    Right | Bottom,
    Left | Bottom, // corners
    Left | Top,
    Right | Top,
    Top,
    Right,
    Bottom,
    Left, // tails
};

QImage tileImage(const TileStrips &strips, Strip strip, int number)
{
    return strips.strip(strip).copy(tileSourceRect(number, CellSize * strips.scale()));
}

// The pixels along one edge of a tile, read from its outside in.
QList<QRgb> edge(const QImage &tile, Side side)
{
    QList<QRgb> pixels;
    const int last = tile.width() - 1;
    for (int i = 0; i <= last; ++i) {
        const QPoint at = side == Top      ? QPoint(i, 0)
                          : side == Bottom ? QPoint(i, last)
                          : side == Left   ? QPoint(0, i)
                                           : QPoint(last, i);
        pixels.append(tile.pixel(at));
    }
    return pixels;
}

Side opposite(Side side)
{
    switch (side) {
    case Top: return Bottom;
    case Bottom: return Top;
    case Left: return Right;
    case Right: return Left;
    }
    return Top;
}

Side sideTowards(int step)
{
    return step == StepUp ? Top : step == StepDown ? Bottom : step == StepLeft ? Left : Right;
}

void compareImages(const QImage &actual, const QImage &expected, const QString &name)
{
    QVERIFY2(actual.size() == expected.size(), qPrintable(name + QStringLiteral(": size differs")));
    const QImage a = actual.convertToFormat(QImage::Format_ARGB32);
    const QImage b = expected.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y))
                QFAIL(qPrintable(QStringLiteral("%1 differs first at (%2, %3): %4 instead of %5")
                                     .arg(name)
                                     .arg(x)
                                     .arg(y)
                                     .arg(a.pixel(x, y), 8, 16)
                                     .arg(b.pixel(x, y), 8, 16)));
        }
    }
}

bool hasOpaquePixel(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) == 255)
                return true;
    return false;
}

bool hasColour(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (qRed(pixel) != qGreen(pixel) || qGreen(pixel) != qBlue(pixel))
                return true;
        }
    }
    return false;
}

} // namespace

class TileStripsTest : public QObject {
    Q_OBJECT

private slots:
    void stripsHaveTheirSizesAtBothDensities_data();
    void stripsHaveTheirSizesAtBothDensities();
    void wurmPairsArePixelIdentical_data();
    void wurmPairsArePixelIdentical();
    void floorIsPlainInTheGameAndGriddedInTheEditor();
    void englishThingsDifferFromTheGermanOnlyInThePoison_data();
    void englishThingsDifferFromTheGermanOnlyInThePoison();
    void wormPiecesMeetWithoutSeams_data();
    void wormPiecesMeetWithoutSeams();
    void windingWormJoinsExactlyItsNeighbours_data();
    void windingWormJoinsExactlyItsNeighbours();
    void levelPictureShowsCodesAndStartWorm_data();
    void levelPictureShowsCodesAndStartWorm();
    void greyedGlyphIsGreyOverAWhiteShadowOneUnitDown_data();
    void greyedGlyphIsGreyOverAWhiteShadowOneUnitDown();
    void toolGlyphIconsHaveBothSizesAndTheirGreyedLook_data();
    void toolGlyphIconsHaveBothSizesAndTheirGreyedLook();
    void committedPicturesAreWhatTilegenDraws_data();
    void committedPicturesAreWhatTilegenDraws();
};

void TileStripsTest::stripsHaveTheirSizesAtBothDensities_data()
{
    QTest::addColumn<qreal>("devicePixelRatio");
    QTest::addColumn<int>("scale");

    QTest::newRow("ordinary screen") << 1.0 << 1;
    QTest::newRow("slightly dense screen") << 1.25 << 2;
    QTest::newRow("double density") << 2.0 << 2;
    QTest::newRow("triple density, 1x drawing tripled") << 3.0 << 1;
    QTest::newRow("quadruple density, 2x drawing doubled") << 4.0 << 2;
}

void TileStripsTest::stripsHaveTheirSizesAtBothDensities()
{
    QFETCH(qreal, devicePixelRatio);
    QFETCH(int, scale);

    const TileStrips game = TileStrips::load(TileSet::Game, devicePixelRatio);
    const TileStrips editor = TileStrips::load(TileSet::Editor, devicePixelRatio);
    QCOMPARE(game.scale(), scale);
    QCOMPARE(game.strip(Strip::Rahmen).size(), QSize(240, 20) * scale);
    QCOMPARE(editor.strip(Strip::Rahmen).size(), QSize(241, 20) * scale);
    QCOMPARE(game.strip(Strip::Things).size(), QSize(240, 20) * scale);
    QCOMPARE(game.strip(Strip::Wurm).size(), QSize(320, 20) * scale);
    QCOMPARE(sidePanelPicture(devicePixelRatio).size(), QSize(90, 90) * scale);
    for (const Strip strip : {Strip::Rahmen, Strip::Things, Strip::Wurm}) {
        QVERIFY(!game.strip(strip).hasAlphaChannel());
        QCOMPARE(game.strip(strip).devicePixelRatio(), qreal(scale));
    }
    QCOMPARE(game.newBoardCanvas().size(), QSize(500, 400) * scale);
    QCOMPARE(game.newBoardCanvas().deviceIndependentSize(), QSizeF(500, 400));
}

void TileStripsTest::wurmPairsArePixelIdentical_data()
{
    QTest::addColumn<int>("scale");
    QTest::newRow("20-pixel tiles") << 1;
    QTest::newRow("40-pixel tiles") << 2;
}

void TileStripsTest::wurmPairsArePixelIdentical()
{
    QFETCH(int, scale);
    const TileStrips strips = TileStrips::load(TileSet::Game, scale);
    QCOMPARE(tileImage(strips, Strip::Wurm, 5), tileImage(strips, Strip::Wurm, 7));
    QCOMPARE(tileImage(strips, Strip::Wurm, 6), tileImage(strips, Strip::Wurm, 8));
    QVERIFY(tileImage(strips, Strip::Wurm, 5) != tileImage(strips, Strip::Wurm, 6));
}

void TileStripsTest::floorIsPlainInTheGameAndGriddedInTheEditor()
{
    for (const int scale : {1, 2}) {
        const QImage game = tileImage(TileStrips::load(TileSet::Game, scale), Strip::Rahmen, FloorTileNumber);
        for (int y = 0; y < game.height(); ++y)
            for (int x = 0; x < game.width(); ++x)
                QCOMPARE(game.pixel(x, y), OliveFloor);

        const QImage editor = tileImage(TileStrips::load(TileSet::Editor, scale), Strip::Rahmen, FloorTileNumber);
        const int last = editor.width() - 1;
        for (const Side side : {Top, Right, Bottom, Left})
            QVERIFY(edge(editor, side) == QList<QRgb>(editor.width(), GridGrey));
        QCOMPARE(editor.pixel(scale, scale), OliveFloor);
        QCOMPARE(editor.pixel(last - scale, last - scale), OliveFloor);
        QCOMPARE(editor.pixel(last / 2, last / 2), OliveFloor);
    }
}

void TileStripsTest::englishThingsDifferFromTheGermanOnlyInThePoison_data()
{
    QTest::addColumn<int>("scale");
    QTest::addColumn<int>("tile");

    for (const int scale : {1, 2})
        for (int tile = 1; tile <= ThingsTileCount; ++tile)
            QTest::addRow("tile %d at %dx", tile, scale) << scale << tile;
}

// GIFT is German for poison and English for a present: the English strip gives the poison a
// banner of its own, and only the poison. Its skull is the German one, so that the tile is
// known at once by anyone who has seen the other.
void TileStripsTest::englishThingsDifferFromTheGermanOnlyInThePoison()
{
    QFETCH(int, scale);
    QFETCH(int, tile);

    const QImage german = tileImage(TileStrips::load(TileSet::Game, scale), Strip::Things, tile);
    const QImage english =
        tileImage(TileStrips::load(TileSet::Game, scale, TileLanguage::English), Strip::Things, tile);
    const Tile poison = codeRow(Poison).tile.value();
    if (tile != poison.number) {
        QCOMPARE(english, german);
        return;
    }
    // The skull's face down to its teeth, and the banner below it.
    const QRect face(QPoint(6, 0) * scale, QSize(8, 12) * scale);
    const QRect banner(QPoint(0, 12) * scale, QSize(CellSize, CellSize - 12) * scale);
    QCOMPARE(english.copy(face), german.copy(face));
    QVERIFY(english.copy(banner) != german.copy(banner));
}

void TileStripsTest::wormPiecesMeetWithoutSeams_data()
{
    wurmPairsArePixelIdentical_data();
}

// Where a piece joins a neighbour, its edge is the same band as every other piece's edge on
// that line; where it joins none, its edge is plain floor, so nothing reaches into the next cell.
void TileStripsTest::wormPiecesMeetWithoutSeams()
{
    QFETCH(int, scale);
    const TileStrips strips = TileStrips::load(TileSet::Game, scale);
    for (int a = 1; a <= WurmTileCount; ++a) {
        const QImage tileA = tileImage(strips, Strip::Wurm, a);
        for (const Side side : {Top, Right, Bottom, Left}) {
            const QList<QRgb> line = edge(tileA, side);
            if (!(WurmJoins[a] & side)) {
                QVERIFY2(line == QList<QRgb>(line.size(), OliveFloor),
                         qPrintable(QStringLiteral("tile %1 leaks over side %2").arg(a).arg(side)));
                continue;
            }
            for (int b = 1; b <= WurmTileCount; ++b) {
                if (WurmJoins[b] & opposite(side))
                    QVERIFY2(line == edge(tileImage(strips, Strip::Wurm, b), opposite(side)),
                             qPrintable(QStringLiteral("seam between tile %1 and tile %2").arg(a).arg(b)));
            }
        }
    }
}

void TileStripsTest::windingWormJoinsExactlyItsNeighbours_data()
{
    wurmPairsArePixelIdentical_data();
}

// A worm that makes all eight turns, its pieces chosen by the rules and copied onto a board.
void TileStripsTest::windingWormJoinsExactlyItsNeighbours()
{
    QFETCH(int, scale);
    // Steps from the tail to the head: every turn, left-handed and right-handed, appears.
    const QList<int> steps{1, -25, 1, 25, 1, 25, -1, 25, -1, -25, -1};
    QList<int> cells{cellAt(5, 10)};
    for (const int step : steps)
        cells.append(cells.last() + step);

    QList<int> tiles{tailTile(steps.first())};
    for (qsizetype i = 1; i < steps.size(); ++i)
        tiles.append(bodyTile(steps[i - 1], steps[i]));
    tiles.append(headTile(steps.last()));

    const TileStrips strips = TileStrips::load(TileSet::Game, scale);
    QImage board = strips.newBoardCanvas();
    board.fill(OliveFloor);
    QPainter painter(&board);
    for (qsizetype i = 0; i < cells.size(); ++i)
        strips.drawTile(painter, cells[i], {Strip::Wurm, tiles[i]});
    painter.end();

    for (qsizetype i = 0; i < cells.size(); ++i) {
        int neighbours = 0;
        if (i > 0)
            neighbours |= sideTowards(cells[i - 1] - cells[i]);
        if (i + 1 < cells.size())
            neighbours |= sideTowards(cells[i + 1] - cells[i]);
        QCOMPARE(WurmJoins[tiles[i]], neighbours);
        const QRect rect(cellPixel(cells[i]) * scale, QSize(CellSize, CellSize) * scale);
        compareImages(board.copy(rect), tileImage(strips, Strip::Wurm, tiles[i]),
                      QStringLiteral("cell %1").arg(cells[i]));
    }
}

void TileStripsTest::levelPictureShowsCodesAndStartWorm_data()
{
    wurmPairsArePixelIdentical_data();
}

void TileStripsTest::levelPictureShowsCodesAndStartWorm()
{
    QFETCH(int, scale);
    const TLevel level = test::levelFromText(uR"(
level 0
worm head 263 mid 264 tail 265 heading -1
/-----------------------\
|a.b.B..................|
|.......................|
|.......................|
|.......................|
|.......................|
|.......................|
|.......................|
|.......................|
|.......................|
|...........www.........|
|.......................|
|.......................|
|.......................|
|.......................|
|.......................|
|.......................|
|.......................|
|.....w................?|
L-----------------------J
code 474 15
)");
    const TileStrips strips = TileStrips::load(TileSet::Game, scale);
    const QImage picture = levelPicture(level, strips);
    QCOMPARE(picture.size(), QSize(500, 400) * scale);

    const auto cellImage = [&](int n) {
        return picture.copy(QRect(cellPixel(n) * scale, QSize(CellSize, CellSize) * scale));
    };
    const auto expect = [&](int n, Strip strip, int tile) {
        QCOMPARE(cellImage(n), tileImage(strips, strip, tile).convertToFormat(picture.format()));
    };
    expect(1, Strip::Rahmen, 3);
    expect(27, Strip::Things, 1);
    expect(28, Strip::Rahmen, FloorTileNumber);
    expect(29, Strip::Things, 8);
    expect(31, Strip::Things, 7);
    expect(263, Strip::Wurm, 4);
    expect(264, Strip::Wurm, 8);
    expect(265, Strip::Wurm, 16);
    expect(457, Strip::Rahmen, FloorTileNumber); // worm code outside the worm
    expect(474, Strip::Rahmen, FloorTileNumber); // a code without a tile
}

void TileStripsTest::greyedGlyphIsGreyOverAWhiteShadowOneUnitDown_data()
{
    QTest::addColumn<int>("scale");
    QTest::newRow("16-pixel glyph") << 1;
    QTest::newRow("32-pixel glyph") << 2;
}

void TileStripsTest::greyedGlyphIsGreyOverAWhiteShadowOneUnitDown()
{
    QFETCH(int, scale);
    QImage glyph(QSize(ToolGlyphSize, ToolGlyphSize) * scale, QImage::Format_ARGB32);
    glyph.fill(Qt::transparent);
    const QRect square(QPoint(4, 4) * scale, QSize(2, 2) * scale);
    QPainter(&glyph).fillRect(square, Qt::red);

    const QImage greyed = art::greyedGlyph(glyph);
    const QRect shadow = square.translated(scale, scale);
    QCOMPARE(greyed.pixel(square.topLeft()), qRgb(128, 128, 128));
    QCOMPARE(greyed.pixel(square.bottomRight()), qRgb(128, 128, 128));
    QCOMPARE(greyed.pixel(shadow.bottomRight()), qRgb(255, 255, 255));
    QCOMPARE(qAlpha(greyed.pixel(shadow.bottomRight() + QPoint(1, 1))), 0);
    QCOMPARE(qAlpha(greyed.pixel(square.topLeft() - QPoint(1, 1))), 0);
}

void TileStripsTest::toolGlyphIconsHaveBothSizesAndTheirGreyedLook_data()
{
    QTest::addColumn<ToolGlyph>("glyph");
    QTest::addColumn<bool>("greyed");

    QTest::newRow("NewLevel") << ToolGlyph::NewLevel << false;
    QTest::newRow("EditLevel") << ToolGlyph::EditLevel << false;
    QTest::newRow("LevelBack") << ToolGlyph::LevelBack << true;
    QTest::newRow("EraseLevel") << ToolGlyph::EraseLevel << true;
    QTest::newRow("SaveLevel") << ToolGlyph::SaveLevel << false;
    QTest::newRow("Undo") << ToolGlyph::Undo << true;
    QTest::newRow("Redo") << ToolGlyph::Redo << true;
    QTest::newRow("TestLevel") << ToolGlyph::TestLevel << true;
    QTest::newRow("ProveLevel") << ToolGlyph::ProveLevel << true;
    QTest::newRow("Info") << ToolGlyph::Info << false;
    QTest::newRow("Hilfe") << ToolGlyph::Hilfe << true;
    QTest::newRow("Beenden") << ToolGlyph::Beenden << true;
}

// The tool bar shows 16-pixel icons, on dense screens from the 32-pixel pictures; a glyph
// without a greyed picture of its own leaves its disabled look to the style.
void TileStripsTest::toolGlyphIconsHaveBothSizesAndTheirGreyedLook()
{
    QFETCH(ToolGlyph, glyph);
    QFETCH(bool, greyed);

    const QIcon icon = toolGlyphIcon(glyph);
    const QList<QSize> bothSizes{QSize(16, 16), QSize(32, 32)};
    QCOMPARE(icon.availableSizes(QIcon::Disabled), greyed ? bothSizes : QList<QSize>());
    for (const qreal devicePixelRatio : {1.0, 2.0}) {
        const QImage normal = icon.pixmap(QSize(16, 16), devicePixelRatio, QIcon::Normal).toImage();
        QCOMPARE(normal.size(), QSize(16, 16) * devicePixelRatio);
        QVERIFY(hasOpaquePixel(normal));
        QVERIFY(hasColour(normal));
        if (greyed) {
            const QImage disabled = icon.pixmap(QSize(16, 16), devicePixelRatio, QIcon::Disabled).toImage();
            QCOMPARE(disabled.size(), normal.size());
            QVERIFY(hasOpaquePixel(disabled));
            QVERIFY(!hasColour(disabled));
        }
    }
}

void TileStripsTest::committedPicturesAreWhatTilegenDraws_data()
{
    using namespace tarso::art;
    QTest::addColumn<QImage>("committed");
    QTest::addColumn<QImage>("drawn");

    for (const int scale : {1, 2}) {
        const TileStrips game = TileStrips::load(TileSet::Game, scale);
        const TileStrips editor = TileStrips::load(TileSet::Editor, scale);
        QTest::addRow("Rahmen %dx", scale) << game.strip(Strip::Rahmen) << drawRahmen(RahmenVariant::Game, scale);
        QTest::addRow("editor Rahmen %dx", scale)
            << editor.strip(Strip::Rahmen) << drawRahmen(RahmenVariant::Editor, scale);
        for (const auto &[language, name] :
             {std::pair{TileLanguage::German, "Things"}, std::pair{TileLanguage::English, "English Things"}})
            for (const auto &[marks, marked] :
                 {std::pair{TileMarks::None, ""}, std::pair{TileMarks::Shapes, " marked"}})
                QTest::addRow("%s%s %dx", name, marked, scale)
                    << TileStrips::load(TileSet::Game, scale, language, marks).strip(Strip::Things)
                    << drawThings(language, scale, marks);
        QTest::addRow("Wurm %dx", scale) << game.strip(Strip::Wurm) << drawWurm(scale);
        QTest::addRow("IWurm %dx", scale) << sidePanelPicture(scale) << drawIWurm(scale);
        for (const ToolGlyphFiles &files : ToolGlyphTable) {
            // Read through the icon, as the tool bar asks for it on a screen of this density.
            const auto shown = [&](QIcon::Mode mode) {
                return toolGlyphIcon(files.glyph)
                    .pixmap(QSize(ToolGlyphSize, ToolGlyphSize), qreal(scale), mode)
                    .toImage();
            };
            const QImage glyph = drawToolGlyph(files.glyph, scale);
            QTest::newRow(qPrintable(files.fileName(GlyphLook::Coloured, scale))) << shown(QIcon::Normal) << glyph;
            if (files.hasGreyed)
                QTest::newRow(qPrintable(files.fileName(GlyphLook::Greyed, scale)))
                    << shown(QIcon::Disabled) << greyedGlyph(glyph);
        }
    }
    for (const int size : {16, 32, 256}) {
        QTest::addRow("game icon %d", size)
            << programIcon(TileSet::Game).pixmap(size).toImage() << drawProgramIcon(Program::Game, size);
        QTest::addRow("editor icon %d", size)
            << programIcon(TileSet::Editor).pixmap(size).toImage() << drawProgramIcon(Program::Editor, size);
    }
}

void TileStripsTest::committedPicturesAreWhatTilegenDraws()
{
    QFETCH(QImage, committed);
    QFETCH(QImage, drawn);
    compareImages(committed, drawn, QString::fromLatin1(QTest::currentDataTag()));
}

QTEST_MAIN(TileStripsTest)
#include "tst_tilestrips.moc"
