#!/usr/bin/env bash
# Start-up time and peak memory of the real program beside a bare Qt window, in interleaved rounds
# (default 10):
#
#   scripts/measure-startup.sh [ROUNDS] [PATH/TO/vekforge]
#
# Each round starts `vekforge --solid cube` on a fresh settings file, then `plain_spin --window`
# (build/bench: the same cube standing still in a bare main window with as many menus, menu items,
# toolbar buttons and status panels as the program's, put up by Qt with nothing behind them, at
# the program's window size), each in the same Xvfb server under GNU time, so that the machine's
# drift touches both alike. The clock starts just before a program is started; once its window is
# shown, a small X client (scripts/xprobe.c) reads the window's pixels every 2 ms until the cube's
# black edges show in the drawing area, and the clock stops when it sees them. So the figure is
# the time to the first painted frame, give or take a poll of a few milliseconds (a screenshot
# tool would add 70-300 ms of its own). Esc then closes the program and GNU time reports its peak
# resident memory. The last line gives the medians and the program's ratio to the bare window.
# With INSTRUCTIONS=1 each then starts once more under callgrind, and the instructions up to the
# first frame (and the Esc that ends it) are compared too: unlike times, they do not depend on the
# machine's load.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/xvfb.sh
runs=${1:-10}
bin=${2:-build/vekforge}
plain=build/bench/plain_spin
for b in "$bin" "$plain"; do
  [ -x "$b" ] || { echo "no program at $b; build it first (scripts/build.sh build)" >&2; exit 1; }
done
scripts/setup.sh xvfb xdotool x11-utils time libx11-dev

work=$(mktemp -d "${TMPDIR:-/tmp}/vek-startup.XXXXXX")
cc -O2 -o "$work/xprobe" scripts/xprobe.c -lX11 || { echo "cannot build scripts/xprobe.c" >&2; exit 1; }
xvfb_pid=""
trap 'if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi; rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$work/runtime"

now_ms() { echo $(($(date +%s%N) / 1000000)); }

# measure_once TITLE COMMAND...: the milliseconds to the first frame with the cube of the program
# whose window has TITLE, and its peak RSS in MiB.
measure_once() {
  local title=$1 win="" seen started app_pid
  shift
  rm -f "$work/settings.ini"
  started=$(now_ms)
  /usr/bin/time -v -o "$work/time.txt" "${run_with[@]}" "$@" >"$work/program.log" 2>&1 &
  app_pid=$!
  while [ -z "$win" ]; do
    [ $(($(now_ms) - started)) -lt 120000 ] || { echo "no window after 120 s" >&2; exit 1; }
    win=$(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null | head -n 1) || true
  done
  # Only the cube draws black below the main toolbar and right of the object toolbar.
  "$work/xprobe" dark "$win" 100 120000 || { echo "no cube after 120 s" >&2; exit 1; }
  seen=$(now_ms)
  # The size of the program's window, for the bare one.
  xdotool getwindowgeometry --shell "$win" | sed -n 's/^\(WIDTH\|HEIGHT\)=//p' | paste -sd x >"$work/size"
  xdotool windowfocus --sync "$win" key Escape
  wait "$app_pid"
  local rss_kb
  rss_kb=$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$work/time.txt")
  echo "$((seen - started)) $((rss_kb / 1024))"
}

start_xvfb || { echo "could not start Xvfb" >&2; exit 1; }
run_with=()
program() { measure_once 'Vek Planeforge' "$bin" --solid cube --settings "$work/settings.ini"; }
bare() { measure_once 'plain window' "$plain" --window --size "$size"; }
# A first start of each, not counted, fills the disk caches and gives the program's window size.
program >/dev/null
size=$(cat "$work/size")
bare >/dev/null
times=() sizes=() bare_times=()
for i in $(seq "$runs"); do
  read -r ms mb < <(program)
  read -r bare_ms _ < <(bare)
  printf 'round %d: cube on screen after %d ms (peak RSS %d MiB), in the bare window after %d ms\n' \
    "$i" "$ms" "$mb" "$bare_ms"
  times+=("$ms") sizes+=("$mb") bare_times+=("$bare_ms")
done
median() { printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
program_ms=$(median "${times[@]}") bare_ms=$(median "${bare_times[@]}")
echo "median of $runs rounds: first frame with the cube $program_ms ms, peak RSS $(median "${sizes[@]}") MiB;" \
  "bare window ($size) $bare_ms ms; ratio $(awk -v p="$program_ms" -v b="$bare_ms" 'BEGIN { printf "%.2f", p / b }')"
[ "${INSTRUCTIONS:-0}" = 1 ] || exit 0
command -v valgrind >/dev/null || scripts/setup.sh valgrind
# counted WHICH: the instructions of one start of program or bare, up to its first frame and Esc.
counted() {
  run_with=(valgrind --tool=callgrind --callgrind-out-file="$work/$1.callgrind")
  "$1" >/dev/null
  awk '/^summary:/ { print $2 }' "$work/$1.callgrind"
}
program_i=$(counted program) bare_i=$(counted bare)
echo "instructions to the first frame: program $program_i, bare window $bare_i;" \
  "ratio $(awk -v p="$program_i" -v b="$bare_i" 'BEGIN { printf "%.2f", p / b }')"
