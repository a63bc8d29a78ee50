#!/usr/bin/env bash
# Set-up, build, and run every test: the unit and GUI tests with the end-to-end test of the real
# program, the Debian package built and checked in a scratch root, the same tests again under AddressSanitizer and UndefinedBehaviorSanitizer, a minute of
# random input to the sanitizer build of the real program, and a bounded fuzz run of the
# settings-file reader.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh xvfb xdotool x11-utils imagemagick libx11-dev clang libclang-rt-14-dev
jobs=$(nproc)

echo "== build and tests"
scripts/build.sh build
ctest --test-dir build --output-on-failure -j "$jobs"

echo "== the Debian package of that build, unpacked into a scratch root"
scripts/check-package.sh build

echo "== tests under AddressSanitizer and UndefinedBehaviorSanitizer"
scripts/build.sh build-asan -DVEK_SANITIZE=ON -DVEK_BENCH=OFF -DVEK_E2E=OFF
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp:print_suppressions=0 \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-asan --output-on-failure -j "$jobs"

echo "== GUI monkey on the sanitizer build of the program"
# A fresh seed each run, printed by the monkey; VEK_MONKEY_SEED replays one.
seed=${VEK_MONKEY_SEED:-$(od -An -N4 -tu4 /dev/urandom | tr -d ' ')}
scripts/monkey.sh "${VEK_MONKEY_SECONDS:-60}" "$seed"

echo "== fuzzing the settings-file reader"
scripts/fuzz.sh "${VEK_FUZZ_SECONDS:-60}"
echo "== fuzzing the lesson-file reader"
scripts/fuzz.sh "${VEK_LESSON_FUZZ_SECONDS:-30}" lesson
