#!/bin/sh
# Jede Schicht unter src/ darf nur Schichten unter sich einbinden (und sich selbst).
# Ein Pfeil nach oben oder zur Seite lässt den Test scheitern.
set -eu
src="$1"
erlaubt() {
    case "$1" in
    app) echo "app shell" ;;
    shell) echo "shell search plants food causes panels own_entries caution printing fensterbau modell plattform content" ;;
    search) echo "search plants food causes panels own_entries caution fensterbau printing modell plattform content" ;;
    plants | food | causes | panels | own_entries | caution) echo "$1 fensterbau printing modell plattform content" ;;
    printing) echo "printing plattform content" ;;
    fensterbau) echo "fensterbau modell plattform content" ;;
    modell) echo "modell plattform content" ;;
    plattform) echo "plattform content" ;;
    content) echo "content" ;;
    *) echo "" ;;
    esac
}
fehler=0
for datei in $(find "$src" -name '*.h' -o -name '*.cpp' | sort); do
    schicht=$(echo "${datei#"$src"/}" | cut -d/ -f1)
    ziele=$(erlaubt "$schicht")
    if [ -z "$ziele" ]; then
        echo "${datei#"$src"/}: Ordner „$schicht“ ist keine bekannte Schicht"
        fehler=1
        continue
    fi
    for ziel in $(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"/]*\)\/.*"/\1/p' "$datei"); do
        case " $ziele " in
        *" $ziel "*) ;;
        *)
            echo "${datei#"$src"/}: $schicht darf $ziel nicht einbinden"
            fehler=1
            ;;
        esac
    done
done
[ "$fehler" -eq 0 ] && echo "Schichten: alle Einbindungen zeigen nach unten"
exit "$fehler"
