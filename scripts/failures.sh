#!/usr/bin/env bash
# What went wrong in the last CTest run of a build folder, in a few lines per failed test:
# its verdict, Qt Test's failures with their places and the sanitizers' reports. A failed
# test's whole output stands in the run's log (and in Testing/Temporary/LastTest.log); a
# CI log shown only in part keeps this summary, which comes last.
# Usage: scripts/failures.sh BUILD_FOLDER
set -euo pipefail
log=${1:?build folder}/Testing/Temporary/LastTest.log
[[ -f $log ]] || exit 0
awk -v folder="$1" '
    # "12/123 Testing: name" opens a test, the line after "Test time" and its rule closes it.
    /^[0-9]+\/[0-9]+ Testing: / { name = $3; n = 0; timed = 0; next }
    /^Test time = / { timed = 1; next }
    timed == 1 && /^-+$/ { timed = 2; next }
    timed == 2 {
        timed = 0
        if ($0 != "Test Passed.") {
            if (!failed++) print "Failed tests in " folder ":"
            print "--- " name ": " $0
            for (i = 1; i <= n; ++i) print "    " lines[i]
        }
        next
    }
    # The last warnings of the function running, shown before its failure: a helper that
    # gives up says there why.
    /^PASS   : / { w = 0; keep = 0; next }
    /^QWARN  : / {
        text = $0
        # The colours of the log, which Qt Test writes with "?" for the escape.
        gsub(/(\033|[?])\[[0-9;]*m/, "", text)
        warns[w++ % 4] = substr(text, 1, 300)
        keep = 0
        next
    }
    # Kept of the output: failures with the lines that explain them, fatal messages,
    # sanitizer reports and the totals.
    /^FAIL!|^QFATAL|^ERROR: |runtime error: |^SUMMARY: |^Totals: |Segmentation fault|Aborted/ {
        if (/^FAIL!/) {
            for (j = w > 4 ? w - 4 : 0; j < w; ++j) if (n < 60) lines[++n] = warns[j % 4]
            w = 0
        }
        keep = /^FAIL!/ ? 4 : 0
        if (n < 60) lines[++n] = substr($0, 1, 400)
        next
    }
    keep > 0 && /^   / { --keep; if (n < 60) lines[++n] = substr($0, 1, 400); next }
    { keep = 0 }
' "$log"
