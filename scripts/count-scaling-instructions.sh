#!/usr/bin/env bash
# How the names' layer and the facts grow with the solid's size, counted in instructions by
# callgrind, which the machine's load does not change:
#
#   scripts/count-scaling-instructions.sh
#
# runs build/bench/scaling_bench under callgrind on the geodesic spheres of 42, 162 and 642
# vertices, one benchmark at a time, counting only its timed loop: LabelledPicture (the picture with
# every vertex named and the names laid out anew) and Facts (the facts' text of a section). Prints
# the instructions per iteration and the growth from one sphere to the next, beside the vertex
# count's (x3.9): growth in proportion to the vertices is at most x4.3. BENCH=FILE counts another
# build of the benchmark; KEEP=DIR keeps the callgrind files for callgrind_annotate.
set -euo pipefail
cd "$(dirname "$0")/.."
bench=${BENCH:-build/bench/scaling_bench}
[ -x "$bench" ] || { echo "no benchmark at $bench; build it first (scripts/build.sh build)" >&2; exit 1; }
command -v valgrind >/dev/null || scripts/setup.sh valgrind
out=${KEEP:-$(mktemp -d)}
mkdir -p "$out"

# count BENCHMARK LEVEL: instructions per iteration of the benchmark's timed loop.
count() {
  local file="$out/$1-$2.callgrind"
  QT_QPA_PLATFORM=offscreen valgrind --tool=callgrind --collect-atstart=no --callgrind-out-file="$file" \
    "$bench" --benchmark_filter="^$1/$2\$" --benchmark_min_time=0 --benchmark_format=csv >"$file.csv" 2>/dev/null
  local iterations
  iterations=$(awk -F, -v name="\"$1/$2\"" '$1 == name { print $2 }' "$file.csv")
  awk -v n="$iterations" '/^summary:/ { printf "%d\n", $2 / n }' "$file"
}

printf '%-16s %12s %12s %12s %8s %8s\n' cost 42 162 642 growth growth
for bench_name in LabelledPicture Facts; do
  counts=()
  for level in 1 2 3; do
    counts+=("$(count "$bench_name" "$level")")
  done
  awk -v c="$bench_name" -v a="${counts[0]}" -v b="${counts[1]}" -v d="${counts[2]}" \
    'BEGIN { printf "%-16s %12d %12d %12d %7.2fx %7.2fx\n", c, a, b, d, b / a, d / b }'
done
[ -n "${KEEP:-}" ] || rm -rf "$out"
