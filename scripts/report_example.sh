#!/bin/bash
# The README's example of tova-report: a made-up day of four stations of 64
# slots (20,000 records), reported as text into docs/report/day.txt and
# drawn into docs/report/day.png. Run it whenever the report changes.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh
mkdir -p docs/report
records=$(mktemp)
trap 'rm -f "$records"' EXIT
build/bench_report --write "$records" 20000
TZ=UTC build/tova-report --chart docs/report/day.png "$records" >docs/report/day.txt
ls -l docs/report
