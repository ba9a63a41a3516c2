#!/usr/bin/env bash
# Installs what is missing, builds with the tests (in the sanitizer build), and runs every
# test through CTest under a virtual X server. Extra arguments go to ctest (for example -R tst_service).
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${VALKORN_BUILD_DIR:-$top/build}

"$top/scripts/setup.sh"
# AddressSanitizer and UndefinedBehaviorSanitizer unless VALKORN_SANITIZE=OFF (the Release
# run of CI, which also builds the benchmarks).
"$top/scripts/build.sh" -DVALKORN_BUILD_TESTS=ON -DVALKORN_SANITIZE="${VALKORN_SANITIZE:-ON}"

cd "$build"
exec xvfb-run -a -s "-screen 0 1280x1024x24" \
    ctest --output-on-failure --parallel "${VALKORN_JOBS:-$(nproc)}" "$@"
