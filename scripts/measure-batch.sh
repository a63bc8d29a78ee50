#!/usr/bin/env bash
# Twenty figures written by one `vekforge --batch FILE` against the same twenty written by twenty
# runs of their own, taking turns ROUNDS times (default 5) so that the machine's drift touches both
# alike. Prints each round's times and the median ratio of the batch to the separate runs.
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
ratios=()
for round in $(seq "$rounds"); do
  start=$(now_ns)
  "$bin" --batch figures.txt
  batch=$(($(now_ns) - start))
  start=$(now_ns)
  while read -r line; do
    # shellcheck disable=SC2086
    "$bin" $line
  done <figures.txt
  separate=$(($(now_ns) - start))
  ratio=$(awk -v b="$batch" -v s="$separate" 'BEGIN { printf "%.3f", b / s }')
  ratios+=("$ratio")
  printf 'round %d: batch %d ms, separate runs %d ms, ratio %s\n' "$round" $((batch / 1000000)) \
    $((separate / 1000000)) "$ratio"
done
printf '%s\n' "${ratios[@]}" | sort -g | awk '{ v[NR] = $1 } END { printf "median ratio of %d rounds: %s\n", NR, v[int((NR + 1) / 2)] }'
