#!/usr/bin/env bash
# What a spin tick costs outside the program's own instructions: the system calls it makes and the
# part of the window it sends to the X server, for the program and for the plain widget beside it
# (build/bench/plain_spin), set up as scripts/measure-tick-cpu.sh sets them up.
#
#   scripts/count-tick-syscalls.sh [SECONDS] [smooth|stepped]
#
# strace follows each for SECONDS (default 5) of spinning and prints, per tick, how many calls of
# each kind were made, how many bytes went to the X server, and the mean area in pixels of the
# picture each tick sends (the rectangle of the first SetClipRectangles request in each write,
# which is the region Qt puts into the window from shared memory).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-5}
mode=${2:-stepped}
bin=build/vekforge plain=build/bench/plain_spin
for b in "$bin" "$plain"; do
  [ -x "$b" ] || { echo "no program at $b; build it first (scripts/build.sh build)" >&2; exit 1; }
done
scripts/setup.sh xvfb xdotool x11-utils strace

. scripts/xvfb-session.sh syscalls

start_program() {
  printf '[Window]\nLeft=0\nTop=0\nWidth=1920\nHeight=1080\n[Display]\nSmoothLines=%s\n' \
    "$([ "$mode" = smooth ] && echo 1 || echo 0)" >"$work/settings.ini"
  "$bin" --solid cube --settings "$work/settings.ini" >"$work/program.log" 2>&1 &
  app_pid=$!
  find_window
  xdotool windowfocus --sync "$win" key ctrl+p
}

start_plain() {
  "$plain" $([ "$mode" = smooth ] && echo --smooth) >"$work/program.log" 2>&1 &
  app_pid=$!
  find_window
}

# A little-endian 16-bit number from the strace dump's "\xLO\xHI".
le16() { echo $((16#${2} * 256 + 16#${1})); }

trace() {
  local which=$1 log="$work/$1.strace"
  "start_$which"
  sleep 1
  timeout -s INT "$seconds" strace -f -qq -xx -s 256 -o "$log" -p "$app_pid" || true
  xdotool windowfocus --sync "$win" key Escape
  wait "$app_pid" || true
  app_pid=""
  local ticks area=0 writes=0 bytes
  ticks=$((seconds * 40))
  # Calls per tick, by name.
  sed -E 's/^[0-9]+ +//; s/\(.*//' "$log" | grep -E '^[a-z_0-9]+$' | sort | uniq -c | sort -rn |
    awk -v t="$ticks" -v w="$which" '{ printf "%s: %-16s %.2f per tick\n", w, $2, $1 / t }'
  bytes=$(grep -E '^[0-9]+ +writev?\(' "$log" | sed -E 's/.*= ([0-9]+)$/\1/' | grep -E '^[0-9]+$' | awk '{ s += $1 } END { print s + 0 }')
  while read -r hex; do
    # SetClipRectangles (opcode 59): 12 bytes of header, then x, y, width, height.
    read -r -a b <<<"$(echo "$hex" | sed 's/\\x/ /g')"
    area=$((area + $(le16 "${b[16]}" "${b[17]}") * $(le16 "${b[18]}" "${b[19]}")))
    writes=$((writes + 1))
  done < <(grep -oE 'iov_base="\\x3b[^"]*' "$log" | sed 's/iov_base="//')
  awk -v w="$which" -v b="$bytes" -v t="$ticks" -v a="$area" -v n="$writes" 'BEGIN {
    printf "%s: %.0f bytes to the X server per tick; %d pictures sent, %.0f pixels each on average\n", w, b / t, n, n ? a / n : 0 }'
}

start_session_xvfb 2560x1440
trace program
trace plain
