#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs PROGRAM on a Wayland compositor of its own, natively through Qt's Wayland plugin: weston's
# headless backend on a socket in a runtime folder of this run's, with no X display to fall back
# on. Where weston or the plugin is missing, says that it skipped and runs nothing.
#
# waylandrun.sh PLUGIN_FILE PROGRAM [ARGUMENT...]
set -euo pipefail
plugin=$1
shift

if ! command -v weston >/dev/null; then
    echo "skipped: weston is not installed (Debian weston)"
    exit 0
fi
if [[ ! -f "$plugin" ]]; then
    echo "skipped: Qt's Wayland plugin $plugin is not installed (Debian qt6-wayland)"
    exit 0
fi

runtime=$(mktemp -d)
chmod 700 "$runtime"
weston_pid=
cleanup() {
    if [[ -n "$weston_pid" ]]; then
        kill "$weston_pid" 2>/dev/null || true
        wait "$weston_pid" 2>/dev/null || true
    fi
    rm -rf "$runtime"
}
trap cleanup EXIT

# Weston names its backends by their module's file up to version 11, by their name from 12 on.
version=$(weston --version | sed -n 's/^weston \([0-9]*\)\..*/\1/p')
backend=headless
if ((${version:-0} < 12)); then
    backend=headless-backend.so
fi
socket=tarso-test
XDG_RUNTIME_DIR="$runtime" weston --backend="$backend" --socket="$socket" --idle-time=0 \
    >"$runtime/weston.log" 2>&1 &
weston_pid=$!
# The compositor is there once its socket is; it starts in well under a second.
for ((tries = 0; tries < 300; ++tries)); do
    [[ -S "$runtime/$socket" ]] && break
    kill -0 "$weston_pid" 2>/dev/null || break
    sleep 0.1
done
if [[ ! -S "$runtime/$socket" ]]; then
    echo "weston did not start:" >&2
    cat "$runtime/weston.log" >&2
    exit 1
fi

env -u DISPLAY QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY="$socket" XDG_RUNTIME_DIR="$runtime" "$@"
