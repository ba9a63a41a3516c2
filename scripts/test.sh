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

# Most tests wait far longer than they compute (a control unit's time-outs, a peer, a window
# settling), so CTest runs four per build job, at most 16 (each has its own X server and bus),
# the longest first (cmake/Valkorn.cmake). VALKORN_TEST_JOBS sets the number instead, e.g. on
# a machine that others share.
jobs=${VALKORN_JOBS:-$(nproc)}
test_jobs=${VALKORN_TEST_JOBS:-$((4 * jobs < 16 ? 4 * jobs : 16))}
cd "$build"
exec xvfb-run -a -s "-screen 0 1280x1024x24" \
    ctest --output-on-failure --parallel "$test_jobs" "$@"
