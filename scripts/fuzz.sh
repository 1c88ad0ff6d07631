#!/bin/bash
# Builds the parsers' fuzz harnesses (clang, libFuzzer, address and undefined-behaviour sanitizers)
# and runs each for a number of seconds over its seed corpus in tests/fuzz/corpus/.
#   bash scripts/fuzz.sh [SECONDS] [HARNESS ...]      (default: 5 seconds, every harness)
# A crash, a sanitizer report or a broken round trip ends the script with status 1; the input that
# caused it is kept in build/fuzz/artifacts/.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-5}
shift || true
harnesses=("$@")
[ ${#harnesses[@]} -eq 0 ] && harnesses=($(ls tests/fuzz/corpus))

cmake -S tests/fuzz -B build/fuzz -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build build/fuzz -j"$(nproc)" --target "${harnesses[@]}"

mkdir -p build/fuzz/artifacts
for harness in "${harnesses[@]}"; do
    # New inputs go to a folder of their own, so that the seed corpus stays as it is checked in.
    found=$(mktemp -d)
    echo "Fuzz-Lauf $harness: ${seconds} s"
    if ! build/fuzz/"$harness" -max_total_time="$seconds" -timeout=30 -print_final_stats=1 \
            -artifact_prefix=build/fuzz/artifacts/"$harness"- "$found" tests/fuzz/corpus/"$harness" \
            >build/fuzz/"$harness".log 2>&1; then
        tail -n 40 build/fuzz/"$harness".log
        rm -rf "$found"
        echo "$harness: Fehler gefunden (Protokoll: build/fuzz/$harness.log)" >&2
        exit 1
    fi
    grep -E '^stat::number_of_executed_units' build/fuzz/"$harness".log || true
    rm -rf "$found"
done
