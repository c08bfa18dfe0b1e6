#!/usr/bin/env bash
# Builds everything and runs every test.
#
#   bash scripts/test.sh           the whole check, as CI runs it
#   bash scripts/test.sh --quick   the build and the suite (ctest) only, for
#                                  a developer's edit-and-test loop; it skips
#                                  the sanitizers, memcheck, the locales and
#                                  the fuzzing, so it is no substitute for the
#                                  whole check before a commit
set -euo pipefail
cd "$(dirname "$0")/.."

quick=false
case "${1:-}" in
  "") ;;
  --quick) quick=true ;;
  *)
    echo "usage: $0 [--quick]" >&2
    exit 2
    ;;
esac

bash scripts/install-deps.sh

jobs=$(nproc)
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"
if $quick; then exit 0; fi

# Slower checks, after the suite itself: the tests under the sanitizers and
# the window's tests under memcheck, the suites under other locales, and a
# bounded fuzzing run of the conversions.
bash scripts/sanitize.sh
bash scripts/valgrind.sh
bash scripts/locale-check.sh
bash scripts/fuzz.sh
