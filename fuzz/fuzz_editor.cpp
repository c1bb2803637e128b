// SPDX-License-Identifier: GPL-3.0-or-later

// Any bytes as a level file and a session of the editor's commands on it
// (tests/exercise/editorinput.h), worked through the editor's rules in a scratch folder with its
// invariants checked after every command: the commands of the tool bar and the keys, other level
// files opened, saved under another name and begun anew in that folder, and level texts pasted,
// the editor's own copy, that copy with a character of the input in it, or the input's bytes.
#include "editorinput.h"
#include "fuzzsupport.h"

#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const auto run =
        tarso::exercise::exerciseEditor(tarso::fuzz::scratchFolder(), QByteArrayView(data, qsizetype(size)));
    if (!run.violation.isEmpty())
        std::fprintf(stderr, "fuzz_editor: %s\n", qPrintable(run.violation));
    tarso::fuzz::require(run.violation.isEmpty(), "the editor keeps its invariants after every command");
    return 0;
}
