#!/bin/bash
# Installs, upgrades and purges the packages as Debian tests them: piuparts
# in a Debian 12 chroot made by debootstrap from the mirror this machine's
# apt uses (scripts/debian-mirror.sh; TOVA_DEBIAN_MIRROR names another).
#   - each package alone: installed and purged, nothing left behind;
#   - all four over the previous release, installed by apt from a local
#     repository, with its station enabled and its settings changed: no file
#     lost, the settings and the enabled station kept, then purged;
#   - the previous release upgraded by `apt upgrade` from a repository of
#     the new packages: every program it had is still there.
#
#   scripts/piuparts.sh [PACKAGES_DIR]
# PACKAGES_DIR holds the .deb files of this tree (scripts/package.sh builds
# them when it is not given). The previous release is built once from its
# commit and kept in ~/.cache/tovaupdate.
set -euo pipefail
cd "$(dirname "$0")/.."
source=$PWD
mirror=$(scripts/debian-mirror.sh)
# the commit that built 1.7-1, the last release as one package (CPack)
previous_commit=162434610f79dd2c5e7f451a512f319241c23b01
previous_version=1.7-1
cache=${XDG_CACHE_HOME:-$HOME/.cache}/tovaupdate
work=$(mktemp -d /var/tmp/tova-piuparts.XXXXXX)
trap 'git -C "$source" worktree remove --force "$work/previous-tree" 2>/dev/null || true; rm -rf "$work"' EXIT
start=$(date +%s)

if [[ $# -ge 1 ]]; then
    debs=$(cd "$1" && pwd)
else
    debs=$work/debs
    scripts/package.sh "$debs" >/dev/null
fi
new=()
for package in tovaflash tova-station tovaupdate tova-report; do
    new+=("$(ls "$debs/${package}"_*.deb)")
done

echo "== the previous release, $previous_version"
previous=$cache/previous-$previous_version
if ! ls "$previous"/*.deb >/dev/null 2>&1; then
    git worktree add --detach "$work/previous-tree" "$previous_commit" >/dev/null
    tree=$work/previous-tree
    # its own build, without its tests: only what its package installs
    cmake -S "$tree" -B "$work/previous-build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON >/dev/null
    cmake --build "$work/previous-build" -j"$(nproc)" --target TovaUpdate tovaflash \
        tova-station tova-boxsim tova-report packaging_files >/dev/null
    (cd "$work/previous-build" && cpack -G DEB -B "$work/previous-out" >/dev/null)
    mkdir -p "$previous"
    mv "$work"/previous-out/*.deb "$previous/"
fi
ls "$previous"/*.deb
# a repository apt reads inside the chroot
repo=$work/repo
mkdir "$repo"
cp "$previous"/*.deb "$repo/"
(cd "$repo" && dpkg-scanpackages --multiversion . >Packages 2>/dev/null)

echo "== the Debian 12 chroot"
base=$work/bookworm.tar.gz
# merged /usr, as every Debian 12 system is (piuparts makes it apart unless told)
piuparts_options=(--distribution bookworm --mirror "$mirror" --merged-usr
    --scriptsdir "$source/tests/piuparts" --warn-on-debsums-errors
    --log-level dump)
log=$work/piuparts.log
run() {
    local what=$1
    shift
    echo "-- $what"
    rm -f "$log"
    if ! piuparts "${piuparts_options[@]}" --logfile "$log" "$@" >/dev/null 2>&1; then
        grep -E 'FAIL|ERROR|ERR|^  ' "$log" | tail -n 40
        mkdir -p "$cache" && cp "$log" "$cache/piuparts-failed.log"
        echo "FAIL: piuparts: $what (the log: $cache/piuparts-failed.log)"
        exit 1
    fi
    # the outcome, and what the check in the chroot said
    grep -E 'INFO: PASS|tova: ' "$log" | sed 's/^.*\(PASS\|tova\): /\1: /' | sort -u || true
}

# the upgrade test makes the chroot once, and the others start from it
run "every package over $previous_version from apt, then purged" \
    --save "$base" \
    --extra-repo "deb [trusted=yes] file://$repo ./" --bindmount "$repo" \
    "${new[@]}"
# piuparts installs the new packages by name; an administrator runs apt upgrade
echo "-- $previous_version upgraded by apt upgrade, naming no package"
new_repo=$work/new-repo
mkdir "$new_repo"
cp "${new[@]}" "$new_repo/"
(cd "$new_repo" && dpkg-scanpackages --multiversion . >Packages 2>/dev/null)
tests/apt_upgrade_keeps_every_program.sh "$base" "$repo" "$new_repo" "$work"
for deb in "${new[@]}"; do
    run "$(basename "$deb"): installed and purged" --basetgz "$base" --no-upgrade-test "$deb"
done
echo "piuparts: every test passed in $(($(date +%s) - start)) s"
