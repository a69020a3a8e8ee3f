#!/bin/bash
# An administrator's upgrade from the previous release, as apt does it: in a
# Debian 12 chroot made from BASE (piuparts' saved tarball), the previous
# release is installed by apt from OLD_REPO; then NEW_REPO is added and
# `apt upgrade` run, naming no package. Every program the previous release
# had is still there afterwards, each from its own package of this release.
#   tests/apt_upgrade_keeps_every_program.sh BASE OLD_REPO NEW_REPO WORK_DIR
set -euo pipefail
base=$1 old_repo=$2 new_repo=$3 root=$4/upgrade-root
programs=(TovaUpdate tovaflash tova-boxsim tova-station tova-report)
mkdir -p "$root"
tar -xzf "$base" -C "$root"
mkdir -p "$root/srv/old" "$root/srv/new"
# the mounts live in a namespace of their own, and go with it
unshare --mount --fork bash -s "$root" "$old_repo" "$new_repo" "${programs[@]}" <<'INSIDE'
set -euo pipefail
root=$1 old_repo=$2 new_repo=$3
shift 3
programs=("$@")
fail() { echo "FAIL: $*"; exit 1; }
mount --bind "$old_repo" "$root/srv/old"
mount --bind "$new_repo" "$root/srv/new"
mount -t proc proc "$root/proc"
cp /etc/resolv.conf "$root/etc/resolv.conf"
# apt as a Debian 12 system has it: piuparts' own settings install no
# recommended package, which an administrator's apt does (its proxy stays)
sed -i '/Install-Recommends/d' "$root/etc/apt/apt.conf.d/piuparts"
in_root_config() { chroot "$root" apt-config shell value APT::Install-Recommends/b; }
# no service starts inside the chroot
printf '#!/bin/sh\nexit 101\n' >"$root/usr/sbin/policy-rc.d"
chmod 755 "$root/usr/sbin/policy-rc.d"
in_root() { chroot "$root" env DEBIAN_FRONTEND=noninteractive LC_ALL=C.UTF-8 "$@"; }

echo 'deb [trusted=yes] file:///srv/old ./' >"$root/etc/apt/sources.list.d/old.list"
[[ "$(in_root_config)" == "value='true'" ]] ||
    fail "apt in the chroot installs no recommended package: $(in_root_config)"
in_root apt-get update -qq
in_root apt-get install -y -qq tovaupdate >"$root/install.log" 2>&1 ||
    { cat "$root/install.log"; fail "the previous release did not install"; }
for program in "${programs[@]}"; do
    [[ -x "$root/usr/bin/$program" ]] || fail "the previous release has no $program"
done
echo "tova: $(in_root dpkg-query -W -f='${Package} ${Version}' tovaupdate) with every program"

echo 'deb [trusted=yes] file:///srv/new ./' >"$root/etc/apt/sources.list.d/new.list"
in_root apt-get update -qq
in_root apt upgrade -y -q >"$root/upgrade.log" 2>&1 || { cat "$root/upgrade.log"; fail "apt upgrade failed"; }
for program in "${programs[@]}"; do
    [[ -x "$root/usr/bin/$program" ]] || { cat "$root/upgrade.log"; fail "apt upgrade took $program away"; }
done
for package in tovaupdate tovaflash tova-station tova-report; do
    status=$(in_root dpkg-query -W -f='${Status} ${Version}' "$package" 2>/dev/null) ||
        fail "apt upgrade did not bring $package"
    [[ "$status" == "install ok installed "* ]] || fail "$package: $status"
done
echo "tova: apt upgrade kept every program:" $(in_root dpkg-query -W -f='${Package} ${Version}\n' \
    tovaupdate tovaflash tova-station tova-report)
INSIDE
