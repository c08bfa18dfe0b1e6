#!/usr/bin/env bash
# Takes docs/screenshot.png: the program's window as it opens on a virtual X
# screen of 1366 x 768 (no window manager, so the picture shows the client
# area without a frame).
set -euo pipefail
cd "$(dirname "$0")/.."

program=${LOAN_CALCULATOR:-build/app/loan-calculator}
display=:99
output=docs/screenshot.png

if [ ! -x "$program" ]; then
  cmake -S . -B build -G Ninja -DLOAN_BUILD_GUI=ON
  cmake --build build --target loan-calculator
fi

work=$(mktemp -d)
server=
app=
cleanup() {
  [ -n "$app" ] && kill "$app" 2>/dev/null || true
  [ -n "$server" ] && kill "$server" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb "$display" -screen 0 1366x768x24 -br -nolisten tcp >"$work/server.log" 2>&1 &
server=$!
for _ in $(seq 50); do
  xwd -display "$display" -root -silent >/dev/null 2>&1 && break
  sleep 0.1
done

DISPLAY=$display LANG=C.UTF-8 QT_QPA_PLATFORM=xcb "$program" &
app=$!
# Long enough for the window to be mapped and drawn.
sleep 3
kill -0 "$app"

xwd -display "$display" -root -silent >"$work/screen.xwd"
mkdir -p "$(dirname "$output")"
# The screen is black around the window: trim it away.
convert "xwd:$work/screen.xwd" -trim +repage "$output"
echo "wrote $output ($(identify -format '%wx%h' "$output"))"
