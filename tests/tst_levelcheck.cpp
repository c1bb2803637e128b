// SPDX-License-Identifier: GPL-3.0-or-later

#include "cellcodes.h"
#include "levelcheck.h"
#include "levelfixtures.h"

#include <QTest>

#include <functional>

using namespace tarso;

namespace {

struct FaultAt {
    LevelFault fault;
    int record;
    int cell;

    bool operator==(const FaultAt &) const = default;
};

using Records = std::vector<TLevel>;
using Breakage = std::function<void(Records &)>;

// A title picture and two levels that keep every rule.
Records soundSet()
{
    return test::titleAndTwoLevels();
}

// Found by QCOMPARE through argument-dependent lookup, so a mismatch names the fault.
char *toString(const FaultAt &fault)
{
    return qstrdup(QStringLiteral("fault %1 in record %2 at cell %3")
                       .arg(int(fault.fault))
                       .arg(fault.record)
                       .arg(fault.cell)
                       .toUtf8()
                       .constData());
}

QList<FaultAt> faultsOf(const QList<LevelProblem> &problems)
{
    QList<FaultAt> faults;
    for (const LevelProblem &problem : problems)
        faults.append({problem.fault, problem.record, problem.cell});
    return faults;
}

} // namespace

Q_DECLARE_METATYPE(Breakage)
Q_DECLARE_METATYPE(QList<FaultAt>)

class LevelCheckTest : public QObject {
    Q_OBJECT

private slots:
    void soundSetHasNoFault();
    void drawnLevelShowsItsFaults();
    void eachPlantedFaultIsReportedAtItsPlace_data();
    void eachPlantedFaultIsReportedAtItsPlace();
    void fileLayoutFaults_data();
    void fileLayoutFaults();
};

void LevelCheckTest::soundSetHasNoFault()
{
    const Records records = soundSet();
    QCOMPARE(faultsOf(checkLevels(records)), QList<FaultAt>());
}

void LevelCheckTest::drawnLevelShowsItsFaults()
{
    const Records records = test::levelsFromText(uR"(
level 0
password "TITEL"
worm head 0 mid 0 tail 0 heading -1
/-----------------------\
|.......................|
|.......................|
|.......................|
|.......................|
|.......................|
|.......................|
|.......................|
|.......................|
|.......................|
|.......................|
|.......................|
|.......................|
|.......................|
|.......................|
|.......................|
|.......................|
|.......................|
|.......................|
L-----------------------J

# The left wall has a gap at row 10, and the apple blocks the worm's first step.
level 1
password "LUECKE"
worm head 260 mid 261 tail 262 heading -1
/-----------------------\
|.......................|
|.......................|
|.......................|
|.......................|
|.......................|
|.......................|
|.......................|
|.......................|
|.......................|
........awww............|
|.......................|
|.......................|
|.......................|
|.......................|
|.......................|
|.......................|
|.......................|
|.......................|
L-----------------------J
)");
    const QList<LevelProblem> problems = checkLevels(records);
    QCOMPARE(faultsOf(problems),
             (QList<FaultAt>{{LevelFault::OpenBorder, 1, 251}, {LevelFault::BlockedStart, 1, 259}}));
    // The lines name the record and the cell.
    QCOMPARE(problems[0].text, QStringLiteral("record 1, cell 251: border cell holds code 0, not a wall"));
    QCOMPARE(problems[1].text,
             QStringLiteral("record 1, cell 259: the cell in front of the head holds code 20, not floor"));
}

void LevelCheckTest::eachPlantedFaultIsReportedAtItsPlace_data()
{
    QTest::addColumn<Breakage>("breakage");
    QTest::addColumn<QList<FaultAt>>("faults");

    using F = LevelFault;
    const auto row = [](const char *name, Breakage breakage, QList<FaultAt> faults) {
        QTest::newRow(name) << breakage << faults;
    };

    row("floor in the border", [](Records &r) { r[1].cell(26) = Floor; }, {{F::OpenBorder, 1, 26}});
    row("door in the border, which a key would open", [](Records &r) { r[2].cell(3) = BlueDoor; },
        {{F::OpenBorder, 2, 3}});
    row("block in the border holds like a wall", [](Records &r) { r[1].cell(3) = Block; }, {});
    row("title picture without a border", [](Records &r) { r[0].cell(1) = Floor; }, {});
    row("level without a worm",
        [](Records &r) {
            r[1].HeadCell = r[1].MidCell = r[1].TailCell = 0;
            for (int n = 263; n <= 265; ++n)
                r[1].cell(n) = Floor;
        },
        {{F::NoWorm, 1, 0}});
    row("heading that is no step", [](Records &r) { r[1].Direction = 2; }, {{F::BadHeading, 1, 263}});
    row("heading that is no step, head off the board",
        [](Records &r) {
            r[1].HeadCell = 38293;
            r[1].Direction = 2;
        },
        {{F::BadHeading, 1, 0}, {F::StrayWormCell, 1, 263}});
    row("pause code as heading", [](Records &r) { r[1].Direction = 32; }, {{F::BadHeading, 1, 263}});
    row("tail bent upwards",
        [](Records &r) {
            r[1].TailCell = 239;
            r[1].cell(239) = WormCell;
            r[1].cell(265) = Floor;
        },
        {{F::CrookedWorm, 1, 265}});
    row("heading across the worm's line", [](Records &r) { r[1].Direction = -25; },
        {{F::CrookedWorm, 1, 288}, {F::CrookedWorm, 1, 313}});
    row("worm reaching into the border",
        [](Records &r) {
            for (int n = 263; n <= 265; ++n)
                r[1].cell(n) = Floor;
            r[1].HeadCell = 273;
            r[1].MidCell = 274;
            r[1].TailCell = 275;
            for (int n = 273; n <= 275; ++n)
                r[1].cell(n) = WormCell;
        },
        {{F::OpenBorder, 1, 275}, {F::CrookedWorm, 1, 273}});
    row("fourth cell holding the worm code", [](Records &r) { r[2].cell(102) = WormCell; },
        {{F::StrayWormCell, 2, 102}});
    row("worm cell without the worm code", [](Records &r) { r[1].cell(265) = Floor; }, {{F::StrayWormCell, 1, 265}});
    row("item in front of the head", [](Records &r) { r[1].cell(262) = AlarmClock; }, {{F::BlockedStart, 1, 262}});
    row("unknown code", [](Records &r) { r[2].cell(152) = 15; }, {{F::UnknownCode, 2, 152}});
    row("unknown code in the title", [](Records &r) { r[0].cell(152) = 27; }, {{F::UnknownCode, 0, 152}});
    row("worm in the title",
        [](Records &r) {
            r[0].HeadCell = 30;
            r[0].cell(30) = WormCell;
        },
        {{F::WormInTitle, 0, 0}, {F::WormInTitle, 0, 30}});
    row("password of nine characters", [](Records &r) { r[1].Password.assign("STUFE 100"); },
        {{F::UntypablePassword, 1, 0}});
    row("password with lower-case letters", [](Records &r) { r[2].Password.assign("Zwei"); },
        {{F::UntypablePassword, 2, 0}});
    row("password with a lower-case umlaut", [](Records &r) { r[2].Password.assign("\xE4"); },
        {{F::UntypablePassword, 2, 0}});
    row("password length beyond the field",
        [](Records &r) {
            r[1].Password.assign("ABCDEFGH");
            r[1].Password.Length = 11;
        },
        {{F::BadPasswordLength, 1, 0}, {F::UntypablePassword, 1, 0}});
    row("no password on a later level", [](Records &r) { r[2].Password.assign(""); }, {{F::UntypablePassword, 2, 0}});
    row("no password on level 1, which an empty field starts", [](Records &r) { r[1].Password.assign(""); }, {});
    row("password of an earlier level", [](Records &r) { r[2].Password.assign("EINS"); },
        {{F::DuplicatePassword, 2, 0}});
    row("title password matches nothing and binds nothing", [](Records &r) { r[0].Password.assign("EINS"); }, {});
    row("same password only behind the length",
        [](Records &r) {
            r[2].Password.assign("EINSX");
            r[2].Password.Length = 4;
        },
        {{F::DuplicatePassword, 2, 0}});
}

void LevelCheckTest::eachPlantedFaultIsReportedAtItsPlace()
{
    QFETCH(Breakage, breakage);
    QFETCH(QList<FaultAt>, faults);

    Records records = soundSet();
    breakage(records);
    QCOMPARE(faultsOf(checkLevels(records)), faults);
}

void LevelCheckTest::fileLayoutFaults_data()
{
    QTest::addColumn<int>("records");
    QTest::addColumn<int>("extraBytes");
    QTest::addColumn<QList<FaultAt>>("faults");

    QTest::newRow("whole records") << 3 << 0 << QList<FaultAt>{};
    QTest::newRow("a piece of a record at the end") << 3 << 100 << QList<FaultAt>{{LevelFault::PartRecord, -1, 0}};
    QTest::newRow("no record") << 0 << 0 << QList<FaultAt>{{LevelFault::NoRecord, -1, 0}};
    QTest::newRow("only a piece") << 0 << 519
                                  << QList<FaultAt>{{LevelFault::PartRecord, -1, 0}, {LevelFault::NoRecord, -1, 0}};
    QTest::newRow("a full table") << 101 << 0 << QList<FaultAt>{};
    QTest::newRow("102 records") << 102 << 0 << QList<FaultAt>{{LevelFault::TooManyRecords, -1, 0}};
}

void LevelCheckTest::fileLayoutFaults()
{
    QFETCH(int, records);
    QFETCH(int, extraBytes);
    QFETCH(QList<FaultAt>, faults);

    Records levels;
    for (int k = 0; k < records; ++k)
        levels.push_back(k == 0 ? NewLevelTemplate()
                                : test::validLevel(QByteArray("L" + QByteArray::number(k)).constData()));
    const QByteArray bytes = levelBytes(levels) + QByteArray(extraBytes, '\0');

    const LevelFileContents contents = parseLevelBytes(bytes);
    QCOMPARE(faultsOf(checkLevelFile(contents)), faults);
}

QTEST_GUILESS_MAIN(LevelCheckTest)
#include "tst_levelcheck.moc"
