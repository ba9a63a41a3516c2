#!/bin/bash
# The setup's recovery from an interrupted package installation and the order of its
# installs, run against a dpkg folder of its own and stand-ins for dpkg, dpkg-query,
# apt-get and debconf-set-selections, so that this machine's packages stay untouched.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/bin" "$work/admin/updates"

# Each stand-in notes its call; dpkg --audit prints the file "audit" when there is one.
# debconf-set-selections reads the selections from its input, as the real one does (a stand-in
# that left the setup's pipe unread could end its writer with SIGPIPE).
for tool in dpkg dpkg-query apt-get debconf-set-selections; do
    cat > "$work/bin/$tool" <<STANDIN
#!/bin/sh
echo "$tool \$*" >> "$work/calls"
case "\$*" in *--audit*) cat "$work/audit" 2>/dev/null ;; esac
[ "$tool" != debconf-set-selections ] || cat > /dev/null
exit 0
STANDIN
    chmod +x "$work/bin/$tool"
done
export PATH="$work/bin:$PATH" VALKORN_DPKG_ADMINDIR="$work/admin"

# shellcheck source=../scripts/setup.sh
source "$top/scripts/setup.sh"
sudo_cmd=()

fail() {
    echo "FAIL: $*"
    cat "$work/calls" 2>/dev/null
    exit 1
}

recovered() {
    rm -f "$work/calls"
    recover_interrupted_dpkg > /dev/null
    grep -qx 'dpkg --configure -a' "$work/calls" 2>/dev/null
}

recovered && fail "a clean dpkg state needs no recovery"

touch "$work/admin/updates/0007"
recovered || fail "dpkg's journal in its updates folder marks an interrupted run"
grep -q '^apt-get install -f -y' "$work/calls" || fail "broken dependencies are mended after dpkg --configure -a"
rm "$work/admin/updates/0007"

touch "$work/admin/updates/tmp.i"
recovered && fail "only numbered journal entries mark an interrupted run"

echo "The following packages are only half configured" > "$work/audit"
recovered || fail "half-configured packages need the recovery too"
rm "$work/audit"

# Everything missing: the light alternative is installed on its own, before the rest.
rm -f "$work/calls"
install_apt_packages > "$work/output"
installs=$(grep '^apt-get install' "$work/calls")
[[ $(echo "$installs" | wc -l) -eq 2 ]] || fail "two installs expected"
[[ $(echo "$installs" | head -1) == *" python3-munkres" ]] || fail "the light alternative goes first, alone"
[[ $(echo "$installs" | tail -1) == *" python3-fonttools "* ]] || fail "then the whole list"
grep -q 'several hundred' "$work/output" || fail "the long first install is announced"
echo "PASS"
