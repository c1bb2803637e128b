#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that building and testing Tarso needs, and only those missing.
# Given package names, installs those instead (when missing), for a script that needs more.
set -euo pipefail

# g++ brings the sanitizer runtimes (libasan8, libubsan1) the test command's second build needs.
packages=(
    g++ make cmake
    qt6-base-dev qt6-qpa-plugins
    # Qt Linguist's lupdate and lrelease build the translations; Qt's own translations give its
    # standard texts (a message box's buttons, a text field's menu) in the player's language
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
    fonts-liberation2 fonts-dejavu-core
    # sound and game controllers: the game's SDL module builds on these
    libsdl2-dev libsdl2-mixer-dev
    # the install test validates the menu entries and the metainfo with these, builds the MIME
    # database from the level set's type and shows the manual pages with man; without them it
    # skips those checks, which fails a run under CI=true
    desktop-file-utils appstream shared-mime-info man-db
    # reuse lints the tree's licensing; the game is played natively on Wayland under weston's
    # headless compositor, through Qt's Wayland plugin
    reuse weston qt6-wayland
)
if (($# > 0)); then
    packages=("$@")
fi

missing=()
for package in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    [[ "$status" == "install ok installed" ]] || missing+=("$package")
done

if ((${#missing[@]} == 0)); then
    exit 0
fi

echo "Installing missing packages: ${missing[*]}"
sudo_cmd=()
if ((EUID != 0)); then
    sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -q
"${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
