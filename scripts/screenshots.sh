#!/bin/bash
# Renders the main window and the result dialogs, in both languages, into
# docs/screenshots/. Run it whenever the look changes.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
scripts/build.sh
QT_QPA_PLATFORM=offscreen build/screenshots docs/screenshots
ls docs/screenshots
