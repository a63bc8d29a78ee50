#!/usr/bin/env bash
# Instructions per auto-rotation tick of the whole program (turning, painting, sending the picture
# to the X server, the panels' and title's upkeep) beside build/bench/plain_spin, a plain widget
# that paints the same cube with the same pens and names straight in its paint event. Counted by
# callgrind, so the figures come out the same however busy the machine is; CPU times do not.
#
#   scripts/count-whole-tick-instructions.sh [SECONDS] [stepped|smooth]...
#
# Each program runs under callgrind in a 1920 x 1080 window under Xvfb (the program with the cube
# on a fresh settings file, vertex names on as by default, Ctrl+P starts the spin; the plain widget
# spins from its start), uninstrumented until it spins, so its start-up is not counted. Then
# SECONDS (default 20) of spinning are counted, and the ticks are the calls of gxObject::Rotate in
# that time (each program turns its one solid once a tick). Under callgrind a tick takes far longer
# than on the bare machine, while the program's upkeep timer still fires every 100 ms of the
# clock: its share is counted as on the bare machine, once per four ticks of 25 ms (the cost of
# TForm1::showSceneState, which that timer runs, per call, times a quarter per tick). With KEEP=DIR
# the callgrind files stay in DIR for callgrind_annotate; PLAIN_ARGS are given to the plain widget:
# by default "--size 1796x1004", the program's drawing area in its 1920 x 1080 window, so that both
# pictures come out the same size (a larger picture costs the plain widget more). With CACHE=1 callgrind also simulates the caches and each line
# adds the first-level and last-level misses per tick, and the cycles they would cost at 10 and
# 100 a miss on top of one an instruction (the upkeep counted as it ran, not scaled): the part of
# the CPU time that the instruction count leaves out.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20}
modes=("${@:2}")
[ ${#modes[@]} -gt 0 ] || modes=(stepped smooth)
bin=build/vekforge plain=build/bench/plain_spin
for b in "$bin" "$plain"; do
  [ -x "$b" ] || { echo "no program at $b; build it first (scripts/build.sh build)" >&2; exit 1; }
done
scripts/setup.sh xvfb xdotool x11-utils valgrind

. scripts/xvfb-session.sh wholetick

# under_callgrind OUT PROGRAM ARGS...: starts it, instrumentation off; sets app_pid.
under_callgrind() {
  local out=$1
  shift
  valgrind --tool=callgrind --instr-atstart=no ${CACHE:+--cache-sim=yes} --callgrind-out-file="$out" "$@" >"$work/program.log" 2>&1 &
  app_pid=$!
  find_window 600
}

start_program() {
  printf '[Window]\nLeft=0\nTop=0\nWidth=1920\nHeight=1080\n[Display]\nSmoothLines=%s\n' \
    "$([ "$1" = smooth ] && echo 1 || echo 0)" >"$work/settings.ini"
  under_callgrind "$2" "$bin" --solid cube --settings "$work/settings.ini"
  xdotool windowfocus --sync "$win" key ctrl+p
}

start_plain() {
  # shellcheck disable=SC2086
  under_callgrind "$2" "$plain" $([ "$1" = smooth ] && echo --smooth) ${PLAIN_ARGS:---size 1796x1004}
}

# calls FILE FUNCTION: how often FUNCTION (a name's start) was called in the callgrind file.
calls() {
  awk -v want="$2" '
    function named(s,   id) {
      id = s; sub(/\).*/, ")", id)
      if (s != id) { name[id] = substr(s, length(id) + 2) }
      return name[id]
    }
    /^c?fn=/ { s = $0; sub(/^c?fn=/, "", s); n = named(s); if ($0 ~ /^cfn=/) callee = n }
    /^calls=/ { split(substr($0, 7), c, " "); if (index(callee, want) == 1) total += c[1] }
    END { print total + 0 }' "$1"
}

# inclusive FILE FUNCTION: the instructions of FUNCTION and all it calls.
inclusive() {
  callgrind_annotate --inclusive=yes --threshold=100 "$1" 2>/dev/null |
    awk -v want="$2" '{ gsub(/,/, "", $1) } index($0, ":" want) && $1 ~ /^[0-9]+$/ { print $1; exit }'
}

# measure WHICH MODE: prints the instructions per tick.
measure() {
  local which=$1 mode=$2 out="$keep/$1-$2.callgrind" total ticks upkeep upkeep_calls
  "start_$which" "$mode" "$out"
  sleep 3
  callgrind_control --instr=on "$app_pid" >/dev/null 2>&1
  sleep "$seconds"
  callgrind_control --dump "$app_pid" >/dev/null 2>&1
  callgrind_control --instr=off "$app_pid" >/dev/null 2>&1
  xdotool windowfocus --sync "$win" key Escape
  wait "$app_pid" || true
  app_pid=""
  local dump
  dump=$(ls "$out".* 2>/dev/null | head -n 1)
  [ -n "$dump" ] || dump=$out
  total=$(awk '/^summary:/ { print $2 }' "$dump")
  ticks=$(calls "$dump" "gxObject::Rotate(")
  upkeep=0 upkeep_calls=0
  if [ "$which" = program ]; then
    upkeep_calls=$(calls "$dump" "TForm1::showSceneState(")
    [ "$upkeep_calls" -eq 0 ] || upkeep=$(inclusive "$dump" "TForm1::showSceneState(")
  fi
  awk -v t="$total" -v n="$ticks" -v u="${upkeep:-0}" -v uc="$upkeep_calls" -v which="$which" -v mode="$mode" 'BEGIN {
    per = (t - u) / n + (uc ? u / uc / 4 : 0)
    printf "%s %s: %d instructions over %d ticks (upkeep %d calls, %d instructions): %d per tick\n",
           which, mode, t, n, uc, u, per > "/dev/stderr"
    printf "%d\n", per }'
  [ -z "${CACHE:-}" ] || awk -v n="$ticks" -v which="$which" -v mode="$mode" '
    /^events:/ { for (i = 2; i <= NF; i++) col[$i] = i }
    /^summary:/ {
      l1 = $col["I1mr"] + $col["D1mr"] + $col["D1mw"]; ll = $col["ILmr"] + $col["DLmr"] + $col["DLmw"]
      printf "%s %s: per tick %d first-level and %d last-level misses; about %d cycles\n",
             which, mode, l1 / n, ll / n, ($col["Ir"] + 10 * l1 + 100 * ll) / n > "/dev/stderr" }' "$dump"
}

keep=${KEEP:-$work}
mkdir -p "$keep"
start_session_xvfb 2560x1440
for mode in "${modes[@]}"; do
  p=$(measure program "$mode")
  q=$(measure plain "$mode")
  awk -v p="$p" -v q="$q" -v mode="$mode" 'BEGIN {
    printf "%s: program %d, plain widget %d instructions per tick: ratio %.2f\n", mode, p, q, p / q }'
done
