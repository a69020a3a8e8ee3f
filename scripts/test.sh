#!/bin/bash
# Installs what is missing, builds with warnings as errors, checks the format
# and clang-tidy's findings, and runs every test headless: once as built
# (with the Debian packages built and tried, and piuparts over them), once
# more under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
# warnings are errors here, and clang-tidy reads the compile commands
cmake -S . -B build -DCMAKE_COMPILE_WARNING_AS_ERROR=ON -DCMAKE_EXPORT_COMPILE_COMMANDS=ON
scripts/build.sh
scripts/quality.sh
(cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)")

echo "== the packages installed, upgraded and purged in a Debian 12 chroot (piuparts)"
# the package test left them in build/packages; the chroot comes from the
# mirror this machine's apt uses
mirror=$(scripts/debian-mirror.sh) || mirror=""
if [[ -n "$mirror" ]] && curl -fsI --max-time 20 "$mirror/dists/bookworm/Release" >/dev/null; then
    scripts/piuparts.sh build/packages
else
    echo "skipped: $mirror does not answer; scripts/piuparts.sh before any release"
fi

echo "== the same suite under AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOVA_SANITIZE=ON \
    -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
cmake --build build-asan -j"$(nproc)"
# every report fails its test; only Qt's offscreen platform plugin may leak
export ASAN_OPTIONS=detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
(cd build-asan && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)")
