#include "proofreport.h"

namespace tarso::editor {

ProofReport proofReport(const LevelProofResult &result)
{
    using Icon = EditorDialogs::Icon;
    using Verdict = LevelProofResult::Verdict;
    // Faults that spoil no play (a password) are told beside the verdict.
    const QString faults = result.faults.isEmpty() ? QString() : QStringLiteral("\r\r") + result.faults.join(u'\r');
    switch (result.verdict) {
    case Verdict::Refused: return {Icon::Error, result.refusal};
    case Verdict::Unplayable: return {Icon::Error, QStringLiteral("Der Level hat Fehler:") + faults};
    case Verdict::Solvable:
        return {result.faults.isEmpty() ? Icon::Information : Icon::Warning,
                QStringLiteral("Level ist lösbar: %1 Schritte ohne Verlust eines Lebens.").arg(result.steps())
                    + faults};
    case Verdict::NoRoute: break;
    }
    return {
        Icon::Warning,
        QStringLiteral("In der Suchgrenze wurde kein Weg gefunden, der den Level ohne Verlust eines Lebens schafft.")
            + faults};
}

} // namespace tarso::editor
