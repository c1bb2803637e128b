#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes docs/levels.md, the tables of the level sets that come with the game, with what each
# level holds and how hard `tarso-levels rate` finds it, and each set's title picture beside it.
# Run it after changing a level, and commit docs/ with the level.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$root/build"
tool="$build/bin/tarso-levels"

cd "$root"
cmake --preset default >/dev/null
cmake --build "$build" --parallel 4 --target tarso-levels stock_levels meister_levels >/dev/null

# One set's section: its heading, its title picture and its table.
set_section() {
    local heading=$1 levels=$2 sources=$3 picture=$4
    "$tool" render "$levels" 0 -o "$root/docs/$picture"
    echo
    echo "## ${heading^}"
    echo
    echo "![The title picture of the ${heading}](${picture})"
    echo
    echo "| Level | What it holds | Rating | Cautious | Greedy |"
    echo "|---:|---|---:|---:|---:|"
    "$tool" rate "$levels" | while read -r _ level _ rating _ cautious _ greedy _; do
        source=$(printf '%s/level%02d.txt' "$sources" "$level")
        holds=$(sed -n '1s/^# Level [0-9]*: //p' "$source")
        echo "| $level | $holds | $rating | ${cautious%/30} | ${greedy%/30} |"
    done
}

{
    echo "# The level sets that come with the game"
    echo
    echo "Written by \`scripts/levels-page.sh\` from the level sources in \`levels/\` and"
    echo "\`tarso-levels rate\`: the rating (1 easy, 10 hardest) and the tries of 30 each of the"
    echo "cautious and the greedy simulated player that completed the level without a death."
    set_section "stock set" "$build/bin/Tarso.dat" "$root/levels" levels.png
    set_section "Meister set" "$build/bin/sets/Meister/Tarso.dat" "$root/levels/meister" levels-meister.png
} >"$root/docs/levels.md"
