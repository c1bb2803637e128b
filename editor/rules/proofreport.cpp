// SPDX-License-Identifier: GPL-3.0-or-later

#include "proofreport.h"

#include "boardgeometry.h"
#include "cellcodes.h"

#include <QCoreApplication>

#include <algorithm>
#include <span>

namespace tarso::editor {

namespace {

using Reach = proof::TargetReach::Reach;

// The keys and doors by colour; every other target is an exit.
QString kindOf(quint8 code)
{
    switch (code) {
    case BlueDoor: return QCoreApplication::translate("ProofReport", "Tür blau");
    case BlueKey: return QCoreApplication::translate("ProofReport", "Schlüssel blau");
    case OrangeDoor: return QCoreApplication::translate("ProofReport", "Tür orange");
    case OrangeKey: return QCoreApplication::translate("ProofReport", "Schlüssel orange");
    case VioletDoor: return QCoreApplication::translate("ProofReport", "Tür violett");
    case VioletKey: return QCoreApplication::translate("ProofReport", "Schlüssel violett");
    default: break;
    }
    return QCoreApplication::translate("ProofReport", "Ausgang");
}

// A target by its kind and its cell.
QString targetName(const proof::TargetReach &target)
{
    return QCoreApplication::translate("ProofReport", "%1 (%2)").arg(kindOf(target.code), cellPlace(target.cell));
}

QString reachText(const proof::TargetReach &target)
{
    switch (target.reach) {
    case Reach::Reached:
        return target.steps() == 1 ? QCoreApplication::translate("ProofReport", "erreichbar in 1 Schritt.")
                                   : QCoreApplication::translate("ProofReport", "erreichbar in %1 Schritten.").arg(target.steps());
    case Reach::OutOfReach: return QCoreApplication::translate("ProofReport", "nicht erreichbar.");
    case Reach::NotFound: break;
    }
    return QCoreApplication::translate("ProofReport", "in der Suchgrenze kein Weg gefunden.");
}

// One line for each key, door and exit, in the order they lie on the board, up to a dozen: a
// board drawn full of keys would give a box taller than any screen, its buttons out of reach.
// The rest are summed up, with how many of them no way reaches.
QString targetLines(const LevelProofResult &result)
{
    constexpr std::size_t ListedTargets = 12;
    const std::span<const proof::TargetReach> targets(result.targets);
    const std::span<const proof::TargetReach> listed = targets.first(std::min(targets.size(), ListedTargets));
    const std::span<const proof::TargetReach> rest = targets.subspan(listed.size());
    QStringList lines;
    for (const proof::TargetReach &target : listed)
        lines.append(targetName(target) + QStringLiteral(": ") + reachText(target));
    if (!rest.empty()) {
        const auto unreached = std::ranges::count_if(rest, [](const proof::TargetReach &target) { return target.reach != Reach::Reached; });
        lines.append(unreached == 0
                         ? QCoreApplication::translate("ProofReport", "… und %1 weitere, alle erreichbar.").arg(rest.size())
                         : QCoreApplication::translate("ProofReport", "… und %1 weitere, davon %2 nicht erreicht.")
                               .arg(rest.size())
                               .arg(unreached));
    }
    return lines.isEmpty() ? QString() : QStringLiteral("\r\r") + lines.join(u'\r');
}

// The verdict tells how the route the board shows completes the level, and in how many steps,
// so that the figure is the one the designer sees drawn and the list below gives for the exit.
QString solvableVerdict(const LevelProofResult &result)
{
    const int steps = int(result.routeShown().size());
    if (!result.completedByExit())
        return QCoreApplication::translate("ProofReport", "Level ist lösbar: Der Wurm überlebt %1 Schritte ohne Verlust eines Lebens, bis die Zeit abgelaufen ist.")
            .arg(steps);
    return steps == 1 ? QCoreApplication::translate("ProofReport", "Level ist lösbar: Der Wurm erreicht den Ausgang in 1 Schritt ohne Verlust eines Lebens.")
                      : QCoreApplication::translate("ProofReport", "Level ist lösbar: Der Wurm erreicht den Ausgang in %1 Schritten ohne Verlust eines Lebens.")
                            .arg(steps);
}

// A route says only that the level can be done; the rating says how hard it is to do, so it
// stands right under the verdict, with what it rests on: how often each simulated player
// completed the level. Nothing where the simulated players could not play the level.
QString difficultyText(const LevelProofResult &result)
{
    if (!result.rating)
        return {};
    const difficulty::LevelRating &rating = *result.rating;
    return QStringLiteral("\r\r")
           + QCoreApplication::translate("ProofReport", "Schwierigkeit %1 von 10, aus den Versuchen zweier simulierter Spieler: "
                                         "Der vorsichtige schafft den Level in %2 von %4, der gierige in %3 von %4.")
                 .arg(rating.rating)
                 .arg(rating.cautiousCompleted)
                 .arg(rating.greedyCompleted)
                 .arg(rating.tries);
}

} // namespace

// The cell numbered as `tarso-levels check` numbers it, with its row and column counted from the
// border's 0 as the board lies before the designer.
QString cellPlace(int cell)
{
    return QCoreApplication::translate("ProofReport", "Feld %1, Zeile %2, Spalte %3")
        .arg(cell)
        .arg(cellRow(cell))
        .arg(cellColumn(cell));
}

ProofReport proofReport(const LevelProofResult &result)
{
    using Icon = EditorDialogs::Icon;
    using Verdict = LevelProofResult::Verdict;
    // Faults that spoil no play (a password) are told beside the verdict.
    const QString faults = result.faults.isEmpty() ? QString() : QStringLiteral("\r\r") + result.faults.join(u'\r');
    const proof::TargetReach *unreached = result.firstUnreached();
    switch (result.verdict) {
    case Verdict::Refused: return {Icon::Error, result.refusal};
    case Verdict::Unplayable: return {Icon::Error, QCoreApplication::translate("ProofReport", "Der Level hat Fehler:") + faults};
    case Verdict::Solvable:
        return {result.faults.isEmpty() && unreached == nullptr ? Icon::Information : Icon::Warning,
                solvableVerdict(result) + difficultyText(result) + targetLines(result) + faults};
    case Verdict::NoRoute: break;
    }
    // Where the level cannot be completed, the first thing on the board no way leads to is the
    // place to start looking.
    const QString firstUnreached =
        unreached == nullptr
            ? QString()
            : QCoreApplication::translate("ProofReport", "\rAls Erstes auf dem Spielfeld nicht erreicht: %1.").arg(targetName(*unreached));
    return {
        Icon::Warning,
        QCoreApplication::translate("ProofReport", "In der Suchgrenze wurde kein Weg gefunden, der den Level ohne Verlust eines Lebens schafft.")
            + firstUnreached + difficultyText(result) + targetLines(result) + faults};
}

} // namespace tarso::editor
