#!/usr/bin/env bash
# Program CPU per auto-rotation tick in a 1920 x 1080 window under Xvfb, the whole tick: turning,
# painting and sending the changed part of the picture to the X server.
#
#   scripts/measure-tick-cpu.sh [SECONDS] [PATH/TO/vekforge] [smooth|stepped]...
#
# For each drawing mode given (default: both) the program starts on a fresh settings file with the
# window at 0,0 and 1920 x 1080 and the cube shown, Ctrl+P starts the spin, and after a second of
# warming up the user and system CPU time of the program (from /proc) is read before and after
# SECONDS (default 10) of spinning. The timer ticks every 25 ms, so the count of ticks is the time
# over 25 ms; that holds while a tick costs well under 25 ms, which the script checks by the
# program's CPU share. A program that knows no [Display] section always draws stepped lines.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-10}
bin=${2:-build/vekforge}
modes=("${@:3}")
[ ${#modes[@]} -gt 0 ] || modes=(stepped smooth)
[ -x "$bin" ] || { echo "no program at $bin; build it first (scripts/build.sh build)" >&2; exit 1; }
scripts/setup.sh xvfb xdotool x11-utils

. scripts/xvfb-session.sh tick

# User plus system time of a process, in clock ticks of the kernel.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

measure() {
  local mode=$1 win="" smooth=0
  [ "$mode" = smooth ] && smooth=1
  printf '[Window]\nLeft=0\nTop=0\nWidth=1920\nHeight=1080\n[Display]\nSmoothLines=%s\n' "$smooth" \
    >"$work/settings.ini"
  "$bin" --solid cube --settings "$work/settings.ini" >"$work/program.log" 2>&1 &
  app_pid=$!
  for _ in $(seq 300); do
    win=$(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | head -n 1) || true
    [ -n "$win" ] && break
    sleep 0.1
  done
  [ -n "$win" ] || { echo "no window" >&2; exit 1; }
  xdotool windowfocus --sync "$win" key ctrl+p
  sleep 1
  local hz before after start end
  hz=$(getconf CLK_TCK)
  before=$(cpu_ticks "$app_pid") start=$(date +%s%N)
  sleep "$seconds"
  after=$(cpu_ticks "$app_pid") end=$(date +%s%N)
  xdotool windowfocus --sync "$win" key Escape
  wait "$app_pid" || true
  app_pid=""
  awk -v cpu=$((after - before)) -v hz="$hz" -v ns=$((end - start)) -v mode="$mode" 'BEGIN {
    ticks = ns / 25e6; ms = cpu * 1000 / hz
    printf "%s: %.0f ms of program CPU over %.0f ticks: %.2f ms per tick (%.0f%% of one core)\n",
           mode, ms, ticks, ms / ticks, 100 * ms / (ns / 1e6) }'
}

start_session_xvfb 2560x1440
for mode in "${modes[@]}"; do
  measure "$mode"
done
