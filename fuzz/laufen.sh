#!/bin/sh
# Baut den Fuzzer und lässt ihn laufen: fuzz/laufen.sh [Sekunden]   (Standard: 600)
# Der Korpus wächst in build-fuzz/korpus, Startmaterial sind die Testdateien der eigenen
# Einträge; Funde landen in build-fuzz/funde.
set -eu
hier=$(cd "$(dirname "$0")" && pwd)
quelle=$(dirname "$hier")
ziel=$quelle/build-fuzz
sekunden=${1:-600}
programm=$("$hier/bauen.sh" "$ziel")
mkdir -p "$ziel/korpus" "$ziel/funde"
find "$quelle/tests/daten/eigene" -type f -exec cp {} "$ziel/korpus/" \;
cd "$ziel/funde"
exec "$programm" -max_total_time="$sekunden" -dict="$hier/eigene.dict" -max_len=8192 \
    -print_final_stats=1 "$ziel/korpus"
