#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds everything and runs every test headless.
#
# With --full (what CI runs), then builds the tests once more with AddressSanitizer and
# UndefinedBehaviorSanitizer and runs them again, and runs each fuzz target briefly.
#
# Under CI=true a test that skipped a case fails the run: there every tool a test needs is
# installed and tracing is allowed, so a skip means a check that did not happen.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

full=false
case "${1:-}" in
    "") ;;
    --full) full=true ;;
    *)
        echo "usage: scripts/test.sh [--full]   (--full adds the sanitizer build and the fuzz run)" >&2
        exit 2
        ;;
esac

# Runs the tests of one configuration (a preset of CMakePresets.json) and names those that
# skipped a case; under CI=true such a skip fails the run.
run_tests() {
    local preset=$1
    local results="$root/build/test-results-$preset.xml"
    (cd "$root" && ctest --preset "$preset" --parallel "$(nproc)" --output-junit "$results")
    local skipped
    skipped=$(sed -n 's/.*<testcase name="\([^"]*\)".*status="notrun".*/\1/p' "$results")
    if [[ -z "$skipped" ]]; then
        return 0
    fi
    if [[ "${CI:-}" == true ]]; then
        echo "test: under CI=true a skip fails the run; skipped: ${skipped//$'\n'/ }" >&2
        return 1
    fi
    echo "test: skipped here (see docs/testing.md for the tests that may skip and why): ${skipped//$'\n'/ }"
}

bash "$root/scripts/setup-debian.sh"
cd "$root"
cmake --preset default
cmake --build --preset default --parallel "$(nproc)"
run_tests default

if [[ "$full" != true ]]; then
    exit 0
fi

# Only the tests and what they run; the sanitizer options come with each test from CMake, so
# that any memory error, leak or undefined behaviour fails the test it happens in.
cmake --preset sanitize
cmake --build --preset sanitize --parallel "$(nproc)"
run_tests sanitize

# Every fuzz target for a short budget over its seed corpus, the regression inputs among them;
# scripts/fuzz.sh with a larger budget searches further.
bash "$root/scripts/fuzz.sh" 20
