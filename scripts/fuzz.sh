#!/usr/bin/env bash
# Builds the conversions fuzz target with clang and fuzzes it. Any finding
# fails the run; libFuzzer leaves the input in build-fuzz/findings/.
#
#   bash scripts/fuzz.sh             the test command's step: a fixed seed and
#                                    a fixed number of runs from the committed
#                                    seeds alone, so its verdict depends only
#                                    on the commit (a minute at most here)
#   bash scripts/fuzz.sh --explore [SECONDS]
#   FUZZ_SECONDS=600 bash scripts/fuzz.sh
#                                    explores for SECONDS (default 600) from a
#                                    fresh random seed, growing a corpus in
#                                    build-fuzz/explore-corpus across runs
#
# A finding worth keeping goes into fuzz/corpus/ under a name that says what
# it is, so that every later run of the test command starts from it.
set -euo pipefail
cd "$(dirname "$0")/.."

seed=20240601
runs=1500000
seconds=${FUZZ_SECONDS:-}
if [ "${1:-}" = "--explore" ]; then
  seconds=${2:-${seconds:-600}}
elif [ $# -gt 0 ]; then
  echo "usage: $0 [--explore [SECONDS]]" >&2
  exit 2
fi

jobs=$(nproc)
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++-14 \
  -DLOAN_BUILD_FUZZ=ON -DLOAN_BUILD_GUI=OFF -DLOAN_BUILD_TESTS=OFF
cmake --build build-fuzz -j "$jobs" --target conversions_fuzz

findings=build-fuzz/findings
mkdir -p "$findings"

# The seeds are named one by one, in a fixed order: a directory would be read
# in whatever order its file system lists it.
seeds=build-fuzz/seeds.txt
find fuzz/corpus -type f | LC_ALL=C sort | paste -sd, - | tr -d '\n' >"$seeds"

if [ -n "$seconds" ]; then
  # New inputs go to a corpus of its own, so the committed seeds stay as they
  # are and the next exploration starts where this one stopped.
  work=build-fuzz/explore-corpus
  mkdir -p "$work"
  budget=(-max_total_time="$seconds")
  echo "Exploring the conversions for ${seconds} s"
else
  # A fresh, empty scratch corpus: nothing a run leaves behind may steer the
  # next. The periodic reload of the corpus is timed, so it is off; and the
  # operands of compared values, which the fuzzer would feed back into its
  # mutations, include addresses that move with every start (address-space
  # randomisation, the size of the environment), so they are left out.
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  budget=(-seed="$seed" -runs="$runs" -reload=0 -use_cmp=0)
  echo "Fuzzing the conversions: seed ${seed}, ${runs} runs"
fi

export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:abort_on_error=0
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
if ! ./build-fuzz/fuzz/conversions_fuzz "${budget[@]}" \
    -max_len=512 -timeout=10 -rss_limit_mb=2048 \
    -dict=fuzz/conversions.dict -print_final_stats=1 \
    -seed_inputs=@"$seeds" -artifact_prefix="$findings/" "$work"; then
  echo "the fuzzer found an input that fails; it is in $findings/" >&2
  exit 1
fi
