#!/bin/bash
# Each program given must run without Qt's GUI libraries: a factory PC
# without a desktop runs the headless tools.
set -euo pipefail
status=0
for program in "$@"; do
    libraries=$(ldd "$program")
    if grep -E 'libQt5(Gui|Widgets|OpenGL|XcbQpa)|libX11|libGL' <<<"$libraries"; then
        echo "FAIL: $program needs a GUI library (above)"
        status=1
    elif ! grep -q 'libQt5Core' <<<"$libraries"; then
        echo "FAIL: $program: ldd shows no Qt at all, so this check proves nothing"
        status=1
    else
        echo "ok: $(basename "$program") needs no GUI library"
    fi
done
exit $status
