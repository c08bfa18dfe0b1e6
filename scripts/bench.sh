#!/usr/bin/env bash
# Builds the benchmarks (Release, in build-bench) and runs them all:
#   1. the ripple on the toolkit-free form (Google Benchmark);
#   2. the ripple through the Qt view against the widget writes it makes,
#      offscreen (Google Benchmark, then interleaved rounds for the ratios);
#   3. the same ripples counted in instructions under callgrind, which gives
#      the same figures on a busy machine as on a quiet one;
#   4. start-up to the first picture and peak memory of the program against
#      a bare Qt window with the same widgets, on a virtual X server;
#   5. the same start-up counted in instructions under callgrind (offscreen);
#   6. a 1 MiB paste into each kind of box and the key typed after it,
#      through the Qt view (offscreen, Google Benchmark).
# Figures only: nothing here passes or fails on a number.
#
#   scripts/bench.sh                 everything
#   STARTUP_RUNS=50 scripts/bench.sh more start-up runs (default 30)
#   CALLGRIND=0 scripts/bench.sh     without the instruction counts
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

jobs=$(nproc)
dir=build-bench
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DLOAN_BUILD_GUI=ON -DLOAN_BUILD_TESTS=ON -DLOAN_BUILD_BENCH=ON
cmake --build "$dir" -j "$jobs" --target ripple_bench view_ripple_bench startup_bench bare_window loan-calculator \
  paste_bench

runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
offscreen=(env QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=1 LANG=C.UTF-8 XDG_RUNTIME_DIR="$runtime")

echo
echo "== 1. ripple on the form, no toolkit"
"$dir/bench/ripple_bench" --benchmark_color=false

echo
echo "== 2. ripple through the Qt view (offscreen)"
"${offscreen[@]}" "$dir/bench/view_ripple_bench" --benchmark_color=false

if [ "${CALLGRIND:-1}" != 0 ]; then
  echo
  echo "== 3. the same, in instructions per cycle of each chain (callgrind)"
  # One benchmark iteration per repetition; the difference between a run of
  # 30 and one of 10 is 20 cycles, without the set-up both share.
  counts=$(mktemp -d "$runtime/callgrind.XXXXXX")
  declare -A counted=([Ripple]=RunCycle [Keys]=KeysCycle [Writes]=ReplayCycle)
  chains=(BirthYearKeyNewHouse DesiredAmountKey LoanCountChoice)
  for chain in "${chains[@]}"; do
    for kind in Ripple Keys Writes; do
      for n in 10 30; do
        "${offscreen[@]}" valgrind --tool=callgrind --callgrind-out-file=/dev/null \
          --toggle-collect="*${counted[$kind]}*" \
          "$dir/bench/view_ripple_bench" --benchmark_filter="^$kind/$chain\$" \
          --benchmark_min_time=0 --benchmark_repetitions=$n --ratio_rounds=0 \
          >"$counts/$kind.$chain.$n.log" 2>&1 &
      done
    done
  done
  wait
  instructions() {
    sed -n 's/.*I *refs: *//p' "$counts/$1.$2.$3.log" | tr -d ,
  }
  printf '%-22s %12s %12s %12s %16s %26s %25s\n' "" ripple keys writes "ripple / writes" \
    "(ripple - keys) / writes" "ripple / (keys + writes)"
  for chain in "${chains[@]}"; do
    declare -A per=()
    for kind in Ripple Keys Writes; do
      per[$kind]=$((($(instructions $kind "$chain" 30) - $(instructions $kind "$chain" 10)) / 20))
    done
    awk -v c="$chain" -v r="${per[Ripple]}" -v k="${per[Keys]}" -v w="${per[Writes]}" 'BEGIN {
      printf "%-22s %12d %12d %12d %15.2fx %25.2fx %24.2fx\n", c, r, k, w, r / w, (r - k) / w, r / (k + w)
    }'
  done
fi

echo
echo "== 4. start-up and memory (Xvfb)"
"$dir/bench/startup_bench" --runs "${STARTUP_RUNS:-30}"

if [ "${CALLGRIND:-1}" != 0 ]; then
  echo
  echo "== 5. start-up in instructions, to the window's first flush to the screen (callgrind, offscreen)"
  # callgrind writes a profile each time the backing store has been flushed;
  # the first one holds everything up to the first picture. The programs
  # never end by themselves: each is stopped once that profile is complete.
  counts=$(mktemp -d "$runtime/startup.XXXXXX")
  first_flush() {
    local out=$counts/$1
    shift
    "${offscreen[@]}" valgrind --tool=callgrind --dump-after='QBackingStore::flush*' \
      --callgrind-out-file="$out" "$@" >"$out.log" 2>&1 &
    local pid=$!
    for _ in $(seq 600); do
      grep -qs '^totals:' "$out.1" && break
      sleep 0.1
    done
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    sed -n 's/^totals: *//p' "$out.1" 2>/dev/null
  }
  program=$(first_flush program "$dir/app/loan-calculator")
  bare=$(first_flush bare "$dir/bench/bare_window")
  fonts=$(first_flush fonts "$dir/bench/bare_window" --fonts)
  awk -v p="$program" -v b="$bare" -v f="$fonts" 'BEGIN {
    printf "%-14s %14d\n%-14s %14d\n%-14s %14d\n", "program", p, "bare window", b, "bare + fonts", f
    if (b > 0 && f > 0) printf "vs bare window %13.3fx\nvs bare + fonts %12.3fx\n", p / b, p / f
  }'
fi

echo
echo "== 6. a long paste and the key after it, through the Qt view (offscreen)"
"${offscreen[@]}" "$dir/bench/paste_bench" --benchmark_color=false
