// SPDX-License-Identifier: GPL-3.0-or-later

#include "cellcodes.h"
#include "levelfile.h"
#include "tlevel.h"
#include "windows1252.h"

#include <QTest>

using namespace tarso;

// Pins the 520-byte stored form of a level record and the coding of its texts. Fields are filled
// by hand or taken from NewLevelTemplate, serialised through levelBytes and compared with the
// expected bytes. The password tests work on ShortString10, where a length byte decides how many
// of the ten stored characters count. The remaining tests convert text to Windows-1252 and back.
// Each test builds its own data, so none depends on another having run.
class LevelRecordTest : public QObject {
    Q_OBJECT

private slots:
    void fieldsLieAtTheirFileOffsets();
    void newLevelTemplateHasItsExactBytes();
    void defaultPasswordIsStufeAndTheIndex_data();
    void defaultPasswordIsStufeAndTheIndex();
    void passwordKeepsTheBytesBehindItsLength();
    void damagedPasswordLengthNeverReadsPastTheField();
    void windows1252Bytes_data();
    void windows1252Bytes();
    void everyWindows1252ByteSurvivesARoundTrip();
    void charactersWithoutAByteAreRefused();
};

void LevelRecordTest::fieldsLieAtTheirFileOffsets()
{
    TLevel level;
    level.cell(1) = 0x11;
    level.cell(500) = 0x22;
    level.Password.assign("AB");
    level.Spare511 = 0x33;
    // The two bytes of each cell number differ, so a swapped order would show: 0x1234 has to come
    // out as 0x34, then 0x12.
    level.HeadCell = 0x1234;
    level.MidCell = 0x0102;
    level.TailCell = 0x01F4;
    // This is stored as a signed byte: -25 becomes 256 - 25 = 231, the 0xE7 expected at offset
    // 518.
    level.Direction = -25;
    level.Spare519 = 0x44;

    const QByteArray bytes = levelBytes(std::span(&level, 1));
    QCOMPARE(bytes.size(), 520);
    const auto at = [&bytes](int offset) { return quint8(bytes.at(offset)); };
    QCOMPARE(at(0), 0x11);
    QCOMPARE(at(499), 0x22);
    QCOMPARE(at(500), 2);
    QCOMPARE(bytes.mid(501, 2), QByteArray("AB"));
    QCOMPARE(at(511), 0x33);
    QCOMPARE(at(512), 0x34);
    QCOMPARE(at(513), 0x12);
    QCOMPARE(at(514), 0x02);
    QCOMPARE(at(515), 0x01);
    QCOMPARE(at(516), 0xF4);
    QCOMPARE(at(517), 0x01);
    QCOMPARE(at(518), 0xE7);
    QCOMPARE(at(519), 0x44);
}

void LevelRecordTest::newLevelTemplateHasItsExactBytes()
{
    QByteArray expected;
    // The border makes up the 500 cells: 20 rows of 25 bytes, one top, 18 middle and one bottom.
    // Zero bytes come from the counted constructor, since a plain literal would end at the first
    // of them.
    expected += '\x03' + QByteArray(23, '\x01') + '\x04';
    for (int row = 1; row <= 18; ++row)
        expected += '\x02' + QByteArray(23, '\x00') + '\x02';
    expected += '\x05' + QByteArray(23, '\x01') + '\x06';
    expected += '\x05' + QByteArray("STUFE") + QByteArray(5, '\x00'); // password
    expected += QByteArray(1, '\x00');                                // spare byte
    expected += QByteArray(6, '\x00');                                // no worm
    expected += '\xFF';                                               // heading -1
    expected += QByteArray(1, '\x00');

    const TLevel level = NewLevelTemplate();
    QCOMPARE(levelBytes(std::span(&level, 1)), expected);
}

void LevelRecordTest::defaultPasswordIsStufeAndTheIndex_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QByteArray>("password");

    QTest::newRow("title record") << 0 << QByteArray("STUFE 0");
    QTest::newRow("record 12 fills eight characters") << 12 << QByteArray("STUFE 12");
    QTest::newRow("record 100 needs nine") << 100 << QByteArray("STUFE 100");
}

void LevelRecordTest::defaultPasswordIsStufeAndTheIndex()
{
    QFETCH(int, index);
    QFETCH(QByteArray, password);
    QCOMPARE(defaultPassword(index), password);
}

void LevelRecordTest::passwordKeepsTheBytesBehindItsLength()
{
    ShortString10 password;
    password.assign("STUFE 12");
    password.assign("AB");

    QCOMPARE(password.Length, 2);
    QCOMPARE(password.significant(), QByteArray("AB"));
    // The old characters stay behind the length, and take no part in a comparison.
    QCOMPARE(password.Chars[2], quint8('U'));
    QCOMPARE(password.Chars[7], quint8('2'));

    // Fourteen letters go in and the first ten stay, which is all the field can hold.
    password.assign("ABCDEFGHIJKLMN");
    QCOMPARE(password.significant(), QByteArray("ABCDEFGHIJ"));
}

void LevelRecordTest::damagedPasswordLengthNeverReadsPastTheField()
{
    TLevel level;
    level.Password.assign("0123456789");
    // The length claims 200 characters where ten are stored. The X lies directly behind the field,
    // so reading even one byte too far would add it to the result.
    level.Password.Length = 200;
    level.Spare511 = 'X';
    QCOMPARE(level.Password.significant(), QByteArray("0123456789"));
}

void LevelRecordTest::windows1252Bytes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");

    QTest::newRow("plain letters") << QByteArray("STUFE 1") << QStringLiteral("STUFE 1");
    QTest::newRow("umlauts") << QByteArray("\xC4\xD6\xDC\xDF") << QStringLiteral(u"ÄÖÜß");
    QTest::newRow("euro sign") << QByteArray("\x80") << QStringLiteral(u"€");
    QTest::newRow("typographic quotes") << QByteArray("\x84\x93") << QStringLiteral(u"„“");
    QTest::newRow("Y with diaeresis") << QByteArray("\x9F") << QStringLiteral(u"Ÿ");
    // Windows-1252 gives 0x81 no character, so it maps to the code point of the same number and
    // can be turned back.
    QTest::newRow("undefined byte") << QByteArray("\x81") << QString(QChar(0x81));
}

void LevelRecordTest::windows1252Bytes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(fromWindows1252(bytes), text);
    QCOMPARE(toWindows1252(text), std::optional(bytes));
}

void LevelRecordTest::everyWindows1252ByteSurvivesARoundTrip()
{
    QByteArray all;
    for (int value = 0; value < 256; ++value)
        all += char(value);
    QCOMPARE(toWindows1252(fromWindows1252(all)), std::optional(all));
}

void LevelRecordTest::charactersWithoutAByteAreRefused()
{
    // One character without a byte refuses the whole text; the A is not returned on its own.
    QCOMPARE(toWindows1252(QStringLiteral(u"A☺")), std::nullopt);
    // U+0080 is refused although a byte 0x80 exists, because that byte already means the euro
    // sign.
    QCOMPARE(toWindows1252(QString(QChar(0x80))), std::nullopt);
    QCOMPARE(toWindows1252(QStringLiteral(u"Ł")), std::nullopt);
}

QTEST_GUILESS_MAIN(LevelRecordTest)
#include "tst_levelrecord.moc"
