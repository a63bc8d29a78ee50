#!/usr/bin/env bash
# Fuzzes the settings-file reader with libFuzzer for the given number of seconds (default 60),
# starting from the small INI files in fuzz/corpus/; `fuzz.sh SECONDS lesson` fuzzes the lesson-file
# reader from the lessons in fuzz/lesson-corpus/. Fails on a crash, a failed check, a leak or a
# hang; the input that caused it is left in build-fuzz/ as crash-* / timeout-* / leak-*.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
target=${2:-ini}_fuzz seeds=fuzz/corpus
dictionary=()
[ "$target" = lesson_fuzz ] && seeds=fuzz/lesson-corpus dictionary=(-dict=../fuzz/lesson.dict)
scripts/setup.sh clang libclang-rt-14-dev
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVEK_FUZZ=ON -DVEK_BENCH=OFF -DVEK_E2E=OFF >/dev/null
cmake --build build-fuzz --target "$target" -j "$(nproc)"
# New inputs go to a scratch folder, so the committed seeds stay as they are.
corpus=$(mktemp -d "${TMPDIR:-/tmp}/vek-fuzz-corpus.XXXXXX")
trap 'rm -rf "$corpus"' EXIT
cd build-fuzz
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ./fuzz/"$target" -max_total_time="$seconds" -timeout=5 -rss_limit_mb=2048 -max_len=4096 \
  -print_final_stats=1 "${dictionary[@]}" "$corpus" ../"$seeds"
