#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes docs/levels.md, the table of the stock levels with what each one holds and how hard
# `tarso-levels rate` finds it, and docs/levels.png, the set's title picture. Run it after
# changing a level, and commit docs/ with the level.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$root/build"
tool="$build/bin/tarso-levels"
levels="$build/bin/Tarso.dat"

cd "$root"
cmake --preset default >/dev/null
cmake --build "$build" --parallel 4 --target tarso-levels stock_levels >/dev/null
"$tool" render "$levels" 0 -o "$root/docs/levels.png"

{
    echo "# The stock levels"
    echo
    echo "Written by \`scripts/levels-page.sh\` from the level sources in \`levels/\` and"
    echo "\`tarso-levels rate\` (1 easy, 10 hardest; the tries of 30 each of the cautious and the greedy"
    echo "simulated player that completed the level without a death)."
    echo
    echo "![The stock set's title picture](levels.png)"
    echo
    echo "| Level | What it holds | Rating | Cautious | Greedy |"
    echo "|---:|---|---:|---:|---:|"
    "$tool" rate "$levels" | while read -r _ level _ rating _ cautious _ greedy _; do
        source=$(printf '%s/levels/level%02d.txt' "$root" "$level")
        holds=$(sed -n '1s/^# Level [0-9]*: //p' "$source")
        echo "| $level | $holds | $rating | ${cautious%/30} | ${greedy%/30} |"
    done
} >"$root/docs/levels.md"
