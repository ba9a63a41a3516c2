#!/usr/bin/env bash
# Measures .ci/run as CI meets it: a clean clone of this tree's HEAD, limited to a few cores
# (default two: taskset -c 0,1, VALKORN_JOBS=2), first cold (an empty compiler cache of its
# own), then warm (a second clean clone with the cache the first run filled). Prints both
# wall-clock times and the ten slowest tests of each build folder.
#
# Usage: scripts/measureci.sh [--cores LIST] [--load CORE] [--work DIR] [--only cold|warm]
#                             [ctest arguments]
#   --cores LIST  the processors to run on (taskset -c), VALKORN_JOBS is their number
#   --load CORE   a competing process for the whole measurement: a busy loop pinned to that
#                 processor (taskset -c CORE), e.g. --cores 0,1 --load 0 leaves the run a
#                 core and a half; it is stopped when the script ends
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
while (($#)); do
    case $1 in
    --cores) cores=$2; shift 2 ;;
    --load) load=$2; shift 2 ;;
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

# The competing load: one busy loop on that processor until this script ends.
if [[ -n $load ]]; then
    taskset -c "$load" sh -c 'while :; do :; done' &
    busy=$!
    trap 'kill "$busy" 2>/dev/null; wait "$busy" 2>/dev/null' EXIT
    trap 'exit 130' INT
    trap 'exit 143' TERM
fi

echo "measuring .ci/run on cores $cores (VALKORN_JOBS=$jobs)${load:+ with a busy loop on core $load} in $work"
for which in cold warm; do
    [[ -z $only || $only == "$which" ]] || continue
    [[ $which == cold && -z $only && $own_cache == 1 ]] && rm -rf "$cache"
    run "$which" "$@"
    for folder in build build-release; do
        slowest "$work/$which/$folder/Testing/Temporary/LastTest.log"
    done
done
