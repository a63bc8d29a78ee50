#!/usr/bin/env bash
# Twenty figures written by one `vekforge --batch FILE` against the same twenty written by twenty
# runs of their own, taking turns ROUNDS times (default 5) so that the machine's drift touches both
# alike. Prints each round's times, in the clock's time and in CPU time (user and system), and the
# median ratios of the batch to the separate runs. The batch encodes its PNGs on every core, so its
# time falls with the cores and its CPU does not.
#
#   scripts/measure-batch.sh [ROUNDS] [PATH/TO/vekforge]
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-5}
bin=$(realpath "${2:-build/vekforge}")
[ -x "$bin" ] || { echo "no program at $bin; build it first (scripts/build.sh build)" >&2; exit 1; }
work=$(mktemp -d "${TMPDIR:-/tmp}/vek-batch.XXXXXX")
trap 'rm -rf "$work"' EXIT
cd "$work"
mkdir -m 700 "$work/runtime"
export HOME="$work" XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime"
unset DISPLAY WAYLAND_DISPLAY

solids=(cube prism3 prism5 prism6 pyramid4 tetrahedron octahedron icosahedron dodecahedron cylinder)
: >figures.txt
for i in $(seq 0 19); do
  solid=${solids[$((i % ${#solids[@]}))]}
  extra=""
  [ "$solid" = cube ] && extra="--points mid:AB,CC1@1/3,D1"
  echo "--export fig$i.png --solid $solid --turn $((i * 7)),$((i * 3)),0 $extra" >>figures.txt
done

now_ns() { date +%s%N; }
# The CPU time, user and system, in milliseconds, of running the arguments (their output dropped).
cpu_ms() {
  local TIMEFORMAT='%3U %3S' took
  took=$( { time "$@" >/dev/null 2>&1; } 2>&1 )
  awk -v t="$took" 'BEGIN { split(t, p, " "); printf "%d", (p[1] + p[2]) * 1000 }'
}
separate_runs() {
  while read -r line; do
    # shellcheck disable=SC2086
    "$bin" $line
  done <figures.txt
}
ratios=() cpu_ratios=()
for round in $(seq "$rounds"); do
  start=$(now_ns)
  batch_cpu=$(cpu_ms "$bin" --batch figures.txt)
  batch=$(($(now_ns) - start))
  start=$(now_ns)
  separate_cpu=$(cpu_ms separate_runs)
  separate=$(($(now_ns) - start))
  ratio=$(awk -v b="$batch" -v s="$separate" 'BEGIN { printf "%.3f", b / s }')
  cpu_ratio=$(awk -v b="$batch_cpu" -v s="$separate_cpu" 'BEGIN { printf "%.3f", b / s }')
  ratios+=("$ratio")
  cpu_ratios+=("$cpu_ratio")
  printf 'round %d: batch %d ms (CPU %d ms), separate runs %d ms (CPU %d ms), ratio %s (CPU %s)\n' "$round" \
    $((batch / 1000000)) "$batch_cpu" $((separate / 1000000)) "$separate_cpu" "$ratio" "$cpu_ratio"
done
median() { printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
printf 'median ratio of %d rounds: %s in time, %s in CPU\n' "$rounds" "$(median "${ratios[@]}")" "$(median "${cpu_ratios[@]}")"
