#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds the picture tool and redraws the README's pictures of the game
# in play and of the editor, docs/tarso.png and docs/tarsoedit.png, from the programs' own
# windows, off the screen. Run it after changing what the windows show, and commit the pictures.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$root/build"

bash "$root/scripts/setup-debian.sh"
cd "$root"
cmake --preset default
cmake --build "$build" --parallel "$(nproc)" --target screenshots stock_levels
mkdir -p "$root/docs"
QT_QPA_PLATFORM=offscreen "$build/bin/screenshots" "$build/bin/Tarso.dat" 10 "$root/levels/level10.route" "$root/docs"
