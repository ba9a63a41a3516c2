#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build-fuzz/ (or $VALKORN_FUZZ_BUILD_DIR) and
# runs each for a bounded time. Usage: fuzz.sh [seconds per target, default 60] [target ...]
# A finding stops with the fuzzer's report and the crashing input in build-fuzz/findings/.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${VALKORN_FUZZ_BUILD_DIR:-$top/build-fuzz}
seconds=${1:-60}
shift || true
targets=("$@")
if ((${#targets[@]} == 0)); then
    targets=(fuzz_hdlcreader fuzz_remotecontrolmessage fuzz_eventlogger fuzz_canmonitorline)
fi

export CCACHE_DIR=${CCACHE_DIR:-$HOME/.cache/valkorn-ccache}
export CCACHE_BASEDIR=$top CCACHE_NOHASHDIR=1
CC=clang-16 CXX=clang++-16 cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache \
    -DVALKORN_BUILD_FUZZERS=ON -DVALKORN_BUILD_TESTS=ON
cmake --build "$build" --parallel "${VALKORN_JOBS:-$(nproc)}" --target "${targets[@]}"

mkdir -p "$build/findings"
for target in "${targets[@]}"; do
    corpus=$build/corpus/$target
    mkdir -p "$corpus"
    echo "fuzz: $target for ${seconds}s"
    "$build/bin/$target" -max_total_time="$seconds" -print_final_stats=1 \
        -artifact_prefix="$build/findings/$target-" "$corpus"
done
