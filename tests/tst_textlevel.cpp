// SPDX-License-Identifier: GPL-3.0-or-later

#include "cellcodes.h"
#include "levelfile.h"
#include "levelfixtures.h"
#include "textlevel.h"

#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>

#include <map>
#include <set>

using namespace tarso;

namespace {

const char16_t SmallLevel[] = uR"(# every kind of cell once
level 0
password "ÄPFEL"
worm head 287 mid 288 tail 289 heading -1
/-----------------------\
|@><v^achxetBbOoPp......|
|.......................|
|.......................|
|.......................|
|.......................|
|.......................|
|.......................|
|.......................|
|.......................|
|.......................|
|..........www..........|
|.......................|
|.......................|
|.......................|
|.......................|
|.......................|
|.......................|
|......................?|
L-----------------------J
code 474 15
)";

} // namespace

class TextLevelTest : public QObject {
    Q_OBJECT

private slots:
    void drawnLevelGivesItsRecord();
    void everyCodeHasItsOwnSymbol();
    void writtenLegendIsTheCodeTable();
    void formattedLevelIsReadBackExactly_data();
    void formattedLevelIsReadBackExactly();
    void anyRecordSurvivesTheTextForm();
    void levelsFollowEachOtherInNumberOrder();
    void faultyTextsAreRefusedWithTheirLine_data();
    void faultyTextsAreRefusedWithTheirLine();
};

void TextLevelTest::drawnLevelGivesItsRecord()
{
    const TLevel level = test::levelFromText(SmallLevel);

    QCOMPARE(level.cell(1), CornerTopLeft);
    QCOMPARE(level.cell(25), CornerTopRight);
    QCOMPARE(level.cell(26), WallVertical);
    QCOMPARE(level.cell(27), Block);
    QCOMPARE(level.cell(28), ArrowRight);
    QCOMPARE(level.cell(32), Apple);
    QCOMPARE(level.cell(43), VioletKey);
    QCOMPARE(level.cell(44), Floor);
    QCOMPARE(level.cell(287), WormCell);
    QCOMPARE(level.cell(474), quint8(15));
    QCOMPARE(level.cell(476), CornerBottomLeft);
    QCOMPARE(level.cell(477), WallHorizontal);
    QCOMPARE(level.cell(500), CornerBottomRight);
    QCOMPARE(level.Password.significant(), QByteArray("\xC4PFEL"));
    QCOMPARE(level.HeadCell, 287);
    QCOMPARE(level.MidCell, 288);
    QCOMPARE(level.TailCell, 289);
    QCOMPARE(level.Direction, -1);
}

void TextLevelTest::everyCodeHasItsOwnSymbol()
{
    std::set<QChar> symbols;
    for (int code = 0; code < 256; ++code) {
        const auto symbol = symbolForCode(code);
        QCOMPARE(symbol.has_value(), isKnownCode(code));
        if (!symbol)
            continue;
        QVERIFY2(symbols.insert(*symbol).second, qPrintable(QStringLiteral("%1 twice").arg(*symbol)));
        QCOMPARE(codeForSymbol(symbol->unicode()), std::optional(quint8(code)));
        QVERIFY(*symbol != u'?' && *symbol != u'#' && !symbol->isSpace());
    }
}

// The legend of textlevel.md is written by hand; a new code's row must not leave it behind.
void TextLevelTest::writtenLegendIsTheCodeTable()
{
    QFile legend(QStringLiteral(TARSO_TEXT_LEVEL_LEGEND));
    QVERIFY2(legend.open(QIODevice::ReadOnly | QIODevice::Text), qPrintable(legend.fileName()));
    // A row such as "| `a` | 20 | apple |"; a bar as a symbol is written escaped.
    static const QRegularExpression row(QStringLiteral(R"(^\| `(\\?.)` \| (\d+) \|)"));
    std::map<QChar, int> written;
    for (const QString &line : QString::fromUtf8(legend.readAll()).split(u'\n')) {
        const QRegularExpressionMatch match = row.match(line);
        if (match.hasMatch())
            written[match.captured(1).back()] = match.captured(2).toInt();
    }
    std::map<QChar, int> table;
    for (int code = 0; code < 256; ++code) {
        if (const auto symbol = symbolForCode(code))
            table[*symbol] = code;
    }
    QCOMPARE(written, table);
}

void TextLevelTest::formattedLevelIsReadBackExactly_data()
{
    QTest::addColumn<QByteArray>("recordBytes");

    const auto bytesOf = [](const TLevel &level) { return levelBytes(std::span(&level, 1)); };
    QTest::newRow("new-level template") << bytesOf(NewLevelTemplate());
    QTest::newRow("drawn level") << bytesOf(test::levelFromText(SmallLevel));

    TLevel retyped = test::validLevel("STUFE 12");
    retyped.Password.assign("AB"); // leaves "UFE 12" behind the length, as the editor does
    QTest::newRow("old characters behind the password") << bytesOf(retyped);

    TLevel quoting = test::validLevel("");
    quoting.Password.assign(QByteArray("\"\\\x80\x81\x00\x7F\xE4 z", 9));
    QTest::newRow("quotes, escapes and control bytes") << bytesOf(quoting);

    TLevel damaged = test::validLevel("0123456789");
    damaged.Password.Length = 77;
    damaged.Spare511 = 1;
    damaged.Spare519 = 255;
    damaged.Direction = 32;
    damaged.HeadCell = 65535;
    QTest::newRow("damaged fields") << bytesOf(damaged);
}

void TextLevelTest::formattedLevelIsReadBackExactly()
{
    QFETCH(QByteArray, recordBytes);
    const TLevel level = parseLevelBytes(recordBytes).records.at(0);

    const TextLevelParse parse = parseTextLevels(formatTextLevel(0, level));
    QCOMPARE(parse.error, QString());
    QCOMPARE(parse.levels.size(), 1);
    QCOMPARE(levelBytes(std::span(&parse.levels[0].level, 1)), recordBytes);
}

void TextLevelTest::anyRecordSurvivesTheTextForm()
{
    QRandomGenerator random(20261215);
    QString text;
    std::vector<TLevel> records;
    for (int k = 0; k < 101; ++k) {
        records.push_back(test::randomRecord(random));
        text += formatTextLevel(k, records.back()) + u'\n';
    }
    const TextLevelParse parse = parseTextLevels(text);
    QCOMPARE(parse.error, QString());
    QCOMPARE(parse.levels.size(), qsizetype(records.size()));
    for (std::size_t k = 0; k < records.size(); ++k)
        QVERIFY2(parse.levels[qsizetype(k)].level == records[k], qPrintable(formatTextLevel(int(k), records[k])));
}

void TextLevelTest::levelsFollowEachOtherInNumberOrder()
{
    const TLevel level = NewLevelTemplate();
    const QString text = formatTextLevel(4, level) + formatTextLevel(5, level);

    const TextLevelParse parse = parseTextLevels(text, 4);
    QCOMPARE(parse.error, QString());
    QCOMPARE(parse.levels.size(), 2);
    QCOMPARE(parse.levels[1].number, 5);

    QVERIFY(parseTextLevels(text).error.startsWith(QStringLiteral("line 1: expected \"level 0\"")));
}

void TextLevelTest::faultyTextsAreRefusedWithTheirLine_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("error");

    const QString header = QStringLiteral("level 0\npassword \"A\"\n");
    QString board;
    for (int row = 0; row < 20; ++row)
        board += QString(25, u'.') + u'\n';
    const auto withRow = [&board](int row, const QString &replacement) {
        QStringList rows = board.split(u'\n');
        rows[row] = replacement;
        return rows.join(u'\n');
    };

    QTest::newRow("nothing at all") << QString() << QStringLiteral("no level in the text");
    QTest::newRow("board before the level line") << board << QStringLiteral("line 1: a level text starts");
    QTest::newRow("keyword before the level line")
        << QStringLiteral("password \"A\"\n") << QStringLiteral("line 1: a level text starts");
    QTest::newRow("level out of order") << QStringLiteral("level 1\n") + board
                                        << QStringLiteral("line 1: expected \"level 0\"");
    QTest::newRow("short row") << header + withRow(2, QString(24, u'.'))
                               << QStringLiteral("line 5: a board row has 24 cells");
    QTest::newRow("long row") << header + withRow(0, QString(26, u'.'))
                              << QStringLiteral("line 3: a board row has 26 cells");
    QTest::newRow("unknown symbol") << header + withRow(1, QStringLiteral("....Z...................."))
                                    << QStringLiteral("line 4: \"Z\" in column 5");
    QTest::newRow("19 rows") << header + board.section(u'\n', 1) << QStringLiteral("has 19 board rows");
    QTest::newRow("21 rows") << header + board + QString(25, u'.')
                             << QStringLiteral("line 23: the board has more than 20 rows");
    QTest::newRow("unknown keyword") << header + QStringLiteral("colour red\n") + board
                                     << QStringLiteral("line 3: unknown line");
    QTest::newRow("cell without its code")
        << header + withRow(0, QStringLiteral("?") + QString(24, u'.')) << QStringLiteral("cell 1 is \"?\"");
    QTest::newRow("code for a drawn cell")
        << header + board + QStringLiteral("code 2 15\n") << QStringLiteral("cell 2, which is not \"?\"");
    QTest::newRow("code that has a symbol")
        << header + withRow(0, QStringLiteral("?") + QString(24, u'.')) + QStringLiteral("code 1 20\n")
        << QStringLiteral("code 20 has its own symbol \"a\"");
    QTest::newRow("code twice") << header + withRow(0, QStringLiteral("?") + QString(24, u'.'))
                                       + QStringLiteral("code 1 15\ncode 1 16\n")
                                << QStringLiteral("line 24: cell 1 has a second code line");
    QTest::newRow("password twice") << header + QStringLiteral("password \"B\"\n") + board
                                    << QStringLiteral("line 3: a second \"password\" line");
    QTest::newRow("worm twice") << header
                                       + QStringLiteral("worm head 263 mid 264 tail 265 heading -1\n"
                                                        "worm head 213 mid 214 tail 215 heading -1\n")
                                       + board
                                << QStringLiteral("line 4: a second \"worm\" line");
    QTest::newRow("byte twice") << header + board + QStringLiteral("byte 511 1\nbyte 511 2\n")
                                << QStringLiteral("line 24: offset 511 has a second byte line");
    QTest::newRow("code beyond a byte") << header + board + QStringLiteral("code 1 256\n")
                                        << QStringLiteral("line 23: expected \"code CELL VALUE\"");
    QTest::newRow("password too long") << QStringLiteral("level 0\npassword \"ABCDEFGHIJK\"\n") + board
                                       << QStringLiteral("line 2: the password has 11 characters");
    QTest::newRow("password without quotes") << QStringLiteral("level 0\npassword ABC\n") + board
                                             << QStringLiteral("line 2: the password stands in double quotes");
    QTest::newRow("bare quote in the password")
        << QStringLiteral("level 0\npassword \"A\"B\"\n") + board << QStringLiteral("line 2: a double quote inside");
    QTest::newRow("unknown escape") << QStringLiteral("level 0\npassword \"\\n\"\n") + board
                                    << QStringLiteral("line 2: unknown escape");
    QTest::newRow("short hex escape") << QStringLiteral("level 0\npassword \"\\x4\"\n") + board
                                      << QStringLiteral("line 2: \\x in the password");
    QTest::newRow("character without a byte") << QStringLiteral("level 0\npassword \"☺\"\n") + board
                                              << QStringLiteral("line 2: \"☺\" has no Windows-1252 byte");
    QTest::newRow("symbol beyond the basic plane")
        << header + withRow(0, QString(24, u'.') + QStringLiteral("🐛")) << QStringLiteral("line 3: \"🐛\" in column 25");
    QTest::newRow("password character beyond the basic plane")
        << QStringLiteral("level 0\npassword \"🐛\"\n") + board << QStringLiteral("line 2: \"🐛\" has no Windows-1252 byte");
    QTest::newRow("escape beyond the basic plane")
        << QStringLiteral("level 0\npassword \"\\🐛\"\n") + board << QStringLiteral("line 2: unknown escape \\🐛 in");
    QTest::newRow("worm without names") << header + QStringLiteral("worm 1 2 3 -1\n") + board
                                        << QStringLiteral("line 3: expected \"worm head H");
    QTest::newRow("heading beyond a byte") << header + QStringLiteral("worm head 1 mid 2 tail 3 heading 200\n") + board
                                           << QStringLiteral("line 3: expected \"worm head H");
    QTest::newRow("byte inside the board")
        << header + board + QStringLiteral("byte 20 1\n") << QStringLiteral("line 23: expected \"byte OFFSET VALUE\"");
}

void TextLevelTest::faultyTextsAreRefusedWithTheirLine()
{
    QFETCH(QString, text);
    QFETCH(QString, error);

    const TextLevelParse parse = parseTextLevels(text);
    QVERIFY2(parse.error.contains(error), qPrintable(parse.error));
    QVERIFY(parse.levels.isEmpty());
}

QTEST_GUILESS_MAIN(TextLevelTest)
#include "tst_textlevel.moc"
