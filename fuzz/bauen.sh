#!/bin/sh
# Baut den Fuzzer für den Leser von "Eigene.Dat" mit clang, libFuzzer, AddressSanitizer und
# UndefinedBehaviorSanitizer. Braucht die Debian-Pakete clang und libclang-rt-14-dev.
# Aufruf: fuzz/bauen.sh [Zielordner]   (Standard: build-fuzz im Quellordner)
set -eu
hier=$(cd "$(dirname "$0")" && pwd)
quelle=$(dirname "$hier")
ziel=${1:-$quelle/build-fuzz}
mkdir -p "$ziel"
# shellcheck disable=SC2046
clang++ -std=c++20 -g -O1 -fPIC -fno-omit-frame-pointer \
    -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
    -I"$quelle/src" $(pkg-config --cflags Qt6Core) \
    "$hier/fuzz_eigene_datei.cpp" "$quelle/src/own_entries/EigeneDatei.cpp" \
    "$quelle/src/content/Windows1252.cpp" \
    $(pkg-config --libs Qt6Core) -o "$ziel/fuzz_eigene_datei"
echo "$ziel/fuzz_eigene_datei"
