#!/bin/sh
# Empties every test's home under FOLDER before a run of the suite (CTest's pre-test command,
# written by the top CMakeLists.txt), keeping the temporary and runtime folders each test
# is given, the runtime folder the user's alone.
#
#   tests/emptyhomes.sh FOLDER
set -eu
[ -d "$1" ] || exit 0
for home in "$1"/*/; do
    [ -d "$home" ] || continue
    # A full-disk test's mount namespace is gone with it; what is left is plain folders.
    find "$home" -mindepth 1 -maxdepth 1 -exec rm -rf {} +
    mkdir -p "$home/tmp" "$home/runtime"
    chmod 700 "$home/runtime"
done
