// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "editordialogs.h"
#include "levelproofresult.h"

#include <QString>

namespace tarso::editor {

// How the editor tells what a level proof found.
struct ProofReport {
    EditorDialogs::Icon icon;
    QString text;
};

ProofReport proofReport(const LevelProofResult &result);

// A cell as the report names it, and the editor wherever it names a cell: its number, row and
// column.
QString cellPlace(int cell);

} // namespace tarso::editor
