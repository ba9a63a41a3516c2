#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build-fuzz/ (or $VALKORN_FUZZ_BUILD_DIR) and
# runs each for a bounded time. Usage: fuzz.sh [seconds per target, default 60] [target ...]
# Each target starts from its corpus in build-fuzz/corpus/<target> and the seed inputs
# committed beside it (build-fuzz/seeds/<target>). VALKORN_FUZZ_PARALLEL (default 1) runs
# that many targets at once, each logging to build-fuzz/logs/<target>.log.
# A finding stops that target with the fuzzer's report and the crashing input in
# build-fuzz/findings/; the script then ends with a failure.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${VALKORN_FUZZ_BUILD_DIR:-$top/build-fuzz}
seconds=${1:-60}
shift || true
targets=("$@")
if ((${#targets[@]} == 0)); then
    targets=(fuzz_hdlcreader fuzz_remotecontrolmessage fuzz_eventlogger fuzz_canmonitorline
        fuzz_canproxyrequest fuzz_webserviceanswer fuzz_firmwarefile fuzz_firmwarecontainer fuzz_demodata)
fi
parallel=${VALKORN_FUZZ_PARALLEL:-1}

export CCACHE_DIR=${CCACHE_DIR:-$HOME/.cache/valkorn-ccache}
export CCACHE_BASEDIR=$top CCACHE_NOHASHDIR=1
CC=clang-16 CXX=clang++-16 cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache \
    -DVALKORN_BUILD_FUZZERS=ON -DVALKORN_BUILD_TESTS=ON
cmake --build "$build" --parallel "${VALKORN_JOBS:-$(nproc)}" --target "${targets[@]}"

# Undefined behaviour is a finding like a memory error; leaks of the platform's libraries
# are not (the suppressions of the test suite).
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$top/cmake/lsan.supp:print_suppressions=0}

mkdir -p "$build/findings" "$build/logs"
run() {
    local target=$1
    local corpus=$build/corpus/$target
    local inputs=("$corpus")
    mkdir -p "$corpus"
    [[ -d $build/seeds/$target ]] && inputs+=("$build/seeds/$target")
    "$build/bin/$target" -max_total_time="$seconds" -print_final_stats=1 \
        -artifact_prefix="$build/findings/$target-" "${inputs[@]}"
}

failed=()
if ((parallel <= 1)); then
    for target in "${targets[@]}"; do
        echo "fuzz: $target for ${seconds}s"
        run "$target" || failed+=("$target")
    done
else
    declare -A running=()
    # Waits for the next target to end.
    reap() {
        local ended status=0
        wait -n -p ended || status=$?
        ((status == 0)) || failed+=("${running[$ended]}")
        echo "fuzz: ${running[$ended]} ended ($status); its log: $build/logs/${running[$ended]}.log"
        unset "running[$ended]"
    }
    for target in "${targets[@]}"; do
        while ((${#running[@]} >= parallel)); do
            reap
        done
        echo "fuzz: $target for ${seconds}s"
        run "$target" >"$build/logs/$target.log" 2>&1 &
        running[$!]=$target
    done
    while ((${#running[@]} > 0)); do
        reap
    done
fi

if ((${#failed[@]} > 0)); then
    echo "fuzz: findings or failures in ${failed[*]}; inputs in $build/findings/" >&2
    exit 1
fi
