#!/usr/bin/env bash
# Program CPU per auto-rotation tick in a 1920 x 1080 window under Xvfb, the whole tick: turning,
# painting and sending the changed part of the picture to the X server; beside it the same for
# build/bench/plain_spin, a plain widget that paints the same solid with the same pens and names
# straight in its paint event.
#
#   scripts/measure-tick-cpu.sh [SECONDS] [ROUNDS] [smooth|stepped]...
#
# For each round and each drawing mode given (default: both), the program and the plain widget
# take turns, so that the machine's drift touches both alike. The program starts on a fresh
# settings file with the window at 0,0 and 1920 x 1080 and the cube shown (vertex names on, as by
# default), Ctrl+P starts the spin; the plain widget spins from its start. After a second of warming
# up, the CPU time is read before and after SECONDS (default 10) of spinning: the process's own time
# on a core in nanoseconds (/proc/PID/schedstat), its split into user and kernel time (/proc/PID/stat,
# in the kernel's clock ticks, so only as fine as 10 ms), and the X server's time on a core, which is
# the work the client's requests cost it. The timer ticks every 25 ms, so the count of ticks is the
# time over 25 ms; that holds while a tick costs well under 25 ms, which the CPU share shows.
# The last lines give the medians per mode and the program's ratios to the plain widget: its own
# CPU, and its own plus the X server's. PLAIN_ARGS are given to the plain widget: by default
# "--size 1796x1004", the program's drawing area in its 1920 x 1080 window, so that both pictures
# come out the same size and the X server copies as much of each.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-10}
rounds=${2:-3}
modes=("${@:3}")
[ ${#modes[@]} -gt 0 ] || modes=(stepped smooth)
bin=build/vekforge plain=build/bench/plain_spin
for b in "$bin" "$plain"; do
  [ -x "$b" ] || { echo "no program at $b; build it first (scripts/build.sh build)" >&2; exit 1; }
done
scripts/setup.sh xvfb xdotool x11-utils

. scripts/xvfb-session.sh tick

# Nanoseconds a process has run on a core.
cpu_ns() { awk '{ print $1 }' "/proc/$1/schedstat"; }
# User and kernel time of a process, in clock ticks of the kernel.
user_sys_ticks() { awk '{ print $14, $15 }' "/proc/$1/stat"; }

# start_program MODE: the program spinning the cube; sets app_pid and win.
start_program() {
  printf '[Window]\nLeft=0\nTop=0\nWidth=1920\nHeight=1080\n[Display]\nSmoothLines=%s\n' \
    "$([ "$1" = smooth ] && echo 1 || echo 0)" >"$work/settings.ini"
  "$bin" --solid cube --settings "$work/settings.ini" >"$work/program.log" 2>&1 &
  app_pid=$!
  find_window
  xdotool windowfocus --sync "$win" key ctrl+p
}

start_plain() {
  # shellcheck disable=SC2086
  "$plain" $([ "$1" = smooth ] && echo --smooth) ${PLAIN_ARGS:---size 1796x1004} >"$work/program.log" 2>&1 &
  app_pid=$!
  find_window
}

# measure WHICH MODE: prints the program's and the X server's milliseconds of CPU per tick.
measure() {
  local which=$1 mode=$2 hz before after xbefore xafter usbefore usafter start end
  "start_$which" "$mode"
  sleep 1
  hz=$(getconf CLK_TCK)
  before=$(cpu_ns "$app_pid") xbefore=$(cpu_ns "$xvfb_pid") usbefore=$(user_sys_ticks "$app_pid")
  start=$(date +%s%N)
  sleep "$seconds"
  after=$(cpu_ns "$app_pid") xafter=$(cpu_ns "$xvfb_pid") usafter=$(user_sys_ticks "$app_pid")
  end=$(date +%s%N)
  xdotool windowfocus --sync "$win" key Escape
  wait "$app_pid" || true
  app_pid=""
  awk -v cpu=$((after - before)) -v x=$((xafter - xbefore)) -v hz="$hz" -v ns=$((end - start)) \
      -v us="$usbefore $usafter" -v which="$which" -v mode="$mode" 'BEGIN {
    split(us, t, " "); user = (t[3] - t[1]) * 1000 / hz; sys = (t[4] - t[2]) * 1000 / hz
    ticks = ns / 25e6; ms = cpu / 1e6; xms = x / 1e6
    printf "%s %s: %.1f ms of CPU over %.0f ticks: %.3f ms per tick (%.1f%% of one core; user %.0f ms, kernel %.0f ms); X server %.3f ms per tick\n",
           which, mode, ms, ticks, ms / ticks, 100 * ms / (ns / 1e6), user, sys, xms / ticks > "/dev/stderr"
    printf "%.4f:%.4f\n", ms / ticks, xms / ticks }'
}

median() { printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

start_session_xvfb 2560x1440
declare -A runs
for _ in $(seq "$rounds"); do
  for mode in "${modes[@]}"; do
    for which in program plain; do
      runs[$which.$mode]+="$(measure "$which" "$mode") "
    done
  done
done
own() { for r in "$@"; do echo "${r%%:*}"; done; }
whole() { for r in "$@"; do awk -v r="$r" 'BEGIN { split(r, v, ":"); print v[1] + v[2] }'; done; }
for mode in "${modes[@]}"; do
  # shellcheck disable=SC2086
  p=$(median $(own ${runs[program.$mode]})) q=$(median $(own ${runs[plain.$mode]}))
  # shellcheck disable=SC2086
  pw=$(median $(whole ${runs[program.$mode]})) qw=$(median $(whole ${runs[plain.$mode]}))
  awk -v p="$p" -v q="$q" -v pw="$pw" -v qw="$qw" -v mode="$mode" -v n="$rounds" 'BEGIN {
    printf "%s, median of %d: program %.3f ms, plain widget %.3f ms per tick: ratio %.2f; with the X server %.3f and %.3f ms: ratio %.2f\n",
           mode, n, p, q, p / q, pw, qw, pw / qw }'
done
