#!/bin/sh
# The leak check of the tests without a window, as they run (offscreen, under CTest's X
# server): a scene drawn there maps no GL driver, whose memory the check could no longer name
# once the driver is unloaded at exit and would blame on the test, and a leak of our own code
# still fails the program that has it.
#   leakcheck.sh PROBE SANITIZED
probe=$1
sanitized=$2

output=$("$probe" 2>&1)
status=$?
if [ "$status" -ne 0 ]; then
    echo "the probe ended with $status drawing its scene:"
    echo "$output"
    exit 1
fi
if echo "$output" | grep -q '^mapped: '; then
    echo "drawing offscreen mapped a GL driver:"
    echo "$output" | grep '^mapped: '
    exit 1
fi
echo "drawn offscreen without a GL driver, no leak reported"

[ "$sanitized" = 1 ] || exit 0
output=$("$probe" --leak 2>&1)
status=$?
if [ "$status" -eq 0 ] || ! echo "$output" | grep -q 'Direct leak of 96 byte'; then
    echo "a leak of the probe's own was not reported (exit status $status):"
    echo "$output"
    exit 1
fi
# The report's frame in the probe: by name where a symbolizer is installed, else by module.
if ! echo "$output" | grep -Eq 'leakOnPurpose|/leakprobe\+0x'; then
    echo "the leak report does not name the probe:"
    echo "$output"
    exit 1
fi
echo "the probe's own leak was reported and failed it"
