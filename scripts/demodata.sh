#!/usr/bin/env bash
# Demo mode for the run command: the program offers the simulated trucks of "DemoData.qml"
# in the user's documents folder beside any vehicle it finds. A user without that file gets
# a copy of the example the program keeps beside it, written by the program itself, so the
# copy reads as the example does; a file of the user's own is never replaced.
#
#   scripts/demodata.sh PROGRAM
set -euo pipefail
program=$1

example=$("$program" --write-demo-example)
demo="$(dirname "$example")/DemoData.qml"
if [[ ! -e "$demo" ]]; then
    cp -n "$example" "$demo"
    echo "run: demo mode: the example trucks are in $demo"
fi
