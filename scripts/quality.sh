#!/bin/bash
# The habits the code keeps, checked over every source file: the project's
# format, and no clang-tidy finding (.clang-tidy). Needs build/ configured
# with compile commands, as scripts/test.sh does. Any finding fails.
set -euo pipefail
cd "$(dirname "$0")/.."
# every C++ file git tracks, and those about to be added
mapfile -t sources < <(git ls-files --cached --others --exclude-standard '*.cpp' '*.h' | sort)
echo "== clang-format over ${#sources[@]} files"
clang-format --dry-run -Werror "${sources[@]}"
echo "== clang-tidy over every compiled file"
mapfile -t folders < <(printf '%s\n' "${sources[@]}" | cut -d/ -f1 | sort -u)
pattern="$PWD/($(IFS='|'; echo "${folders[*]}"))/"
run-clang-tidy -quiet -p build -j "$(nproc)" "$pattern" > build/clang-tidy.log 2>&1 || {
    sed 's/\x1b\[[0-9;]*m//g' build/clang-tidy.log | grep -E "(warning|error): " >&2
    exit 1
}
echo "clang-tidy: no findings"
