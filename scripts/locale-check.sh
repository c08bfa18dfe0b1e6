#!/usr/bin/env bash
# Runs the tests in build/ (the GUI tests too when they were built) under a
# decimal-comma locale and a Chinese one, as the program runs for such users,
# and requires the same verdicts as under C.UTF-8 with nothing skipped.
set -euo pipefail
cd "$(dirname "$0")/.."

locales=(de_DE.UTF-8 zh_CN.UTF-8)
work=build/locale-check
jobs=$(nproc)

for wanted in "${locales[@]}"; do
  if ! locale -a | grep -qix "${wanted%%.*}.utf8"; then
    echo "locale $wanted is not installed (scripts/install-deps.sh generates it)" >&2
    exit 1
  fi
done
if [ "$(LC_ALL=de_DE.UTF-8 locale decimal_point)" != "," ]; then
  echo "de_DE.UTF-8 does not give a decimal comma" >&2
  exit 1
fi

if [ ! -f build/CMakeCache.txt ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build build -j "$jobs"
mkdir -p "$work"

# The core tests never call setlocale(LC_ALL, ""), but the program does (Qt
# does it on start-up). Preloaded, this makes every test process take the
# locale from the environment, and refuse to run if it is not installed.
cat >"$work/from_environment.cpp" <<'CPP'
#include <clocale>
#include <cstdio>
#include <cstdlib>
__attribute__((constructor)) static void LocaleFromEnvironment() {
  if (std::setlocale(LC_ALL, "") == nullptr) {
    std::fputs("the locale named in the environment is not installed\n", stderr);
    std::_Exit(2);
  }
}
CPP
g++ -shared -fPIC -O2 -o "$work/from_environment.so" "$work/from_environment.cpp"
preload="$PWD/$work/from_environment.so"

if ctest --test-dir build -N -R '^gui\.' | grep -q 'Total Tests: 0'; then
  echo "no GUI tests in build/: checking the core tests only"
fi

# The verdict lines of GoogleTest and QTest, without timings.
verdicts() {
  grep -E '^\[ +(OK|SKIPPED|FAILED) +\] [^ ]+|^(PASS|SKIP|FAIL!|XFAIL|XPASS|BPASS|BFAIL) +: ' "$1" |
    sed -E 's/ \([0-9]+ ms\)$//' | sort
}

failed=0
for setting in C.UTF-8 "${locales[@]}"; do
  out="$work/$setting.log"
  status=0
  LC_ALL=$setting LD_PRELOAD=$preload \
    ctest --test-dir build --output-on-failure -j "$jobs" >"$out.console" 2>&1 ||
    status=$?
  cp build/Testing/Temporary/LastTest.log "$out"
  verdicts "$out" >"$out.verdicts"
  if ((status != 0)); then
    echo "FAIL: tests under LC_ALL=$setting, see $out" >&2
    grep -A30 'tests failed out of' "$out.console" >&2 || tail -30 "$out.console" >&2
    failed=1
  elif [ ! -s "$out.verdicts" ]; then
    echo "FAIL: no test verdicts under LC_ALL=$setting, see $out" >&2
    failed=1
  elif grep -Eq '^\[  SKIPPED \]|^SKIP ' "$out.verdicts"; then
    echo "FAIL: tests skipped under LC_ALL=$setting:" >&2
    grep -E '^\[  SKIPPED \]|^SKIP ' "$out.verdicts" >&2
    failed=1
  elif [ "$setting" != C.UTF-8 ] &&
       ! diff -u "$work/C.UTF-8.log.verdicts" "$out.verdicts" >&2; then
    echo "FAIL: verdicts under LC_ALL=$setting differ from C.UTF-8" >&2
    failed=1
  else
    echo "ok: LC_ALL=$setting, $(wc -l <"$out.verdicts") verdicts"
  fi
done
exit "$failed"
