#!/bin/bash
# Builds Tarvix with its tests and runs them all.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-packages.sh test
cmake -S . -B build/test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARVIX_BUILD_TESTS=ON >/dev/null
cmake --build build/test -j"$(nproc)"
ctest --test-dir build/test --output-on-failure -j"$(nproc)"
