#!/usr/bin/env bash
# Start-up time and peak memory of the real program, over a few runs (default 5):
#
#   scripts/measure-startup.sh [RUNS] [PATH/TO/vekforge]
#
# Each run starts `vekforge --solid cube` on a fresh settings file in its own Xvfb server, under
# GNU time. The clock starts just before the program is started; the script then takes screenshots
# of the window as fast as it can until the cube's black edges show in the drawing area, and stops
# the clock at the first screenshot that has them. So the figure is the time to the first painted
# frame plus at most one screenshot's time, which is printed beside it. Esc then closes the program
# and GNU time reports its peak resident memory.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/xvfb.sh
runs=${1:-5}
bin=${2:-build/vekforge}
[ -x "$bin" ] || { echo "no program at $bin; build it first (scripts/build.sh build)" >&2; exit 1; }
scripts/setup.sh xvfb xdotool x11-utils imagemagick time

work=$(mktemp -d "${TMPDIR:-/tmp}/vek-startup.XXXXXX")
xvfb_pid=""
trap 'if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi; rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$work/runtime"

now_ms() { echo $(($(date +%s%N) / 1000000)); }

# Black pixels right of the object toolbar and below the main toolbar, straight from the window
# in one ImageMagick call (as grey bytes, black is 0): only the cube draws black there.
cube_pixels() {
  /usr/bin/import -window "$1" -gravity southeast -crop 75%x75%+4+40 +repage -depth 8 gray:- 2>/dev/null |
    tr -d '\001-\377' | wc -c
}

measure_once() {
  local win="" seen="" started polled app_pid
  rm -f "$work/settings.ini"
  started=$(now_ms)
  /usr/bin/time -v -o "$work/time.txt" "$bin" --solid cube --settings "$work/settings.ini" \
    >"$work/program.log" 2>&1 &
  app_pid=$!
  while [ -z "$seen" ]; do
    [ $(($(now_ms) - started)) -lt 30000 ] || { echo "no cube after 30 s" >&2; exit 1; }
    if [ -z "$win" ]; then
      win=$(xdotool search --onlyvisible --name '^Vek Planeforge$' 2>/dev/null | head -n 1) || true
      continue
    fi
    polled=$(now_ms)
    [ "$(cube_pixels "$win")" -gt 100 ] && seen=$(now_ms)
  done
  xdotool windowfocus --sync "$win" key Escape
  wait "$app_pid"
  local rss_kb
  rss_kb=$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$work/time.txt")
  echo "$((seen - started)) $((seen - polled)) $((rss_kb / 1024))"
}

start_xvfb || { echo "could not start Xvfb" >&2; exit 1; }
times=() sizes=()
for i in $(seq "$runs"); do
  read -r ms shot_ms mb < <(measure_once)
  printf 'run %d: cube on screen after %d ms (the screenshot that saw it took %d ms), peak RSS %d MiB\n' \
    "$i" "$ms" "$shot_ms" "$mb"
  times+=("$ms") sizes+=("$mb")
done
median() { printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
echo "median of $runs runs: first frame with the cube $(median "${times[@]}") ms, peak RSS $(median "${sizes[@]}") MiB"
