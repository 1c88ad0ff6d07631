#!/bin/bash
# Builds Tarvix with its tests and runs them all.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-packages.sh test
cmake -S . -B build/test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARVIX_BUILD_TESTS=ON >/dev/null
cmake --build build/test -j"$(nproc)"
ctest --test-dir build/test --output-on-failure -j"$(nproc)"

# The error boundary once more under the address sanitizer: an error raised in a handler must
# reach the error box without touching freed memory or unwinding through Qt. The leak check stays
# off: its tracer crashes at exit on the dynamic thread-local storage that the font libraries leave
# once the window font is registered (Debian 12's sanitizer runtime), which says nothing of our code.
cmake -S . -B build/asan -DCMAKE_BUILD_TYPE=Debug -DTARVIX_ASAN=ON -DTARVIX_BUILD_TESTS=ON >/dev/null
cmake --build build/asan -j"$(nproc)" --target tst_errorboundary
ASAN_OPTIONS=detect_leaks=0 ctest --test-dir build/asan --output-on-failure -R '^tst_errorboundary$'

# The parsers' fuzz harnesses, a few seconds each over their seed corpus: a crash, a sanitizer report
# or a broken round trip fails the run.
bash scripts/fuzz.sh 5
