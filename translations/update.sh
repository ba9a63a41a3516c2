#!/bin/sh
# Collects every text the program shows into the catalogues with Qt 5's lupdate: the texts of
# the code into mobileapps_<language>.ts, the parameter texts (the parameter items' own code
# and the shown texts of the built-in parameter definitions) into parameters_<language>.ts.
# Translations already made are kept; texts no source holds any more are dropped, new ones
# arrive unfinished for a translator to fill in (Qt Linguist, or by hand in the .ts file).
#
#   translations/update.sh [folder]
#
# updates the catalogues in folder (default: this script's folder), which must already hold
# all of them; the catalogue test passes a copy.
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
catalogues=$(cd "${1:-$root/translations}" && pwd)
lupdate=${LUPDATE:-$(command -v lupdate || echo /usr/lib/qt5/bin/lupdate)}
languages="cs_CZ de_DE en_US es_ES fr_FR it_IT pl_PL"
parameterCode=libraries/orvocontrol/src/parameters

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cd "$root"
# Tests, peers and the console tools show no translated text.
find libraries diagnostics configurations \
    \( -name tests -o -path "./$parameterCode" -o -path "$parameterCode" \) -prune -o \
    -type f \( -name '*.cpp' -o -name '*.h' -o -name '*.qml' -o -name '*.js' \) -print \
    | LC_ALL=C sort > "$work/mobileapps.lst"
find "$parameterCode" -type f \( -name '*.cpp' -o -name '*.h' \) -print | LC_ALL=C sort > "$work/parameters.lst"
/usr/bin/python3 translations/parametertexts.py configurations/orvo3/parameters.json > "$work/parameterdefinitions.cpp"
echo "$work/parameterdefinitions.cpp" >> "$work/parameters.lst"

for catalogue in mobileapps parameters; do
    set --
    for language in $languages; do
        set -- "$@" "$catalogues/${catalogue}_$language.ts"
    done
    "$lupdate" -silent -no-obsolete -locations none "@$work/$catalogue.lst" -ts "$@"
done
