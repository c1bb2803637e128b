// SPDX-License-Identifier: GPL-3.0-or-later

#include "levelcheck.h"

#include "boardgeometry.h"
#include "cellcodes.h"
#include "textlevel.h"
#include "windows1252.h"

namespace tarso {

namespace {

// Collects the faults of a level file as a list of problems ready to show. The layout of the file
// is judged first, then each record in turn by a RecordChecker of its own, which appends to the
// one list they all share. Record 0, the title picture, is checked for known codes and for the
// absence of a worm; the later records are checked for known codes, border, worm and password. The
// checks change no record, and a fault found by one does not keep the next from running.
class RecordChecker {
public:
    RecordChecker(QList<LevelProblem> &problems, int record, const TLevel &level)
        : problems(problems), record(record), level(level)
    {
    }

    // Cell 0 leaves the cell out of the text: record 2 with cell 0 starts "record 2: ", with cell
    // 40 "record 2, cell 40: ". `what` is joined on after the numbers are filled in, so a percent
    // sign in it is not taken for a place to fill.
    void report(LevelFault fault, int cell, const QString &what)
    {
        QString text = QStringLiteral("record %1").arg(record);
        if (cell != 0)
            text += QStringLiteral(", cell %1").arg(cell);
        problems.append({fault, record, cell, text + QStringLiteral(": ") + what});
    }

    void checkCodes()
    {
        for (int n = 1; n <= CellCount; ++n) {
            if (!isKnownCode(level.cell(n)))
                report(LevelFault::UnknownCode, n, QStringLiteral("unknown cell code %1").arg(level.cell(n)));
        }
    }

    void checkBorder()
    {
        for (int n = 1; n <= CellCount; ++n) {
            if (isBorderCell(n) && !isWallCode(level.cell(n)))
                report(LevelFault::OpenBorder, n,
                       QStringLiteral("border cell holds code %1, not a wall").arg(level.cell(n)));
        }
    }

    // The record names the worm's cells in its fields and the board holds worm codes, and either
    // can be there without the other, so both are looked at.
    void checkNoWorm()
    {
        if (level.HeadCell != 0 || level.MidCell != 0 || level.TailCell != 0)
            report(LevelFault::WormInTitle, 0,
                   QStringLiteral("the title picture has a worm (head %1, middle %2, tail %3)")
                       .arg(level.HeadCell)
                       .arg(level.MidCell)
                       .arg(level.TailCell));
        for (int n = 1; n <= CellCount; ++n) {
            if (level.cell(n) == WormCell)
                report(LevelFault::WormInTitle, n, QStringLiteral("the title picture holds a worm cell"));
        }
    }

    // The position checks count cells along the heading, so they run only with a worm and a valid
    // step. The codes are checked in any case: without a worm, each worm code on the board is a
    // stray one.
    void checkWorm()
    {
        if (!level.hasWorm())
            report(LevelFault::NoWorm, 0, QStringLiteral("the level has no worm"));
        else if (!isStep(level.Direction))
            report(LevelFault::BadHeading, isCell(level.HeadCell) ? level.HeadCell : 0,
                   QStringLiteral("heading %1 is not +1, -1, +25 or -25").arg(level.Direction));
        else
            checkWormLies();
        checkWormCodes();
    }

    // Three inner cells in a straight line behind the head, with an empty cell in front of it.
    void checkWormLies()
    {
        // The head and heading decide where the rest belongs: head 80 with heading +25 puts the
        // middle at 55 and the tail at 30.
        const int heading = level.Direction;
        const int head = level.HeadCell;
        const int middle = head - heading;
        const int tail = head - 2 * heading;
        // Ends here when a part falls off the inner cells, as the comparisons below would measure
        // against places where no worm can lie.
        if (!isInnerCell(head) || !isInnerCell(middle) || !isInnerCell(tail)) {
            report(LevelFault::CrookedWorm, isCell(head) ? head : 0,
                   QStringLiteral("the worm does not fit on the inner cells behind its head"));
            return;
        }
        // The problem is filed under the cell where the middle belongs, while its text gives the
        // cell the record names; the tail is handled alike.
        if (level.MidCell != middle)
            report(LevelFault::CrookedWorm, middle,
                   QStringLiteral("the middle is at cell %1, not straight behind the head").arg(level.MidCell));
        if (level.TailCell != tail)
            report(LevelFault::CrookedWorm, tail,
                   QStringLiteral("the tail is at cell %1, not straight behind the head").arg(level.TailCell));
        // Looked up only after the head is known to be an inner cell. A head facing the border is
        // reported too, since a wall is not floor.
        const int front = head + heading;
        if (level.cell(front) != Floor)
            report(LevelFault::BlockedStart, front,
                   QStringLiteral("the cell in front of the head holds code %1, not floor").arg(level.cell(front)));
    }

    // Exactly the record's worm cells hold the worm code.
    void checkWormCodes()
    {
        // Goes by the cells the record names, not by where they should lie, so a crooked worm
        // whose own cells hold the code gets no second fault here.
        for (int n = 1; n <= CellCount; ++n) {
            const bool wormCell = level.hasWorm() && (n == level.HeadCell || n == level.MidCell || n == level.TailCell);
            if (wormCell && level.cell(n) != WormCell)
                report(LevelFault::StrayWormCell, n,
                       QStringLiteral("worm cell holds code %1, not %2").arg(level.cell(n)).arg(int(WormCell)));
            else if (!wormCell && level.cell(n) == WormCell)
                report(LevelFault::StrayWormCell, n, QStringLiteral("worm code outside the worm"));
        }
    }

    // `earlier` holds the records before this one, starting at record 0, so an index in it is a
    // record number. The tests are independent: one password can be too long, in lower case and a
    // duplicate at once.
    void checkPassword(std::span<const TLevel> earlier)
    {
        const QByteArray password = level.Password.significant();
        const QString shown = fromWindows1252(password);
        // Written as the text form writes it: a control byte of the file stays off the terminal.
        // It goes in with the numbers in one arg(), so that a "%2" it holds stays as it is.
        const QString quoted = quotedPassword(level.Password);
        if (level.Password.Length > ShortString10::Capacity) {
            report(LevelFault::BadPasswordLength, 0,
                   QStringLiteral("password length %1 exceeds %2")
                       .arg(level.Password.Length)
                       .arg(ShortString10::Capacity));
        }
        if (password.size() > TypablePasswordLength)
            report(LevelFault::UntypablePassword, 0,
                   QStringLiteral("password %1 is longer than the %2 characters the game takes")
                       .arg(quoted, QString::number(TypablePasswordLength)));
        // Upper-casing changes a text only if it has lower-case letters: "ABc" becomes "ABC" and
        // differs, "AB1" stays equal.
        if (shown != shown.toUpper())
            report(LevelFault::UntypablePassword, 0,
                   QStringLiteral("password %1 has lower-case letters, which the game cannot take").arg(quoted));
        // An empty field starts level 1, so only level 1 may go without a password.
        if (password.isEmpty() && record > 1)
            report(LevelFault::UntypablePassword, 0, QStringLiteral("the level has no password"));
        // Starts at 1 to pass over the title picture. The first match ends the search: if records
        // 2, 4 and 5 share a password, 5 is reported against 2 alone.
        for (std::size_t k = 1; k < earlier.size(); ++k) {
            if (!password.isEmpty() && earlier[k].Password.significant() == password) {
                report(LevelFault::DuplicatePassword, 0,
                       QStringLiteral("password %1 is already the password of record %2, "
                                      "so this level can never be reached by it")
                           .arg(quoted, QString::number(k)));
                break;
            }
        }
    }

private:
    // Held by reference, as is the level, so both must outlive the checker.
    QList<LevelProblem> &problems;
    int record;
    const TLevel &level;
};

} // namespace

// A fault not listed here counts as hindering, and so does one newly added to LevelFault until it
// gets a case.
bool hindersPlay(LevelFault fault)
{
    switch (fault) {
    case LevelFault::BadPasswordLength:
    case LevelFault::UntypablePassword:
    case LevelFault::DuplicatePassword: return false;
    default: return true;
    }
}

QList<LevelProblem> checkLevels(std::span<const TLevel> records)
{
    QList<LevelProblem> problems;
    for (std::size_t k = 0; k < records.size(); ++k) {
        RecordChecker checker(problems, int(k), records[k]);
        checker.checkCodes();
        if (k == 0) {
            checker.checkNoWorm();
            continue;
        }
        checker.checkBorder();
        checker.checkWorm();
        // Gives record 3 the records 0 to 2 to compare with, never itself.
        checker.checkPassword(records.first(k));
    }
    return problems;
}

// An empty file has no bytes left over and gets only NoRecord, while one shorter than a single
// record gets PartRecord as well.
QList<LevelProblem> checkLevelFile(const LevelFileContents &contents)
{
    QList<LevelProblem> problems;
    if (contents.trailingBytes() != 0)
        problems.append({LevelFault::PartRecord, -1, 0,
                         QStringLiteral("file: %1 bytes are not a whole number of %2-byte records "
                                        "(%3 bytes left over)")
                             .arg(contents.size)
                             .arg(RecordSize)
                             .arg(contents.trailingBytes())});
    if (contents.wholeRecords() == 0)
        problems.append({LevelFault::NoRecord, -1, 0, QStringLiteral("file: no record, not even the title picture")});
    if (contents.surplusRecords() > 0)
        problems.append({LevelFault::TooManyRecords, -1, 0,
                         QStringLiteral("file: %1 records, more than the %2 the game reads")
                             .arg(contents.wholeRecords())
                             .arg(LevelCapacity)});
    // The records were cut to the table's room when read, so surplus ones are counted above but
    // not checked.
    problems.append(checkLevels(contents.records));
    return problems;
}

} // namespace tarso
