#!/bin/bash
# Renders the main window, the result dialogs and the station window with
# eight virtual boxes, in both languages, into
# docs/screenshots/. Run it whenever the look changes.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
scripts/build.sh
QT_QPA_PLATFORM=offscreen build/screenshots docs/screenshots
QT_QPA_PLATFORM=offscreen build/station_screenshots docs/screenshots
ls docs/screenshots
