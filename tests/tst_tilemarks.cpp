// SPDX-License-Identifier: GPL-3.0-or-later

// The marks on the keys and doors tell the three colours apart for players who do not see them:
// in grey, and under the three common colour blindnesses as Machado, Oliveira and Fernandes
// (2009) simulate them at full severity. Two tiles count as told apart when the pixels of the
// mark's area differ by at least MarksApart on average, on a scale of 0..255. The tiles without
// marks fall short of it for the blue and the violet ones, the pair whose colours lie closest.

#include "boardgeometry.h"
#include "cellcodes.h"
#include "tilestrips.h"

#include <QTest>

#include <array>
#include <cmath>

using namespace tarso;

namespace {

// A tenth of the range: far more than two colours that merge, far less than a white shape on
// a dark one.
constexpr double MarksApart = 25.5;

using Matrix = std::array<std::array<double, 3>, 3>;

// How the eye sees linear RGB: the full view as it is, in grey as the relative luminance, and
// the three dichromacies by their simulation matrices at severity 1.0.
enum class Vision { Grey, Protanopia, Deuteranopia, Tritanopia };

const std::array<std::pair<Vision, Matrix>, 4> Visions{{
    {Vision::Grey, {{{0.2126, 0.7152, 0.0722}, {0.2126, 0.7152, 0.0722}, {0.2126, 0.7152, 0.0722}}}},
    {Vision::Protanopia,
     {{{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}}},
    {Vision::Deuteranopia,
     {{{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}}},
    {Vision::Tritanopia,
     {{{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}}},
}};

const char *visionName(Vision vision)
{
    switch (vision) {
    case Vision::Grey: return "grey";
    case Vision::Protanopia: return "protanopia";
    case Vision::Deuteranopia: return "deuteranopia";
    case Vision::Tritanopia: return "tritanopia";
    }
    return "";
}

double linear(int channel)
{
    const double value = channel / 255.0;
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

double encoded(double value)
{
    value = std::clamp(value, 0.0, 1.0);
    return 255 * (value <= 0.0031308 ? 12.92 * value : 1.055 * std::pow(value, 1 / 2.4) - 0.055);
}

// The pixel as the eye sees it, in sRGB of 0..255 per channel.
std::array<double, 3> seen(QRgb pixel, const Matrix &matrix)
{
    const std::array<double, 3> rgb{linear(qRed(pixel)), linear(qGreen(pixel)), linear(qBlue(pixel))};
    std::array<double, 3> result{};
    for (std::size_t row = 0; row < 3; ++row)
        result[row] = encoded(matrix[row][0] * rgb[0] + matrix[row][1] * rgb[1] + matrix[row][2] * rgb[2]);
    return result;
}

// The mean absolute difference of the channels of the two tiles' pixels in `area`, tile units.
double difference(const QImage &one, const QImage &other, QRect area, int scale, const Matrix &matrix)
{
    const QRect pixels(area.topLeft() * scale, area.size() * scale);
    double sum = 0;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            const std::array<double, 3> a = seen(one.pixel(x, y), matrix);
            const std::array<double, 3> b = seen(other.pixel(x, y), matrix);
            for (std::size_t channel = 0; channel < 3; ++channel)
                sum += std::abs(a[channel] - b[channel]);
        }
    }
    return sum / (3.0 * pixels.width() * pixels.height());
}

QImage tileOf(int code, int scale, TileMarks marks)
{
    const TileStrips strips = TileStrips::load(TileSet::Game, scale, TileLanguage::German, marks);
    const Tile tile = codeRow(quint8(code)).tile.value();
    return strips.strip(tile.strip).copy(tileSourceRect(tile.number, CellSize * strips.scale()));
}

struct Pair {
    const char *name;
    int one;
    int other;
};

// The codes of the blue, orange and violet door; each key's is one more.
constexpr std::array<Pair, 3> ColourPairs{{
    {"blue and orange", 30, 32},
    {"blue and violet", 30, 34},
    {"orange and violet", 32, 34},
}};

} // namespace

class TileMarksTest : public QObject {
    Q_OBJECT

private slots:
    void markedColoursAreToldApart_data();
    void markedColoursAreToldApart();
    void describedBlueAndVioletAreNot_data();
    void describedBlueAndVioletAreNot();
};

void TileMarksTest::markedColoursAreToldApart_data()
{
    QTest::addColumn<int>("scale");
    QTest::addColumn<int>("one");
    QTest::addColumn<int>("other");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<int>("vision");

    for (const int scale : {1, 2})
        for (const auto &[thing, key] : {std::pair{"doors", 0}, std::pair{"keys", 1}})
            for (const Pair &pair : ColourPairs)
                for (const auto &[vision, matrix] : Visions)
                    QTest::addRow("%s %s, %s, %dx", pair.name, thing, visionName(vision), scale)
                        << scale << pair.one + key << pair.other + key << (key ? KeyMarkArea : DoorMarkArea)
                        << int(vision);
}

void TileMarksTest::markedColoursAreToldApart()
{
    QFETCH(int, scale);
    QFETCH(int, one);
    QFETCH(int, other);
    QFETCH(QRect, area);
    QFETCH(int, vision);

    const double apart = difference(tileOf(one, scale, TileMarks::Shapes), tileOf(other, scale, TileMarks::Shapes),
                                    area, scale, Visions[std::size_t(vision)].second);
    QVERIFY2(apart >= MarksApart, qPrintable(QStringLiteral("%1 apart").arg(apart, 0, 'f', 1)));
}

void TileMarksTest::describedBlueAndVioletAreNot_data()
{
    QTest::addColumn<int>("scale");
    QTest::addColumn<int>("one");
    QTest::addColumn<int>("other");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<int>("vision");

    // Under tritanopia the blue and the violet door still differ in colour, as they do to the
    // full eye; in grey and to the red-green blind they do not.
    constexpr Pair BlueAndViolet = ColourPairs[1];
    for (const int scale : {1, 2})
        for (const auto &[thing, key] : {std::pair{"doors", 0}, std::pair{"keys", 1}})
            for (const Vision vision : {Vision::Grey, Vision::Protanopia, Vision::Deuteranopia})
                QTest::addRow("%s, %s, %dx", thing, visionName(vision), scale)
                    << scale << BlueAndViolet.one + key << BlueAndViolet.other + key
                    << (key ? KeyMarkArea : DoorMarkArea) << int(vision);
}

// Without the marks the blue and the violet key and door differ by colour alone, which these
// eyes all but lose: the measure does not pass tiles that fail the players.
void TileMarksTest::describedBlueAndVioletAreNot()
{
    QFETCH(int, scale);
    QFETCH(int, one);
    QFETCH(int, other);
    QFETCH(QRect, area);
    QFETCH(int, vision);

    const double apart = difference(tileOf(one, scale, TileMarks::None), tileOf(other, scale, TileMarks::None), area,
                                    scale, Visions[std::size_t(vision)].second);
    QVERIFY2(apart < MarksApart, qPrintable(QStringLiteral("%1 apart").arg(apart, 0, 'f', 1)));
}

QTEST_GUILESS_MAIN(TileMarksTest)
#include "tst_tilemarks.moc"
