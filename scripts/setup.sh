#!/usr/bin/env bash
# Installs whatever the build, the program and the tests need and is not yet on
# this machine. Safe to run again: it only installs what is missing.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
top=$(cd "$here/.." && pwd)
source "$here/dependencies.sh"

sudo_cmd=()
[[ $(id -u) -eq 0 ]] || sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive

# A first install broken off (Ctrl+C) leaves dpkg half done, and every later apt-get stops
# at once with "dpkg was interrupted, you must manually run 'dpkg --configure -a'".
dpkg_admin=${VALKORN_DPKG_ADMINDIR:-/var/lib/dpkg}

dpkg_was_interrupted() {
    local entry
    # dpkg's own mark of an interrupted run: journal entries left in its updates folder
    for entry in "$dpkg_admin"/updates/*; do
        [[ -f "$entry" && ${entry##*/} =~ ^[0-9]+$ ]] && return 0
    done
    # packages left unpacked or half configured
    [[ -n "$(dpkg --admindir="$dpkg_admin" --audit 2>/dev/null)" ]]
}

recover_interrupted_dpkg() {
    dpkg_was_interrupted || return 0
    echo "setup: an earlier package installation was interrupted; finishing it first"
    "${sudo_cmd[@]}" dpkg --configure -a
    "${sudo_cmd[@]}" apt-get install -f -y --no-install-recommends -o DPkg::Lock::Timeout=600
}

apt_install() {
    echo "setup: installing $*"
    # tshark would ask whether ordinary users may capture; they need not.
    echo 'wireshark-common wireshark-common/install-setuid boolean false' \
        | "${sudo_cmd[@]}" debconf-set-selections
    "${sudo_cmd[@]}" apt-get update -o DPkg::Lock::Timeout=600
    "${sudo_cmd[@]}" apt-get install -y --no-install-recommends -o DPkg::Lock::Timeout=600 "$@"
}

missing_apt_packages() {
    local package status
    for package in "$@"; do
        status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
        [[ "$status" == "install ok installed" ]] || echo "$package"
    done
}

install_apt_packages() {
    local missing=() light=()
    mapfile -t missing < <(missing_apt_packages "${VALKORN_APT_PACKAGES[@]}")
    if ! command -v npm >/dev/null; then
        missing+=("${VALKORN_NODE_PACKAGES[@]}")
    fi
    ((${#missing[@]})) || return 0

    if ((${#missing[@]} > 20)); then
        echo "setup: installing ${#missing[@]} Debian packages; with what they need, several hundred on a new"
        echo "setup: machine, which takes some minutes. Interrupted, the next run of either command goes on."
    fi
    # The light alternatives go first, so that apt takes them to satisfy an "a | b" dependency;
    # when they cannot be installed, apt chooses as it would have.
    mapfile -t light < <(missing_apt_packages "${VALKORN_APT_LIGHT_ALTERNATIVES[@]}")
    if ((${#light[@]})); then
        apt_install "${light[@]}" || echo "setup: the light alternatives ${light[*]} could not be installed; going on"
    fi
    apt_install "${missing[@]}"
}

main() {
    recover_interrupted_dpkg
    install_apt_packages
    install_font_packages
    install_azurite
}

# The npm packages land in external/fonts (git-ignored), where the build takes the
# fonts from. All are installed together: npm drops packages it was not asked for.
install_font_packages() {
    local folder=$top/external/fonts spec name version installed missing=0
    for spec in "${VALKORN_NPM_PACKAGES[@]}"; do
        name=${spec%@*}
        version=${spec##*@}
        installed=$(node -p "require(process.argv[1]).version" \
            "$folder/node_modules/$name/package.json" 2>/dev/null || true)
        [[ "$installed" == "$version" ]] || missing=1
    done
    ((missing)) || return 0
    echo "setup: installing ${VALKORN_NPM_PACKAGES[*]} into $folder"
    mkdir -p "$folder"
    # Fonts only: no package may run an install script.
    npm install --prefix "$folder" --no-save --no-package-lock --ignore-scripts \
        --no-audit --no-fund "${VALKORN_NPM_PACKAGES[@]}"
}

# The storage emulator lands in external/node (git-ignored), apart from the fonts: npm
# drops from a folder whatever it was not asked for in the same run.
install_azurite() {
    local folder=$top/external/node name=${VALKORN_AZURITE_PACKAGE%@*} version=${VALKORN_AZURITE_PACKAGE##*@}
    local installed
    installed=$(node -p "require(process.argv[1]).version" \
        "$folder/node_modules/$name/package.json" 2>/dev/null || true)
    [[ "$installed" == "$version" ]] && return 0
    echo "setup: installing $VALKORN_AZURITE_PACKAGE into $folder"
    mkdir -p "$folder"
    npm install --prefix "$folder" --no-save --no-package-lock --ignore-scripts --no-audit --no-fund \
        "$VALKORN_AZURITE_PACKAGE"
}

# Sourced (as the setup test does), it only defines the functions.
if [[ "${BASH_SOURCE[0]}" == "$0" ]]; then
    main
fi
