#!/usr/bin/env bash
# Installs what is missing, builds with the tests (in the sanitizer build), and runs every
# test through CTest under a virtual X server. Extra arguments go to ctest (for example -R tst_service).
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${VALKORN_BUILD_DIR:-$top/build}

"$top/scripts/setup.sh"
jobs=${VALKORN_JOBS:-$(nproc)}
# CTest's limits end hung tests; on fewer than four cores every test has less of a core, so
# the limits grow with four divided by the cores (cmake/Valkorn.cmake).
time_scale=$(((4 + jobs - 1) / jobs))
# AddressSanitizer and UndefinedBehaviorSanitizer unless VALKORN_SANITIZE=OFF (the Release
# run of CI, which also builds the benchmarks).
"$top/scripts/build.sh" -DVALKORN_BUILD_TESTS=ON -DVALKORN_SANITIZE="${VALKORN_SANITIZE:-ON}" \
    -DVALKORN_TEST_TIME_SCALE="$time_scale"

# How many tests run at once (docs/ci.md). Most tests wait far longer than they compute (a
# control unit's time-outs, a peer), so CTest runs several per core, the longest first
# (cmake/Valkorn.cmake). Window tests (Qt Quick, Mesa's software renderer) and the few
# marked HEAVY compute most of their time, and far more in the sanitizer build: each claims
# one place of the resource "heavy" in CTest's resource file, one place per core in the
# sanitizer build and two in the Release build, so that they never crowd the cores between
# them. VALKORN_TEST_JOBS sets the number of tests at once, VALKORN_HEAVY_TESTS the number
# of heavy ones among them (e.g. on a machine that others share).
if [[ ${VALKORN_SANITIZE:-ON} == ON ]]; then
    per_core=3
    # A window test under AddressSanitizer keeps more than a core busy (the program's
    # thread, Qt Quick's render thread, Mesa's, its tools and simulated units): one per
    # core held the programs' threads up for many seconds at a time on eight cores, so
    # one per two cores. On two cores or fewer, six sanitizer tests at once starved the
    # simulated units and tools of the long tests that start first past their protocol
    # time-outs, and one window test at a time would take over an hour.
    heavy_tests=$((jobs > 2 ? jobs / 2 : jobs))
    ((jobs > 2)) || per_core=2
else
    per_core=4 heavy_tests=$((2 * jobs))
fi
test_jobs=${VALKORN_TEST_JOBS:-$((per_core * jobs < 16 ? per_core * jobs : 16))}
heavy_tests=${VALKORN_HEAVY_TESTS:-$heavy_tests}
cd "$build"
resources=$build/Testing/resources.json
mkdir -p "$build/Testing"
printf '{"version": {"major": 1, "minor": 0}, "local": [{"heavy": [{"id": "0", "slots": %d}]}]}\n' \
    "$heavy_tests" >"$resources"
echo "CTest: $test_jobs tests at once, at most $heavy_tests of them heavy ($jobs cores, limits x$time_scale)"
status=0
xvfb-run -a -s "-screen 0 1280x1024x24" \
    ctest --output-on-failure --parallel "$test_jobs" --resource-spec-file "$resources" "$@" || status=$?
((status == 0)) || "$top/scripts/failures.sh" "$build"
exit "$status"
