#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds the programs and takes the software centres' screenshots,
# desktop/screenshots/{tarso,tarsoedit}-{en,de}.png: each program in a real window with a window
# manager's frame on a virtual screen, on level 10, in English and in German, cropped to the
# window. The metainfo names them; run it after changing what the windows show, and commit them.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$root/build"
shots="$root/desktop/screenshots"

bash "$root/scripts/setup-debian.sh"
bash "$root/scripts/setup-debian.sh" xvfb openbox imagemagick xdotool
cd "$root"
cmake --preset default
cmake --build "$build" --parallel "$(nproc)" --target Tarso TarsoEdit stock_levels
mkdir -p "$shots"

scratch=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    rm -rf "$scratch"
}
trap cleanup EXIT

# A black screen of its own, so that cropping to what is not black leaves the window and its frame.
export DISPLAY=:14
Xvfb "$DISPLAY" -screen 0 1280x1024x24 -br -nolisten tcp >"$scratch/xvfb.log" 2>&1 &
pids+=($!)
for ((tries = 0; tries < 100; ++tries)); do
    xdpyinfo >/dev/null 2>&1 && break
    sleep 0.1
done
openbox >"$scratch/openbox.log" 2>&1 &
pids+=($!)
sleep 1

# Starts PROGRAM with its ARGUMENTS in a folder holding a copy of the stock levels, with settings
# of its own, and waits until its window named TITLE shows.
start() {
    local title=$1
    shift
    local folder
    folder=$(mktemp -d "$scratch/folder.XXXXXX")
    cp "$build/bin/Tarso.dat" "$folder/"
    (cd "$folder" && XDG_CONFIG_HOME="$folder/config" XDG_DATA_HOME="$folder/data" SDL_AUDIODRIVER=dummy \
        QT_QPA_PLATFORM=xcb exec "$@" >"$folder/log" 2>&1) &
    program=$!
    pids+=("$program")
    xdotool search --sync --onlyvisible --name "^$title\$" >/dev/null
    sleep 1
}

# The screen's picture cropped to the window, as desktop/screenshots/NAME.png; sets the window's
# place on the screen as window_x and window_y.
shoot() {
    import -window root "$scratch/screen.png"
    local box
    box=$(convert "$scratch/screen.png" -format "%@" info:)
    window_x=${box#*+}
    window_y=${window_x#*+}
    window_x=${window_x%%+*}
    convert "$scratch/screen.png" -trim +repage -strip "$shots/$1.png"
}

for language in en de; do
    start Tarso "$build/bin/Tarso" --mute --language "$language" --level 10
    shoot "tarso-$language"
    kill "$program"

    start "Tarso - Editor" "$build/bin/TarsoEdit" --language "$language"
    shoot "tarsoedit-$language"
    # The tool bar's second button asks for a level's number.
    xdotool mousemove $((window_x + 62)) $((window_y + 41)) click 1
    sleep 0.5
    xdotool type 10
    xdotool key Return
    sleep 0.5
    shoot "tarsoedit-$language"
    kill "$program"
done
echo "Screenshots in $shots"
