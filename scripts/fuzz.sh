#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the libFuzzer targets of fuzz/ with clang and the address and undefined-behaviour
# sanitizers, and runs each for SECONDS_PER_TARGET seconds (60 unless given) over its corpus.
# Fails on any finding, which it keeps as a file named in its report.
#
# The build lives in build/build-fuzz, or in $TARSO_FUZZ_BUILD when set. Each target's corpus
# grows there (corpus/<target>, kept from run to run; delete it to start over) beside the
# read-only seed corpus fuzz/corpus/<target> of the repository.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${TARSO_FUZZ_BUILD:-$root/build/build-fuzz}
seconds=${1:-60}
if [[ ! "$seconds" =~ ^[1-9][0-9]*$ ]]; then
    echo "usage: scripts/fuzz.sh [SECONDS_PER_TARGET]   (a whole number of seconds, 60 unless given)" >&2
    exit 2
fi

bash "$root/scripts/setup-debian.sh"
# Debian's clang leaves the libFuzzer and sanitizer runtimes to a package it only recommends.
bash "$root/scripts/setup-debian.sh" clang libclang-rt-14-dev

cd "$root"
cmake --preset fuzz -B "$build" >/dev/null
cmake --build "$build" --target fuzz --parallel "$(nproc)"

target_list="$build/fuzz-targets.txt"
if [[ ! -s "$target_list" ]]; then
    echo "fuzz: no fuzz target in $target_list" >&2
    exit 1
fi

# Recording the stack of each allocation and holding 256 MB of freed memory in quarantine cost
# more time than the rest of a run; a finding is replayed with the target alone (TARGET FILE)
# for the full report.
export ASAN_OPTIONS=${ASAN_OPTIONS:-malloc_context_size=0:quarantine_size_mb=16}
findings="$build/findings"
mkdir -p "$findings"
failed=()

# Runs target NAME (PROGRAM) as RUN, the name of its log and findings, with further libFuzzer
# OPTIONS.
run_target() {
    local name=$1 program=$2 run=$3
    shift 3
    local corpus="$build/corpus/$name"
    mkdir -p "$corpus"
    local seeds=()
    [[ -d "$root/fuzz/corpus/$name" ]] && seeds=("$root/fuzz/corpus/$name")
    local log="$build/logs/$run.log"
    mkdir -p "$(dirname "$log")"
    local status=0
    "$program" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 "$@" \
        -artifact_prefix="$findings/$run-" "$corpus" "${seeds[@]}" >"$log" 2>&1 || status=$?
    local executions rate
    executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")
    if ((status == 0)); then
        echo "fuzz: $run: ${executions:-?} executions (${rate:-?} per second), no finding"
    else
        failed+=("$run")
        echo "fuzz: $run: FINDING after ${executions:-?} executions (exit status $status); log $log"
        grep -E '^(invariant broken|==[0-9]+==ERROR|SUMMARY|.*Test unit written to)' "$log" | sed 's/^/    /' || true
    fi
}

# A second run of a target with inputs longer than libFuzzer's own choice, which follows the
# longest seed: replays of tens of thousands of lines, long runs of events and lines that run on.
declare -A long_inputs=([fuzz_replay]=262144)

while read -r name program; do
    run_target "$name" "$program" "$name"
    if [[ -n "${long_inputs[$name]:-}" ]]; then
        run_target "$name" "$program" "$name-long" -max_len="${long_inputs[$name]}"
    fi
done <"$target_list"

if ((${#failed[@]} > 0)); then
    echo "fuzz: findings in ${failed[*]}; the inputs are in $findings" >&2
    exit 1
fi
