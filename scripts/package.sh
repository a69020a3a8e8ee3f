#!/bin/bash
# Builds the Debian packages as Debian builds them (dpkg-buildpackage, from
# debian/) out of a copy of this tree, and leaves them in OUT_DIR with their
# .changes and .buildinfo.
#
#   scripts/package.sh OUT_DIR
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(mkdir -p "$1" && cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# the tree as committed, with any work not yet committed, and nothing built
mkdir "$work/tovaupdate"
git ls-files -z --cached --others --exclude-standard |
    while IFS= read -r -d '' file; do
        if [[ -e "$file" ]]; then printf '%s\0' "$file"; fi
    done | xargs -0 cp --parents -t "$work/tovaupdate"
(cd "$work/tovaupdate" &&
    DEB_BUILD_OPTIONS="parallel=$(nproc) nocheck" dpkg-buildpackage -us -uc -b >"$work/build.log" 2>&1) ||
    { tail -n 60 "$work/build.log"; exit 1; }
mv "$work"/*.deb "$work"/*.changes "$work"/*.buildinfo "$out/"
ls "$out"/*.deb
