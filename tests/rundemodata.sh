#!/bin/bash
# The run command's demo data on a first start: the user's "DemoData.qml" is a copy of the
# example as the program writes it (its placeholders filled in, not the template's raw
# text); a file of the user's own stays as it is.
#
#   tests/rundemodata.sh PROGRAM
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "FAIL: $*"
    exit 1
}

export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config
mkdir -p "$HOME"
folder="$HOME/Documents/Valkorn/Vavudurovav Avadoze"

"$top/scripts/demodata.sh" "$program" > "$work/out" 2> "$work/err" || fail "the first start's demo data failed: $(cat "$work/err")"
grep -qF "$folder/DemoData.qml" "$work/out" || fail "the user is not told where the trucks are: $(cat "$work/out")"
cmp -s "$folder/DemoData.qml" "$folder/DemoData.qml.example" || fail "the user's copy differs from the program's example"
! grep -n '{{' "$folder/DemoData.qml" || fail "the user's copy holds the template's placeholders"
for line in "//   MockupFlag.AllowPairing = 0x1" "//   VendorId.ScaniaVendor" "//   ControllerType.Orvo3ControlUnit" \
        "//   StructureId.TipperZNT"; do
    grep -qxF "$line" "$folder/DemoData.qml" || fail "no line \"$line\" in the user's copy"
done

# A file of the user's own is never replaced.
echo "// my trucks" > "$folder/DemoData.qml"
"$top/scripts/demodata.sh" "$program" > "$work/out" 2> "$work/err" || fail "the second start's demo data failed: $(cat "$work/err")"
[[ "$(cat "$folder/DemoData.qml")" == "// my trucks" ]] || fail "the user's own demo data was replaced"
[[ ! -s "$work/out" ]] || fail "a second start speaks of the example trucks: $(cat "$work/out")"
echo "PASS"
