#!/usr/bin/env bash
# Measures .ci/run as CI meets it: a clean clone of this tree's HEAD, limited to a few cores
# (default two: taskset -c 0,1, VALKORN_JOBS=2), first cold (an empty compiler cache of its
# own), then warm (a second clean clone with the cache the first run filled). Prints both
# wall-clock times and the ten slowest tests of each build folder.
#
# Usage: scripts/measureci.sh [--cores LIST] [--load CORE] [--busy] [--work DIR]
#                             [--only cold|warm] [ctest arguments]
#   --cores LIST  the processors to run on (taskset -c), VALKORN_JOBS is their number
#   --load CORE   a competing process for the whole measurement: a busy loop pinned to that
#                 processor (taskset -c CORE), e.g. --cores 0,1 --load 0 leaves the run a
#                 core and a half; it is stopped when the script ends
#   --busy        the machine's other processors busy as a developer's machine or a shared CI
#                 host is: on every processor outside --cores, a clean clone of the same HEAD
#                 builds the project (Release, with its tests, no compiler cache) and runs its
#                 tests, again and again until the measurement ends; its logs are busy-*.log
#   --work DIR    where the clones and the cache go (default: a new folder under /tmp);
#                 a cache already there is used as it stands, so --only warm can follow
#   --only WHICH  one of the two runs
#   --cache DIR   the compiler cache to use instead of one of its own (e.g. to try the
#                 script out warm with ~/.cache/valkorn-ccache; never emptied then)
#   ctest arguments narrow the suite, e.g. -R 'tst_canlib|tst_toolkitqml' to try this
#   script out; the builds are whole either way.
# The clones take the fonts and the storage emulator (external/) from this tree when it has
# them, so that the figures do not depend on the npm registry's speed.
set -uo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cores=0,1
work=
only=
cache=
load=
busy=0
while (($#)); do
    case $1 in
    --cores) cores=$2; shift 2 ;;
    --load) load=$2; shift 2 ;;
    --busy) busy=1; shift ;;
    --work) work=$2; shift 2 ;;
    --only) only=$2; shift 2 ;;
    --cache) cache=$2; shift 2 ;;
    *) break ;;
    esac
done
[[ -n $work ]] || work=$(mktemp -d /tmp/valkorn-measureci.XXXXXX)
mkdir -p "$work"
jobs=$(taskset -c "$cores" nproc)
own_cache=0
[[ -n $cache ]] || { cache=$work/ccache; own_cache=1; }

# run <name>: one clean clone and .ci/run in it; prints the seconds it took.
run() {
    local name=$1 clone=$work/$1
    shift
    rm -rf "$clone"
    git clone --quiet --no-hardlinks "$top" "$clone" || return 1
    git -C "$clone" checkout --quiet "$(git -C "$top" rev-parse HEAD)" || return 1
    [[ -e $top/external ]] && ln -s "$(readlink -f "$top/external")" "$clone/external"
    local start end status
    start=$(date +%s)
    CCACHE_DIR=$cache VALKORN_JOBS=$jobs taskset -c "$cores" bash "$clone/.ci/run" "$@" \
        >"$work/$name.log" 2>&1
    status=$?
    end=$(date +%s)
    echo "$name: $((end - start)) s ($(((end - start) / 60)) min $(((end - start) % 60)) s), exit status $status," \
        "log $work/$name.log"
}

# The ten slowest tests of a run's build folder, from CTest's own record of the run.
slowest() {
    local log=$1
    [[ -f $log ]] || return 0
    echo "  ten slowest in ${log%/Testing/*}:"
    grep -E '^[0-9]+/[0-9]+ Test: |^Test time = ' "$log" | paste - - \
        | sed -E 's|^[0-9]+/[0-9]+ Test: ([^[:space:]]+).*Test time = +([0-9.]+) sec.*|\2 \1|' \
        | sort -rn | head -10 | awk '{ printf "    %8.1f s  %s\n", $1, $2 }'
}

# The processors of a taskset list ("0,2-3") one a line.
processors() {
    local part
    for part in ${1//,/ }; do
        if [[ $part == *-* ]]; then seq "${part%-*}" "${part#*-}"; else echo "$part"; fi
    done
}

# The processes of a session, one a line: /proc/PID/stat is "PID (name) state ppid pgrp
# session …", and the name may hold spaces and parentheses.
session_members() {
    local stat line session
    for stat in /proc/[0-9]*/stat; do
        line=$(<"$stat") 2>/dev/null || continue
        read -r _ _ _ session _ <<<"${line##*) }"
        [[ $session == "$1" ]] && { stat=${stat#/proc/}; echo "${stat%/stat}"; }
    done
}

# The competing work is stopped when the script ends, however it ends. Each competitor leads
# a session of its own, and whatever it started goes with it.
competitors=()
stop_competitors() {
    local pid
    for pid in "${competitors[@]}"; do
        kill -TERM $(session_members "$pid") 2>/dev/null
    done
    for pid in "${competitors[@]}"; do
        wait "$pid" 2>/dev/null
    done
}
trap stop_competitors EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# One busy loop on that processor.
if [[ -n $load ]]; then
    setsid taskset -c "$load" sh -c 'while :; do :; done' &
    competitors+=($!)
fi

# A developer's day beside the run: the project built and its tests run in a clone of its
# own on every other processor, round after round. No compiler cache, so that each round
# compiles; its own build folder, home folders and virtual CAN buses, so that nothing of it
# meets the measured run but the processors, the memory and the disk it shares.
others=
if ((busy)); then
    others=$(comm -23 <(seq 0 $(($(nproc --all) - 1)) | sort) <(processors "$cores" | sort) | sort -n | paste -sd,)
    if [[ -z $others ]]; then
        echo "measureci: --busy needs processors outside --cores $cores" >&2
        exit 2
    fi
    busy_clone=$work/busy
    rm -rf "$busy_clone"
    git clone --quiet --no-hardlinks "$top" "$busy_clone" && git -C "$busy_clone" checkout --quiet "$(git -C "$top" rev-parse HEAD)" \
        || exit 1
    [[ -e $top/external ]] && ln -s "$(readlink -f "$top/external")" "$busy_clone/external"
    busy_jobs=$(taskset -c "$others" nproc)
    setsid taskset -c "$others" bash -c '
        clone=$1 jobs=$2 round=0
        while :; do
            round=$((round + 1))
            rm -rf "$clone/build-busy"
            CCACHE_DISABLE=1 VALKORN_JOBS=$jobs VALKORN_SANITIZE=OFF VALKORN_BUILD_TYPE=Release \
                VALKORN_BUILD_DIR="$clone/build-busy" bash "$clone/scripts/test.sh" >"$clone/../busy-$round.log" 2>&1
        done' busy "$busy_clone" "$busy_jobs" &
    competitors+=($!)
fi

echo "measuring .ci/run on cores $cores (VALKORN_JOBS=$jobs)${load:+ with a busy loop on core $load}${others:+,"\
    "with the project built and tested on processors $others beside it} in $work"
for which in cold warm; do
    [[ -z $only || $only == "$which" ]] || continue
    [[ $which == cold && -z $only && $own_cache == 1 ]] && rm -rf "$cache"
    run "$which" "$@"
    for folder in build build-release; do
        slowest "$work/$which/$folder/Testing/Temporary/LastTest.log"
    done
done
