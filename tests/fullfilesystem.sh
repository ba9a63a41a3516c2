#!/bin/sh
# Runs a command with a small file system of its own (tmpfs of SIZE) over each FOLDER, in a
# mount namespace that nothing outside the command sees, so that a test can fill them as a
# full disk is filled; with "ro" for SIZE each FOLDER is itself, read-only, as a home on a
# read-only drive is. Exits 77 (skipped) where no mount namespace can be made: as root a
# mount namespace will do, otherwise a user namespace maps the user to root within it.
# A FOLDER given as +FOLDER stays as it is (writable) inside another FOLDER made read-only,
# as a home under /tmp does when /tmp is.
#
#   tests/fullfilesystem.sh SIZE|ro [+]FOLDER... -- COMMAND [ARGUMENT...]
set -eu
if [ "${VALKORN_FULL_FILE_SYSTEM_NAMESPACE:-}" != 1 ]; then
    export VALKORN_FULL_FILE_SYSTEM_NAMESPACE=1
    if unshare --mount true 2>/dev/null; then
        exec unshare --mount sh "$0" "$@"
    fi
    if unshare --user --map-root-user --mount true 2>/dev/null; then
        exec unshare --user --map-root-user --mount sh "$0" "$@"
    fi
    echo "no mount namespace can be made here" >&2
    exit 77
fi
size=$1
shift
# A mount of its own first: a later read-only remount of a folder around it leaves it be.
for folder in "$@"; do
    [ "$folder" = -- ] && break
    case $folder in
    +*) mount --bind "${folder#+}" "${folder#+}" ;;
    esac
done
while [ "$1" != "--" ]; do
    case $1 in
    +*)
        shift
        continue
        ;;
    esac
    mkdir -p "$1"
    if [ "$size" = ro ]; then
        # With the mounts within it, which keep what they are.
        mount --rbind "$1" "$1"
        mount -o remount,bind,ro "$1"
    else
        mount -t tmpfs -o "size=$size,mode=0700" tmpfs "$1"
    fi
    shift
done
shift
exec "$@"
