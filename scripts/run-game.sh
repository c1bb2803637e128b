#!/usr/bin/env bash
# Installs what is missing, builds the programs and the stock level set, and starts the game
# in the folder that holds its level file.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$root/build"

bash "$root/scripts/setup-debian.sh"
cmake -S "$root" -B "$build"
cmake --build "$build" --parallel "$(nproc)"
cd "$build/bin"
exec ./Tarso
