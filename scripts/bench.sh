#!/bin/bash
# Builds the benchmarks in release mode and runs each; every figure is reported beside a reference
# measured in the same run.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-packages.sh bench
cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release -DTARVIX_BUILD_TESTS=OFF -DTARVIX_BUILD_BENCH=ON >/dev/null
cmake --build build/bench -j"$(nproc)"
for bench in build/bench/bench/*/bench_*; do
    [ -f "$bench" ] && [ -x "$bench" ] || continue
    echo "== $(basename "$bench")"
    "$bench"
done
