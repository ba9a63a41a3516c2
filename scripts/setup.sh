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

apt_install() {
    echo "setup: installing $*"
    # tshark would ask whether ordinary users may capture; they need not.
    echo 'wireshark-common wireshark-common/install-setuid boolean false' \
        | "${sudo_cmd[@]}" debconf-set-selections
    "${sudo_cmd[@]}" apt-get update -o DPkg::Lock::Timeout=600
    "${sudo_cmd[@]}" apt-get install -y --no-install-recommends -o DPkg::Lock::Timeout=600 "$@"
}

install_apt_packages() {
    local missing=() package status
    for package in "${VALKORN_APT_PACKAGES[@]}"; do
        status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
        [[ "$status" == "install ok installed" ]] || missing+=("$package")
    done
    if ! command -v npm >/dev/null; then
        missing+=("${VALKORN_NODE_PACKAGES[@]}")
    fi
    if ((${#missing[@]})); then
        apt_install "${missing[@]}"
    fi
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

install_apt_packages
install_font_packages
install_azurite
