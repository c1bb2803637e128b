#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds the game and the stock level set, and starts the game
# in the folder that holds its level file.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$root/build"

bash "$root/scripts/setup-debian.sh"
# The test command's configuration, so that either command reuses what the other built.
cd "$root"
cmake --preset default
# Only what this program needs: a first start does not wait for the tests and benchmarks. The
# build shows its progress as it goes.
echo "Building the game (the first time takes several minutes)"
cmake --build "$build" --parallel "$(nproc)" --target Tarso stock_levels
cd "$build/bin"
exec ./Tarso
