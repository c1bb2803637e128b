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

} // namespace tarso::editor
