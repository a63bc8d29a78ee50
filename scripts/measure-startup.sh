#!/usr/bin/env bash
# Start-up time and peak memory of the real program, over a few runs (default 5):
#
#   scripts/measure-startup.sh [RUNS] [PATH/TO/vekforge]
#
# Each run starts `vekforge --solid cube` on a fresh settings file in its own Xvfb server, under
# GNU time. The clock starts just before the program is started; once its window is shown, a small
# X client (scripts/xprobe.c) reads the window's pixels every 2 ms until the cube's black edges
# show in the drawing area, and the clock stops when it sees them. So the figure is the time to the
# first painted frame, give or take a poll of a few milliseconds (a screenshot tool would add
# 70-300 ms of its own). Esc then closes the program and GNU time reports its peak resident memory.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/xvfb.sh
runs=${1:-5}
bin=${2:-build/vekforge}
[ -x "$bin" ] || { echo "no program at $bin; build it first (scripts/build.sh build)" >&2; exit 1; }
scripts/setup.sh xvfb xdotool x11-utils time libx11-dev

work=$(mktemp -d "${TMPDIR:-/tmp}/vek-startup.XXXXXX")
cc -O2 -o "$work/xprobe" scripts/xprobe.c -lX11 || { echo "cannot build scripts/xprobe.c" >&2; exit 1; }
xvfb_pid=""
trap 'if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi; rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$work/runtime"

now_ms() { echo $(($(date +%s%N) / 1000000)); }

measure_once() {
  local win="" seen started app_pid
  rm -f "$work/settings.ini"
  started=$(now_ms)
  /usr/bin/time -v -o "$work/time.txt" "$bin" --solid cube --settings "$work/settings.ini" \
    >"$work/program.log" 2>&1 &
  app_pid=$!
  while [ -z "$win" ]; do
    [ $(($(now_ms) - started)) -lt 30000 ] || { echo "no window after 30 s" >&2; exit 1; }
    win=$(xdotool search --onlyvisible --name '^Vek Planeforge$' 2>/dev/null | head -n 1) || true
  done
  # Only the cube draws black below the main toolbar and right of the object toolbar.
  "$work/xprobe" dark "$win" 100 30000 || { echo "no cube after 30 s" >&2; exit 1; }
  seen=$(now_ms)
  xdotool windowfocus --sync "$win" key Escape
  wait "$app_pid"
  local rss_kb
  rss_kb=$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$work/time.txt")
  echo "$((seen - started)) $((rss_kb / 1024))"
}

start_xvfb || { echo "could not start Xvfb" >&2; exit 1; }
times=() sizes=()
for i in $(seq "$runs"); do
  read -r ms mb < <(measure_once)
  printf 'run %d: cube on screen after %d ms, peak RSS %d MiB\n' "$i" "$ms" "$mb"
  times+=("$ms") sizes+=("$mb")
done
median() { printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
echo "median of $runs runs: first frame with the cube $(median "${times[@]}") ms, peak RSS $(median "${sizes[@]}") MiB"
