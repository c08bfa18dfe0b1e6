#!/usr/bin/env bash
# Builds the tests with AddressSanitizer and UndefinedBehaviorSanitizer (GCC)
# in build-sanitize and runs them. Any sanitizer report fails the run: the
# runtimes abort on the first one, and the tests' whole output is searched as
# well, in case a report came from a process whose exit status was ignored.
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=$(nproc)
dir=build-sanitize
# GCC leaves float-cast-overflow out of "undefined". Divisions by zero give
# the infinities the routines expect, so float-divide-by-zero stays off.
flags="-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all -fno-omit-frame-pointer"

# The GUI tests are included when the main build has them (SANITIZE_GUI=ON or
# OFF decides otherwise).
gui=${SANITIZE_GUI:-$(sed -n 's/^LOAN_BUILD_GUI:BOOL=//p' build/CMakeCache.txt 2>/dev/null || true)}

cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=g++ \
  -DCMAKE_CXX_FLAGS="$flags" \
  -DLOAN_BUILD_GUI="${gui:-ON}" -DLOAN_BUILD_TESTS=ON
cmake --build "$dir" -j "$jobs"

# The program on an X server talks to D-Bus, whose library keeps a buffer
# until the process ends; that is the toolkit's, not a leak of ours.
cat >"$dir/leaks.supp" <<'SUPP'
leak:libdbus-1.so
SUPP

export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1
export LSAN_OPTIONS="suppressions=$PWD/$dir/leaks.supp:print_suppressions=0"
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

status=0
ctest --test-dir "$dir" --output-on-failure -j "$jobs" || status=$?

log="$dir/Testing/Temporary/LastTest.log"
pattern='runtime error:|ERROR: (Address|Leak)Sanitizer|SUMMARY: [A-Za-z]+Sanitizer'
if grep -Eq "$pattern" "$log"; then
  grep -E -B2 -A20 "$pattern" "$log" >&2
  echo "sanitizer reports in $log" >&2
  exit 1
fi
exit "$status"
