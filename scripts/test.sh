#!/usr/bin/env bash
# Builds everything and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

jobs=$(nproc)
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

# Slower checks, after the suite itself: the tests under the sanitizers and
# the window's tests under memcheck, the suites under other locales, and a
# bounded fuzzing run of the conversions.
bash scripts/sanitize.sh
bash scripts/valgrind.sh
bash scripts/locale-check.sh
bash scripts/fuzz.sh
