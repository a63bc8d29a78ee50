#!/usr/bin/env bash
# Instructions per auto-rotation tick against the tick's replaying floor, counted by callgrind:
# unlike times, the counts come out the same whatever else loads the machine.
#
#   scripts/count-tick-instructions.sh [SOLID/SIZE/MODE]...
#
# Each case (default: Cube, Dodeca and Cylinder at 1920x1080, stepped and smooth) runs
# build/bench/tick_bench once for the tick and once for its floor, one iteration each (the spin's
# 60 ticks), counting only the timed loop. Prints instructions per tick and the ratio. With
# KEEP=DIR the callgrind files stay in DIR for callgrind_annotate; BENCH=FILE counts another build of
# the benchmark.
set -euo pipefail
cd "$(dirname "$0")/.."
bench=${BENCH:-build/bench/tick_bench}
[ -x "$bench" ] || { echo "no benchmark at $bench; build it first (scripts/build.sh build)" >&2; exit 1; }
command -v valgrind >/dev/null || scripts/setup.sh valgrind
cases=("$@")
[ ${#cases[@]} -gt 0 ] || cases=(Cube/1920x1080/stepped Cube/1920x1080/smooth Dodeca/1920x1080/stepped
                                  Dodeca/1920x1080/smooth Cylinder/1920x1080/stepped Cylinder/1920x1080/smooth)
out=${KEEP:-$(mktemp -d)}
mkdir -p "$out"
ticks=60

# count NAME: instructions of the timed loop of benchmark NAME.
count() {
  local file="$out/$(echo "$1" | tr / -).callgrind"
  QT_QPA_PLATFORM=offscreen valgrind --tool=callgrind --collect-atstart=no --callgrind-out-file="$file" \
    "$bench" --benchmark_filter="^$1\$" --benchmark_min_time=0 >/dev/null 2>&1
  awk '/^summary:/ { print $2 }' "$file"
}

printf '%-28s %14s %14s %6s\n' case tick floor ratio
for c in "${cases[@]}"; do
  tick=$(count "Tick/$c")
  floor=$(count "TickFloor/$c")
  awk -v c="$c" -v t="$tick" -v f="$floor" -v n=$ticks \
    'BEGIN { printf "%-28s %14d %14d %6.2f\n", c, t / n, f / n, t / f }'
done
[ -n "${KEEP:-}" ] || rm -rf "$out"
