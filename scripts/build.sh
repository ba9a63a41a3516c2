#!/usr/bin/env bash
# Configures and builds the whole tree into build/ (or $VALKORN_BUILD_DIR).
# Usage: build.sh [extra cmake -D options]
# VALKORN_BUILD_TARGET builds that target (and what it needs) instead of all.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${VALKORN_BUILD_DIR:-$top/build}

# A compiler cache outside the clone survives from one clean clone to the next.
export CCACHE_DIR=${CCACHE_DIR:-$HOME/.cache/valkorn-ccache}
export CCACHE_BASEDIR=$top
export CCACHE_NOHASHDIR=1
export CCACHE_MAXSIZE=${CCACHE_MAXSIZE:-5G}

cmake -S "$top" -B "$build" -G Ninja \
    -DCMAKE_BUILD_TYPE=${VALKORN_BUILD_TYPE:-Debug} \
    -DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache \
    "$@"
cmake --build "$build" --parallel "${VALKORN_JOBS:-$(nproc)}" ${VALKORN_BUILD_TARGET:+--target "$VALKORN_BUILD_TARGET"}
