#!/bin/bash
# Prints the Debian mirror this machine's apt takes Debian 12 from: the first
# URI of its sources (deb822 .sources or one-line .list) that serves bookworm,
# security updates aside. A line's PCs often see a local mirror alone.
# TOVA_DEBIAN_MIRROR, when set, names another.
set -euo pipefail
if [[ -n "${TOVA_DEBIAN_MIRROR:-}" ]]; then
    echo "$TOVA_DEBIAN_MIRROR"
    exit 0
fi
shopt -s nullglob
for file in /etc/apt/sources.list.d/*.sources; do
    # a stanza at a time: its URIs and its suites
    mirror=$(awk '
        /^[[:space:]]*$/ { if (uri != "" && suites ~ /(^| )bookworm( |$)/) { print uri; exit }
                           uri = ""; suites = "" }
        /^URIs:/ { uri = $2 }
        /^Suites:/ { $1 = ""; suites = $0 " " }
        END { if (uri != "" && suites ~ /(^| )bookworm( |$)/) print uri }' "$file" | head -n 1)
    if [[ -n "$mirror" ]]; then
        echo "${mirror%/}"
        exit 0
    fi
done
for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [[ -f "$file" ]] || continue
    mirror=$(awk '$1 == "deb" {
            for (i = 2; i <= NF; ++i) if ($i !~ /^\[/ && $i !~ /\]$/) break
            if ($(i + 1) == "bookworm") { print $i; exit } }' "$file")
    if [[ -n "$mirror" ]]; then
        echo "${mirror%/}"
        exit 0
    fi
done
echo "no Debian 12 mirror in this machine's apt sources: set TOVA_DEBIAN_MIRROR" >&2
exit 1
