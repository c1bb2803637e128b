// SPDX-License-Identifier: GPL-3.0-or-later

#include "passwordlookup.h"

#include <QTest>

using namespace tarso;
using namespace tarso::game;

// Looks typed passwords up in one fixed level table and checks the number of the level that
// starts. Each row gives the typed text, the last level to search and the level expected; the test
// function builds the table and makes one call per row. Level 1 is expected wherever nothing
// matches.
class PasswordLookupTest : public QObject {
    Q_OBJECT

private slots:
    void typedPasswordChoosesTheStartLevel_data();
    void typedPasswordChoosesTheStartLevel();
};

void PasswordLookupTest::typedPasswordChoosesTheStartLevel_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("lastLevel");
    QTest::addColumn<int>("level");

    QTest::newRow("empty field starts level 1") << QString() << 6 << 1;
    QTest::newRow("unknown password starts level 1") << QStringLiteral("NIRGENDS") << 6 << 1;
    QTest::newRow("exact password") << QStringLiteral("DREI") << 6 << 3;
    QTest::newRow("lower case is another password") << QStringLiteral("drei") << 6 << 1;
    QTest::newRow("two levels with one password: the lower wins") << QStringLiteral("DOPPELT") << 6 << 2;
    QTest::newRow("a prefix of the nine is no match") << QStringLiteral("NEUNZEIC") << 6 << 1;
    QTest::newRow("all nine characters") << QStringLiteral("NEUNZEICH") << 6 << 6;
    QTest::newRow("title record is never searched") << QStringLiteral("TITEL") << 6 << 1;
    // SIEBEN stands at index 7, one past the last level 6 given here.
    QTest::newRow("levels beyond LastLevel are not searched") << QStringLiteral("SIEBEN") << 6 << 1;
    QTest::newRow("no level at all") << QStringLiteral("DREI") << 0 << 1;
    QTest::newRow("umlaut password") << QStringLiteral(u"ÄRGER") << 6 << 5;
    QTest::newRow("character without a byte") << QStringLiteral(u"Ł") << 6 << 1;
}

void PasswordLookupTest::typedPasswordChoosesTheStartLevel()
{
    QFETCH(QString, typed);
    QFETCH(int, lastLevel);
    QFETCH(int, level);

    LevelTable levels{};
    // The index is the level number, with the title at 0, so DOPPELT stands at 2 and 4. Ä is the
    // single byte 0xC4, as in Latin-1; R is no hex digit and ends the escape.
    const char *passwords[] = {"TITEL", "EINS", "DOPPELT", "DREI", "DOPPELT", "\xC4RGER", "NEUNZEICH", "SIEBEN"};
    for (std::size_t i = 0; i < std::size(passwords); ++i)
        levels[i].Password.assign(passwords[i]);

    QCOMPARE(levelForPassword(levels, lastLevel, typed), level);
}

QTEST_GUILESS_MAIN(PasswordLookupTest)
#include "tst_passwordlookup.moc"
