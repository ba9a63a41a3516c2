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
# Configured as CI's Release run is (tests included, so neither run configures the folder
# anew for the other), but only the program and what it starts are built.
VALKORN_BUILD_TARGET=valkorn-program "$top/scripts/build.sh" -DVALKORN_BUILD_TESTS=ON -DVALKORN_SANITIZE=OFF

"$top/scripts/demodata.sh" "$build/bin/valkorn-vavudurovavavadoze"

launch=("$build/bin/valkorn-vavudurovavavadoze" "$@")
if [[ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]]; then
    launch=(xvfb-run -a -s "-screen 0 1280x1024x24" "${launch[@]}")
fi

# The maker's web service is out of reach of most machines that try the program: unless
# VALKORN_WEBSERVICE=maker asks for it, the run signs in at the stand-in served beside the
# program (where the profile names no web service of the user's own), which ends with it.
if [[ "${VALKORN_WEBSERVICE:-demo}" != maker ]]; then
    exec "$top/webservicemockup/serve.sh" "${launch[@]}"
fi
exec "${launch[@]}"
