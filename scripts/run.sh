#!/bin/bash
# Builds Tarvix in release mode and starts it. Without a display it starts on a virtual display,
# saves a picture of the main window and ends again.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-packages.sh run
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DTARVIX_BUILD_TESTS=OFF >/dev/null
cmake --build build/release -j"$(nproc)"

# A first start finds a demo database to work with; an existing database is never touched.
database=$(build/release/src/cli/tarvix-cli paths 2>/dev/null | sed -n 's/^DabaZugriffStr: //p') || true
if [[ "$database" == /* ]] && [ ! -e "$database" ]; then
    echo "Keine Datenbank unter $database: lege die Demo-Datenbank an."
    build/release/src/cli/tarvix-cli init-db --demo
fi

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
    exec build/release/src/tarvix
fi

shot="$PWD/build/tarvix-hauptfenster.png"
rm -f "$shot"
xvfb-run -a -s "-screen 0 1280x800x24" build/release/src/tarvix --screenshot "$shot"
[ -s "$shot" ] || { echo "Kein Bildschirmfoto entstanden." >&2; exit 1; }
