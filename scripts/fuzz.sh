#!/usr/bin/env bash
# Builds the conversions fuzz target with clang and runs it for FUZZ_SECONDS
# (default 60). Any finding fails the run; libFuzzer leaves the input in
# build-fuzz/findings/.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${FUZZ_SECONDS:-60}
jobs=$(nproc)

cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++-14 \
  -DLOAN_BUILD_FUZZ=ON -DLOAN_BUILD_GUI=OFF -DLOAN_BUILD_TESTS=OFF
cmake --build build-fuzz -j "$jobs" --target conversions_fuzz

# New inputs go to a scratch corpus so the committed seeds stay as they are.
work=build-fuzz/corpus
findings=build-fuzz/findings
mkdir -p "$work" "$findings"

export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:abort_on_error=0
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
echo "Fuzzing the conversions for ${seconds} s"
if ! ./build-fuzz/fuzz/conversions_fuzz \
    -max_total_time="$seconds" -max_len=512 -timeout=10 -rss_limit_mb=2048 \
    -dict=fuzz/conversions.dict -print_final_stats=1 \
    -artifact_prefix="$findings/" "$work" fuzz/corpus; then
  echo "the fuzzer found an input that fails; it is in $findings/" >&2
  exit 1
fi
