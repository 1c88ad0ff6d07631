#!/bin/bash
# Installs the Debian packages that are missing for a purpose: run, test or bench.
# apt-get runs only when something is missing, so a second call is quick.
set -euo pipefail

build=(cmake g++ make pkg-config qt6-base-dev firebird-dev)
runtime=(libqt6sql6-ibase firebird3.0-server-core firebird3.0-utils libfbclient2
         fonts-liberation fonts-dejavu-core fonts-wine qt6-translations-l10n xvfb xauth)
testing=(firebird3.0-server libzbar-dev zbar-tools poppler-utils clang libclang-rt-14-dev)
bench=(libqrencode-dev libzxing-dev)

case "${1:-}" in
    run) wanted=("${build[@]}" "${runtime[@]}") ;;
    test) wanted=("${build[@]}" "${runtime[@]}" "${testing[@]}") ;;
    bench) wanted=("${build[@]}" "${runtime[@]}" "${testing[@]}" "${bench[@]}") ;;
    *) echo "Aufruf: $0 run|test|bench" >&2; exit 2 ;;
esac

missing=()
for package in "${wanted[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installiere: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -q
apt-get install -y -q --no-install-recommends "${missing[@]}"
