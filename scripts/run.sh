#!/bin/bash
# Installs what is missing, builds, and starts TovaUpdate.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
scripts/build.sh TovaUpdate
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
    echo "No display here: starting TovaUpdate on a virtual one (xvfb-run)." >&2
    exec xvfb-run -a build/TovaUpdate
fi
exec build/TovaUpdate
