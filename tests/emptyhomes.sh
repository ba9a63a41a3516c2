#!/bin/sh
# Empties every test's home under FOLDER before a run of the suite (CTest's pre-test command,
# written by the top CMakeLists.txt), keeping the temporary and runtime folders each test
# is given, the runtime folder the user's alone. A home that a process still runs in (a
# test of another run in the same build folder) is left as it is.
#
#   tests/emptyhomes.sh FOLDER
set -eu
[ -d "$1" ] || exit 0
folder=$(cd "$1" && pwd -P)
# The homes of the processes running now, one a line.
in_use=$(grep -zah '^HOME=' /proc/[0-9]*/environ 2>/dev/null | tr '\0' '\n' || true)
for home in "$folder"/*/; do
    [ -d "$home" ] || continue
    home=${home%/}
    if printf '%s\n' "$in_use" | grep -qxF "HOME=$home"; then
        continue
    fi
    find "$home" -mindepth 1 -maxdepth 1 -exec rm -rf {} +
    mkdir -p "$home/tmp" "$home/runtime"
    chmod 700 "$home/runtime"
done
