#!/usr/bin/env bash
# Runs the GUI tests under Valgrind's memcheck, in build-valgrind: every test
# binary, and the program itself where a test starts it on a virtual X
# server. Any memory error, or memory definitely lost, fails the run; the
# reports that belong to the toolkit and the font stack are suppressed in
# tests/gui/valgrind.supp, each with its reason.
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=$(nproc)
dir=build-valgrind
logs=$PWD/$dir/valgrind-logs

# CMake puts this command in front of every test it registers, so the tests
# keep the names, environment and time limits their CMakeLists give them.
# The program a test starts is checked too; the X server it starts is not ours.
# A child forked without exec (the bus library's autolaunch attempt) holds a
# copy of the parent's heap whose other threads are gone: its leak report
# would be noise, so it stays silent.
memcheck=(
  valgrind --tool=memcheck --error-exitcode=1
  --leak-check=full --errors-for-leak-kinds=definite --show-leak-kinds=definite
  --suppressions="$PWD/tests/gui/valgrind.supp"
  --trace-children=yes --trace-children-skip='*/Xvfb,*/xkbcomp'
  --child-silent-after-fork=yes
  --num-callers=40
  --log-file="$logs/%p.log"
)
emulator=$(IFS=';'; echo "${memcheck[*]}")

cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DLOAN_BUILD_GUI=ON -DLOAN_BUILD_TESTS=ON \
  -DCMAKE_CROSSCOMPILING_EMULATOR="$emulator"
mkdir -p "$logs"
cmake --build "$dir" -j "$jobs"

# Only the reports of this run: the build ran the test lists under it too.
rm -f "$logs"/*.log
start=$SECONDS
status=0
ctest --test-dir "$dir" -R '^gui\.' --output-on-failure -j "$jobs" || status=$?
echo "memcheck: GUI tests took $((SECONDS - start)) s"

# A report from a process whose exit status no test looks at still counts.
reported=$(grep -L 'ERROR SUMMARY: 0 errors' "$logs"/*.log | xargs -r grep -l 'ERROR SUMMARY' || true)
if [ -n "$reported" ]; then
  for log in $reported; do
    echo "==== $log" >&2
    cat "$log" >&2
  done
  echo "memcheck found errors: see the logs above" >&2
  exit 1
fi
exit "$status"
