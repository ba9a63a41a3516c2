#!/bin/sh
# Runs the given test programs in a network namespace of their own with nothing but
# loopback, as on a container or machine without networking. Exits 77 (skipped) where no
# such namespace can be made, e.g. without the right to make one.
unshare --net true 2>/dev/null || exit 77
exec unshare --net sh -c 'ip link set lo up || exit 1
for test in "$@"; do "$test" || exit 1; done' loopbackonly "$@"
