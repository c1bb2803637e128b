#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds everything and runs every test headless; then builds the
# tests once more with AddressSanitizer and UndefinedBehaviorSanitizer and runs them again, and
# runs each fuzz target briefly.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$root/build"

bash "$root/scripts/setup-debian.sh"
cmake -S "$root" -B "$build" -DTARSO_WERROR=ON
cmake --build "$build" --parallel "$(nproc)"
cd "$build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)"

# Only the tests and what they run; the sanitizer options come with each test from CMake, so
# that any memory error, leak or undefined behaviour fails the test it happens in.
sanitize_build="$build/sanitize"
cmake -S "$root" -B "$sanitize_build" -DTARSO_SANITIZE=ON -DTARSO_WERROR=ON
cmake --build "$sanitize_build" --target tarso_tests --parallel "$(nproc)"
cd "$sanitize_build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)"

# Every fuzz target for a short budget over its seed corpus, the regression inputs among them;
# scripts/fuzz.sh with a larger budget searches further.
bash "$root/scripts/fuzz.sh" 20
