#!/bin/bash
# Takes the pictures of docs/ on the demo data: the main window, the customer list, the customer
# dialog and the order dialog, as the program draws them on a virtual display. It works in a home
# folder of its own, so the user's settings and database stay untouched.
# Usage: scripts/screenshots.sh [BUILD_FOLDER]   (without one, it builds build/release)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

build=${1:-}
if [ -z "$build" ]; then
    bash scripts/install-packages.sh run
    cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DTARVIX_BUILD_TESTS=OFF >/dev/null
    cmake --build build/release -j"$(nproc)"
    build=build/release
fi
build=$(cd "$build" && pwd)

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME="$home/home" XDG_CONFIG_HOME="$home/home/.config" XDG_DATA_HOME="$home/home/.local/share"
export XDG_CONFIG_DIRS="$home/etc/xdg" XDG_RUNTIME_DIR="$home/runtime"
mkdir -p "$XDG_CONFIG_HOME/TARVIX/M1" "$XDG_RUNTIME_DIR" "$home/shots"
chmod 700 "$XDG_RUNTIME_DIR"
"$build/src/cli/tarvix-cli" init-db --demo >/dev/null

# The three windows open again at the start, side by side, as after a day that ended with them open;
# the list wide enough for all its columns.
printf '[SettingsKundenList]\r\nxpos=0\r\nypos=380\r\nwidth=1020\r\nheight=561\r\nstatus=1\r\n[SettingsKundenEdit]\r\nxpos=1040\r\nypos=0\r\nwidth=0\r\nheight=0\r\nstatus=1\r\n' \
    >"$XDG_CONFIG_HOME/TARVIX/M1/MELVORIS_KUNDVERW.INI"
printf '[SettingsAuftragEdit]\r\nxpos=1040\r\nypos=560\r\nwidth=0\r\nheight=0\r\nstatus=1\r\n' \
    >"$XDG_CONFIG_HOME/TARVIX/M1/MELVORIS_AUFTVERW.INI"

xvfb-run -a -s "-screen 0 1920x1100x24" "$build/src/tarvix" --screenshots "$home/shots" >/dev/null
for pair in FRM_Main:hauptfenster Dlg_Kundenliste:kundenliste Dlg_KundenEdit:kundendialog \
            Dlg_AuftragEdit:auftragsdialog; do
    [ -s "$home/shots/${pair%%:*}.png" ] || { echo "Kein Bildschirmfoto von ${pair%%:*}." >&2; exit 1; }
    cp "$home/shots/${pair%%:*}.png" "$root/docs/${pair#*:}.png"
    echo "docs/${pair#*:}.png"
done
