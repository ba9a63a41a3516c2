#!/usr/bin/env bash
# Installs whatever the build, the program and the tests need and is not yet on
# this machine. Safe to run again: it only installs what is missing.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/dependencies.sh"

# Installed, or provided by an installed package (Node.js builds that bring npm along).
provided=$(dpkg-query -W -f='${Status} ${Provides}\n' 2>/dev/null | grep '^install ok installed' || true)
is_installed() {
    local status
    status=$(dpkg-query -W -f='${Status}' "$1" 2>/dev/null || true)
    [[ "$status" == "install ok installed" ]] || grep -Eq "[ ,]$1( |,|\$)" <<<"$provided"
}

missing=()
for package in "${VALKORN_APT_PACKAGES[@]}"; do
    is_installed "$package" || missing+=("$package")
done

if ((${#missing[@]})); then
    echo "setup: installing ${missing[*]}"
    sudo_cmd=()
    [[ $(id -u) -eq 0 ]] || sudo_cmd=(sudo)
    export DEBIAN_FRONTEND=noninteractive
    "${sudo_cmd[@]}" apt-get update -o DPkg::Lock::Timeout=600
    "${sudo_cmd[@]}" apt-get install -y --no-install-recommends -o DPkg::Lock::Timeout=600 "${missing[@]}"
fi

# The blob storage emulator that the cloud library's tests run against; from the npm
# registry into a git-ignored folder, only when it is not there yet.
install_azurite() {
    local top prefix version=3.37.0
    top=$(cd "$here/.." && pwd)
    prefix="$top/external/node"
    if [[ -x "$prefix/node_modules/.bin/azurite-blob" ]] \
        && grep -q "\"version\": \"$version\"" "$prefix/node_modules/azurite/package.json" 2>/dev/null; then
        return
    fi
    echo "setup: installing azurite $version into $prefix"
    mkdir -p "$prefix"
    npm install --prefix "$prefix" --no-audit --no-fund --no-save "azurite@$version"
}
install_azurite
