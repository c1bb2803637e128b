#include "passwordlookup.h"

#include <QTest>

using namespace tarso;
using namespace tarso::game;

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

    QTest::newRow("empty field starts level 1") << QString() << 5 << 1;
    QTest::newRow("unknown password starts level 1") << QStringLiteral("NIRGENDS") << 5 << 1;
    QTest::newRow("exact password") << QStringLiteral("DREI") << 5 << 3;
    QTest::newRow("lower case is another password") << QStringLiteral("drei") << 5 << 1;
    QTest::newRow("two levels with one password: the lower wins") << QStringLiteral("DOPPELT") << 5 << 2;
    QTest::newRow("a prefix of the nine is no match") << QStringLiteral("NEUNZEIC") << 5 << 1;
    QTest::newRow("title record is never searched") << QStringLiteral("TITEL") << 5 << 1;
    QTest::newRow("levels beyond LastLevel are not searched") << QStringLiteral("SECHS") << 5 << 1;
    QTest::newRow("no level at all") << QStringLiteral("DREI") << 0 << 1;
    QTest::newRow("umlaut password") << QStringLiteral(u"ÄRGER") << 5 << 5;
    QTest::newRow("character without a byte") << QStringLiteral(u"Ł") << 5 << 1;
}

void PasswordLookupTest::typedPasswordChoosesTheStartLevel()
{
    QFETCH(QString, typed);
    QFETCH(int, lastLevel);
    QFETCH(int, level);

    LevelTable levels{};
    const char *passwords[] = {"TITEL", "EINS", "DOPPELT", "DREI", "DOPPELT", "\xC4RGER", "SECHS"};
    for (int i = 0; i < 7; ++i)
        levels[std::size_t(i)].Password.assign(passwords[i]);
    levels[4].Password.assign("NEUNZEICH");

    QCOMPARE(levelForPassword(levels, lastLevel, typed), level);
}

QTEST_GUILESS_MAIN(PasswordLookupTest)
#include "tst_passwordlookup.moc"
