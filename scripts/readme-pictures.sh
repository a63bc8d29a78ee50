#!/usr/bin/env bash
# Makes the pictures of README.md afresh in docs/pictures/: starts the program in a private X server
# (Xvfb), drives it with xdotool and saves its window with ImageMagick.
#
#   scripts/readme-pictures.sh [PATH/TO/vekforge]     (default: build/vekforge)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bin=${1:-$root/build/vekforge}
out=$root/docs/pictures
convert=/usr/bin/convert import=/usr/bin/import
work=$(mktemp -d "${TMPDIR:-/tmp}/vek-pictures.XXXXXX")
xvfb_pid="" app_pid=""
cleanup() {
  if [ -n "$app_pid" ]; then kill "$app_pid" 2>/dev/null || true; fi
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$out"

start_xvfb() {
  local n
  for _ in $(seq 20); do
    n=$((100 + RANDOM % 800))
    [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
    Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    export DISPLAY=":$n"
    for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && return 0; sleep 0.1; done
    kill "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=""
  done
  echo "readme-pictures: no X server" >&2
  exit 1
}

# The program with the settings given as text, its window found, sized and focused.
start_program() {
  printf "$1" >"$work/settings.ini"
  shift
  "$bin" --settings "$work/settings.ini" "$@" >"$work/program.log" 2>&1 &
  app_pid=$!
  win=""
  for _ in $(seq 300); do
    win=$(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | head -n 1) && [ -n "$win" ] && break
    sleep 0.1
  done
  [ -n "$win" ] || { echo "readme-pictures: no window (see $work/program.log)" >&2; exit 1; }
  xdotool windowsize --sync "$win" 860 560 windowfocus --sync "$win" >/dev/null 2>&1 || true
  sleep 1
}

stop_program() {
  kill "$app_pid" 2>/dev/null || true
  wait "$app_pid" 2>/dev/null || true
  app_pid=""
}

shoot() { sleep 0.8; $import -window "$win" "png:$1"; }

# The cube as it loads, with its vertex names, three points snapped to edge midpoints (two of them on
# hidden edges) and the facts of the section in their panel. The clicks land a few pixels off the
# midpoints, found from the front square in a first picture without names.
picture_construction() {
  start_program '[Window]\nSectionFacts=1\n[Display]\nLabels=0\n' --solid cube
  shoot "$work/plain.png"
  read -r bw bh bx by < <($convert "$work/plain.png" -alpha off -crop 410x470+102+60 +repage \
    -fill white +opaque black -format '%@\n' info: | sed 's/[x+]/ /g')
  bx=$((bx + 102)) by=$((by + 60))
  local cx=$((bx + bw / 2)) cy=$((by + bh / 2)) qx=$((bw * 3 / 8)) qy=$((bh * 3 / 8))
  xdotool key alt+v l
  for point in "$cx $((by + 3))" "$((cx + qx + 3)) $((cy + qy - 2))" "$((cx - qx - 3)) $((cy + qy + 2))"; do
    read -r x y <<<"$point"
    xdotool mousemove --window "$win" "$x" "$y" click 1
    sleep 0.3
  done
  xdotool mousemove --window "$win" "$((cx + qx / 2))" "$((by + bh))"
  shoot "$out/construction.png"
  stop_program
}

# Four figures of a worksheet, written by the command line with no window, side by side.
picture_worksheet() {
  local n=0 solid
  for solid in cube prism3 prism6 truncatedpyramid4; do
    n=$((n + 1))
    env -u DISPLAY "$bin" --settings "$work/none.ini" --export "$work/sheet-$n.png" --size 300x260 \
      --solid "$solid" --turn 20,-30,0 --points "mid:AB,mid:BC,mid:AA1"
  done
  /usr/bin/montage "$work"/sheet-[1-4].png -tile 4x1 -geometry +6+6 "$out/worksheet.png"
}

picture_worksheet
start_xvfb
export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$work/runtime"
picture_construction
echo "readme-pictures: pictures in $out"
