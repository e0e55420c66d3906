#!/bin/sh
# Rechtschreibprüfung aller Inhaltsquellen mit hunspell (de_DE) und der Wortliste des Projekts.
set -eu
inhalt="$1"
# Die Bildbeschreibungen sind Zeichenbefehle, keine Lesetexte; die mittlere Spalte von
# vorsicht.txt sind Kennwörter, die Stichwörter der Listen Wortanfänge („Hämorrhoid“).
quellen() {
    find "$inhalt" -path "$inhalt/bilder" -prune -o -name '*.txt' ! -name wortliste.txt ! -name trennungen.txt ! -name vorsicht.txt -exec cat {} +
    if [ -f "$inhalt/vorsicht.txt" ]; then sed 's/|[^|]*|/|/' "$inhalt/vorsicht.txt"; fi
}
unbekannt=$(quellen |
    grep -v '^%' |
    grep -v '^ *Stichwörter:' |
    sed 's/^## //; s/[][|:,;()„“”"'\''.!?/&+*=0-9-]/ /g' |
    hunspell -d de_DE -i utf-8 -p "$inhalt/wortliste.txt" -l |
    sort -u)
if [ -n "$unbekannt" ]; then
    echo "Unbekannte Wörter; Tippfehler bitte korrigieren, richtige Wörter in inhalt/wortliste.txt aufnehmen:"
    echo "$unbekannt"
    exit 1
fi
echo "Rechtschreibung: alle Wörter bekannt"
