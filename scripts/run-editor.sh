#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds the editor and the stock level set, and starts the editor
# on a copy of the stock level file in build/editor-scratch. The copy is made only once, so the
# edits survive a restart; delete that folder to start over. The stock file is never changed.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$root/build"
scratch="$build/editor-scratch"

bash "$root/scripts/setup-debian.sh"
# The test command's configuration, so that either command reuses what the other built.
cd "$root"
cmake --preset default
# Only what the programs need: a first start does not wait for the tests and benchmarks. The
# build shows its progress as it goes.
echo "Building the editor and the game (the first time takes several minutes)"
cmake --build "$build" --parallel "$(nproc)" --target TarsoEdit Tarso stock_levels
mkdir -p "$scratch"
if [[ ! -e "$scratch/Tarso.dat" ]]; then
    cp "$build/bin/Tarso.dat" "$scratch/Tarso.dat"
fi
cd "$scratch"
exec "$build/bin/TarsoEdit"
