#!/usr/bin/env bash
# Runs a command under a virtual X server of its own, so that window tests can run side by
# side: each has its own keyboard focus and its own screen. Xvfb picks a free display
# itself (-displayfd), which leaves no race between tests starting at the same moment.
set -u
folder=$(mktemp -d "${TMPDIR:-/tmp}/xserver.XXXXXX")
mkfifo "$folder/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp \
    3>"$folder/display" 2>"$folder/log" &
server=$!
stop() {
    kill "$server" 2>/dev/null
    wait "$server" 2>/dev/null
    rm -rf "$folder"
}
trap 'stop; exit 143' TERM
trap 'stop; exit 130' INT
# Xvfb writes the display's number once it accepts clients; end of file means it failed.
read -r display <"$folder/display"
if [ -z "${display:-}" ]; then
    echo "Xvfb did not start:" >&2
    cat "$folder/log" >&2
    stop
    exit 1
fi
DISPLAY=":$display" "$@" &
child=$!
trap 'kill "$child" 2>/dev/null; wait "$child"; stop; exit 143' TERM
trap 'kill -INT "$child" 2>/dev/null; wait "$child"; stop; exit 130' INT
wait "$child"
status=$?
stop
exit "$status"
