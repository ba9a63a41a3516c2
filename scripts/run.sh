#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${VALKORN_BUILD_DIR:-$top/build}

"$top/scripts/setup.sh"
"$top/scripts/build.sh" -DVALKORN_BUILD_TESTS=OFF

program="$build/bin/valkorn-vavudurovavavadoze"
if [[ -x "$program" ]]; then
    if [[ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]]; then
        exec xvfb-run -a -s "-screen 0 1280x1024x24" "$program"
    fi
    exec "$program"
fi
echo "run: the desktop program is not part of this tree yet; built so far:"
ls -1 "$build/bin"
