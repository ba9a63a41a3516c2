#!/bin/sh
# Runs a test program with VALKORN_FULL_DISK naming an empty file system of its own (a tmpfs
# of 1 MiB in a mount namespace), which the test fills when it wants the disk full. Exits 77
# (skipped) where no such namespace can be made, e.g. without the right to make one.
unshare --user --map-root-user --mount true 2>/dev/null || exit 77
folder=$(mktemp -d) || exit 1
trap 'rmdir "$folder"' EXIT
unshare --user --map-root-user --mount sh -c '
folder=$1
shift
mount -t tmpfs -o size=1m tmpfs "$folder" || exit 1
VALKORN_FULL_DISK=$folder "$@"' fulldisk "$folder" "$@"
