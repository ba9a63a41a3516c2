#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# The program as it ships: a Release build without the sanitizers, in the folder of CI's
# Release run (the test command's sanitizer build stays in build/), so that either one
# after the other is quick.
export VALKORN_BUILD_TYPE=${VALKORN_BUILD_TYPE:-Release}
export VALKORN_BUILD_DIR=${VALKORN_BUILD_DIR:-$top/build-release}
build=$VALKORN_BUILD_DIR

"$top/scripts/setup.sh"
"$top/scripts/build.sh" -DVALKORN_BUILD_TESTS=ON -DVALKORN_SANITIZE=OFF

program="$build/bin/valkorn-vavudurovavavadoze"
if [[ -x "$program" ]]; then
    if [[ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]]; then
        exec xvfb-run -a -s "-screen 0 1280x1024x24" "$program"
    fi
    exec "$program"
fi

# Until the desktop program lands: the control-unit client on a simulated truck, printing
# its state changes and the readings of each query cycle (Ctrl+C ends it).
echo "run: the desktop program is not part of this tree yet; connecting the client to a simulated truck"
exec "$build/bin/dtsconsole" "mock:f2:0b:ad:03:22:01"
